/*
 * Paints a roulette wheel seen from above as a stack of layers, each laid over the ones before.
 * DrawWheelFromAbove sets the order: shadow, rim, wooden bowl, pocket ring, wooden cone, then the
 * gold centre, whose arms reach out over the cone. The helpers share one painter and leave its pen
 * and brush changed, so the entry function saves the painter's state first and restores it at the
 * end.
 */
#include "tools/WheelPainter.h"

#include <QConicalGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace tools {

namespace {

constexpr double kPocketDegrees = 360.0 / 37;

QRectF Around(QPointF centre, double radius) {
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

QPainterPath Annulus(QPointF centre, double outer, double inner) {
    QPainterPath path;
    path.addEllipse(Around(centre, outer));
    path.addEllipse(Around(centre, inner));
    return path; // odd-even fill leaves the hole
}

// Polished wood: a conical sweep of light and dark grain under a soft top-left light.
void FillWood(QPainter& painter, const QPainterPath& area, QPointF centre, QColor base) {
    QConicalGradient grain(centre, 135);
    // Even steps are light and odd ones dark, since lighter() darkens when its factor is below
    // 100. Steps 0 and 12 are both light, so the sweep closes without a seam.
    for (int i = 0; i <= 12; ++i) {
        const int factor = (i % 2 == 0) ? 118 : 88;
        grain.setColorAt(i / 12.0, base.lighter(factor));
    }
    painter.fillPath(area, grain);
}

void DrawPockets(QPainter& painter, QPointF centre, const WheelLook& look) {
    const QRectF outer = Around(centre, WheelRadii::kRingOuter);
    const QRectF inner = Around(centre, WheelRadii::kRingInner);
    for (int i = 0; i < 37; ++i) {
        // Round the wheel the numbers alternate red and black after the zero.
        const int k = (i + 37 - look.ringTurn % 37) % 37;
        // k counts pockets clockwise from the zero; it is not the pocket's number. With ringTurn
        // 1, slot 0 gets k = 36 and turns black, while slot 1 gets k = 0 and turns green.
        const QColor colour = k == 0 ? QColor(20, 130, 60) : (k % 2 == 1 ? look.red : QColor(22, 22, 24));
        // The zero sits at the top; pockets run clockwise from it.
        const double start = 90 + kPocketDegrees / 2 - i * kPocketDegrees;
        // Qt's arc angles grow anticlockwise, so the negative sweep runs clockwise along the outer
        // edge and the inner arc runs back. Slot 0 spans about 94.9 down to 85.1 degrees.
        QPainterPath pocket;
        pocket.arcMoveTo(outer, start);
        pocket.arcTo(outer, start, -kPocketDegrees);
        pocket.arcTo(inner, start - kPocketDegrees, kPocketDegrees);
        pocket.closeSubpath();
        QRadialGradient shade(centre, WheelRadii::kRingOuter);
        // At 53 / 71, about 0.75, the darkest shade falls on the ring's inner edge.
        shade.setColorAt(WheelRadii::kRingInner / WheelRadii::kRingOuter, colour.darker(135));
        shade.setColorAt(0.88, colour);
        shade.setColorAt(1.0, colour.lighter(125));
        painter.fillPath(pocket, shade);
    }
    // Silver frets between the pockets and around the ring.
    painter.setPen(QPen(QColor(200, 200, 205), 0.9));
    for (int i = 0; i < 37; ++i) {
        // The same angle as the pocket's start; the sine is negated because y grows downwards
        // here.
        const double angle = (90 + kPocketDegrees / 2 - i * kPocketDegrees) * std::numbers::pi / 180;
        const QPointF dir(std::cos(angle), -std::sin(angle));
        painter.drawLine(centre + dir * WheelRadii::kRingInner, centre + dir * WheelRadii::kRingOuter);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(215, 215, 220), 1.4));
    painter.drawEllipse(inner);
    painter.setPen(QPen(QColor(150, 120, 60), 1.2));
    painter.drawEllipse(outer);
}

void DrawGoldCentre(QPainter& painter, QPointF centre) {
    QRadialGradient gold(centre - QPointF(6, 6), WheelRadii::kGold * 1.4);
    gold.setColorAt(0, QColor(255, 240, 170));
    gold.setColorAt(0.45, QColor(222, 176, 70));
    gold.setColorAt(1, QColor(120, 84, 20));
    painter.setPen(QPen(QColor(90, 60, 15), 1));
    painter.setBrush(gold);
    painter.drawEllipse(Around(centre, WheelRadii::kGold));
    // The turret's four arms with knobs.
    painter.setPen(QPen(QColor(250, 220, 130), 3, Qt::SolidLine, Qt::RoundCap));
    // The arms end 45 px out, well past the gold disc's 21, so the cone has to be painted before
    // them.
    const double arm = WheelRadii::kRingInner - 8;
    for (int i = 0; i < 4; ++i) {
        const double angle = (45 + 90 * i) * std::numbers::pi / 180;
        const QPointF dir(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + dir * 6, centre + dir * arm);
        painter.setBrush(QColor(245, 210, 110));
        painter.setPen(QPen(QColor(110, 80, 20), 1));
        painter.drawEllipse(Around(centre + dir * arm, 3.2));
        painter.setPen(QPen(QColor(250, 220, 130), 3, Qt::SolidLine, Qt::RoundCap));
    }
    QRadialGradient knob(centre - QPointF(2, 2), 8);
    knob.setColorAt(0, QColor(255, 250, 220));
    knob.setColorAt(1, QColor(190, 140, 40));
    painter.setPen(QPen(QColor(100, 70, 15), 1));
    painter.setBrush(knob);
    painter.drawEllipse(Around(centre, 7));
}

} // namespace

void DrawWheelFromAbove(QPainter& painter, QPointF centre, const WheelLook& look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // A soft shadow under the wheel, then the dark rim with a bright edge.
    QRadialGradient shadow(centre + QPointF(4, 5), WheelRadii::kOuter + 6);
    // The shadow is at full strength up to 76.5 px and gone at 90. Shifted down and right, it
    // shows there but stays hidden under the rim at the top left.
    shadow.setColorAt(0.85, QColor(0, 0, 0, 200));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(Around(centre + QPointF(4, 5), WheelRadii::kOuter + 6));

    QConicalGradient rim(centre, 135);
    rim.setColorAt(0, QColor(70, 45, 30));
    rim.setColorAt(0.5, QColor(18, 10, 8));
    rim.setColorAt(1, QColor(70, 45, 30));
    painter.fillPath(Annulus(centre, WheelRadii::kOuter, WheelRadii::kBowl), rim);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(160, 120, 70), 1));
    painter.drawEllipse(Around(centre, WheelRadii::kOuter - 0.5));

    FillWood(painter, Annulus(centre, WheelRadii::kBowl, WheelRadii::kRingOuter), centre,
             QColor(150, 82, 38));
    // The brush is still empty from the rim's edge line; a filled one would cover the wood.
    painter.setPen(QPen(QColor(40, 20, 10), 1));
    painter.drawEllipse(Around(centre, WheelRadii::kBowl));

    DrawPockets(painter, centre, look);

    // Half of the 1.4 px silver line lies inside kRingInner, so the cone stops 0.7 px short to
    // avoid painting over it.
    QPainterPath cone = Annulus(centre, WheelRadii::kRingInner - 0.7, WheelRadii::kGold);
    FillWood(painter, cone, centre, QColor(120, 62, 28));
    QRadialGradient coneLight(centre - QPointF(12, 12), WheelRadii::kRingInner * 1.3);
    coneLight.setColorAt(0, QColor(255, 230, 190, 70));
    coneLight.setColorAt(1, QColor(0, 0, 0, 60));
    painter.fillPath(cone, coneLight);

    DrawGoldCentre(painter, centre);
    painter.restore();
}

} // namespace tools
