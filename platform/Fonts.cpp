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
    return font;
}

} // namespace platform
