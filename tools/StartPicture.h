#pragma once

#include <QImage>

namespace tools {

inline constexpr QSize kStartSize{844, 569};

// A close, slanted view of a wheel's pocket ring with a white ball in motion.
QImage RenderStartPicture();

} // namespace tools
