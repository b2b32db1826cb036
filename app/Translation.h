#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// The game speaks the desktop's language where it has a translation for it:
// German, French, Spanish, Italian or Dutch. Any other language, and the C
// locale, get the English the game is written in.

// The game's language for a desktop that prefers these languages, most
// preferred first, as QLocale::uiLanguages() lists them: the first one the
// game speaks, English included, or the C locale when it speaks none of them.
QLocale GameLanguage(const QStringList& preferred);

// The game's texts in one language, and Qt's own (the edit boxes' menus),
// in the application while this object lives. The language also becomes
// the default locale, so that the pie marks take its decimal mark; the bank
// is written as plain digits in every language. Needs the application object.
class Translation {
public:
    explicit Translation(const QLocale& language);
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

private:
    QLocale previousDefault_;
    QTranslator game_;
    QTranslator qt_;
};
