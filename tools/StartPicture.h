#pragma once

#include <QImage>

namespace tools {

inline constexpr QSize kStartSize{844, 569};
// The window stretches the picture to this size; drawn at twice it, the
// picture for high-density screens shows one to one.
inline constexpr QSize kStartShownSize{729, 647};

// A close, slanted view of a wheel's pocket ring with a white ball in motion,
// drawn into `size` pixels (the scene stretched to fill them).
QImage RenderStartPicture(QSize size = kStartSize);

} // namespace tools
