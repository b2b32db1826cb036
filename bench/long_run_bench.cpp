// A long run of the random-number mode on the game screen, a chip and a bet
// or two between the draws, as the game's own timers run it: how many bytes
// the heap grows by a draw, its history rows and bet-log lines included.
#include "bench/BenchGame.h"
#include "platform/RadioButton.h"
#include "tests/support/HeapInUse.h"

#include <QAction>
#include <QCoreApplication>
#include <array>
#include <benchmark/benchmark.h>

namespace {

constexpr int Draws = 100'000;
constexpr int DrawInterval = 400;

struct Game : BenchGame {
    Game() : BenchGame(1) {
        ShowGameScreen();
        window.GameState.Bank = 1000;
        window.Create1->trigger();
    }
};

// What a player might click between two draws; a bet the bank cannot pay
// for is refused, and logged as such.
void PlaceBets(TRoulette& window, int draw) {
    const std::array chips{window.bet5, window.bet10, window.bet50};
    chips[draw % chips.size()]->Check();
    const std::array bets{&TRoulette::redClick, &TRoulette::num17Click, &TRoulette::col2Click,
                          &TRoulette::evenClick, &TRoulette::dubzeroClick};
    for (int bet = 0; bet <= draw % 2; ++bet) {
        (window.*bets[(draw + bet) % bets.size()])();
    }
}

void BM_RandomDrawsWithBets(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        const std::size_t heapAtStart = HeapInUse();
        for (int draw = 0; draw < Draws; ++draw) {
            PlaceBets(game.window, draw);
            game.scheduler.Advance(DrawInterval);
            // What the event loop delivers between two ticks.
            QCoreApplication::sendPostedEvents();
        }
        state.counters["bytes_per_draw"] = static_cast<double>(HeapInUse() - heapAtStart) / Draws;
        state.counters["draws"] = Draws;
    }
}

BENCHMARK(BM_RandomDrawsWithBets)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
