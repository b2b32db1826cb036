#include "game/WheelFlicker.h"

#include "app/Unit1.h"
#include "platform/GraphicControls.h"
#include "platform/Surface.h"
#include "platform/motion/MotionPreference.h"

#include <QPainter>
#include <cmath>

namespace {

// The wheel's place as the screen shows it, with the wheel picture over the
// table or the table alone.
QImage Frame(const platform::GraphicControl& table, const platform::GraphicControl& wheel, qreal ratio,
             bool wheelShown) {
    const QRect place = wheel.Rect();
    QImage frame(QSize(int(std::ceil(place.width() * ratio)), int(std::ceil(place.height() * ratio))),
                 QImage::Format_RGB32);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.translate(-place.topLeft());
    table.Paint(painter);
    if (wheelShown)
        wheel.Paint(painter);
    return frame;
}

} // namespace

platform::flashes::Areas WheelFlashAreas(const platform::GraphicControl& table,
                                         const platform::GraphicControl& wheel, qreal devicePixelRatio) {
    return platform::flashes::Between(Frame(table, wheel, devicePixelRatio, true),
                                      Frame(table, wheel, devicePixelRatio, false));
}

bool TRoulette::WheelFlickers() {
    return WheelFlickersAt(Client().devicePixelRatioF());
}

// At 100 % on an ordinary screen the flicker covers a quarter of what is safe;
// a player who magnifies the window magnifies it too, and from twice the size
// on it would leave too little margin.
bool TRoulette::WheelFlickersAt(qreal devicePixelRatio) {
    if (motion_->Reduced())
        return false;
    auto [measured, fresh] = wheelFlashes_.try_emplace(devicePixelRatio);
    if (fresh)
        measured->second = WheelFlashAreas(*Image1, *Kessel1, devicePixelRatio);
    return measured->second.WithinMargin();
}
