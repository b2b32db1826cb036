// What a screen reader's questions cost the game: the state of a betting
// field (is it showing, can a press reach it), for a field a click reaches
// at its centre and for one the start picture covers all over, and where a
// field lies among the surface's children. A screen reader asks these for
// every object of the window after each event it is sent.
#include "bench/BenchGame.h"
#include "platform/Surface.h"

#include <QAccessible>
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

struct Game : BenchGame {
    explicit Game(bool gameScreen) {
        window.Timer5.SetEnabled(false);
        if (gameScreen) {
            ShowGameScreen();
        } else {
            Show();
        }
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
