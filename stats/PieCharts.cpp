#include "app/Unit1.h"

// Placeholder: the handlers of this part of the game arrive with its own change.

void TRoulette::FillCharts() {}
void TRoulette::Timer5Timer() {}
void TRoulette::Show1Click() {}
void TRoulette::Hide1Click() {}
