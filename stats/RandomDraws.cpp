#include "app/Unit1.h"

// Numbers drawn without a SPIN: Timer6 draws and settles every 400 ms while it
// runs; Timer7 stops it on every 4-second beat until New or Load stops Timer7.
// This is what fills the history during the first four seconds of a run.

void TRoulette::Timer6Timer() {
    DrawNumber();
    SettleRound();
}

void TRoulette::Timer7Timer() {
    Timer6.SetEnabled(false);
}

void TRoulette::Create1Click() {
    Timer6.SetEnabled(true);
}

void TRoulette::Stop1Click() {
    Timer6.SetEnabled(false);
}
