#include "game/SameBets.h"

#include "app/TextContexts.h"
#include "app/Unit1.h"
#include "game/Bets.h"
#include "game/CheckedChip.h"
#include "game/rules/Saturating.h"
#include "game/rules/Stakes.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/accessibility/Announcer.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

namespace {

ChipsAtHand ChipsOf(const TRoulette& window) {
    ChipsAtHand chips{CheckedChipValue(window), {}};
    const auto buttons = window.ChipButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->Visible()) {
            chips.shown.push_back(ChipValues[i]);
        }
    }
    return chips;
}

// Chooses a chip as its key does, which hides the others.
void ChooseChip(TRoulette& window, std::int32_t value) {
    const auto at = std::ranges::find(ChipValues, value) - ChipValues.begin();
    window.ChipButtons().at(std::size_t(at))->Check();
}

void SayRefusal(TRoulette& window, const SameBetsRefusal& refusal, std::int32_t needed) {
    switch (refusal.why) {
    case SameBetsRefusal::NoBets:
        //: The key that places the last round's bets again, when there are none: no spin yet, or a
        //: spin with nothing on the table.
        window.announcer->Say(texts::Announcements::tr("No bets from the last round"));
        return;
    case SameBetsRefusal::ChipHidden:
        window.announcer->Say(
            texts::Announcements::tr("Only the %1 € chip until the number falls").arg(refusal.onlyChip));
        return;
    case SameBetsRefusal::BankShort:
        window.memStat->Append(texts::BetLog::tr("Not enought Money"));
        window.announcer->Say(
            //: The key that places the last round's bets again, when the bank cannot cover them: %1 is
            //: what they cost together, %2 the bank, both in euros.
            texts::Announcements::tr("Not enough for the same bets: %1 needed, Bank %2")
                .arg(needed)
                .arg(window.lblMoney->Caption()));
        return;
    }
}

} // namespace

std::int32_t StakeOf(std::span<const PlacedBet> bets) {
    return SaturatedInt32(
        std::accumulate(bets.begin(), bets.end(), std::int64_t{0},
                        [](std::int64_t sum, const PlacedBet& bet) { return sum + bet.chip; }));
}

std::optional<SameBetsRefusal> RefuseSameBets(std::span<const PlacedBet> bets, std::int32_t bank,
                                              const ChipsAtHand& chips) {
    if (bets.empty()) {
        return SameBetsRefusal{SameBetsRefusal::NoBets};
    }
    std::optional<std::int32_t> checked = chips.checked;
    std::vector<std::int32_t> shown = chips.shown;
    for (const PlacedBet& bet : bets) {
        if (checked == bet.chip) {
            continue;
        }
        if (std::ranges::find(shown, bet.chip) == shown.end()) {
            return SameBetsRefusal{SameBetsRefusal::ChipHidden, shown.size() == 1 ? shown.front() : 0};
        }
        checked = bet.chip;
        shown = {bet.chip};
    }
    if (bank < StakeOf(bets)) {
        return SameBetsRefusal{SameBetsRefusal::BankShort};
    }
    return std::nullopt;
}

// The bets are placed one by one through the bet's own steps, each chip
// chosen as its key chooses it; they are said together at the end, with the
// bank, since a screen reader cuts each announcement short with the next.
void PlaceSameBetsAgain(TRoulette& window) {
    if (!window.lblMoney->Visible()) {
        return;
    }
    const std::vector<PlacedBet> bets = window.Rounds.LastRound();
    if (const auto refusal = RefuseSameBets(bets, window.GameState.Bank, ChipsOf(window))) {
        SayRefusal(window, *refusal, StakeOf(bets));
        return;
    }
    QStringList placed;
    for (const PlacedBet& bet : bets) {
        if (CheckedChipValue(window) != bet.chip) {
            ChooseChip(window, bet.chip);
        }
        if (const auto line = PlaceBetOn(window, bet.field)) {
            placed.append(*line);
        }
    }
    if (!placed.isEmpty()) {
        window.SayWithBank(placed.join(QStringLiteral(", ")));
    }
}
