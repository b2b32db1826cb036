#include "platform/Fonts.h"

namespace platform {

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont MakeFont(const FontSpec& spec) {
    QFont font(QString::fromLatin1(spec.family));
    font.setPixelSize(spec.pixelSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setStyleHint(QString::fromLatin1(spec.family) == QLatin1String("Courier New") ? QFont::Monospace
                                                                                       : QFont::SansSerif);
    // The form's sizes count in whole pixels per character (a 16 px "Courier New"
    // character is 10 wide). Full hinting gives every glyph a whole-pixel
    // advance, and text is drawn on the same advances it is measured with.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace platform
