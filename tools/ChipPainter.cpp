/*
 * Paints a stack of casino chips in slight perspective with QPainter. DrawChipStack works upwards
 * from the base, drawing the side and a seam for each chip and one face at the very top. Face
 * supplies the ellipse that sides, seams and top share, so their edges meet. The helpers change
 * pen and brush freely, and the save and restore in DrawChipStack keep that from the caller.
 */
#include "tools/ChipPainter.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace tools {

namespace {

// The box round a chip's ellipse: radius 10 and flatten 0.5 give a box 20 wide and 10 high about
// the centre.
QRectF Face(QPointF centre, const ChipLook& look) {
    const double ry = look.radius * look.flatten;
    return {centre.x() - look.radius, centre.y() - ry, 2 * look.radius, 2 * ry};
}

// The visible side of one chip: the lower half of the bottom ellipse joined to
// the lower half of the top ellipse.
void DrawSide(QPainter& painter, QPointF bottom, QPointF top, const ChipLook& look) {
    QPainterPath side;
    side.arcMoveTo(Face(top, look), 180);
    // Qt counts angles counter-clockwise from the right, so 180 plus 180 runs from the left end
    // through the front to the right end. The next arc goes back along the bottom ellipse with a
    // negative sweep, and closing the path adds the left edge.
    side.arcTo(Face(top, look), 180, 180);
    side.arcTo(Face(bottom, look), 0, -180);
    side.closeSubpath();
    QLinearGradient light(bottom.x() - look.radius, 0, bottom.x() + look.radius, 0);
    light.setColorAt(0, look.body.darker(150));
    light.setColorAt(0.35, look.body.lighter(115));
    light.setColorAt(1, look.body.darker(190));
    painter.fillPath(side, light);
    // Edge inserts: short light marks spaced round the visible half.
    painter.save();
    // The marks reach half a pixel past both edges to leave no gap, and the clip trims their flat
    // ends to the curved outline.
    painter.setClipPath(side);
    painter.setPen(QPen(look.stripes, std::max(1.0, look.radius * 0.22), Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 3; ++i) {
        // Gives 30, 90 and 150 degrees. With y pointing down the sines are positive, which puts
        // all three marks on the front half.
        const double angle = (30 + 60 * i) * std::numbers::pi / 180;
        const double x = bottom.x() + look.radius * std::cos(angle);
        const double dy = look.radius * look.flatten * std::sin(angle);
        painter.drawLine(QPointF(x, bottom.y() + dy + 0.5), QPointF(x, top.y() + dy - 0.5));
    }
    painter.restore();
}

void DrawTop(QPainter& painter, QPointF top, const ChipLook& look) {
    const QRectF face = Face(top, look);
    QLinearGradient light(face.topLeft(), face.bottomRight());
    light.setColorAt(0, look.body.lighter(135));
    light.setColorAt(1, look.body.darker(115));
    painter.setPen(QPen(look.body.darker(200), 0.6));
    painter.setBrush(light);
    painter.drawEllipse(face);
    if (look.radius >= 4) {
        const QPointF c = face.center();
        const QRectF ring(c.x() - face.width() * 0.33, c.y() - face.height() * 0.33, face.width() * 0.66,
                          face.height() * 0.66);
        painter.setPen(QPen(look.stripes, std::max(0.7, look.radius * 0.1), Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring);
    }
}

} // namespace

void DrawChipStack(QPainter& painter, QPointF base, int count, const ChipLook& look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // For a thickness of 3 the bottoms lie 0, 3, 6 and so on above the base. Inner faces are
        // left out, as the chip above covers them.
        const QPointF bottom = base - QPointF(0, i * look.thickness);
        const QPointF top = bottom - QPointF(0, look.thickness);
        DrawSide(painter, bottom, top, look);
        // A thin dark seam between two chips of the stack.
        painter.setPen(QPen(look.body.darker(250), 0.5));
        painter.setBrush(Qt::NoBrush);
        QPainterPath seam;
        seam.arcMoveTo(Face(bottom, look), 180);
        seam.arcTo(Face(bottom, look), 180, 180);
        painter.drawPath(seam);
        painter.setPen(Qt::NoPen);
    }
    // Drawn last, over the upper edge of the top chip. A count of zero still gets this one face,
    // at the base itself.
    DrawTop(painter, base - QPointF(0, count * look.thickness), look);
    painter.restore();
}

} // namespace tools
