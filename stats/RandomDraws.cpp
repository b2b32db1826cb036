#include "app/Unit1.h"

// Placeholder: the handlers of this part of the game arrive with its own change.

void TRoulette::Timer6Timer() {}
void TRoulette::Timer7Timer() {}
void TRoulette::Create1Click() {}
void TRoulette::Stop1Click() {}
