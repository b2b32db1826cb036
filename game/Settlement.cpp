#include "app/Unit1.h"
#include "game/ClearTable.h"
#include "game/NumberLayout.h"
#include "game/ResultHistory.h"
#include "game/Saturating.h"
#include "platform/GraphicControls.h"
#include "platform/RadioButton.h"

#include <array>

namespace {

// Counters saturate at the 32-bit maximum instead of wrapping negative.
void Bump(std::int32_t& counter) {
    counter = SaturatedAdd(counter, 1);
}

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

constexpr std::array<OutsideWin, 12> OutsideWins{{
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

// Pays every field that won, each its own stake times its factor.
void PayWinningFields(TRoulette& window) {
    const TGameState& state = window.GameState;
    window.PayOut(state.Stakes.at(FieldOfNumber(state.DrawnNumber)), StraightUpFactor);
    for (const OutsideWin& win : OutsideWins) {
        if (state.*win.result == win.code) {
            window.PayOut(state.Stakes.at(win.field), win.factor);
        }
    }
}

// Classifies a number 1 to 36, marks it, writes its history row and counts it.
// The zero was classified, marked and written by the draw.
void ClassifyNumber(TRoulette& window, std::int32_t number) {
    auto& state = window.GameState;
    state.ResultColour = layout::ColourOf(number);
    state.ResultParity = layout::ParityOf(number);
    state.ResultColumn = layout::ColumnOf(number);
    const platform::ClickArea& field = *window.NumberField(number);
    window.Marker->SetLeft(field.Left());
    window.Marker->SetTop(field.Top());
    AppendHistoryRow(window, number);
    window.CountOutcome(state.ResultColour, state.ResultParity, state.ResultColumn);
}

constexpr std::array<std::int32_t TGameState::*, 2> HalfCounters{&TGameState::LowCount,
                                                                 &TGameState::HighCount};
constexpr std::array<std::int32_t TGameState::*, 3> DozenCounters{
    &TGameState::Dozen1Count, &TGameState::Dozen2Count, &TGameState::Dozen3Count};
constexpr std::array<std::int32_t TGameState::*, 3> ColumnCounters{
    &TGameState::Column1Count, &TGameState::Column2Count, &TGameState::Column3Count};

bool IsNumber(std::int32_t number) {
    return number >= 1 && number <= 36;
}

// The zero leaves half and dozen Undrawn and bumps no counter.
void ClassifyHalf(TGameState& state, std::int32_t number) {
    if (IsNumber(number)) {
        state.ResultHalf = layout::HalfOf(number);
        Bump(state.*HalfCounters[state.ResultHalf - 1]);
    }
}

void ClassifyDozen(TGameState& state, std::int32_t number) {
    if (IsNumber(number)) {
        state.ResultDozen = layout::DozenOf(number);
        Bump(state.*DozenCounters[state.ResultDozen - 1]);
    }
}

// The markers of the numbers (Shape6 to Shape41), then of the zero and the
// outside bets (Shape44 to Shape56); the spare Shape42 and Shape43 stay as they are.
void HideBetMarkers(TRoulette& window) {
    for (int shape = 6; shape <= 41; ++shape) {
        window.BetMarker(shape)->Hide();
    }
    for (int shape = 44; shape <= 56; ++shape) {
        window.BetMarker(shape)->Hide();
    }
}

} // namespace

// Settles every stake on the table against DrawnNumber, which the draw has
// just set: classifies, marks and counts the number, pays each winning field
// its own stake, and clears the table.
void TRoulette::SettleRound() {
    auto& state = GameState;
    const std::int32_t number = state.DrawnNumber;
    if (IsNumber(number)) {
        ClassifyNumber(*this, number);
    }
    ClassifyHalf(state, number);
    ClassifyDozen(state, number);
    PayWinningFields(*this);

    ClearTable(*this);
    // Clears the chip choice; a spin in progress runs on to its own end.
    buff->Check();
}

void ClearTable(TRoulette& window) {
    window.GameState.Stakes.fill(0);
    HideBetMarkers(window);
}

void TRoulette::CountOutcome(std::int32_t colour, std::int32_t parity, std::int32_t column) {
    auto& state = GameState;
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
    if (column >= 1 && column <= 3) {
        Bump(state.*ColumnCounters[column - 1]);
    }
}
