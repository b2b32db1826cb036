#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// Decodes a JPEG file held in memory with libjpeg. Returns an RGB888 image,
// or a null image when the bytes are not a readable JPEG (the program goes on).
QImage DecodeJpeg(const QByteArray& bytes);

} // namespace platform
