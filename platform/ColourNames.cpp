#include "platform/ColourNames.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

struct NamedColour {
    QRgb rgb;
    const char* name;
};

constexpr auto BasicColours = std::to_array<NamedColour>({
    {qRgb(0, 0, 0), "black"},
    {qRgb(128, 0, 0), "maroon"},
    {qRgb(0, 128, 0), "green"},
    {qRgb(128, 128, 0), "olive"},
    {qRgb(0, 0, 128), "navy"},
    {qRgb(128, 0, 128), "purple"},
    {qRgb(0, 128, 128), "teal"},
    {qRgb(128, 128, 128), "gray"},
    {qRgb(192, 192, 192), "silver"},
    {qRgb(255, 0, 0), "red"},
    {qRgb(0, 255, 0), "lime"},
    {qRgb(255, 255, 0), "yellow"},
    {qRgb(0, 0, 255), "blue"},
    {qRgb(255, 0, 255), "fuchsia"},
    {qRgb(0, 255, 255), "aqua"},
    {qRgb(255, 255, 255), "white"},
});

} // namespace

QString ColourName(const QColor& colour) {
    const auto named = std::ranges::find(BasicColours, colour.rgb(), &NamedColour::rgb);
    return named == BasicColours.end() ? colour.name() : QString::fromLatin1(named->name);
}

} // namespace platform
