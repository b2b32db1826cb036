#include "app/TextContexts.h"
#include "app/Unit1.h"
#include "game/CheckedChip.h"
#include "game/rules/Payouts.h"
#include "game/rules/Stakes.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/accessibility/Announcer.h"

#include <optional>

namespace {

void ShowBank(TRoulette& window) {
    window.lblMoney->SetCaption(QString::number(window.GameState.Bank));
}

// The one line the log gets when the bank cannot cover a chip; a screen
// reader hears it with the bank, as it hears a bet, so that it knows what
// the chip was measured against.
void LogNotEnoughMoney(TRoulette& window) {
    //: A chip the bank cannot cover. "enought" is the game's own misspelling in English: write your
    //: language's words for "not enough money", spelled right.
    const QString refusal = texts::BetLog::tr("Not enought Money");
    window.memStat->Append(refusal);
    window.SayWithBank(refusal);
}

// Runs when a chip button has just become checked. A chip dearer than the bank
// is refused; otherwise the other four chips are hidden until the round ends.
void ChooseChip(TRoulette& window, platform::RadioButton* chosen, std::int32_t value) {
    if (!CoversChip(window.GameState, value)) {
        window.buff->Check();
        LogNotEnoughMoney(window);
        return;
    }
    for (platform::RadioButton* button : window.ChipButtons()) {
        if (button != chosen) {
            button->hide();
        }
    }
}

} // namespace

// ChipButtons() lists the buttons in the order of ChipValues: bet5 to bet500.
std::optional<std::int32_t> CheckedChipValue(const TRoulette& window) {
    const auto buttons = window.ChipButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->Checked()) {
            return ChipValues[i];
        }
    }
    return std::nullopt;
}

void TRoulette::bet5Click() {
    ChooseChip(*this, bet5, 5);
}
void TRoulette::bet10Click() {
    ChooseChip(*this, bet10, 10);
}
void TRoulette::bet50Click() {
    ChooseChip(*this, bet50, 50);
}
void TRoulette::bet100Click() {
    ChooseChip(*this, bet100, 100);
}
void TRoulette::bet500Click() {
    ChooseChip(*this, bet500, 500);
}

// A bet takes the checked chip's value from the bank, but never more than the
// bank holds: a chip it cannot cover is refused with the refusal line and the
// chip stays chosen. With no chip checked nothing is charged. Returns what was
// charged, if anything.
std::optional<std::int32_t> TRoulette::ChargeChip() {
    const auto value = CheckedChipValue(*this);
    if (!value) {
        return std::nullopt;
    }
    if (!TakeChip(GameState, *value)) {
        LogNotEnoughMoney(*this);
        return std::nullopt;
    }
    ShowBank(*this);
    return value;
}

// Credits a winning field: its stake times the factor, whatever chip is
// checked now.
void TRoulette::PayOut(std::int32_t stake, std::int32_t factor) {
    if (CreditWin(GameState, stake, factor)) {
        ShowBank(*this);
    }
}

void TRoulette::SayWithBank(const QString& what) {
    //: %1 is what happened (the number drawn, a bet's line of the bet log, or a chip refused), %2 the
    //: bank after it, in euros.
    announcer->Say(texts::Announcements::tr("%1, Bank %2").arg(what, lblMoney->Caption()));
}

// A bank put back to zero takes the chip choice with it.
void TRoulette::CheckOverdraft() {
    if (!ClearOverdraft(GameState)) {
        return;
    }
    for (platform::RadioButton* button : ChipButtons()) {
        button->Uncheck();
    }
    buff->Check();
    ShowBank(*this);
}
