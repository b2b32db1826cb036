#pragma once

#include <QByteArray>
#include <QImage>

namespace tools {

// Encodes a picture as a baseline (sequential, not progressive) JFIF file with
// three colour components, through libjpeg.
QByteArray EncodeBaselineJpeg(const QImage& picture, int quality);

} // namespace tools
