#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace tools {

// The sizes of the program's own icon, and the larger ones for the window's
// icon on high-density screens, task switchers and the desktop's icon theme.
inline constexpr int kIconSizes[] = {16, 25, 32, 48};
inline constexpr int kLargeIconSizes[] = {64, 128, 256, 512};

// A pile of red, white and black gaming chips, `size` pixels square, with alpha.
QImage RenderIcon(int size);

// A Windows icon file: one 24-bit bitmap with its AND mask per image
// (a pixel is transparent in the mask where its alpha is below one half).
QByteArray EncodeIco(const std::vector<QImage>& images);

} // namespace tools
