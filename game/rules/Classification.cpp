/*
 * Takes a draw in two steps: RecordDrawnNumber stores the number and wipes the old results, and
 * ClassifyDrawnNumber later derives the categories and counts them, partly through CountOutcome. A
 * second classification of the same draw would count it twice.
 */
#include "game/rules/Classification.h"

#include "game/rules/NumberLayout.h"
#include "game/rules/Saturating.h"

#include <array>

namespace {

// Counters saturate at the 32-bit maximum instead of wrapping negative.
void Bump(std::int32_t& counter) {
    counter = SaturatedAdd(counter, 1);
}

// Indexed by category code minus one, so the order must follow the layout's codes: HalfOf(19) is 2
// and picks HighCount.
constexpr std::array<std::int32_t TGameState::*, 2> HalfCounters{&TGameState::LowCount,
                                                                 &TGameState::HighCount};
constexpr std::array<std::int32_t TGameState::*, 3> DozenCounters{
    &TGameState::Dozen1Count, &TGameState::Dozen2Count, &TGameState::Dozen3Count};
constexpr std::array<std::int32_t TGameState::*, 3> ColumnCounters{
    &TGameState::Column1Count, &TGameState::Column2Count, &TGameState::Column3Count};

} // namespace

void RecordDrawnNumber(TGameState& state, std::int32_t number) {
    state.DrawnNumber = number;
    // Codes left from the previous draw could otherwise still match an outside field.
    state.ResultColour = state.ResultParity = state.ResultColumn = Undrawn;
    state.ResultHalf = state.ResultDozen = Undrawn;
    if (number == ZeroNumber) {
        state.ResultColour = state.ResultParity = state.ResultColumn = ZeroCategory;
    }
}

void ClassifyDrawnNumber(TGameState& state) {
    const std::int32_t number = state.DrawnNumber;
    // The zero leaves here with the codes its draw gave it; DozenOf(37) would be 4, an index past
    // the end of DozenCounters.
    if (!layout::IsNumber(number)) {
        return;
    }
    state.ResultColour = layout::ColourOf(number);
    state.ResultParity = layout::ParityOf(number);
    state.ResultColumn = layout::ColumnOf(number);
    state.ResultHalf = layout::HalfOf(number);
    state.ResultDozen = layout::DozenOf(number);
    CountOutcome(state, state.ResultColour, state.ResultParity, state.ResultColumn);
    // For 17, HalfOf gives 1 and DozenOf gives 16 / 12 + 1 = 2, so LowCount and Dozen2Count go up.
    Bump(state.*HalfCounters[state.ResultHalf - 1]);
    Bump(state.*DozenCounters[state.ResultDozen - 1]);
}

void CountOutcome(TGameState& state, std::int32_t colour, std::int32_t parity, std::int32_t column) {
    if (colour == layout::Red) {
        Bump(state.RedCount);
    } else if (colour == layout::Black) {
        Bump(state.BlackCount);
    }
    if (parity == layout::Even) {
        Bump(state.EvenCount);
    } else if (parity == layout::Odd) {
        Bump(state.OddCount);
    }
    // Guards the index: ZeroCategory, 5, would read element 4 of three.
    if (column >= 1 && column <= 3) {
        Bump(state.*ColumnCounters[column - 1]);
    }
}
