#pragma once

#include "game/rules/GameState.h"

#include <cstdint>

// What a drawn number is on the table, as the result fields hold it, and the
// outcome counters that the pies show. A result field holds the code of its
// category only once the number is classified; the zero's results (colour,
// parity and column ZeroCategory, half and dozen Undrawn) match no outside
// field and bump no counter.

// A new draw: the number is taken and nothing is classified yet, except the
// zero, which the settlement has no step for.
void RecordDrawnNumber(TGameState& state, std::int32_t number);

// Classifies the drawn number at its settlement: a number 1 to 36 gets its
// colour, parity, column, half and dozen, and each bumps its counter. The zero
// was classified by its draw and counts in none.
void ClassifyDrawnNumber(TGameState& state);

// Bumps the counters of a colour, a parity and a column code; any other value
// (the zero's, or none) bumps nothing for that argument.
void CountOutcome(TGameState& state, std::int32_t colour, std::int32_t parity, std::int32_t column);
