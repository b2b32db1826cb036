#include "game/rules/Payouts.h"

#include "game/rules/NumberLayout.h"
#include "game/rules/Saturating.h"

#include <array>

namespace {

// A number or the zero pays 36 times its stake: the stake, taken when the bet
// was placed, comes back with 35 more.
constexpr std::int32_t StraightUpFactor = 36;

// An outside field wins when the drawn number's result field holds its code;
// the zero's results (ZeroCategory, Undrawn) match none of them.
struct OutsideWin {
    BetField field;
    std::int32_t TGameState::*result;
    std::int32_t code;
    std::int32_t factor;
};

// In the order of the fields, from RedField on.
constexpr std::array<OutsideWin, FieldCount - RedField> OutsideWins{{
    {RedField, &TGameState::ResultColour, layout::Red, 2},
    {BlackField, &TGameState::ResultColour, layout::Black, 2},
    {LowField, &TGameState::ResultHalf, layout::HalfOf(1), 2},
    {HighField, &TGameState::ResultHalf, layout::HalfOf(36), 2},
    {EvenField, &TGameState::ResultParity, layout::Even, 2},
    {OddField, &TGameState::ResultParity, layout::Odd, 2},
    {Dozen1Field, &TGameState::ResultDozen, 1, 3},
    {Dozen2Field, &TGameState::ResultDozen, 2, 3},
    {Dozen3Field, &TGameState::ResultDozen, 3, 3},
    {Column1Field, &TGameState::ResultColumn, 1, 3},
    {Column2Field, &TGameState::ResultColumn, 2, 3},
    {Column3Field, &TGameState::ResultColumn, 3, 3},
}};

constexpr bool InFieldOrder() {
    for (std::size_t i = 0; i < OutsideWins.size(); ++i) {
        if (OutsideWins[i].field != RedField + i) {
            return false;
        }
    }
    return true;
}
static_assert(InFieldOrder(), "OutsideWins is looked up by field");

} // namespace

std::int32_t PayoutFactor(const TGameState& state, BetField field) {
    if (field < RedField) {
        return field == FieldOfNumber(state.DrawnNumber) ? StraightUpFactor : 0;
    }
    const OutsideWin& win = OutsideWins.at(field - RedField);
    return state.*win.result == win.code ? win.factor : 0;
}

bool CreditWin(TGameState& state, std::int32_t stake, std::int32_t factor) {
    const std::int64_t credit = std::int64_t{stake} * factor;
    if (credit == 0) {
        return false;
    }
    state.Bank = SaturatedAdd(state.Bank, credit);
    return true;
}
