#include "game/RandomGenerator.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "support/ClockReadings.h"
#include "support/WindowFixture.h"

#include <limits>

namespace {

// The game screen with a bank, and the automatic draws of the first seconds
// switched off so that only the spin moves the game on.
class SpinTest : public GameScreenTest {
protected:
    SpinTest() { Window().GameState.Bank = 1000; }

    TRoulette& w = Window();

    bool AnimationRunning() { return w.Timer2.Enabled() || w.Timer3.Enabled() || w.Timer4.Enabled(); }
    int HistoryRows() { return w.memLines->LineCount(); }

    // Runs whole seconds until the stop test has ended the spin; false if it never did.
    bool RunUntilSpinEnds(int maxSeconds) {
        for (int s = 0; s < maxSeconds && w.Timer1.Enabled(); ++s) {
            Advance(1000);
        }
        return !w.Timer1.Enabled();
    }

    // The value the stop test compares: the last of 501 draws, with ranges 700 to 1200.
    static std::int32_t StopBound(std::uint32_t seed) {
        std::int32_t value = 0;
        for (std::int32_t range = 700; range <= 1200; ++range) {
            value = RandomBelow(seed, range);
        }
        return value;
    }

    static std::uint32_t SeedAfterSteps(std::uint32_t seed, int steps) {
        for (int i = 0; i < steps; ++i) {
            RandomBelow(seed, 1);
        }
        return seed;
    }
};

TEST_F(SpinTest, SpinClickSetsUpTheRoundAndLogsItsSummary) {
    w.GameState.BallTicks = 777;
    w.GameState.RoundStake = 0;
    w.Marker->SetLeft(401);
    w.Marker->SetTop(200);

    w.SpinItClick();

    EXPECT_TRUE(w.GameState.GameStarted);
    EXPECT_EQ(w.GameState.BallTicks, 0);
    EXPECT_TRUE(w.Timer1.Enabled());
    EXPECT_FALSE(AnimationRunning());
    EXPECT_EQ(w.Marker->Left(), 16);
    EXPECT_EQ(w.Marker->Top(), 16);
    EXPECT_EQ(w.lblMoney->Caption(), "1000");
    EXPECT_EQ(w.memStat->Lines(), QStringList({"__________________", "No bet placed", "******************"}));
}

TEST_F(SpinTest, SummaryTotalsTheChipsChargedSinceTheLastSpin) {
    w.bet5->Check();
    w.num1Click();
    w.redClick();
    w.num1Click();
    w.SpinItClick();
    // A second SPIN with nothing charged in between says so, and the stake is not counted twice.
    w.SpinItClick();

    const QStringList lines = w.memStat->Lines();
    ASSERT_EQ(lines.size(), 3 + 6);
    EXPECT_EQ(lines.mid(3), QStringList({"__________________", "Total: 15 Euro", "******************",
                                         "__________________", "No bet placed", "******************"}));
    EXPECT_EQ(w.GameState.RoundStake, 0);
    EXPECT_EQ(w.lblMoney->Caption(), "985");
}

TEST_F(SpinTest, AClickWithoutAChipPlacesNoBetAndSpinFindsNone) {
    w.num7Click();
    w.SpinItClick();
    EXPECT_EQ(w.memStat->Lines(), QStringList({"__________________", "No bet placed", "******************"}));
    EXPECT_EQ(w.GameState.Stakes.at(FieldOfNumber(7)), 0);
}

// Bets may be placed while the ball runs: such a bet is settled by that
// spin, and its charge goes into the total of the next SPIN.
TEST_F(SpinTest, ABetPlacedWhileTheBallRunsIsSettledThenAndTotalledByTheNextSpin) {
    clock.Set(ClockReadingDrawing(7));
    w.bet10->Check();
    w.SpinItClick();
    Advance(1000);
    ASSERT_TRUE(w.Timer4.Enabled()) << "the ball runs";
    const QPoint seven = w.NumberField(7)->Rect().center();
    ClickAt(seven.x(), seven.y());
    ASSERT_EQ(w.GameState.Bank, 990);

    ASSERT_TRUE(RunUntilSpinEnds(15));
    EXPECT_EQ(w.GameState.DrawnNumber, 7);
    EXPECT_EQ(w.GameState.Bank, 990 + 360);
    EXPECT_EQ(w.GameState.Stakes.at(FieldOfNumber(7)), 0);
    EXPECT_FALSE(w.NumberMarker(7)->Visible());

    w.SpinItClick();
    EXPECT_EQ(w.memStat->Lines(),
              QStringList({"__________________", "No bet placed", "******************", "10 on seven",
                           "__________________", "Total: 10 Euro", "******************"}));
}

TEST_F(SpinTest, NegativeStakeTotalIsWrittenWithItsSign) {
    w.GameState.RoundStake = -5;
    w.SpinItClick();
    EXPECT_EQ(w.memStat->Lines().at(1), "Total: -5 Euro");
}

TEST_F(SpinTest, SpinFromRestNeverEndsAtItsFirstTick) {
    for (const std::uint32_t seed : {0u, 1u, 43200000u, 86399999u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        ASSERT_FALSE(w.Timer1.Enabled());
        w.RandomSeed = seed;
        const int rows = HistoryRows();
        w.SpinItClick();
        Advance(999);
        EXPECT_FALSE(AnimationRunning()) << "the animation waits for the first stop test";
        EXPECT_EQ(w.RandomSeed, seed);
        Advance(1);
        EXPECT_TRUE(w.Timer1.Enabled());
        EXPECT_TRUE(w.Timer2.Enabled());
        EXPECT_TRUE(w.Timer3.Enabled());
        EXPECT_TRUE(w.Timer4.Enabled());
        EXPECT_EQ(w.RandomSeed, SeedAfterSteps(seed, 501));
        EXPECT_EQ(HistoryRows(), rows);
        ASSERT_TRUE(RunUntilSpinEnds(14)) << "with the ball at 1200 steps every test ends the spin";
    }
}

// The stop test ends the spin exactly when the last draw is below the step count.
TEST_F(SpinTest, StopTestComparesTheLastDrawWithTheStepCount) {
    struct Case {
        std::uint32_t seed;
        int ticksAboveBound;
        bool ends;
    };
    const Case cases[] = {{12345u, 0, false},   {12345u, 1, true},       {43200000u, 0, false},
                          {43200000u, 1, true}, {0xFFFFFFFFu, 0, false}, {0xFFFFFFFFu, 1, true},
                          {7u, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seed << " +" << c.ticksAboveBound);
        w.SpinItClick();
        w.RandomSeed = c.seed;
        w.GameState.BallTicks = StopBound(c.seed) + c.ticksAboveBound;
        const int rows = HistoryRows();
        w.Timer1Timer();
        EXPECT_EQ(!w.Timer1.Enabled(), c.ends);
        EXPECT_EQ(HistoryRows(), c.ends ? rows + 1 : rows);
        if (!c.ends) {
            EXPECT_EQ(w.RandomSeed, SeedAfterSteps(c.seed, 501));
        }
        w.Timer1.SetEnabled(false);
    }
}

TEST_F(SpinTest, StopTestAlwaysEndsOnceTheBallHasRun1200Steps) {
    for (const std::uint32_t seed : {0u, 99u, 43200000u, 0xFFFFFFFFu}) {
        for (const std::int32_t ticks : {1200, 5000, std::numeric_limits<std::int32_t>::max()}) {
            SCOPED_TRACE(testing::Message() << seed << " " << ticks);
            w.SpinItClick();
            w.RandomSeed = seed;
            w.GameState.BallTicks = ticks;
            w.Timer1Timer();
            EXPECT_FALSE(w.Timer1.Enabled());
        }
    }
}

TEST_F(SpinTest, SpinEndedByItsStopTestStopsTheTimersSettlesAndShowsTheChips) {
    w.bet10->Check();
    ASSERT_FALSE(w.bet5->Visible());
    w.num14Click();
    w.SpinItClick();
    ASSERT_TRUE(RunUntilSpinEnds(14));

    EXPECT_FALSE(w.Timer1.Enabled());
    EXPECT_FALSE(AnimationRunning());
    for (platform::RadioButton* chip : w.ChipButtons()) {
        EXPECT_TRUE(chip->Visible()) << chip->objectName().toStdString();
        EXPECT_FALSE(chip->Checked()) << chip->objectName().toStdString();
    }
    EXPECT_TRUE(w.buff->Checked());
    EXPECT_EQ(w.GameState.Stakes.at(FieldOfNumber(14)), 0) << "the table is cleared";
    EXPECT_EQ(HistoryRows(), 1);

    // Idle again: time passes and nothing more is drawn or moved.
    const QPoint ball(w.kugel->Left(), w.kugel->Top());
    Advance(5000);
    EXPECT_EQ(HistoryRows(), 1);
    EXPECT_EQ(QPoint(w.kugel->Left(), w.kugel->Top()), ball);
}

TEST_F(SpinTest, SpinWithNothingOnTheTableStillDrawsANumber) {
    w.SpinItClick();
    ASSERT_TRUE(RunUntilSpinEnds(14));
    EXPECT_EQ(HistoryRows(), 1);
    EXPECT_EQ(w.GameState.Bank, 1000);
}

TEST_F(SpinTest, SpinClickWhileSpinningRestartsTheCountButNotTheTestRhythm) {
    w.SpinItClick();
    Advance(1500);
    ASSERT_EQ(w.GameState.BallTicks, 50);
    w.RandomSeed = 4242;
    ASSERT_GE(StopBound(4242), 49) << "this seed must not end the spin at the next test";

    w.SpinItClick();
    EXPECT_EQ(w.GameState.BallTicks, 0);
    EXPECT_TRUE(w.Timer4.Enabled());
    EXPECT_EQ(w.memStat->Lines().size(), 6);

    Advance(499);
    EXPECT_EQ(w.GameState.BallTicks, 49) << "the ball counts on from the click";
    EXPECT_EQ(w.RandomSeed, 4242u);
    Advance(1);
    EXPECT_EQ(w.RandomSeed, SeedAfterSteps(4242, 501)) << "the test keeps its one-second beat";
}

// However "No chip" comes to be checked while the ball runs, or before it
// starts, the spin runs on to its own end: the ball stops, a number falls and
// the table is settled, the chips come back. A draw of the random-number mode
// settles the table in between, and the spin still draws its own number.
enum class NoChipWay { Player, RefusedChip, OverdraftStep, RandomDraw };

struct NoChipCase {
    const char* what;
    std::int64_t after; // ms after SPIN
    NoChipWay way;
    int draws; // numbers drawn by the end of the spin

    friend void PrintTo(const NoChipCase& c, std::ostream* os) { *os << c.what; }
};

class NoChipDuringASpin : public SpinTest, public ::testing::WithParamInterface<NoChipCase> {
protected:
    void CheckNoChip(NoChipWay way) {
        switch (way) {
        case NoChipWay::Player:
            w.buff->Check();
            break;
        case NoChipWay::RefusedChip:
            w.GameState.Bank = 100;
            w.bet500->Check();
            break;
        case NoChipWay::OverdraftStep:
            w.GameState.Bank = -10;
            Advance(1000);
            break;
        case NoChipWay::RandomDraw:
            w.Timer6.SetEnabled(true);
            Advance(400);
            w.Timer6.SetEnabled(false);
            break;
        }
    }
};

TEST_P(NoChipDuringASpin, LetsTheSpinRunToItsOwnEnd) {
    const NoChipCase& c = GetParam();
    w.bet10->Check();
    w.redClick();
    w.SpinItClick();
    Advance(c.after);
    CheckNoChip(c.way);
    ASSERT_TRUE(w.buff->Checked());
    EXPECT_TRUE(w.Timer1.Enabled()) << "the stop test goes on";

    ASSERT_TRUE(RunUntilSpinEnds(15));
    EXPECT_EQ(HistoryRows(), c.draws);
    EXPECT_FALSE(AnimationRunning());
    EXPECT_EQ(w.GameState.Stakes.at(RedField), 0) << "the table is settled";
    EXPECT_FALSE(w.BetMarker(44)->Visible());
    for (platform::RadioButton* chip : w.ChipButtons()) {
        EXPECT_TRUE(chip->Visible()) << chip->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachWay, NoChipDuringASpin,
    ::testing::Values(NoChipCase{"the player, before the ball starts", 500, NoChipWay::Player, 1},
                      NoChipCase{"the player, while the ball runs", 1500, NoChipWay::Player, 1},
                      NoChipCase{"a refused chip", 1500, NoChipWay::RefusedChip, 1},
                      NoChipCase{"the overdraft step", 1500, NoChipWay::OverdraftStep, 1},
                      NoChipCase{"a draw of the random-number mode", 1500, NoChipWay::RandomDraw, 2}),
    [](const auto& info) { return "Way" + std::to_string(info.index); });

} // namespace
