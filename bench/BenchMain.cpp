// The main of every benchmark program: the game's widgets need a QApplication,
// here on the offscreen platform so that no display is needed.
#include "platform/Fonts.h"
#include "platform/accessibility/Accessibility.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The game's remembered settings (reduced motion) are not the benchmarker's.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    platform::InstallFontSubstitutes();
    platform::InstallAccessibleInterfaces();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
