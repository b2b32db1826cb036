#include "app/Unit1.h"

// Placeholder: the handlers of this part of the game arrive with its own change.

void TRoulette::New1Click() {}
void TRoulette::PlayerNameChange() {}
void TRoulette::lblNewClick() {}
void TRoulette::Load1Click() {}
void TRoulette::Name1Click() {}
void TRoulette::lblStartClick() {}
void TRoulette::Player1Click() {}
void TRoulette::Leave1Click() {}
