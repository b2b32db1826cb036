#include "app/TextContexts.h"
#include "app/Unit1.h"
#include "platform/accessibility/Announcer.h"

// Numbers drawn without a SPIN: Timer6 draws and settles every 400 ms while it
// runs; Timer7 stops it on every 4-second beat until New or Load stops Timer7.
// This is what fills the history during the first four seconds of a run.
// Switching them on or off is said to a screen reader; the draws are not,
// since the history fills faster than anyone could listen.

void TRoulette::Timer6Timer() {
    DrawNumber();
    SettleRound();
}

void TRoulette::Timer7Timer() {
    Timer6.SetEnabled(false);
}

void TRoulette::Create1Click() {
    Timer6.SetEnabled(true);
    //: Statistics > Random Numbers > Create: numbers are now drawn by themselves, one every 400 ms.
    announcer->Say(texts::Announcements::tr("Random numbers started"));
}

void TRoulette::Stop1Click() {
    Timer6.SetEnabled(false);
    //: Statistics > Random Numbers > Stop: no more numbers are drawn by themselves.
    announcer->Say(texts::Announcements::tr("Random numbers stopped"));
}
