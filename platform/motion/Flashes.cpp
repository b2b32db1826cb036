/*
 * Measures how many pixels flash when two pictures alternate. Each colour is turned into linear
 * light, then into luminance, chromaticity and a saturated-red mark, and the two flash tests
 * compare those values. Between applies the tests pixel by pixel and adds up three separate
 * counts, which ShareOfLimit sets against the permitted area.
 */
#include "platform/motion/Flashes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::flashes {

namespace {

// An 8-bit sRGB channel as linear light, 0 to 1.
double Linear(int channel) {
    // Built once on first use, since std::pow for every channel of every changed pixel would be
    // slow.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            linear.at(i) = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table.at(channel);
}

// What the thresholds ask of a colour.
struct Light {
    double luminance;
    // Where it lies in the CIE 1976 u'v' diagram; black, which has no
    // chromaticity, lies at the white point of sRGB (D65).
    double u;
    double v;
    bool saturatedRed;
};

Light LightOf(QRgb colour) {
    const double r = Linear(qRed(colour));
    const double g = Linear(qGreen(colour));
    const double b = Linear(qBlue(colour));
    const double x = 0.4124 * r + 0.3576 * g + 0.1805 * b;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = 0.0193 * r + 0.1192 * g + 0.9505 * b;
    const double d = x + 15 * y + 3 * z;
    // The sum is tested first, so black is never divided by zero and never counts as red.
    const bool red = r + g + b > 0 && r / (r + g + b) >= 0.8;
    if (d <= 0)
        return {y, 0.1978, 0.4683, red};
    return {y, 4 * x / d, 9 * y / d, red};
}

bool IsGeneralFlash(const Light& a, const Light& b) {
    return std::abs(a.luminance - b.luminance) >= 0.1 && std::min(a.luminance, b.luminance) < 0.8;
}

// Pure red against black: u'v' is about (0.451, 0.523) against (0.198, 0.468), some 0.26 apart, so
// it is a red flash.
bool IsRedFlash(const Light& a, const Light& b) {
    return (a.saturatedRed || b.saturatedRed) && std::hypot(a.u - b.u, a.v - b.v) > 0.2;
}

} // namespace

double RelativeLuminance(QRgb colour) {
    return LightOf(colour).luminance;
}

bool IsGeneralFlash(QRgb a, QRgb b) {
    return IsGeneralFlash(LightOf(a), LightOf(b));
}

bool IsRedFlash(QRgb a, QRgb b) {
    return IsRedFlash(LightOf(a), LightOf(b));
}

// The limit is 341 * 256 / 4 = 21824 pixels, so a largest count of 10912 gives 0.5. The kinds are
// not summed, as one pixel may be in all three.
double Areas::ShareOfLimit() const {
    return double(std::max({general, red, redToggles})) / AreaLimit;
}

Areas Between(const QImage& a, const QImage& b) {
    // Both are brought to 32-bit pixels so that their rows can be read as QRgb.
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    // Only the overlap is compared, which keeps the row reads within both pictures; a null picture
    // gives zero areas.
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(first.width(), second.width());
    const int height = std::min(first.height(), second.height());
    Areas areas;
    for (int y = 0; y < height; ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Equal pixels cannot flash, and skipping them saves the costly colour conversion.
            if (p[x] == q[x])
                continue;
            const Light before = LightOf(p[x]);
            const Light after = LightOf(q[x]);
            areas.general += IsGeneralFlash(before, after);
            areas.red += IsRedFlash(before, after);
            areas.redToggles += before.saturatedRed != after.saturatedRed;
        }
    }
    return areas;
}

} // namespace platform::flashes
