// The game's window exactly as the program builds it (real timers, real
// message boxes, the system clock), plus a once-a-second sampler that counts
// the ball steps actually delivered while the ball runs. It quits after the
// given number of seconds and prints the rate to stderr. Driven from outside
// with xdotool by bench/measure-ball.sh, like the program itself.
#include "app/Unit1.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    platform::InstallFontSubstitutes();
    platform::InstallAccessibleInterfaces();
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;

    platform::RealScheduler scheduler;
    platform::DialogMessageBoxes messages;
    platform::SystemClock clock;
    TRoulette window({scheduler, messages, clock});
    window.show();

    // Steps and milliseconds summed over the sample intervals in which the
    // ball ran throughout; a SPIN click, which restarts the count, skips one.
    std::int64_t steps = 0;
    std::int64_t elapsedMs = 0;
    bool wasRunning = false;
    std::int32_t lastTicks = 0;
    QElapsedTimer sinceSample;
    sinceSample.start();
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const bool running = window.Timer4.Enabled();
        const std::int32_t ticks = window.GameState.BallTicks;
        const std::int64_t ms = sinceSample.restart();
        if (running && wasRunning && ticks >= lastTicks) {
            steps += ticks - lastTicks;
            elapsedMs += ms;
            std::fprintf(stderr, "sample: %d steps in %lld ms\n", ticks - lastTicks,
                         static_cast<long long>(ms));
        }
        wasRunning = running;
        lastTicks = ticks;
    });
    sampler.start(1000);
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);

    const int result = QApplication::exec();
    if (elapsedMs > 0) {
        std::fprintf(stderr, "ball steps per second: %.2f over %lld ms\n", steps * 1000.0 / elapsedMs,
                     static_cast<long long>(elapsedMs));
    } else {
        std::fprintf(stderr, "ball steps per second: none measured\n");
    }
    return result;
}
