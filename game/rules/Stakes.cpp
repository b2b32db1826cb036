/*
 * Moves a bet's money in two separate steps, TakeChip debiting the bank and AddToStake filling a
 * field, so a caller must place just what was charged.
 */
#include "game/rules/Stakes.h"

#include "game/rules/Saturating.h"

#include <numeric>

bool TakeChip(TGameState& state, std::int32_t chip) {
    if (!CoversChip(state, chip)) {
        return false;
    }
    state.LastStake = chip;
    state.RoundStake = SaturatedAdd(state.RoundStake, chip);
    // For a positive chip this cannot go below zero, as CoversChip has passed.
    state.Bank -= chip;
    return true;
}

void AddToStake(TGameState& state, BetField field, std::int32_t amount) {
    std::int32_t& stake = state.Stakes.at(field);
    stake = SaturatedAdd(stake, amount);
}

std::int32_t StakesOnTable(const TGameState& state) {
    // The 64-bit start value makes the whole sum run in 64 bits.
    const std::int64_t sum = std::accumulate(state.Stakes.begin(), state.Stakes.end(), std::int64_t{0});
    return SaturatedInt32(sum);
}

void ClearStakes(TGameState& state) {
    state.Stakes.fill(0);
}

bool ClearOverdraft(TGameState& state) {
    if (state.Bank >= 0) {
        return false;
    }
    state.Bank = 0;
    return true;
}
