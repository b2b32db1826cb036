#include "app/TextContexts.h"
#include "app/Unit1.h"
#include "platform/LastInput.h"
#include "platform/Memo.h"

#include <array>

namespace {

// 10 points at 96 pixels per inch. The bet log keeps the larger font from then on.
constexpr int kInfoFontPixels = 13;

// The lines of words are translated; the asterisk lines and the address are the same in every language.
constexpr std::array kPayoffLines = {
    //: The payouts, one line each: a bet on one number (a plein) pays 35 to 1. The odds stay as they are;
    //: name the bet with your players' word.
    QT_TRANSLATE_NOOP("InfoTexts", "One Number 35:1"),
    QT_TRANSLATE_NOOP("InfoTexts", "Column 2:1"),
    QT_TRANSLATE_NOOP("InfoTexts", "Dozen 2:1"),
    QT_TRANSLATE_NOOP("InfoTexts", "Red/Black 1:1"),
    QT_TRANSLATE_NOOP("InfoTexts", "Even/Odd 1:1"),
    //: A bet on the low (1 to 18) or the high half (19 to 36) pays 1 to 1.
    QT_TRANSLATE_NOOP("InfoTexts", "Low/High 1:1"),
    "***************",
};

constexpr std::array kAboutLines = {
    "****************",
    //: The first line of the About text: what the program is.
    QT_TRANSLATE_NOOP("InfoTexts", "Roulette Game"),
    QT_TRANSLATE_NOOP("InfoTexts", "Beta Version"),
    //: Halvorn is the maker's name: it stays as it is.
    QT_TRANSLATE_NOOP("InfoTexts", "Created by Halvorn"),
    "****************",
    //: The address follows on the next line.
    QT_TRANSLATE_NOOP("InfoTexts", "Report Bugs to:"),
    "roulette@example.org",
};

// The keys beside the shortcut keys, which follow them. Each line fits one
// row of the bet log, so that a screen reader reads it whole.
constexpr std::array kKeyLines = {
    //: The keys, one line each: a key, then what it does. Name the key as it is printed on your
    //: language's keyboards. Each line of Keys fits one row of the bet log: 16 characters at most.
    QT_TRANSLATE_NOOP("InfoTexts", "Tab: next"),
    //: The arrow keys move over the table, the chips, and the lines of the bet log and the history.
    QT_TRANSLATE_NOOP("InfoTexts", "Arrows: move"),
    //: Home goes to the first field of a row on the table, or the first line of a log.
    QT_TRANSLATE_NOOP("InfoTexts", "Home: first"),
    QT_TRANSLATE_NOOP("InfoTexts", "End: last"),
    //: Space presses what the keyboard is on: it bets on a field, chooses a chip, spins on SPIN.
    QT_TRANSLATE_NOOP("InfoTexts", "Space: press"),
    QT_TRANSLATE_NOOP("InfoTexts", "Return: press"),
    //: A number typed on the table (0 to 36) takes the keyboard to its field.
    QT_TRANSLATE_NOOP("InfoTexts", "0-36: to number"),
    //: A key held down acts once: one bet, one spin.
    QT_TRANSLATE_NOOP("InfoTexts", "Held key: once"),
    //: ... but the arrow keys repeat while held down.
    QT_TRANSLATE_NOOP("InfoTexts", "Arrows repeat"),
};

void ShowInBetLog(platform::Memo& log, const auto& lines) {
    log.show();
    log.SetFontPixelSize(kInfoFontPixels);
    for (const char* line : lines)
        log.Append(texts::InfoTexts::tr(line));
}

} // namespace

// Asked for from the keyboard, the lines are read from the keyboard: the
// caret goes to the first of them in the bet log, so that a screen reader
// says it and the player arrows on. The mouse's window stays as it was.
void TRoulette::ShowInfoLines(qsizetype first) {
    if (lastInput_->Keyboard()) {
        memStat->ReadFrom(first);
    }
}

// Payoffs: added after whatever the bet log holds.
void TRoulette::Roulette1Click() {
    const qsizetype first = memStat->LineCount();
    ShowInBetLog(*memStat, kPayoffLines);
    ShowInfoLines(first);
}

// About: replaces the bet log's lines.
void TRoulette::About1Click() {
    memStat->Clear();
    ShowInBetLog(*memStat, kAboutLines);
    ShowInfoLines(0);
}

// Keys: the keyboard's keys, added after whatever the bet log holds, as Payoffs.
void TRoulette::Keys1Click() {
    const qsizetype first = memStat->LineCount();
    ShowInBetLog(*memStat, kKeyLines);
    for (const QString& line : ShortcutLines())
        memStat->Append(line);
    memStat->Append(QStringLiteral("***************"));
    ShowInfoLines(first);
}
