#include "tools/StartPicture.h"

#include "tools/WheelPainter.h"

#include <QConicalGradient>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace tools {

namespace {

// The wheel is drawn flat in its own units and then tilted by a perspective.
constexpr double kRim = 1000, kTrack = 900, kRingOuter = 780, kRingInner = 560, kNumberBand = 680;
constexpr double kPocketDegrees = 360.0 / 37;

QRectF Around(double radius) {
    return {-radius, -radius, 2 * radius, 2 * radius};
}

QPainterPath Annulus(double outer, double inner) {
    QPainterPath path;
    path.addEllipse(Around(outer));
    path.addEllipse(Around(inner));
    return path;
}

QPainterPath Sector(double outer, double inner, double startDegrees, double spanDegrees) {
    QPainterPath path;
    path.arcMoveTo(Around(outer), startDegrees);
    path.arcTo(Around(outer), startDegrees, spanDegrees);
    path.arcTo(Around(inner), startDegrees + spanDegrees, -spanDegrees);
    path.closeSubpath();
    return path;
}

QTransform Tilt() {
    const QPolygonF flat{QPointF(-kRim, -kRim), QPointF(kRim, -kRim), QPointF(kRim, kRim),
                         QPointF(-kRim, kRim)};
    const QPolygonF seen{QPointF(-520, 130), QPointF(760, -150), QPointF(1180, 900), QPointF(-760, 1500)};
    QTransform tilt;
    QTransform::quadToQuad(flat, seen, tilt);
    return tilt;
}

void DrawWood(QPainter& painter) {
    QConicalGradient grain(0, 0, 110);
    for (int i = 0; i <= 24; ++i) {
        const QColor base(136, 64, 24);
        grain.setColorAt(i / 24.0, base.lighter(i % 3 == 0 ? 150 : (i % 2 == 0 ? 110 : 80)));
    }
    painter.fillPath(Annulus(kRim, kTrack), grain);
    // The ball track: a darker polished slope inside the rim.
    QRadialGradient track(0, 0, kTrack);
    track.setColorAt(kRingOuter / kTrack, QColor(40, 20, 12));
    track.setColorAt(0.93, QColor(96, 48, 22));
    track.setColorAt(1, QColor(170, 100, 50));
    painter.fillPath(Annulus(kTrack, kRingOuter), track);
    painter.setPen(QPen(QColor(230, 190, 120), 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(Around(kRim - 3));
    painter.drawEllipse(Around(kTrack));
}

void DrawRing(QPainter& painter) {
    QFont font("Liberation Sans");
    font.setPixelSize(78);
    font.setBold(true);
    for (int i = 0; i < 37; ++i) {
        const int number = kWheelOrder[i];
        const QColor colour =
            number == 0 ? QColor(20, 130, 60) : (i % 2 == 1 ? QColor(180, 18, 26) : QColor(20, 20, 22));
        const double start = 90 - kPocketDegrees / 2 - i * kPocketDegrees;
        // Number band on the outside, then the pocket a shade darker inside.
        painter.fillPath(Sector(kRingOuter, kNumberBand, start, kPocketDegrees), colour);
        painter.fillPath(Sector(kNumberBand, kRingInner, start, kPocketDegrees), colour.darker(150));

        const double middle = (start + kPocketDegrees / 2) * std::numbers::pi / 180;
        painter.save();
        const double r = (kRingOuter + kNumberBand) / 2;
        painter.translate(r * std::cos(middle), -r * std::sin(middle));
        painter.rotate(90 - (start + kPocketDegrees / 2));
        QPainterPath text;
        text.addText(0, 0, font, QString::number(number));
        painter.translate(-text.boundingRect().center());
        painter.fillPath(text, Qt::white);
        painter.restore();
    }
    // Chrome frets between the pockets and round both edges of the band.
    painter.setPen(QPen(QColor(225, 225, 232), 7, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 37; ++i) {
        const double a = (90 - kPocketDegrees / 2 - i * kPocketDegrees) * std::numbers::pi / 180;
        painter.drawLine(QPointF(kRingInner * std::cos(a), -kRingInner * std::sin(a)),
                         QPointF(kNumberBand * std::cos(a), -kNumberBand * std::sin(a)));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(210, 170, 90), 8));
    painter.drawEllipse(Around(kRingOuter));
    painter.setPen(QPen(QColor(200, 200, 210), 6));
    painter.drawEllipse(Around(kNumberBand));
    painter.drawEllipse(Around(kRingInner));
    // The wooden cone inside the pockets.
    // The cone falls away into the dark towards the turret.
    QRadialGradient cone(0, 0, kRingInner);
    cone.setColorAt(0, QColor(0, 0, 0));
    cone.setColorAt(0.55, QColor(8, 4, 2));
    cone.setColorAt(0.9, QColor(70, 34, 14));
    cone.setColorAt(1, QColor(120, 60, 26));
    painter.setPen(Qt::NoPen);
    painter.setBrush(cone);
    painter.drawEllipse(Around(kRingInner - 4));
}

// A light from above right, falling across the tilted wheel.
void DrawSheen(QPainter& painter) {
    QRadialGradient light(QPointF(560, 120), 620);
    light.setColorAt(0, QColor(255, 240, 220, 60));
    light.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRect(QPoint(0, 0), kStartSize), light);
}

// The ball: a white sphere smeared along its path by its speed, drawn into a
// layer of `size` pixels with the scene stretched to fill it.
void DrawBall(QPainter& painter, QSize size) {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter ball(&layer);
    ball.setRenderHint(QPainter::Antialiasing);
    ball.setTransform(painter.transform());
    ball.setPen(Qt::NoPen);
    const QPointF front(716, 318);
    const QPointF along(-0.93, -0.37); // the way it came from
    constexpr int kCopies = 48;
    constexpr double kRadius = 58;
    for (int i = kCopies - 1; i >= 0; --i) {
        const QPointF centre = front + along * (i * 5.0);
        QRadialGradient shade(centre + QPointF(14, -18), kRadius * 1.5);
        shade.setColorAt(0, QColor(255, 255, 255));
        shade.setColorAt(0.55, QColor(240, 240, 244));
        shade.setColorAt(1, QColor(150, 152, 165));
        ball.setOpacity(i == 0 ? 1.0 : 0.16 * (1.0 - double(i) / kCopies));
        ball.setBrush(shade);
        ball.drawEllipse(centre, kRadius, kRadius);
    }
    ball.end();
    // Soften the whole streak a little by scaling it down and up again; the
    // same small size at every scale gives the same softness.
    const QImage soft = layer.scaled(kStartSize / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.save();
    painter.resetTransform();
    painter.drawImage(0, 0, soft);
    painter.restore();
}

} // namespace

QImage RenderStartPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QTransform stretch;
    if (size != kStartSize) {
        stretch.scale(double(size.width()) / kStartSize.width(), double(size.height()) / kStartSize.height());
    }
    painter.setWorldTransform(Tilt() * stretch);
    painter.setPen(Qt::NoPen);
    DrawWood(painter);
    DrawRing(painter);
    painter.setWorldTransform(stretch);
    DrawSheen(painter);
    DrawBall(painter, size);
    return image;
}

} // namespace tools
