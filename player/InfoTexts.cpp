#include "app/Unit1.h"
#include "platform/Memo.h"

#include <QCoreApplication>
#include <array>

namespace {

// 10 points at 96 pixels per inch. The bet log keeps the larger font from then on.
constexpr int kInfoFontPixels = 13;

// The lines of words are translated; the asterisk lines and the address are the same in every language.
constexpr std::array kPayoffLines = {
    QT_TRANSLATE_NOOP("InfoTexts", "One Number 35:1"),
    QT_TRANSLATE_NOOP("InfoTexts", "Column 2:1"),
    QT_TRANSLATE_NOOP("InfoTexts", "Dozen 2:1"),
    QT_TRANSLATE_NOOP("InfoTexts", "Red/Black 1:1"),
    QT_TRANSLATE_NOOP("InfoTexts", "Even/Odd 1:1"),
    QT_TRANSLATE_NOOP("InfoTexts", "Low/High 1:1"),
    "***************",
};

constexpr std::array kAboutLines = {
    "****************",
    QT_TRANSLATE_NOOP("InfoTexts", "Roulette Game"),
    QT_TRANSLATE_NOOP("InfoTexts", "Beta Version"),
    QT_TRANSLATE_NOOP("InfoTexts", "Created by Halvorn"),
    "****************",
    QT_TRANSLATE_NOOP("InfoTexts", "Report Bugs to:"),
    "roulette@example.org",
};

// The keys beside the shortcut keys, which follow them.
constexpr std::array kKeyLines = {
    QT_TRANSLATE_NOOP("InfoTexts", "Tab: next control"),
    QT_TRANSLATE_NOOP("InfoTexts", "Arrows: move on the table"),
    QT_TRANSLATE_NOOP("InfoTexts", "Home/End: ends of a row"),
    QT_TRANSLATE_NOOP("InfoTexts", "Space/Return: bet or press"),
};

void ShowInBetLog(platform::Memo& log, const auto& lines) {
    log.show();
    log.SetFontPixelSize(kInfoFontPixels);
    for (const char* line : lines)
        log.Append(QCoreApplication::translate("InfoTexts", line));
}

} // namespace

// Payoffs: added after whatever the bet log holds.
void TRoulette::Roulette1Click() {
    ShowInBetLog(*memStat, kPayoffLines);
}

// About: replaces the bet log's lines.
void TRoulette::About1Click() {
    memStat->Clear();
    ShowInBetLog(*memStat, kAboutLines);
}

// Keys: the keyboard's keys, added after whatever the bet log holds, as Payoffs.
void TRoulette::Keys1Click() {
    ShowInBetLog(*memStat, kKeyLines);
    for (const QString& line : ShortcutLines())
        memStat->Append(line);
    memStat->Append(QStringLiteral("***************"));
}
