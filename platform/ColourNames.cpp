#include "platform/ColourNames.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace platform {

namespace {

// The context the colours' names are translated in.
class ColourTexts {
    Q_DECLARE_TR_FUNCTIONS(Colours)
};

struct NamedColour {
    QRgb rgb;
    const char* name;
};

constexpr auto BasicColours = std::to_array<NamedColour>({
    //: The name of a colour, as a screen reader names a pie's slice of that colour (the red and black
    //: numbers drawn).
    {qRgb(0, 0, 0), QT_TRANSLATE_NOOP("Colours", "black")},
    {qRgb(128, 0, 0), QT_TRANSLATE_NOOP("Colours", "maroon")},
    {qRgb(0, 128, 0), QT_TRANSLATE_NOOP("Colours", "green")},
    {qRgb(128, 128, 0), QT_TRANSLATE_NOOP("Colours", "olive")},
    {qRgb(0, 0, 128), QT_TRANSLATE_NOOP("Colours", "navy")},
    {qRgb(128, 0, 128), QT_TRANSLATE_NOOP("Colours", "purple")},
    {qRgb(0, 128, 128), QT_TRANSLATE_NOOP("Colours", "teal")},
    {qRgb(128, 128, 128), QT_TRANSLATE_NOOP("Colours", "gray")},
    {qRgb(192, 192, 192), QT_TRANSLATE_NOOP("Colours", "silver")},
    {qRgb(255, 0, 0), QT_TRANSLATE_NOOP("Colours", "red")},
    {qRgb(0, 255, 0), QT_TRANSLATE_NOOP("Colours", "lime")},
    {qRgb(255, 255, 0), QT_TRANSLATE_NOOP("Colours", "yellow")},
    {qRgb(0, 0, 255), QT_TRANSLATE_NOOP("Colours", "blue")},
    {qRgb(255, 0, 255), QT_TRANSLATE_NOOP("Colours", "fuchsia")},
    {qRgb(0, 255, 255), QT_TRANSLATE_NOOP("Colours", "aqua")},
    {qRgb(255, 255, 255), QT_TRANSLATE_NOOP("Colours", "white")},
});

} // namespace

QString ColourName(const QColor& colour) {
    const auto named = std::ranges::find(BasicColours, colour.rgb(), &NamedColour::rgb);
    return named == BasicColours.end() ? colour.name() : ColourTexts::tr(named->name);
}

} // namespace platform
