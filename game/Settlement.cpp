#include "app/Unit1.h"
#include "game/ClearTable.h"
#include "game/ResultHistory.h"
#include "game/rules/Classification.h"
#include "game/rules/NumberLayout.h"
#include "game/rules/Payouts.h"
#include "game/rules/Stakes.h"
#include "platform/GraphicControls.h"
#include "platform/RadioButton.h"

namespace {

// Marks a number 1 to 36 on the table and writes its history row. The draw
// marked the zero and wrote its row.
void ShowDrawnNumber(TRoulette& window, std::int32_t number) {
    const platform::ClickArea& field = *window.NumberField(number);
    window.Marker->SetLeft(field.Left());
    window.Marker->SetTop(field.Top());
    AppendHistoryRow(*window.memLines, *window.MemLines2, *window.MemLines3, number);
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
// just set: classifies, counts and marks the number, pays each winning field
// its own stake, and clears the table.
void TRoulette::SettleRound() {
    ClassifyDrawnNumber(GameState);
    if (layout::IsNumber(GameState.DrawnNumber)) {
        ShowDrawnNumber(*this, GameState.DrawnNumber);
    }
    SettleStakes(GameState, [this](std::int32_t stake, std::int32_t factor) { PayOut(stake, factor); });
    HideBetMarkers(*this);
    Rounds.TableCleared();
    // Clears the chip choice; a spin in progress runs on to its own end.
    buff->Check();
}

void ClearTable(TRoulette& window) {
    ClearStakes(window.GameState);
    HideBetMarkers(window);
    window.Rounds.TableCleared();
}

void TRoulette::CountOutcome(std::int32_t colour, std::int32_t parity, std::int32_t column) {
    ::CountOutcome(GameState, colour, parity, column);
}
