#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace tools {

inline constexpr int kIconSizes[] = {16, 25, 32, 48};

// A pile of red, white and black gaming chips, `size` pixels square, with alpha.
QImage RenderIcon(int size);

// A Windows icon file: one 24-bit bitmap with its AND mask per image
// (a pixel is transparent in the mask where its alpha is below one half).
QByteArray EncodeIco(const std::vector<QImage>& images);

} // namespace tools
