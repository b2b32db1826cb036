#include "app/Unit1.h"

// Placeholder: the handlers of this part of the game arrive with its own change.

void TRoulette::bet5Click() {}
void TRoulette::bet10Click() {}
void TRoulette::bet50Click() {}
void TRoulette::bet100Click() {}
void TRoulette::bet500Click() {}
void TRoulette::buffClick() {}
void TRoulette::ChargeChip() {}
void TRoulette::PayOut(std::int32_t) {}
void TRoulette::CheckOverdraft() {}
