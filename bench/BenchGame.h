#pragma once

#include "app/Unit1.h"
#include "platform/MessageBoxes.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

#include <QCoreApplication>

// The game's window as a benchmark drives it: time moves only when the
// benchmark advances it, message boxes are recorded instead of shown, and the
// clock reads noon (a step later at every reading, if given, so the draws vary).
struct BenchGame {
    explicit BenchGame(int clockStep = 0) : clock{12 * 3600 * 1000, clockStep} {}

    // Shows the window with the automatic draws of start-up stopped, so that
    // only the benchmark draws.
    void Show() {
        window.Timer6.SetEnabled(false);
        window.Timer7.SetEnabled(false);
        window.show();
        QCoreApplication::processEvents();
    }
    // The same on the game screen.
    void ShowGameScreen() {
        window.ShowGameControls();
        window.HideStartControls();
        Show();
    }

    platform::VirtualScheduler scheduler;
    platform::RecordingMessageBoxes messages;
    platform::ManualClock clock;
    TRoulette window{Services{scheduler, messages, clock}};
};
