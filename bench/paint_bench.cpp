// A full paint of the client area: the table picture, every visible control
// and the windowed ones above them, on the game screen and on the start screen.
#include "bench/BenchGame.h"
#include "platform/Fonts.h"
#include "platform/Surface.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void PaintClient(benchmark::State& state, bool gameScreen) {
    BenchGame game;
    if (gameScreen) {
        game.window.ShowGameControls();
        game.window.HideStartControls();
    }
    game.window.show();
    QImage target(game.window.Client().size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        game.window.Client().render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_FullPaintGameScreen(benchmark::State& state) {
    PaintClient(state, true);
}
void BM_FullPaintStartScreen(benchmark::State& state) {
    PaintClient(state, false);
}

// The baseline: the same table picture blitted alone, as a bare window would.
void BM_BarePicturePaint(benchmark::State& state) {
    const QImage table = QImage(":/table.bmp").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage target(725, 644, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(QPoint(-16, -56), table);
        benchmark::DoNotOptimize(target.constBits());
    }
}

BENCHMARK(BM_FullPaintGameScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullPaintStartScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePicturePaint)->Unit(benchmark::kMicrosecond);

} // namespace
