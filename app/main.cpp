#include "app/Unit1.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/Scheduler.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    // Whole scale factors only, so that the picture stays sharp-edged and every
    // coordinate keeps its meaning on a high-density screen.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("roulette"));
    QApplication::setApplicationDisplayName(QStringLiteral("Roulette"));
    // Lets desktops match the window to its installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Roulette"));
    QIcon icon;
    for (const char* size : {"16", "25", "32", "48"}) {
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(QLatin1String(size)));
    }
    QApplication::setWindowIcon(icon);
    platform::InstallFontSubstitutes();

    platform::RealScheduler scheduler;
    platform::DialogMessageBoxes messages;
    platform::SystemClock clock;
    TRoulette window({scheduler, messages, clock});
    window.show();
    return QApplication::exec();
}
