// A spin that is safe for every eye: flashes measured by WCAG's thresholds,
// the wheel kept still where motion is reduced or its flash would be too
// large at the window's scale, and the player's word on reduced motion (the
// command line's, the menu item's, remembered) over the desktop's.

#include "app/Translation.h"
#include "game/SpinRound.h"
#include "platform/GraphicControls.h"
#include "platform/Surface.h"
#include "platform/motion/Flashes.h"
#include "platform/motion/MotionPreference.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>
#include <optional>
#include <ostream>

namespace {

namespace flashes = platform::flashes;

// ---- flashes by WCAG's thresholds ----

struct FlashCase {
    const char* what;
    QRgb a;
    QRgb b;
    bool general;
    bool red;
    friend void PrintTo(const FlashCase& c, std::ostream* out) { *out << c.what; }
};

class FlashKinds : public testing::TestWithParam<FlashCase> {};

TEST_P(FlashKinds, FollowTheGeneralAndRedFlashThresholds) {
    const FlashCase& c = GetParam();
    EXPECT_EQ(flashes::IsGeneralFlash(c.a, c.b), c.general) << c.what;
    EXPECT_EQ(flashes::IsGeneralFlash(c.b, c.a), c.general) << c.what << ", the other way";
    EXPECT_EQ(flashes::IsRedFlash(c.a, c.b), c.red) << c.what;
    EXPECT_EQ(flashes::IsRedFlash(c.b, c.a), c.red) << c.what << ", the other way";
}

INSTANTIATE_TEST_SUITE_P(
    Flashes, FlashKinds,
    testing::Values(
        FlashCase{"black and white", qRgb(0, 0, 0), qRgb(255, 255, 255), true, false},
        // Relative luminance 0.021 and 0.216.
        FlashCase{"dark grey and mid grey", qRgb(40, 40, 40), qRgb(128, 128, 128), true, false},
        // 0.007 and 0.045: less than a tenth of white apart.
        FlashCase{"a small change in the dark", qRgb(20, 20, 20), qRgb(60, 60, 60), false, false},
        // 0.83 and 1.0: the darker is not below 0.8.
        FlashCase{"two bright greys", qRgb(235, 235, 235), qRgb(255, 255, 255), false, false},
        FlashCase{"red and black", qRgb(200, 0, 0), qRgb(0, 0, 0), true, true},
        // 0.040 and 0: too little for a general flash, but a saturated red.
        FlashCase{"dark red and black", qRgb(120, 0, 0), qRgb(0, 0, 0), false, true},
        // 0.123 and 0.045, far apart in colour.
        FlashCase{"red and a dark grey", qRgb(200, 0, 0), qRgb(60, 60, 60), false, true},
        // Saturated in linear light (93 % red), as the wheel's pockets are,
        // though its 8-bit values are not (71 %).
        FlashCase{"a lighter red and a dark grey", qRgb(200, 40, 40), qRgb(60, 60, 60), false, true},
        FlashCase{"red and a brown of much the same colour", qRgb(200, 0, 0), qRgb(120, 60, 20), false,
                  false},
        FlashCase{"two saturated reds close in colour", qRgb(220, 0, 0), qRgb(200, 30, 30), false, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Flashes, BetweenCountsEveryFlashingPixelOfEachKind) {
    QImage a(40, 30, QImage::Format_RGB32);
    a.fill(Qt::black);
    QImage b = a;
    QPainter painter(&b);
    painter.fillRect(0, 0, 10, 10, Qt::white);          // 100 pixels of general flash
    painter.fillRect(20, 20, 5, 4, QColor(200, 0, 0));  // 20 of general and red
    painter.fillRect(30, 0, 3, 3, QColor(120, 0, 0));   // 9 of red alone
    painter.fillRect(30, 20, 4, 4, QColor(20, 20, 20)); // 16 that do not flash
    painter.end();
    // 20 pixels whose red turns brown: no flash by the game's measure, but
    // the saturated red comes and goes.
    QPainter(&a).fillRect(0, 20, 4, 5, QColor(200, 0, 0));
    QPainter(&b).fillRect(0, 20, 4, 5, QColor(120, 60, 20));
    EXPECT_EQ(flashes::Between(a, b), (flashes::Areas{120, 29, 49}));
    EXPECT_EQ(flashes::Between(a, a), (flashes::Areas{0, 0, 0}));
}

// ---- the settings the game remembers ----

// Where the desktop keeps an application's settings; the tests' main points
// XDG_CONFIG_HOME at a folder of the run's own.
QString SettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/roulette/roulette.conf");
}

// What the settings hold of reduced motion, as text; nothing where they hold nothing.
std::optional<QString> Remembered() {
    const QSettings settings(SettingsFile(), QSettings::IniFormat);
    const QVariant value = settings.value(QStringLiteral("Motion/Reduced"));
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}

void Remember(const std::optional<QString>& value) {
    QFile::remove(SettingsFile());
    if (value) {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Motion/Reduced"), *value);
    }
}

// Each test starts from settings that say nothing.
struct FreshSettings {
    FreshSettings() { Remember(std::nullopt); }
};

// ---- the player's word and the desktop's ----

struct PreferenceCase {
    const char* what;
    std::optional<QString> remembered; // from an earlier run
    std::optional<bool> option;        // the command line's
    std::optional<bool> desktop;
    std::optional<bool> chosen; // in the menu, after all the rest
    bool reduced;
    std::optional<QString> rememberedAfter;
    friend void PrintTo(const PreferenceCase& c, std::ostream* out) { *out << c.what; }
};

class Preference : public FreshSettings, public testing::TestWithParam<PreferenceCase> {};

TEST_P(Preference, ThePlayersWordWinsOverTheDesktops) {
    const PreferenceCase& c = GetParam();
    Remember(c.remembered);
    platform::MotionPreference motion(QStringLiteral("roulette"));
    if (c.option)
        motion.SetForRun(*c.option);
    motion.SetDesktop(c.desktop);
    if (c.chosen)
        motion.Choose(*c.chosen);
    EXPECT_EQ(motion.Reduced(), c.reduced) << c.what;
    EXPECT_EQ(Remembered(), c.rememberedAfter) << c.what;
}

const QString True = QStringLiteral("true");
const QString False = QStringLiteral("false");

INSTANTIATE_TEST_SUITE_P(
    Motion, Preference,
    testing::Values(
        PreferenceCase{"nobody says anything", {}, {}, {}, {}, false, {}},
        PreferenceCase{"the desktop asks", {}, {}, true, {}, true, {}},
        PreferenceCase{"the desktop does not", {}, {}, false, {}, false, {}},
        PreferenceCase{"the remembered choice", True, {}, {}, {}, true, True},
        PreferenceCase{"the remembered choice wins over the desktop", False, {}, true, {}, false, False},
        PreferenceCase{"the option wins over the remembered choice", True, false, {}, {}, false, True},
        PreferenceCase{
            "the option wins over the desktop, and is not remembered", {}, true, false, {}, true, {}},
        PreferenceCase{"a choice against the desktop is remembered", {}, {}, false, true, true, True},
        PreferenceCase{"a choice against the desktop that asks", {}, {}, true, false, false, False},
        PreferenceCase{
            "choosing what the desktop asks for forgets the choice", True, {}, false, false, false, {}},
        PreferenceCase{"the menu still counts after the option", {}, true, true, false, false, False},
        PreferenceCase{
            "unchecking the menu after the option lets the wheel flicker", {}, true, false, false, false, {}},
        PreferenceCase{"checking the menu after the option=off", False, false, {}, true, true, True},
        PreferenceCase{"an edited value counts for nothing",
                       QStringLiteral("maybe"),
                       {},
                       true,
                       {},
                       true,
                       QStringLiteral("maybe")}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Motion, AChangeIsReportedOnlyWhenTheOutcomeChanges) {
    FreshSettings fresh;
    platform::MotionPreference motion(QStringLiteral("roulette"));
    std::vector<bool> reported;
    QObject::connect(&motion, &platform::MotionPreference::Changed,
                     [&](bool reduced) { reported.push_back(reduced); });
    motion.SetDesktop(true);
    motion.SetDesktop(true);
    motion.SetForRun(true);
    motion.SetDesktop(false);
    motion.Choose(false);
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

// ---- the wheel during a spin ----

class Wheel : public FreshSettings, public GameScreenTest {
protected:
    TRoulette& w = Window();

    // A spin whose animation runs on without an end: the stop test is
    // stalled, as buff becoming checked does.
    void StartSpinning() {
        w.SpinItClick();
        Advance(1000); // the first stop test starts the animation
        ASSERT_TRUE(w.Timer3.Enabled());
        w.Timer1.SetEnabled(false);
    }
    // How often the wheel picture comes up in so much time: each time is a
    // flash, the picture showing and hiding again.
    int WheelFlashes(int ms) {
        int flashes = 0;
        for (int t = 0; t < ms; ++t) {
            const bool before = w.Kessel1->Visible();
            Advance(1);
            flashes += !before && w.Kessel1->Visible();
        }
        return flashes;
    }
};

class WheelMotion : public Wheel, public testing::WithParamInterface<bool> {};

TEST_P(WheelMotion, FlashesSixAndTwoThirdsTimesASecondUnlessMotionIsReduced) {
    const bool reduced = GetParam();
    w.Motion().SetForRun(reduced);
    StartSpinning();
    const int ballTicks = w.GameState.BallTicks;
    bool everShown = false;
    int flashes = 0;
    for (int t = 0; t < 3000; t += 50) {
        flashes += WheelFlashes(50);
        everShown = everShown || w.Kessel1->Visible();
    }
    EXPECT_EQ(flashes, reduced ? 0 : 20) << "the picture comes every 150 ms";
    EXPECT_EQ(everShown, !reduced);
    EXPECT_EQ(w.GameState.BallTicks - ballTicks, 300) << "the ball runs either way";
}

INSTANTIATE_TEST_SUITE_P(Motion, WheelMotion, testing::Bool(),
                         [](const auto& info) { return info.param ? "Reduced" : "NotReduced"; });

TEST_F(Wheel, GoesStillWhenMotionIsReducedDuringTheSpin) {
    StartSpinning();
    Advance(160); // the picture is up
    ASSERT_TRUE(w.Kessel1->Visible());
    w.Motion().Choose(true);
    EXPECT_EQ(WheelFlashes(1000), 0);
    EXPECT_FALSE(w.Kessel1->Visible()) << "the table's own wheel stays";
    w.Motion().Choose(false);
    EXPECT_EQ(WheelFlashes(1500), 10);
}

// While motion is reduced the ball does not glide but moves on one pocket at
// a time, at most twice a second; it still counts its 10 ms steps, so the
// number falls at the same moment.
TEST_P(WheelMotion, TheBallGlidesOrMovesAPocketTwiceASecond) {
    const bool reduced = GetParam();
    w.Motion().SetForRun(reduced);
    StartSpinning();
    Advance(500); // the ball's first move takes it from its place on the form onto its circle
    std::vector<QPoint> places{w.kugel->Rect().topLeft()};
    for (int t = 0; t < 3000; t += 10) {
        Advance(10);
        if (const QPoint now = w.kugel->Rect().topLeft(); now != places.back())
            places.push_back(now);
    }
    const auto moves = qsizetype(places.size()) - 1;
    if (!reduced) {
        EXPECT_GT(moves, 250) << "a glide of 100 steps a second";
        return;
    }
    EXPECT_EQ(moves, 6) << "a pocket every half second";
    // A pocket of the 37 on the ball's circle of 63 px is a move of about 11 px.
    for (std::size_t i = 1; i < places.size(); ++i) {
        const QPoint move = places.at(i) - places.at(i - 1);
        EXPECT_NEAR(std::hypot(move.x(), move.y()), 10.7, 1.5) << "move " << i;
    }
}

TEST_F(Wheel, TheNumberFallsAtTheSameMomentWhetherMotionIsReducedOrNot) {
    // How long a spin lasts, in 10 ms, from the same state of the generator.
    const auto spinLength = [this](std::uint32_t seed, bool reduced) {
        w.Motion().SetForRun(reduced);
        w.RandomSeed = seed;
        w.SpinItClick();
        int length = 0;
        for (; length < 3000 && SpinUnderWay(w); ++length)
            Advance(10);
        return std::pair{length, w.GameState.BallTicks};
    };
    for (const std::uint32_t seed : {7u, 4242u, 123456789u, 4'000'000'000u}) {
        const auto asAlways = spinLength(seed, false);
        EXPECT_EQ(spinLength(seed, true), asAlways) << "seed " << seed;
    }
}

struct ScaleCase {
    qreal devicePixelRatio;
    bool flickers;
    friend void PrintTo(const ScaleCase& c, std::ostream* out) { *out << "at " << c.devicePixelRatio; }
};

class WheelScale : public FreshSettings, public WindowTest, public testing::WithParamInterface<ScaleCase> {};

// At one and a half times the size the largest flash covers 57 % of what is
// safe; at twice the size 99 % by the game's count and 103 % by the stricter
// count of red, past the four fifths the game allows itself; at three times
// more than twice as much.
TEST_P(WheelScale, FlickersOnlyWhereItsFlashIsWithinTheLimit) {
    EXPECT_EQ(Window().WheelFlickersAt(GetParam().devicePixelRatio), GetParam().flickers);
    Window().Motion().SetForRun(true);
    EXPECT_FALSE(Window().WheelFlickersAt(GetParam().devicePixelRatio)) << "motion reduced";
}

INSTANTIATE_TEST_SUITE_P(Motion, WheelScale,
                         testing::Values(ScaleCase{1, true}, ScaleCase{1.5, true}, ScaleCase{2, false},
                                         ScaleCase{3, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// CTest runs this once more with the window at twice and at three times the
// size (QT_SCALE_FACTOR), where the wheel must keep still.
TEST_F(Wheel, KeepsStillAtTheWindowsOwnScaleWhereItsFlashIsTooLarge) {
    const qreal scale = w.Client().devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        ASSERT_EQ(scale, qgetenv("QT_SCALE_FACTOR").toDouble()) << "the window is not at the scale asked for";
    }
    StartSpinning();
    EXPECT_EQ(WheelFlashes(1500), scale >= 2 ? 0 : 10);
}

// ---- the menu item ----

class MotionMenu : public Wheel {};

TEST_F(MotionMenu, IsACheckItemOfTheGameMenuJustAboveClose) {
    QAction* item = w.ReducedMotion1;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Reduced Motion");
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(item->shortcut().isEmpty());
    const auto* game = qobject_cast<QMenu*>(w.Leave1->parent());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->actions(), (QList<QAction*>{w.New1, w.Load1, w.Player1, item, w.Leave1}));
}

TEST_F(MotionMenu, ChecksAndStopsTheWheelAndFollowsTheDesktop) {
    w.ReducedMotion1->trigger();
    EXPECT_TRUE(w.ReducedMotion1->isChecked());
    EXPECT_TRUE(w.Motion().Reduced());
    StartSpinning();
    EXPECT_EQ(WheelFlashes(1500), 0);

    w.ReducedMotion1->trigger();
    EXPECT_FALSE(w.ReducedMotion1->isChecked());
    EXPECT_EQ(WheelFlashes(1500), 10);

    // Without a choice of the player's, the item shows the desktop's word.
    w.Motion().SetDesktop(true);
    EXPECT_TRUE(w.ReducedMotion1->isChecked());
}

// --reduced-motion decides from the start of the run; the player who then
// unchecks the item in the menu gets the flicker back: the last word counts.
TEST_F(MotionMenu, AfterTheOptionTheMenuHasTheLastWord) {
    w.Motion().SetForRun(true);
    ASSERT_TRUE(w.ReducedMotion1->isChecked());
    StartSpinning();
    EXPECT_EQ(WheelFlashes(1500), 0);
    w.ReducedMotion1->trigger();
    EXPECT_FALSE(w.ReducedMotion1->isChecked());
    EXPECT_EQ(WheelFlashes(1500), 10);
}

// The player's choice outlives the run, in the desktop's folder for settings
// and nowhere near the game's two files.
TEST_F(MotionMenu, TheChoiceIsRememberedFromRunToRun) {
    w.ReducedMotion1->trigger();
    EXPECT_TRUE(QFile::exists(SettingsFile()));
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
        << "nothing is written beside index.txt and money.txt";

    TRoulette nextRun(Services{scheduler, messages, clock});
    EXPECT_TRUE(nextRun.ReducedMotion1->isChecked());
    EXPECT_TRUE(nextRun.Motion().Reduced());
    EXPECT_FALSE(nextRun.WheelFlickersAt(1));
}

struct LanguageCase {
    const char* language;
    const char* item;
    friend void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.language; }
};

class MotionMenuLanguage : public FreshSettings, public testing::TestWithParam<LanguageCase> {};

TEST_P(MotionMenuLanguage, SpeaksThePlayersLanguage) {
    const Translation translation(QLocale(QString::fromLatin1(GetParam().language)));
    platform::VirtualScheduler scheduler;
    platform::RecordingMessageBoxes messages;
    const platform::ManualClock clock{0};
    const TRoulette window(Services{scheduler, messages, clock});
    EXPECT_EQ(window.ReducedMotion1->text(), QString::fromUtf8(GetParam().item));
}

INSTANTIATE_TEST_SUITE_P(
    Motion, MotionMenuLanguage,
    testing::Values(LanguageCase{"C", "Reduced Motion"}, LanguageCase{"de_DE", "Weniger Bewegung"},
                    LanguageCase{"fr_FR", "Mouvements réduits"}, LanguageCase{"es_ES", "Movimiento reducido"},
                    LanguageCase{"it_IT", "Movimento ridotto"}, LanguageCase{"nl_NL", "Minder beweging"}),
    [](const auto& info) { return std::string(info.param.language); });

} // namespace
