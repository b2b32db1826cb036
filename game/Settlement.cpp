#include "app/Unit1.h"

// Placeholder: the handlers of this part of the game arrive with its own change.

void TRoulette::SettleRound() {}
void TRoulette::CountOutcome(std::int32_t, std::int32_t, std::int32_t) {}
