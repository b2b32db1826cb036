// What a screen reader's questions cost the game: the state of a betting
// field (is it showing, can a press reach it), for a field a click reaches
// at its centre and for one the start picture covers all over, and where a
// field lies among the surface's children. A screen reader asks these for
// every object of the window after each event it is sent.
#include "app/Unit1.h"
#include "platform/MessageBoxes.h"
#include "platform/Surface.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

#include <QAccessible>
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

struct Game {
    explicit Game(bool gameScreen) {
        window.Timer5.SetEnabled(false);
        window.Timer6.SetEnabled(false);
        window.Timer7.SetEnabled(false);
        if (gameScreen) {
            window.ShowGameControls();
            window.HideStartControls();
        }
        window.show();
        QCoreApplication::processEvents();
    }

    // The surface's child of this name.
    QAccessibleInterface* Child(const QString& name) {
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(&window.Client());
        for (int i = 0; i < client->childCount(); ++i) {
            if (QAccessibleInterface* child = client->child(i); child->text(QAccessible::Name) == name) {
                return child;
            }
        }
        return nullptr;
    }

    platform::VirtualScheduler scheduler;
    platform::RecordingMessageBoxes messages;
    platform::ManualClock clock{12 * 3600 * 1000};
    TRoulette window{Services{scheduler, messages, clock}};
};

void StateOf(benchmark::State& state, bool gameScreen, const QString& name) {
    Game game(gameScreen);
    QAccessibleInterface* field = game.Child(name);
    if (!field) {
        state.SkipWithError("no such field");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(field->state());
    }
}

// On the game screen a click reaches 17 at its centre.
void BM_StateOfAnOpenField(benchmark::State& state) {
    StateOf(state, true, QStringLiteral("Bet on 17"));
}

// On the start screen the start picture covers 17: no point of it takes a click.
void BM_StateOfACoveredField(benchmark::State& state) {
    StateOf(state, false, QStringLiteral("Bet on 17"));
}

// The last of the betting fields in the surface's children.
void BM_IndexOfAField(benchmark::State& state) {
    Game game(true);
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(&game.window.Client());
    QAccessibleInterface* field = game.Child(QStringLiteral("Bet on 1st 12"));
    if (!field) {
        state.SkipWithError("no such field");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(client->indexOfChild(field));
    }
}

BENCHMARK(BM_StateOfAnOpenField);
BENCHMARK(BM_StateOfACoveredField);
BENCHMARK(BM_IndexOfAField);

} // namespace
