#pragma once

#include <QImage>
#include <QRgb>

// How much of the screen flashes when two pictures alternate, by the general
// flash and red flash thresholds of WCAG 2.2 (success criterion 2.3.1): a
// flash is safe if it comes at most three times a second, or if it covers at
// most a quarter of any 341 x 256 pixel field (about ten degrees of the
// visual field at a desk).
namespace platform::flashes {

inline constexpr int FieldWidth = 341;
inline constexpr int FieldHeight = 256;
// The largest area, in pixels, that may flash within any one field.
inline constexpr int AreaLimit = FieldWidth * FieldHeight / 4;
// More flashes than this in a second are flashing, whatever their area.
inline constexpr double FlashesPerSecondLimit = 3.0;
// The share of AreaLimit that the game lets a flash of its own cover.
inline constexpr double SafeShareOfLimit = 0.8;

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double RelativeLuminance(QRgb colour);

// Whether a change between the two colours, one way and back, is a general
// flash: the luminance changes by a tenth of white or more, and the darker
// colour is below 0.8.
bool IsGeneralFlash(QRgb a, QRgb b);

// Whether it is a red flash: one of the two is a saturated red (red is at
// least 80 % of its linear red, green and blue), and the two colours lie more
// than 0.2 apart in the CIE 1976 u'v' chromaticity diagram.
bool IsRedFlash(QRgb a, QRgb b);

// The pixels that flash, each kind on its own. All of them count as if they
// lay within one field: never less than the field that holds the most of them
// would, and what a player who magnifies the window takes in at once.
struct Areas {
    int general = 0;
    int red = 0;
    // The stricter count of red: every pixel that is a saturated red in one
    // picture and not in the other, however little its colour moves.
    int redToggles = 0;

    // The largest of the three, as a share of the limit.
    double ShareOfLimit() const;
    bool WithinLimit() const { return ShareOfLimit() <= 1.0; }
    // Within four fifths of the limit: a margin for what a count of pixels
    // leaves out (how a screen blends the edges, how far the player sits).
    bool WithinMargin() const { return ShareOfLimit() <= SafeShareOfLimit; }
    friend bool operator==(const Areas&, const Areas&) = default;
};

// The flashing areas of two pictures of the same size shown in turn, in the
// pictures' own pixels, which are the screen's device pixels.
Areas Between(const QImage& a, const QImage& b);

} // namespace platform::flashes
