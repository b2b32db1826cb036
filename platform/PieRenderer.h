#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <span>

class QPainter;

namespace platform {

struct PieSlice {
    double value;
    QString label;
    QColor colour;
    bool operator==(const PieSlice&) const = default;
};

// The total the shares are taken of: negative values count as nothing.
double ShareTotal(std::span<const PieSlice> slices);

// A slice's share of the total as a mark shows it: "##0.## %", up to two
// decimals with trailing zeros dropped ("66.67 %", "50 %", "0 %"), with the
// default locale's decimal mark ("66,67 %" in German).
QString ShareText(double value, double total);

// How the tilted pie sits in its panel, in panel pixels.
struct PieGeometry {
    QPointF centre; // centre of the top face
    double radiusX; // the pie's radius
    double radiusY; // the same radius foreshortened by the tilt
    double wall;    // height of the side wall on screen
};

// Fits the pie into a panel of this size as large as it can be while a mark
// box of this size, 8 px out from the pie at any angle, stays inside the panel
// and clear of the given rectangles (the title and the labels). The pie stays
// round (the top face is the tilted circle) whatever the panel's proportions,
// and as near the panel's centre as those rules allow.
PieGeometry LayoutPie(QSizeF panel, QSizeF markBox, std::span<const QRectF> keepClear);

// Where the mark of a slice whose middle is at this angle goes.
QRectF MarkRect(const PieGeometry& geometry, double midDegrees, QSizeF box);

struct PieLooks {
    QFont markFont;
    bool outlined = true;
};

// Paints the slices in the order given, starting at 3 o'clock and turning
// counter-clockwise, each with a leader line and a mark showing its share.
// A pie whose total is 0 paints nothing.
void PaintPie(QPainter& painter, const PieGeometry& geometry, std::span<const PieSlice> slices,
              const PieLooks& looks);

// The size of the box of the widest mark, for LayoutPie.
QSizeF MarkBoxSize(const QFont& markFont);

} // namespace platform
