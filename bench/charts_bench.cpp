// The once-a-second pie rebuild of the five chart panels, with the window
// narrow (panels out of view: nothing may be painted) and widened (a panel
// repaints once when its counts changed, not at all when they did not), and
// the paint of the panels alone.
#include "bench/BenchGame.h"
#include "platform/ChartPanel.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

// Counts the paint events the five panels receive.
class PaintCounter final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

struct Game : BenchGame {
    PaintCounter paints;

    explicit Game(bool widened) {
        // Counters as after a long run, so that every slice has a share.
        auto& s = window.GameState;
        for (auto [counter, value] : {std::pair{&s.RedCount, 480},
                                      {&s.BlackCount, 470},
                                      {&s.EvenCount, 475},
                                      {&s.OddCount, 475},
                                      {&s.Column1Count, 320},
                                      {&s.Column2Count, 310},
                                      {&s.Column3Count, 320},
                                      {&s.Dozen1Count, 300},
                                      {&s.Dozen2Count, 330},
                                      {&s.Dozen3Count, 320},
                                      {&s.LowCount, 460},
                                      {&s.HighCount, 490}}) {
            *counter = value;
        }
        window.show();
        if (widened) {
            window.Show1Click();
        }
        for (int i = 0; i < 100 && !window.windowHandle()->isExposed(); ++i) {
            QApplication::processEvents();
        }
        QApplication::processEvents();
        for (platform::ChartPanel* chart : Charts()) {
            chart->installEventFilter(&paints);
        }
    }

    std::array<platform::ChartPanel*, 5> Charts() const {
        return {window.Chart1, window.Chart2, window.Chart3, window.Chart4, window.Chart5};
    }
};

// The chart step of Timer5 and whatever painting it causes before the next
// event. With drawsBetween, a number is drawn before every step, as in the
// random-number mode, so that every pie has changed; without, the counts stay
// as they are, as on most seconds of a game.
void ChartStep(benchmark::State& state, bool widened, bool drawsBetween) {
    Game game(widened);
    game.paints.count = 0;
    for (auto _ : state) {
        if (drawsBetween) {
            state.PauseTiming();
            ++game.window.GameState.RedCount;
            ++game.window.GameState.EvenCount;
            ++game.window.GameState.Column1Count;
            ++game.window.GameState.Dozen1Count;
            ++game.window.GameState.LowCount;
            state.ResumeTiming();
        }
        game.window.Timer5Timer();
        QApplication::processEvents();
    }
    state.counters["paints/step"] = benchmark::Counter(game.paints.count, benchmark::Counter::kAvgIterations);
}

void BM_ChartStepOutOfView(benchmark::State& state) {
    ChartStep(state, false, true);
}
void BM_ChartStepInViewUnchanged(benchmark::State& state) {
    ChartStep(state, true, false);
}
void BM_ChartStepInViewAfterADraw(benchmark::State& state) {
    ChartStep(state, true, true);
}

// The rebuild alone: clearing and refilling the five series.
void BM_RebuildSeriesOnly(benchmark::State& state) {
    Game game(false);
    for (auto _ : state) {
        game.window.Timer5Timer();
    }
}

// Painting the five panels into an image, pie layout already known.
void BM_PaintFivePanels(benchmark::State& state) {
    Game game(true);
    QImage target(270, 128, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (platform::ChartPanel* chart : game.Charts()) {
            chart->render(&target);
        }
        benchmark::DoNotOptimize(target.constBits());
    }
}

// Fitting a pie around the title and labels: done once per panel size.
void BM_LayoutOnePie(benchmark::State& state) {
    const QFont markFont = platform::MakeFont({"MS Sans Serif", 11});
    const std::vector<QRectF> keepClear{
        {4, 2, 100, 19}, {208, 8, 60, 19}, {208, 24, 60, 19}, {208, 40, 60, 19}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::LayoutPie({270, 128}, platform::MarkBoxSize(markFont), keepClear));
    }
}

BENCHMARK(BM_ChartStepOutOfView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartStepInViewUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartStepInViewAfterADraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildSeriesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintFivePanels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutOnePie)->Unit(benchmark::kMicrosecond);

} // namespace
