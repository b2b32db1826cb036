#include "game/BallPosition.h"
#include "platform/GraphicControls.h"
#include "platform/Surface.h"
#include "support/WindowFixture.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

QString Describe(const QRegion& region) {
    QStringList rects;
    for (const QRect& r : region) {
        rects.append(QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()));
    }
    return rects.join(QStringLiteral("; "));
}

class AnimationTest : public GameScreenTest {
protected:
    TRoulette& w = Window();
    QPoint BallAt() const { return {w.kugel->Left(), w.kugel->Top()}; }
};

// Top and left after each of the first three steps from the angle the window starts with.
TEST_F(AnimationTest, FirstBallStepsFromCreation) {
    ASSERT_EQ(w.GameState.BallAngle, 1.0);
    ASSERT_EQ(w.GameState.BallRadius, 63);
    struct Step {
        int top;
        int left;
    };
    for (const Step& expected : {Step{134, 613}, Step{133, 614}, Step{131, 615}}) {
        w.Timer4Timer();
        EXPECT_EQ(w.kugel->Top(), expected.top);
        EXPECT_EQ(w.kugel->Left(), expected.left);
    }
    EXPECT_EQ(w.GameState.BallTicks, 3);
    EXPECT_DOUBLE_EQ(w.GameState.BallAngle, 1.0 + 3 * std::numbers::pi / 100);
    EXPECT_EQ(w.kugel->Width(), 11) << "the ball is moved, never resized";
}

TEST_F(AnimationTest, TwoHundredStepsMakeOneFullTurn) {
    for (int i = 0; i < 200; ++i) {
        w.Timer4Timer();
    }
    EXPECT_NEAR(w.GameState.BallAngle, 1.0 + 2 * std::numbers::pi, 1e-12);
    EXPECT_EQ(w.kugel->Top(), 136);
    EXPECT_EQ(w.kugel->Left(), 612);
    EXPECT_EQ(w.GameState.BallTicks, 200);
}

TEST(BallPlace, CentreUsesTruncatingDivisionAndTheControlSizes) {
    // (11 - 780) / 2 truncates to -384; a flooring division would give -385.
    static_assert(ball::CentreLeft(175, 11) == 559);
    static_assert(ball::CentreTop(187, 11) == 102);
    // Top from the widths, left from the heights: swapping the sizes moves the centre.
    const ball::Sizes sizes{187, 175, 11, 11};
    EXPECT_EQ(ball::PlaceAt(0.0, 63, sizes), (ball::Place{165, 559}));
    EXPECT_EQ(ball::PlaceAt(std::numbers::pi / 2, 63, sizes), (ball::Place{102, 622}));
    EXPECT_EQ(ball::PlaceAt(std::numbers::pi, 63, sizes), (ball::Place{39, 559}));
    EXPECT_EQ(ball::PlaceAt(0.0, 63, {200, 175, 11, 11}), (ball::Place{178, 559}));
    EXPECT_EQ(ball::PlaceAt(0.0, 63, {187, 175, 11, 20}), (ball::Place{165, 555}));
}

TEST(BallPlace, RoundsToTheNearestPixel) {
    const ball::Sizes sizes{187, 175, 11, 11};
    EXPECT_EQ(ball::PlaceAt(2.0, 63, sizes).top, 76);   // 102 - 26.22: not truncated to 75
    EXPECT_EQ(ball::PlaceAt(4.0, 63, sizes).left, 511); // 559 - 47.68: not rounded up to 512
    EXPECT_EQ(ball::PlaceAt(0.3, 63, sizes).top, 162);  // 102 + 60.19
}

TEST(BallPlace, StepCountSaturatesInsteadOfOverflowing) {
    static_assert(ball::NextTick(0) == 1);
    static_assert(ball::NextTick(std::numeric_limits<std::int32_t>::max()) ==
                  std::numeric_limits<std::int32_t>::max());
}

TEST_F(AnimationTest, BallStepRepaintsOnlyAroundTheBall) {
    platform::Surface& surface = w.Client();
    QCoreApplication::processEvents(); // the first full paint of the window
    struct PaintSpy : QObject {
        QRegion painted;
        int events = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                painted += static_cast<QPaintEvent*>(event)->region();
                ++events;
            }
            return false;
        }
    } spy;
    surface.installEventFilter(&spy);

    for (int i = 0; i < 5; ++i) {
        const QRect before = w.kugel->Rect();
        spy.painted = {};
        spy.events = 0;
        w.Timer4Timer();
        const QRect after = w.kugel->Rect();
        QCoreApplication::processEvents();
        ASSERT_GT(spy.events, 0) << "the step must repaint the ball";
        // The top and the left are set one after the other, so the corner
        // between the two places is repainted too; nothing else is.
        const QRect span = before.united(after);
        EXPECT_TRUE(spy.painted.subtracted(span).isEmpty())
            << "painted " << Describe(spy.painted).toStdString() << " for a ball moving within "
            << Describe(span).toStdString();
        EXPECT_TRUE(spy.painted.contains(before) && spy.painted.contains(after));
    }
    surface.removeEventFilter(&spy);
}

// Timer3 shows the wheel picture every 150 ms, Timer2 hides it 100 ms later.
TEST_F(AnimationTest, WheelPictureFlickers) {
    w.SpinItClick();
    Advance(1000); // the first stop test starts the animation
    ASSERT_TRUE(w.Timer3.Enabled());
    struct Phase {
        int at; // ms after the animation started
        bool visible;
    };
    const Phase phases[] = {{149, false}, {150, true}, {249, true},  {250, false}, {299, false},
                            {300, true},  {399, true}, {400, false}, {450, true}};
    int now = 0;
    for (const Phase& phase : phases) {
        Advance(phase.at - now);
        now = phase.at;
        EXPECT_EQ(w.Kessel1->Visible(), phase.visible) << "at +" << phase.at << " ms";
    }
}

TEST_F(AnimationTest, SpinEndingLeavesTheWheelPictureAsItWas) {
    for (const bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        w.SpinItClick();
        w.Timer3Timer();
        if (!visible) {
            w.Timer2Timer();
        }
        w.GameState.BallTicks = 1200; // the stop test surely ends the spin now
        w.Timer1Timer();
        ASSERT_FALSE(w.Timer1.Enabled());
        Advance(2000);
        EXPECT_EQ(w.Kessel1->Visible(), visible);
        EXPECT_FALSE(w.Timer2.Enabled() || w.Timer3.Enabled() || w.Timer4.Enabled());
    }
}

TEST_F(AnimationTest, NextSpinContinuesFromWhereTheBallStopped) {
    w.SpinItClick();
    Advance(1500);
    w.GameState.BallTicks = 1200;
    w.Timer1Timer();
    ASSERT_FALSE(w.Timer4.Enabled());
    const double angle = w.GameState.BallAngle;
    const QPoint stopped = BallAt();
    Advance(3000);
    EXPECT_EQ(BallAt(), stopped);

    w.SpinItClick();
    Advance(1010); // the first stop test, then the first ball step
    EXPECT_EQ(w.GameState.BallTicks, 1);
    EXPECT_DOUBLE_EQ(w.GameState.BallAngle, angle + std::numbers::pi / 100);
}

} // namespace
