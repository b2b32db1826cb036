#pragma once

#include "game/rules/GameState.h"
#include "game/rules/Stakes.h"

#include <concepts>
#include <cstdint>

// What a settlement pays. Each field is paid on its own: its stake times its
// factor, once the drawn number is classified.

// The factor a field pays on the drawn number: 36 for the number or the zero
// itself, 2 for red, black, even, odd and either half, 3 for a dozen or a
// column; 0 for a field the number does not win. The zero wins no outside field.
std::int32_t PayoutFactor(const TGameState& state, BetField field);

// Credits a winning stake times its factor to the bank. The credit and the new
// bank are formed in 64 bits and saturate at the 32-bit limits. Returns whether
// anything was credited.
bool CreditWin(TGameState& state, std::int32_t stake, std::int32_t factor);

// Settles the stakes on the table against the drawn number, once it is
// classified: `pay` is given each winning stake and its field's factor, and
// then every stake, won or lost, is taken off the table.
template <std::invocable<std::int32_t, std::int32_t> Pay> void SettleStakes(TGameState& state, Pay&& pay) {
    for (std::size_t field = 0; field < FieldCount; ++field) {
        const std::int32_t stake = state.Stakes.at(field);
        if (const std::int32_t factor = PayoutFactor(state, static_cast<BetField>(field));
            stake != 0 && factor != 0) {
            pay(stake, factor);
        }
    }
    ClearStakes(state);
}
