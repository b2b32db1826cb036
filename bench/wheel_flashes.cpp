// The wheel's flashes during a spin, measured on the game itself against WCAG
// 2.3.1 (three flashes or below threshold): at scales 1, 1.5, 2 and 3, with
// and without reduced motion, the flashes a second (the game's timers on
// virtual time) and the flash areas (the two pictures of the wheel as the
// screen shows them at that scale): general and red by the game's own
// measure, and the stricter count of red, every pixel whose saturated red
// comes and goes. The margin is what the largest of the three leaves of the
// limit, a quarter of a 341 x 256 pixel field; the game lets the wheel flicker
// only with a margin of a fifth or more. A row passes with at most three
// flashes in any second, or with that margin; the program fails if one does not.
//   wheel_flashes             the table, one run of itself per scale
//   wheel_flashes --row       one row pair, at the scale QT_SCALE_FACTOR gives

#include "bench/BenchGame.h"
#include "game/WheelFlicker.h"
#include "platform/GraphicControls.h"
#include "platform/OffscreenApplication.h"
#include "platform/Surface.h"
#include "platform/motion/MotionPreference.h"

#include <QApplication>
#include <QProcess>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

namespace flashes = platform::flashes;

constexpr std::array kScales = {"1", "1.5", "2", "3"};
constexpr int kSpinMs = 10000;

struct Flicker {
    double perSecond = 0;  // on average over the spin
    int mostInASecond = 0; // within any one second of it
};

// A spin that runs on (its stop test stalled) for ten seconds: how often the
// wheel picture comes up, each time one flash.
Flicker SpinFlicker(BenchGame& game) {
    TRoulette& w = game.window;
    w.SpinItClick();
    game.scheduler.Advance(1000); // the first stop test starts the animation
    w.Timer1.SetEnabled(false);
    std::vector<int> shown; // when, in ms
    Flicker flicker;
    for (int t = 1; t <= kSpinMs; ++t) {
        const bool before = w.Kessel1->Visible();
        game.scheduler.Advance(1);
        if (before || !w.Kessel1->Visible())
            continue;
        shown.push_back(t);
        const auto secondAgo = std::ranges::upper_bound(shown, t - 1000);
        flicker.mostInASecond = std::max(flicker.mostInASecond, int(shown.end() - secondAgo));
    }
    if (shown.size() > 1)
        flicker.perSecond = double(shown.size() - 1) * 1000.0 / (shown.back() - shown.front());
    return flicker;
}

// One line for each of reduced motion off and on:
// "scale reduced perSecond mostInASecond general red redToggles".
int Row() {
    BenchGame game;
    game.ShowGameScreen();
    TRoulette& w = game.window;
    const qreal scale = w.Client().devicePixelRatioF();
    const flashes::Areas areas = WheelFlashAreas(*w.Image1, *w.Kessel1, scale);
    QTextStream out(stdout);
    for (const bool reduced : {false, true}) {
        w.Motion().SetForRun(reduced);
        const Flicker flicker = SpinFlicker(game);
        out << scale << ' ' << int(reduced) << ' ' << flicker.perSecond << ' ' << flicker.mostInASecond << ' '
            << areas.general << ' ' << areas.red << ' ' << areas.redToggles << '\n';
    }
    return 0;
}

QString Share(int area) {
    return QStringLiteral("%1 (%2 %)").arg(area).arg(100.0 * area / flashes::AreaLimit, 0, 'f', 1);
}

// Runs itself once per scale and prints the table; fails where a row does.
int Table() {
    QTextStream out(stdout);
    out << "Wheel flashes during a spin, against WCAG 2.3.1: at most " << flashes::FlashesPerSecondLimit
        << " flashes in any second, or flashing areas of at most " << flashes::AreaLimit
        << " px (a quarter of a " << flashes::FieldWidth << " x " << flashes::FieldHeight << " field)\n"
        << "The areas are the wheel's at that scale, whether it alternates or not: general and red by the\n"
        << "game's measure, and every pixel whose saturated red comes and goes; \"in 1 s\" is the most\n"
        << "flashes within any one second. The margin is what the largest area leaves of the limit; the\n"
        << "wheel flickers only with a margin of at least " << qRound(100 * (1 - flashes::SafeShareOfLimit))
        << " %.\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8  %9\n")
               .arg(QStringLiteral("scale"), -5)
               .arg(QStringLiteral("reduced"), -7)
               .arg(QStringLiteral("flashes/s"), 9)
               .arg(QStringLiteral("in 1 s"), 6)
               .arg(QStringLiteral("general px (of limit)"), 22)
               .arg(QStringLiteral("red px (of limit)"), 22)
               .arg(QStringLiteral("red comes/goes px"), 22)
               .arg(QStringLiteral("margin"), 7)
               .arg(QStringLiteral("verdict"));
    bool allPass = true;
    for (const char* scale : kScales) {
        QProcess row;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
        row.setProcessEnvironment(environment);
        row.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--row")});
        if (!row.waitForFinished(60000) || row.exitStatus() != QProcess::NormalExit || row.exitCode() != 0) {
            out << "the row at scale " << scale << " failed:\n" << row.readAllStandardError();
            return 1;
        }
        QTextStream lines(row.readAllStandardOutput());
        for (QString line = lines.readLine(); !line.isNull(); line = lines.readLine()) {
            const QStringList f = line.split(u' ');
            const flashes::Areas areas{f.at(4).toInt(), f.at(5).toInt(), f.at(6).toInt()};
            const bool few = f.at(3).toInt() <= flashes::FlashesPerSecondLimit;
            const bool pass = few || areas.WithinMargin();
            allPass = allPass && pass;
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8  %9\n")
                       .arg(f.at(0), -5)
                       .arg(f.at(1) == QLatin1String("1") ? QStringLiteral("yes") : QStringLiteral("no"), -7)
                       .arg(f.at(2).toDouble(), 9, 'f', 2)
                       .arg(f.at(3), 6)
                       .arg(Share(areas.general), 22)
                       .arg(Share(areas.red), 22)
                       .arg(Share(areas.redToggles), 22)
                       .arg(QStringLiteral("%1 %").arg(100 * (1 - areas.ShareOfLimit()), 0, 'f', 1), 7)
                       .arg(!pass                           ? QStringLiteral("FAILS")
                            : f.at(3) == QLatin1String("0") ? QStringLiteral("passes: keeps still")
                            : few                           ? QStringLiteral("passes: few flashes")
                                                            : QStringLiteral("passes: small area"));
        }
    }
    out.flush();
    return allPass ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // The reduced motion a player may have chosen on this machine counts for nothing here.
    const platform::OffscreenApplication app(argc, argv);
    return QCoreApplication::arguments().contains(QStringLiteral("--row")) ? Row() : Table();
}
