#pragma once

#include <QColor>

// The game's named colours, written once for the form and the pie charts.
namespace colours {

inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb Navy = qRgb(0, 0, 128);
inline constexpr QRgb Yellow = qRgb(255, 255, 0);
inline constexpr QRgb Teal = qRgb(0, 128, 128);
inline constexpr QRgb Blue = qRgb(0, 0, 255);
inline constexpr QRgb Purple = qRgb(128, 0, 128);
inline constexpr QRgb Lime = qRgb(0, 255, 0);
inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Green = qRgb(0, 128, 0);
inline constexpr QRgb Aqua = qRgb(0, 255, 255);
// The bet log's and the chart panels' background.
inline constexpr QRgb DarkGreen = qRgb(0, 128, 64);

} // namespace colours
