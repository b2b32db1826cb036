#pragma once

#include "game/rules/GameState.h"

#include <array>
#include <cstdint>

// The money a bet moves: a chip charged to the bank and put on a field. A bet
// is only ever what was paid for it, and the bank never pays for a chip it
// cannot cover.

// The chips' values, from the smallest to the dearest.
inline constexpr std::array<std::int32_t, 5> ChipValues{5, 10, 50, 100, 500};

// Whether the bank covers a chip: the test of a chip's choice and of every charge.
constexpr bool CoversChip(const TGameState& state, std::int32_t chip) {
    return state.Bank >= chip;
}

// Charges one chip for a bet: the bank gives it, the round's total and the last
// stake record it. A chip the bank cannot cover is refused, and nothing
// changes. Returns whether the chip was charged.
bool TakeChip(TGameState& state, std::int32_t chip);

// Puts what was charged on a field, beside what already lies there.
void AddToStake(TGameState& state, BetField field, std::int32_t amount);

// What lies on the table, not yet settled: the sum of the stakes, pinned to
// the 32-bit range. It is still the player's, and a save counts it in.
std::int32_t StakesOnTable(const TGameState& state);

// Takes every stake off the table. Nothing is paid or refunded: the stakes
// were charged when they were placed.
void ClearStakes(TGameState& state);

// A bank below zero (one loaded so) is put back to zero; bets alone never take
// it there. Returns whether it was.
bool ClearOverdraft(TGameState& state);
