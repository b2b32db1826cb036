#pragma once

#include "game/Homography.h"
#include "game/rules/GameState.h"

#include <QPolygonF>
#include <QRectF>
#include <vector>

// The betting layout drawn flat, as seen from straight above, in its own units:
// the lines of numbers run along x from the zero (x < 0) to the "2to1" fields,
// the three lines lie across y (1, 4, ... 34 at the top), then come the dozens
// and the six outside fields. The table picture projects it into perspective,
// and the game draws its keyboard focus on a field through the same projection.
namespace tablelayout {

inline constexpr double kCellWidth = 70;
inline constexpr double kCellDepth = 100;
inline constexpr double kDozenDepth = 110;
inline constexpr double kOutsideDepth = 110;
inline constexpr double kNumbersLength = 12 * kCellWidth;
inline constexpr double kDozenTop = 3 * kCellDepth;
inline constexpr double kOutsideTop = kDozenTop + kDozenDepth;
inline constexpr double kBottom = kOutsideTop + kOutsideDepth;

enum class Outside { Even, Low, Black, Red, High, Odd };

QRectF NumberCell(int number); // 1 to 36
QRectF ZeroCell();
QRectF ColumnCell(int column); // 1 to 3, the "2to1" fields
QRectF DozenCell(int dozen);   // 1 to 3
QRectF OutsideCell(Outside field);
// The cell of any of the 49 betting fields.
QRectF FieldCell(BetField field);

// A click area of the window, in client pixels.
struct HotSpot {
    const char* name;
    int left, top, width, height;
    QPointF Centre() const { return {left + width / 2.0, top + height / 2.0}; }
};

const std::vector<HotSpot>& HotSpots();
const HotSpot& FindHotSpot(const char* name);

// Each field's centre (layout units) with the centre of its hot-spot (client
// pixels): the points the perspective mapping is fitted through.
std::vector<geometry::PointPair> FieldCentresOnHotSpots();

// The mapping of the flat layout into client pixels, fitted through those points.
geometry::HomographyFit Perspective();

// A field's outline in client pixels, as the table picture shows it.
QPolygonF FieldOutline(const QTransform& perspective, BetField field);

} // namespace tablelayout
