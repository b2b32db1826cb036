#pragma once

#include <QCoreApplication>

// The contexts the game's texts are translated in, one class each: a text is
// translated through its context's tr() (texts::BetLog::tr("No bet placed")).
// A table of texts marks them with QT_TRANSLATE_NOOP under the same name,
// which lupdate needs written out there, and translates them through the class.
// A translator sees every text in its context, with the note written above it.
// (The file layer's errors and the colours' names have their contexts beside
// them in platform/.)
namespace texts {

// What a screen reader hears as the game goes on: a bet, a draw, a stake.
class Announcements {
    Q_DECLARE_TR_FUNCTIONS(Announcements)
};

// The bet log's lines: the bets, a refused chip, a spin's total.
class BetLog {
    Q_DECLARE_TR_FUNCTIONS(BetLog)
};

// The program's help and messages on the terminal.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The window's captions, and what a screen reader calls its controls.
class Form {
    Q_DECLARE_TR_FUNCTIONS(Form)
};

// The lines the Info menu writes into the bet log.
class InfoTexts {
    Q_DECLARE_TR_FUNCTIONS(InfoTexts)
};

// The menu bar.
class Menu {
    Q_DECLARE_TR_FUNCTIONS(Menu)
};

// The message boxes.
class Messages {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// Reduced motion: its menu item, its option and what the help says of it.
class Motion {
    Q_DECLARE_TR_FUNCTIONS(Motion)
};

// What a screen reader calls the slices of the pies.
class Pies {
    Q_DECLARE_TR_FUNCTIONS(Pies)
};

} // namespace texts
