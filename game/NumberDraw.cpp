#include "app/Unit1.h"
#include "game/RandomGenerator.h"
#include "game/ResultHistory.h"
#include "game/rules/Classification.h"
#include "platform/GraphicControls.h"

// Draws 1 to 36, or the zero as 37, from a seed read off the clock.
// Settlement has no step for the zero, so the draw writes the zero's row and
// marker itself.
void TRoulette::DrawNumber() {
    ReseedFromClock(RandomSeed, Platform().clock);
    const std::int32_t value = RandomOutcome(RandomSeed);
    RecordDrawnNumber(GameState, value);
    Rounds.NumberDrawn(value);
    if (value != ZeroNumber) {
        return;
    }
    AppendHistoryRow(*memLines, *MemLines2, *MemLines3, ZeroNumber);
    Marker->SetLeft(Image3->Left());
    Marker->SetTop(Image3->Top());
}
