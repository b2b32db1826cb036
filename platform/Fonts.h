#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The game names its fonts "Courier New" and "MS Sans Serif"; the metric-
// compatible Liberation fonts stand in for them.
void InstallFontSubstitutes();

struct FontSpec {
    const char* family = "MS Sans Serif";
    int pixelSize = 11;
    bool bold = false;
    bool italic = false;
};

// A font sized in pixels, so that the layout never follows the desktop's text
// size, with whole-pixel glyph advances.
QFont MakeFont(const FontSpec& spec);

} // namespace platform
