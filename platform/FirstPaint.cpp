#include "platform/FirstPaint.h"

#include <QEvent>
#include <QTimer>

namespace platform {

namespace {

// Watches the widget for its first paint, then hands the work to the next
// turn of the event loop (after the frame is flushed) and goes.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> work) : QObject(&widget), work_(std::move(work)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> work) {
    new FirstPaintWatch(widget, std::move(work));
}

} // namespace platform
