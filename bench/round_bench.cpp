// A draw with its settlement, as every SPIN end and every automatic draw runs
// them: on an empty table, and after a round of three bets with a chip.
#include "bench/BenchGame.h"
#include "platform/Fonts.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

struct Game : BenchGame {
    Game() : BenchGame(1) { ShowGameScreen(); }
};

// The history columns grow by a row per draw; a long run is cut back now and
// then, outside the timing, so that every figure is for a history of at most
// this many rows.
constexpr int HistoryRows = 1000;

void ClearHistoryNowAndThen(benchmark::State& state, Game& game, std::int64_t& draws) {
    if (++draws % HistoryRows == 0) {
        state.PauseTiming();
        game.window.memLines->Clear();
        game.window.MemLines2->Clear();
        game.window.MemLines3->Clear();
        state.ResumeTiming();
    }
}

void BM_DrawAndSettleEmptyTable(benchmark::State& state) {
    Game game;
    std::int64_t draws = 0;
    for (auto _ : state) {
        game.window.DrawNumber();
        game.window.SettleRound();
        benchmark::DoNotOptimize(game.window.GameState.DrawnNumber);
        ClearHistoryNowAndThen(state, game, draws);
    }
}

void BM_ThreeBetsDrawAndSettle(benchmark::State& state) {
    Game game;
    std::int64_t draws = 0;
    for (auto _ : state) {
        game.window.GameState.Bank = 1'000'000;
        game.window.bet10->Check();
        game.window.num7Click();
        game.window.redClick();
        game.window.firstthirdClick();
        game.window.DrawNumber();
        game.window.SettleRound();
        benchmark::DoNotOptimize(game.window.GameState.Bank);
        ClearHistoryNowAndThen(state, game, draws);
        if (draws % 20 == 0) {
            state.PauseTiming();
            game.window.memStat->Clear();
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_DrawAndSettleEmptyTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThreeBetsDrawAndSettle)->Unit(benchmark::kMicrosecond);

} // namespace
