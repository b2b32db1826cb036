#pragma once

#include "tools/Homography.h"

#include <QRectF>
#include <vector>

// The betting layout drawn flat, as seen from straight above, in its own units:
// the lines of numbers run along x from the zero (x < 0) to the "2to1" fields,
// the three lines lie across y (1, 4, ... 34 at the top), then come the dozens
// and the six outside fields. The table picture projects it into perspective.
namespace tools::layout {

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

bool IsRed(int number);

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
std::vector<PointPair> FieldCentresOnHotSpots();

} // namespace tools::layout
