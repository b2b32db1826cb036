/*
 * Chooses a locale from an ordered preference list and then, for the lifetime of one object, makes
 * it the default locale and installs the matching translators. One table of languages decides both
 * which preferences are accepted and whether translators are loaded, so a new language is added
 * there and needs its own .qm resource.
 */
#include "app/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <algorithm>
#include <array>

namespace {

// The languages the game has a translation of, beside its own English.
constexpr std::array kTranslated = {QLocale::German, QLocale::French, QLocale::Spanish, QLocale::Italian,
                                    QLocale::Dutch};

bool Translated(QLocale::Language language) {
    return std::ranges::find(kTranslated, language) != kTranslated.end();
}

} // namespace

QLocale GameLanguage(const QStringList& preferred) {
    for (const QString& name : preferred) {
        // The locale keeps its territory: from "pt-PT", "de-AT", "en-US" the first is passed over
        // and de-AT comes back, not plain German.
        const QLocale locale(name);
        if (locale.language() == QLocale::English || Translated(locale.language()))
            return locale;
    }
    return QLocale::c();
}

Translation::Translation(const QLocale& language) : previousDefault_(QLocale()) {
    QLocale::setDefault(language);
    if (!Translated(language.language()))
        return;
    const QString code = QLocale::languageToCode(language.language());
    if (game_.load(QStringLiteral(":/i18n/roulette_") + code))
        QCoreApplication::installTranslator(&game_);
    // Where Debian's Qt translations are not installed, Qt's few texts stay English.
    if (qt_.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

// Qt ignores the removal of a translator that was not installed, so this also serves English and
// failed loads.
Translation::~Translation() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
    QLocale::setDefault(previousDefault_);
}
