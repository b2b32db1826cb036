#pragma once

#include "tools/WheelPainter.h"

#include <QImage>
#include <QPoint>
#include <QTransform>

namespace tools {

// Where the pictures sit in the window: picture point (x, y) shows at client
// point (x - 16, y - 56), the wheel is centred at client (564, 109) and the
// separate wheel picture is placed at client (474, 24).
inline constexpr QPoint kTableOffset{16, 56};
inline constexpr QPoint kWheelCentre{564, 109};
inline constexpr QPoint kWheelPicturePlace{474, 24};
inline constexpr QSize kTableSize{850, 700};
inline constexpr QSize kWheelPictureSize{180, 170};
inline constexpr int kBandTop = 664;            // picture rows from here down are the light band
inline constexpr QRgb kBandColour = 0xfff7faf5; // (247, 250, 245)

// The table picture in full colour, `scale` times its size in each direction
// (1 for the window's own pixels, 2 for high-density screens). `layoutToClient`
// maps the flat betting layout (game/TableLayout.h) into client pixels.
QImage RenderTable(const QTransform& layoutToClient, const WheelLook& wheel, int scale = 1);

} // namespace tools
