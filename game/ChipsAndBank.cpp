#include "app/Unit1.h"
#include "game/CheckedChip.h"
#include "game/Saturating.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/accessibility/Announcer.h"

#include <QCoreApplication>
#include <array>
#include <optional>

namespace {

// The chip values in the order of TRoulette::ChipButtons(): bet5 to bet500.
constexpr std::array<std::int32_t, 5> ChipValues{5, 10, 50, 100, 500};

void ShowBank(TRoulette& window) {
    window.lblMoney->SetCaption(QString::number(window.GameState.Bank));
}

// The one line the log gets when the bank cannot cover a chip; a screen
// reader hears it too.
void LogNotEnoughMoney(TRoulette& window) {
    const QString refusal = QCoreApplication::translate("BetLog", "Not enought Money");
    window.memStat->Append(refusal);
    window.announcer->Say(refusal);
}

// Runs when a chip button has just become checked. A chip dearer than the bank
// is refused; otherwise the other four chips are hidden until the round ends.
void ChooseChip(TRoulette& window, platform::RadioButton* chosen, std::int32_t value) {
    if (window.GameState.Bank < value) {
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
    if (GameState.Bank < *value) {
        LogNotEnoughMoney(*this);
        return std::nullopt;
    }
    GameState.LastStake = *value;
    GameState.RoundStake = SaturatedAdd(GameState.RoundStake, *value);
    GameState.Bank -= *value;
    ShowBank(*this);
    return value;
}

// Credits a winning field: its stake times the factor, whatever chip is
// checked now. The credit and the new bank are formed in 64 bits and
// saturate at the 32-bit limits.
void TRoulette::PayOut(std::int32_t stake, std::int32_t factor) {
    const std::int64_t credit = std::int64_t{stake} * factor;
    if (credit == 0) {
        return;
    }
    GameState.Bank = SaturatedAdd(GameState.Bank, credit);
    ShowBank(*this);
}

// A bank below zero (one loaded so) is put back to zero and the chip choice
// cleared; bets alone never take it there.
void TRoulette::CheckOverdraft() {
    if (GameState.Bank >= 0) {
        return;
    }
    for (platform::RadioButton* button : ChipButtons()) {
        button->Uncheck();
    }
    buff->Check();
    GameState.Bank = 0;
    lblMoney->SetCaption(QStringLiteral("0"));
}
