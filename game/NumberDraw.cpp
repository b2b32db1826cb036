#include "app/Unit1.h"
#include "game/RandomGenerator.h"
#include "game/ResultHistory.h"
#include "platform/GraphicControls.h"

// Draws 1 to 36, or the zero as 37. The value 0 is discarded and the draw
// repeated from a fresh clock reading; within one millisecond the repeat gives
// 0 again, so it ends when the clock moves on. Settlement has no step for the
// zero, so the draw writes the zero's classification, row and marker itself.
void TRoulette::DrawNumber() {
    auto& state = GameState;
    state.ResultColour = state.ResultParity = state.ResultColumn = Undrawn;
    state.ResultHalf = state.ResultDozen = Undrawn;

    std::int32_t value = 0;
    while (value == 0) {
        ReseedFromClock(RandomSeed, Platform().clock);
        value = RandomBelow(RandomSeed, 38);
    }
    state.DrawnNumber = value;
    if (value != ZeroNumber) {
        return;
    }
    state.ResultColour = state.ResultParity = state.ResultColumn = ZeroCategory;
    AppendHistoryRow(*this, ZeroNumber);
    Marker->SetLeft(Image3->Left());
    Marker->SetTop(Image3->Top());
}
