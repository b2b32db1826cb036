// The random generator and the number draw: the clock reseed, the LCG step,
// the draw's spread over a whole day, the discarded 0 and the zero's own row.

#include "game/RandomGenerator.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "support/WindowFixture.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr int MillisecondsPerDay = 86'400'000;
constexpr int Noon = 12 * 3600 * 1000;

// The value a draw takes from a clock reading, before any discard.
std::int32_t ValueAt(int millisecond) {
    std::uint32_t seed = 0;
    ReseedFromClock(seed, platform::ManualClock(millisecond));
    return RandomBelow(seed, 38);
}

// The first millisecond of the day whose reading gives `value`.
std::optional<int> FirstMillisecondGiving(std::int32_t value) {
    for (int ms = 0; ms < MillisecondsPerDay; ++ms) {
        if (ValueAt(ms) == value) {
            return ms;
        }
    }
    return std::nullopt;
}

// The first millisecond whose reading gives 0 and then, one step on, `value`.
std::optional<int> FirstMillisecondGivingZeroThen(std::int32_t value) {
    for (int ms = 0; ms < MillisecondsPerDay; ++ms) {
        std::uint32_t seed = static_cast<std::uint32_t>(ms);
        if (RandomBelow(seed, 38) == 0 && RandomBelow(seed, 38) == value) {
            return ms;
        }
    }
    return std::nullopt;
}

TEST(RandomGenerator, NoonSeedsTheDayMillisecondsAndDrawsFourteen) {
    std::uint32_t seed = 0;
    ReseedFromClock(seed, platform::ManualClock(Noon));
    EXPECT_EQ(seed, 43'200'000u);
    EXPECT_EQ(RandomBelow(seed, 38), 14);
    EXPECT_EQ(seed, 1'620'567'553u);
}

TEST(RandomGenerator, StepWrapsModulo2To32AndTakesTheUpperHalfOfTheProduct) {
    std::uint32_t seed = 0xFFFF'FFFFu;
    // (2^32 - 1) * 134775813 + 1 = 2^32 - 134775812 modulo 2^32; 38 times that over 2^32 is 36.8.
    EXPECT_EQ(RandomBelow(seed, 38), 36);
    EXPECT_EQ(seed, 4'160'191'484u);
    // From the program's start seed 0 the first step gives seed 1.
    seed = 0;
    EXPECT_EQ(RandomBelow(seed, 38), 0);
    EXPECT_EQ(seed, 1u);
}

TEST(RandomGenerator, MidnightGivesZeroAndTheNextMillisecondOne) {
    EXPECT_EQ(ValueAt(0), 0);
    EXPECT_EQ(ValueAt(1), 1);
}

// Every clock reading of a day, drawn as the game draws: reseeded from the
// reading, a 0 drawn again from the generator. Each of the 37 outcomes comes
// up its fair share of the 86,400,000 readings (2,335,135) to within 21.
TEST(RandomGenerator, EveryOutcomeComesUpItsFairShareOfTheDay) {
    std::array<int, 38> draws{};
    for (int ms = 0; ms < MillisecondsPerDay; ++ms) {
        std::uint32_t seed = 0;
        ReseedFromClock(seed, platform::ManualClock(ms));
        ++draws.at(static_cast<std::size_t>(RandomOutcome(seed)));
    }
    EXPECT_EQ(draws[0], 0);
    for (std::size_t outcome = 1; outcome < draws.size(); ++outcome) {
        EXPECT_GE(draws[outcome], 2'335'116) << "outcome " << outcome;
        EXPECT_LE(draws[outcome], 2'335'157) << "outcome " << outcome;
    }
}

TEST(RandomGenerator, EveryValueComesFromAlmostTheSameShareOfTheDay) {
    std::array<int, 38> readings{};
    for (int ms = 0; ms < MillisecondsPerDay; ++ms) {
        std::uint32_t seed = static_cast<std::uint32_t>(ms);
        ++readings.at(static_cast<std::size_t>(RandomBelow(seed, 38)));
    }
    for (std::size_t value = 0; value < readings.size(); ++value) {
        EXPECT_GE(readings[value], 2'273'682) << "value " << value;
        EXPECT_LE(readings[value], 2'273'687) << "value " << value;
    }
}

// The clock that seeds the draw reads UTC whatever the local time zone: the
// real system clock, read in zones far from UTC (POSIX rules, so no zone
// database is needed: "XST-14" is 14 hours ahead of UTC).
class SystemClockInZone : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) {
            previous_ = zone;
        }
        ::setenv("TZ", GetParam(), 1);
        ::tzset();
    }
    void TearDown() override {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    static std::int64_t UtcMillisecondOfDay() {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() %
               MillisecondsPerDay;
    }

private:
    std::optional<std::string> previous_;
};

TEST_P(SystemClockInZone, ReadsTheTimeOfDayInUtc) {
    const platform::SystemClock clock;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::int64_t before = UtcMillisecondOfDay();
        const int reading = clock.MillisecondsOfDayUtc();
        const std::int64_t after = UtcMillisecondOfDay();
        if (after < before) {
            continue; // midnight fell between the readings
        }
        EXPECT_GE(reading, before);
        EXPECT_LE(reading, after);
        return;
    }
    FAIL() << "no reading away from midnight";
}

INSTANTIATE_TEST_SUITE_P(FarFromUtc, SystemClockInZone, ::testing::Values("XST-14", "XST+12", "XST-5:45"),
                         [](const auto& info) { return "Zone" + std::to_string(info.index); });

class DrawTest : public WindowTest {
protected:
    DrawTest() {
        // Keep the start-up automatic draws out of the rows under test.
        Window().Timer6.SetEnabled(false);
        Window().Timer7.SetEnabled(false);
    }
    int Rows(const platform::Memo* memo) const { return memo->LineCount(); }
};

TEST_F(DrawTest, ANumberIsDrawnUnclassifiedAndWritesNoRow) {
    auto& state = Window().GameState;
    state.ResultColour = state.ResultParity = state.ResultColumn = state.ResultHalf = state.ResultDozen = 1;
    clock.Set(Noon);
    Window().DrawNumber();
    EXPECT_EQ(state.DrawnNumber, 14);
    EXPECT_EQ(Window().RandomSeed, 1'620'567'553u);
    for (std::int32_t result :
         {state.ResultColour, state.ResultParity, state.ResultColumn, state.ResultHalf, state.ResultDozen}) {
        EXPECT_EQ(result, Undrawn);
    }
    EXPECT_EQ(Rows(Window().memLines) + Rows(Window().MemLines2) + Rows(Window().MemLines3), 0);

    // The draw depends on the clock reading alone, not on earlier draws.
    Window().RandomSeed = 12345;
    Window().DrawNumber();
    EXPECT_EQ(state.DrawnNumber, 14);
}

TEST_F(DrawTest, TheZeroIsClassifiedMarkedAndWrittenByTheDraw) {
    const auto zeroAt = FirstMillisecondGiving(ZeroNumber);
    ASSERT_TRUE(zeroAt);
    clock.Set(*zeroAt);
    Window().Marker->SetLeft(16);
    Window().Marker->SetTop(16);
    Window().DrawNumber();

    const auto& state = Window().GameState;
    EXPECT_EQ(state.DrawnNumber, ZeroNumber);
    EXPECT_EQ(state.ResultColour, ZeroCategory);
    EXPECT_EQ(state.ResultParity, ZeroCategory);
    EXPECT_EQ(state.ResultColumn, ZeroCategory);
    EXPECT_EQ(state.ResultHalf, Undrawn);
    EXPECT_EQ(state.ResultDozen, Undrawn);
    EXPECT_EQ(Window().memLines->Lines(), QStringList{""});
    EXPECT_EQ(Window().MemLines2->Lines(), QStringList{"0"});
    EXPECT_EQ(Window().MemLines3->Lines(), QStringList{""});
    EXPECT_EQ(Window().Marker->Left(), Window().Image3->Left());
    EXPECT_EQ(Window().Marker->Top(), Window().Image3->Top());
}

// A window on its own clock, one that moves on at every reading.
class SteppingClockDraw : public ::testing::Test {
protected:
    TRoulette& WindowOn(platform::ManualClock& clock) {
        window_ = std::make_unique<TRoulette>(Services{scheduler_, messages_, clock});
        window_->Timer6.SetEnabled(false);
        window_->Timer7.SetEnabled(false);
        return *window_;
    }

private:
    platform::VirtualScheduler scheduler_;
    platform::RecordingMessageBoxes messages_;
    std::unique_ptr<TRoulette> window_;
};

// A value of 0 is drawn again from the generator's next step: the clock is
// read once, and the draw does not wait for it to move.
TEST_F(SteppingClockDraw, AZeroValueIsDrawnAgainFromTheGeneratorNotTheClock) {
    platform::ManualClock clock(0, 1);
    TRoulette& window = WindowOn(clock);
    ASSERT_EQ(ValueAt(0), 0);
    window.DrawNumber();
    EXPECT_EQ(clock.Readings(), 1);
    std::uint32_t seed = 0;
    RandomBelow(seed, 38);
    const std::int32_t next = RandomBelow(seed, 38);
    EXPECT_EQ(window.GameState.DrawnNumber, next);
    EXPECT_EQ(window.RandomSeed, seed) << "the stop test draws on from the second step";
}

TEST_F(SteppingClockDraw, AZeroAfterADiscardWritesOneRowAndMarksOnce) {
    const auto reading = FirstMillisecondGivingZeroThen(ZeroNumber);
    ASSERT_TRUE(reading);
    platform::ManualClock clock(*reading, 1);
    TRoulette& window = WindowOn(clock);
    window.DrawNumber();

    EXPECT_EQ(clock.Readings(), 1);
    EXPECT_EQ(window.GameState.DrawnNumber, ZeroNumber);
    EXPECT_EQ(window.memLines->LineCount(), 1);
    EXPECT_EQ(window.MemLines2->Lines(), QStringList{"0"});
    EXPECT_EQ(window.MemLines3->LineCount(), 1);
    EXPECT_EQ(window.Marker->Left(), window.Image3->Left());
}

} // namespace
