#pragma once

#include <QColor>
#include <QImage>
#include <vector>

namespace tools {

// Reduces a full-colour picture to exactly 256 palette colours (median cut
// refined by a few k-means rounds) and dithers it with Floyd-Steinberg error
// diffusion. `exactColours` are kept in the palette unchanged. Deterministic.
QImage ReduceTo256Colours(const QImage& picture, const std::vector<QRgb>& exactColours = {});

// The palette index of `colour`; throws if the palette lacks it.
int PaletteIndexOf(const QImage& indexed, QRgb colour);

} // namespace tools
