#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <array>

namespace tools {

// The pockets of a single-zero wheel, clockwise from the zero.
inline constexpr std::array<int, 37> kWheelOrder{0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6, 27, 13,
                                                 36, 11, 30, 8,  23, 10, 5,  24, 16, 33, 1, 20, 14,
                                                 31, 9,  22, 18, 29, 7,  28, 12, 35, 3,  26};

struct WheelLook {
    int ringTurn = 0;        // pockets the ring is turned by, clockwise
    QColor red{176, 22, 30}; // the red of the pockets
};

// Radii of the wheel seen from above, in pixels.
struct WheelRadii {
    static constexpr double kOuter = 84;     // dark outer rim
    static constexpr double kBowl = 78;      // wooden bowl inside the rim
    static constexpr double kRingOuter = 71; // ring of pockets
    static constexpr double kRingInner = 53;
    static constexpr double kGold = 21; // gold centre
};

// Draws the wheel from straight above, centred on `centre`.
void DrawWheelFromAbove(QPainter& painter, QPointF centre, const WheelLook& look);

} // namespace tools
