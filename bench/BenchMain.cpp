// The main of every benchmark program: the game's widgets run offscreen, so
// that no display is needed.
#include "platform/OffscreenApplication.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    const platform::OffscreenApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
