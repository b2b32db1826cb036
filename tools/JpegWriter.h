#pragma once

#include <QByteArray>
#include <QImage>

namespace tools {

// How finely the colour is kept: at half the resolution of the brightness in
// each direction (libjpeg's default), or at its full resolution.
enum class ColourDetail { Halved, Full };

// Encodes a picture as a baseline (sequential, not progressive) JFIF file with
// three colour components, through libjpeg.
QByteArray EncodeBaselineJpeg(const QImage& picture, int quality, ColourDetail colour = ColourDetail::Halved);

} // namespace tools
