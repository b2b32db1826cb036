#include "game/RandomGenerator.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "support/ClockReadings.h"
#include "support/WindowFixture.h"

#include <QAction>

namespace {

// Every draw, from a SPIN or not, adds one row to the history columns.
class RandomDrawsTest : public WindowTest {
protected:
    TRoulette& w = Window();

    int Draws() const { return w.memLines->LineCount(); }

    // Runs the time on and gives the number of draws made meanwhile.
    int DrawsDuring(std::int64_t ms) {
        const int before = Draws();
        Advance(ms);
        return Draws() - before;
    }

    void ExpectCreateRunsUntilStopAfter(QAction* command) {
        Advance(1000);
        command->trigger();
        EXPECT_FALSE(w.Timer6.Enabled()) << "the warm-up ends at once";
        EXPECT_FALSE(w.Timer7.Enabled());
        EXPECT_EQ(DrawsDuring(5000), 0);

        w.Create1->trigger();
        EXPECT_EQ(DrawsDuring(20000), 50) << "no beat stops them any more";
        w.Stop1->trigger();
        EXPECT_EQ(DrawsDuring(20000), 0);
    }
};

TEST_F(RandomDrawsTest, WarmUpDrawsNineOrTenNumbersInTheFirstFourSecondsThenStops) {
    const int warmUp = DrawsDuring(4000);
    EXPECT_GE(warmUp, 9);
    EXPECT_LE(warmUp, 10);
    EXPECT_FALSE(w.Timer6.Enabled());
    EXPECT_TRUE(w.Timer7.Enabled()) << "the beat goes on";
    EXPECT_EQ(DrawsDuring(20000), 0);
}

TEST_F(RandomDrawsTest, DrawsCountInThePiesOfTheirKind) {
    clock.Set(ClockReadingDrawing(14)); // red, even, column 2, 2nd dozen, low
    Advance(4000);
    const int warmUp = w.GameState.RedCount;
    ASSERT_GE(warmUp, 9);
    EXPECT_EQ(w.GameState.EvenCount, warmUp);
    EXPECT_EQ(w.GameState.Column2Count, warmUp);
    EXPECT_EQ(w.GameState.Dozen2Count, warmUp);
    EXPECT_EQ(w.GameState.LowCount, warmUp);
    EXPECT_EQ(w.GameState.BlackCount + w.GameState.OddCount + w.GameState.HighCount, 0);
}

TEST_F(RandomDrawsTest, CreateBeforeNewOrLoadStopsAtTheNextBeat) {
    Advance(5000);
    w.Create1->trigger(); // at 5 s: draws at 5.4 s ... 7.8 s, then the beat at 8 s stops them
    EXPECT_EQ(DrawsDuring(3000), 7);
    EXPECT_FALSE(w.Timer6.Enabled());
    EXPECT_EQ(DrawsDuring(10000), 0);

    Advance(5700); // 300 ms before the beat at 24 s: no draw falls due before it
    w.Create1->trigger();
    EXPECT_EQ(DrawsDuring(10000), 0);
}

TEST_F(RandomDrawsTest, NewEndsTheWarmUpAndCreateThenRunsUntilStop) {
    ExpectCreateRunsUntilStopAfter(w.New1);
}

TEST_F(RandomDrawsTest, LoadEndsTheWarmUpAndCreateThenRunsUntilStop) {
    ExpectCreateRunsUntilStopAfter(w.Load1);
}

TEST_F(RandomDrawsTest, CreateWhileDrawingKeepsTheRhythmAndStopWhileIdleChangesNothing) {
    Advance(1000); // draws at 0.4 s and 0.8 s
    w.Create1->trigger();
    EXPECT_EQ(DrawsDuring(200), 1) << "the next draw stays at 1.2 s";
    const int warmUp = 3 + DrawsDuring(2800);
    EXPECT_GE(warmUp, 9);
    EXPECT_LE(warmUp, 10) << "as many as without Create";

    w.Stop1->trigger();
    EXPECT_FALSE(w.Timer6.Enabled());
    EXPECT_TRUE(w.Timer7.Enabled());
    EXPECT_EQ(DrawsDuring(1000), 0);
    w.Create1->trigger(); // at 5 s, still with the beat: draws until 8 s
    EXPECT_EQ(DrawsDuring(10000), 7);
}

TEST_F(RandomDrawsTest, StopEndsTheDrawsAtOnce) {
    Advance(1000);
    w.Stop1->trigger();
    EXPECT_EQ(DrawsDuring(3000), 0);
}

// A warm-up draw settles whatever lies on the table.
TEST_F(RandomDrawsTest, WarmUpDrawPaysTheBetsOnTheTableAndClearsIt) {
    w.ShowGameControls();
    w.HideStartControls();
    w.GameState.Bank = 1000;
    w.bet10->Check();
    w.num14Click();
    w.redClick();
    ASSERT_EQ(w.GameState.Bank, 980);
    clock.Set(ClockReadingDrawing(14));
    Advance(400);
    EXPECT_EQ(w.GameState.Bank, 980 + 36 * 10 + 2 * 10);
    EXPECT_EQ(w.lblMoney->Caption(), "1360");
    EXPECT_TRUE(std::ranges::all_of(w.GameState.Stakes, [](std::int32_t stake) { return stake == 0; }));
    for (int shape = 6; shape <= 56; ++shape) {
        EXPECT_FALSE(w.BetMarker(shape)->Visible()) << "Shape" << shape;
    }
    EXPECT_TRUE(w.buff->Checked());
    EXPECT_FALSE(w.bet10->Checked());

    // The next draw finds the table empty and no chip: the bank stays.
    Advance(400);
    EXPECT_EQ(w.GameState.Bank, 1360);
}

} // namespace
