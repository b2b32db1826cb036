#include "app/Unit1.h"
#include "game/CheckedChip.h"
#include "game/Saturating.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"

#include <array>
#include <optional>

namespace {

// The chip values in the order of TRoulette::ChipButtons(): bet5 to bet500.
constexpr std::array<std::int32_t, 5> ChipValues{5, 10, 50, 100, 500};

void ShowBank(TRoulette& window) {
    window.lblMoney->SetCaption(QString::number(window.GameState.Bank));
}

// Runs when a chip button has just become checked. A chip dearer than the bank
// is refused; otherwise the other four chips are hidden until the round ends.
void ChooseChip(TRoulette& window, platform::RadioButton* chosen, std::int32_t value) {
    if (window.GameState.Bank < value) {
        window.buff->Check();
        window.memStat->Append(QStringLiteral("Not enought Money"));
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

// Clearing the chip choice also stops the spin's end test.
void TRoulette::buffClick() {
    if (buff->Checked()) {
        Timer1.SetEnabled(false);
    }
}

// No bank test here: a charge may take the bank below zero until the next
// overdraft step. Sums saturate at the 32-bit limits rather than wrap.
void TRoulette::ChargeChip() {
    const auto value = CheckedChipValue(*this);
    if (!value) {
        return;
    }
    GameState.LastStake = *value;
    GameState.RoundStake = SaturatedAdd(GameState.RoundStake, *value);
    GameState.Bank = SaturatedAdd(GameState.Bank, -std::int64_t{*value});
    ShowBank(*this);
}

// Pays at the chip checked now, not the one the bet was charged with. The
// credit and the new bank are formed in 64 bits and saturate at the 32-bit limits.
void TRoulette::PayOut(std::int32_t factor) {
    const auto value = CheckedChipValue(*this);
    if (!value) {
        return;
    }
    GameState.Bank = SaturatedAdd(GameState.Bank, std::int64_t{factor} * *value);
    ShowBank(*this);
}

// A negative bank is dropped back to zero and the chip choice cleared.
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
