// One ball step with its repaint on the offscreen platform, beside the
// position formula alone and a full repaint of the client area, so the ratios
// show in one run.
#include "bench/BenchGame.h"
#include "game/BallPosition.h"
#include "platform/Fonts.h"
#include "platform/Surface.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// The game screen, shown, with no timer running: only the benchmark moves the ball.
struct Game : BenchGame {
    Game() {
        window.Timer5.SetEnabled(false);
        ShowGameScreen();
    }
};

void BM_BallPlace(benchmark::State& state) {
    double angle = 1.0;
    for (auto _ : state) {
        angle += ball::AngleStep;
        benchmark::DoNotOptimize(ball::PlaceAt(angle, 63, {187, 175, 11, 11}));
    }
}

// The step and the paint it asks for, as the event loop would deliver it.
void BM_BallStepWithRepaint(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.window.Timer4Timer();
        QCoreApplication::processEvents();
    }
}

// One flicker of the wheel picture, shown and hidden, each with its repaint:
// about 6.7 of these a second run beside the 100 ball steps.
void BM_WheelFlicker(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.window.Timer3Timer();
        QCoreApplication::processEvents();
        game.window.Timer2Timer();
        QCoreApplication::processEvents();
    }
}

// What a step would cost if it repainted the whole client area.
void BM_FullClientRepaint(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.window.Client().update();
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_BallPlace);
BENCHMARK(BM_BallStepWithRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WheelFlicker)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullClientRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
