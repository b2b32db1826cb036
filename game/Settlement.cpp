#include "app/Unit1.h"
#include "game/NumberLayout.h"
#include "game/ResultHistory.h"
#include "game/Saturating.h"
#include "platform/GraphicControls.h"
#include "platform/RadioButton.h"

#include <algorithm>
#include <array>

namespace {

// Counters saturate at the 32-bit maximum instead of wrapping negative.
void Bump(std::int32_t& counter) {
    counter = SaturatedAdd(counter, 1);
}

// Pays an outside bet that matches its result, then clears it whether it won or not.
void SettleOutsideBet(TRoulette& window, std::int32_t& bet, std::int32_t result, std::int32_t factor) {
    if (result == bet) {
        window.PayOut(factor);
    }
    bet = NoBet;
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

// Settles every bet on the table against DrawnNumber, which the draw has just
// set. Each payout uses the chip checked at this moment.
void TRoulette::SettleRound() {
    auto& state = GameState;
    const std::int32_t number = state.DrawnNumber;

    // 35 to 1: the stake was taken when the bet was placed, so the win gives it
    // back with 35 more. A slot holds its number, not a count: several chips on
    // one number pay once.
    if (std::ranges::find(state.NumberBets, number) != state.NumberBets.end()) {
        PayOut(36);
    }
    if (IsNumber(number)) {
        ClassifyNumber(*this, number);
    }
    SettleOutsideBet(*this, state.ColourBet, state.ResultColour, 2);
    ClassifyHalf(state, number);
    SettleOutsideBet(*this, state.HalfBet, state.ResultHalf, 2);
    SettleOutsideBet(*this, state.ParityBet, state.ResultParity, 2);
    ClassifyDozen(state, number);
    SettleOutsideBet(*this, state.DozenBet, state.ResultDozen, 3);
    SettleOutsideBet(*this, state.ColumnBet, state.ResultColumn, 3);

    state.NumberBets.fill(0);
    // Clears the chip choice; when buff was not yet checked its handler stops the spin's end test.
    buff->Check();
    HideBetMarkers(*this);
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
