#include "app/Unit1.h"

// Placeholder: the handlers of this part of the game arrive with its own change.

void TRoulette::LoadPlayerName() {}
void TRoulette::SaveBank() {}
