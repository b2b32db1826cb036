#include "game/RandomGenerator.h"
#include "platform/ChartPanel.h"
#include "platform/EditBox.h"
#include "platform/Surface.h"
#include "support/ClockReadings.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QImage>
#include <vector>

namespace {

using Pie = std::vector<std::pair<double, QRgb>>;

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Lime = qRgb(0, 255, 0);
constexpr QRgb Aqua = qRgb(0, 255, 255);

class PieChartsTest : public WindowTest {
protected:
    TRoulette& w = Window();

    std::array<platform::PieSeries*, 5> AllSeries() const {
        return {w.Series1, w.Series2, w.Series3, w.Series4, w.Series5};
    }

    static Pie Slices(const platform::PieSeries* series) {
        Pie pie;
        for (const auto& slice : series->Slices()) {
            pie.emplace_back(slice.value, slice.colour.rgb());
        }
        return pie;
    }

    std::vector<Pie> AllPies() const {
        std::vector<Pie> pies;
        for (const platform::PieSeries* series : AllSeries()) {
            pies.push_back(Slices(series));
        }
        return pies;
    }

    static QStringList Marks(const platform::PieSeries* series) {
        double total = 0;
        for (const auto& slice : series->Slices()) {
            total += slice.value;
        }
        QStringList marks;
        for (const auto& slice : series->Slices()) {
            marks.append(platform::ShareText(slice.value, total));
        }
        return marks;
    }

    // No automatic draws, so only the test moves the counters.
    void StopDraws() {
        w.Timer6.SetEnabled(false);
        w.Timer7.SetEnabled(false);
    }

    void SetCounters(std::array<std::int32_t, 12> values) {
        auto& s = w.GameState;
        std::array counters{&s.RedCount,     &s.BlackCount,   &s.EvenCount,    &s.OddCount,
                            &s.Column1Count, &s.Column2Count, &s.Column3Count, &s.Dozen1Count,
                            &s.Dozen2Count,  &s.Dozen3Count,  &s.LowCount,     &s.HighCount};
        for (std::size_t i = 0; i < counters.size(); ++i) {
            *counters[i] = values[i];
        }
    }
};

TEST_F(PieChartsTest, EachPieHoldsItsCountersInOrderAndColour) {
    StopDraws();
    SetCounters({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    w.Show1->trigger();
    const std::vector<Pie> expected{
        {{1, Red}, {2, Black}},           {{3, Red}, {4, Lime}},
        {{5, Red}, {6, Lime}, {7, Aqua}}, {{8, Red}, {9, Lime}, {10, Aqua}},
        {{11, Red}, {12, Lime}},
    };
    EXPECT_EQ(AllPies(), expected);
    for (const platform::PieSeries* series : AllSeries()) {
        for (const auto& slice : series->Slices()) {
            EXPECT_TRUE(slice.label.isEmpty());
        }
    }
    // A second Show rebuilds the same pies, it does not add to them.
    w.Show1->trigger();
    EXPECT_EQ(AllPies(), expected);
}

TEST_F(PieChartsTest, MarksShowEachSlicesShare) {
    StopDraws();
    struct Case {
        std::int32_t red, black;
        QStringList marks;
    };
    for (const Case& c : {Case{2, 1, {"66.67 %", "33.33 %"}}, Case{4, 4, {"50 %", "50 %"}},
                          Case{3, 0, {"100 %", "0 %"}}, Case{1, 7, {"12.5 %", "87.5 %"}}}) {
        w.GameState.RedCount = c.red;
        w.GameState.BlackCount = c.black;
        w.Timer5Timer();
        EXPECT_EQ(Marks(w.Series1), c.marks) << c.red << " red, " << c.black << " black";
    }
}

TEST_F(PieChartsTest, ShowWidensTheWindowOverThePanelsAndHideNarrowsIt) {
    for (platform::ChartPanel* chart : {w.Chart1, w.Chart2, w.Chart3, w.Chart4, w.Chart5}) {
        EXPECT_EQ(chart->x(), 736);
        EXPECT_GE(chart->x(), w.ClientSize().width()) << "out of view at first";
    }
    w.Show1->trigger();
    EXPECT_EQ(w.ClientSize(), QSize(1004, 644));
    w.Hide1->trigger();
    EXPECT_EQ(w.ClientSize(), QSize(726, 644));
    w.Show1->trigger();
    EXPECT_EQ(w.ClientSize(), QSize(1004, 644));
}

TEST_F(PieChartsTest, ADrawReachesThePiesAtTheNextTickOfTimer5) {
    StopDraws();
    Advance(1000); // Timer5's first tick: every pie empty
    const std::vector<Pie> before = AllPies();
    clock.Set(ClockReadingDrawing(1)); // red, odd, column 1, 1st dozen, low
    w.Timer6Timer();
    ASSERT_EQ(w.GameState.RedCount, 1) << "the settlement counts the draw";
    EXPECT_EQ(AllPies(), before);
    Advance(999);
    EXPECT_EQ(AllPies(), before);
    Advance(1);
    EXPECT_EQ(Slices(w.Series1), (Pie{{1, Red}, {0, Black}}));
    EXPECT_EQ(Slices(w.Series2), (Pie{{0, Red}, {1, Lime}}));
    EXPECT_EQ(Slices(w.Series3), (Pie{{1, Red}, {0, Lime}, {0, Aqua}}));
    EXPECT_EQ(Slices(w.Series4), (Pie{{1, Red}, {0, Lime}, {0, Aqua}}));
    EXPECT_EQ(Slices(w.Series5), (Pie{{1, Red}, {0, Lime}}));
}

TEST_F(PieChartsTest, ADrawnZeroChangesNoPie) {
    StopDraws();
    SetCounters({5, 4, 3, 6, 3, 3, 3, 3, 3, 3, 4, 5});
    Advance(1000);
    const std::vector<Pie> before = AllPies();
    clock.Set(ClockReadingDrawing(ZeroNumber));
    w.Timer6Timer();
    ASSERT_EQ(w.GameState.DrawnNumber, ZeroNumber);
    Advance(1000);
    EXPECT_EQ(AllPies(), before);
}

// The start-up draws count in every pie; a new player's start empties only
// the Colors pie, and the others keep those draws.
TEST_F(PieChartsTest, NewPlayerStartRestartsOnlyTheColorsPie) {
    for (int tick = 0; tick < 10; ++tick) {
        clock.Set(ClockReadingDrawing(tick % 2 ? 14 : 15)); // a red and a black number, in turn
        Advance(400);
    }
    Advance(1000);
    const std::vector<Pie> warmedUp = AllPies();
    const int draws = static_cast<int>(warmedUp[0][0].first + warmedUp[0][1].first);
    ASSERT_GE(draws, 9);

    w.New1->trigger();
    w.PlayerName->setText(QStringLiteral("Anna"));
    w.lblNewClick();
    Advance(1000);
    EXPECT_EQ(Slices(w.Series1), (Pie{{0, Red}, {0, Black}}));
    for (int pie = 1; pie < 5; ++pie) {
        EXPECT_EQ(AllPies()[pie], warmedUp[pie]) << "pie " << pie + 1;
    }
    double dozens = 0;
    for (const auto& [value, colour] : warmedUp[3]) {
        dozens += value;
    }
    EXPECT_EQ(dozens, draws);
}

// What the player sees once the window is widened: the slices in their
// colours and proportions.
TEST_F(PieChartsTest, WidenedWindowShowsThePiesInTheirColours) {
    StopDraws();
    SetCounters({3, 1, 1, 1, 1, 1, 2, 1, 1, 1, 0, 4});
    w.Show1->trigger();
    const QImage shot =
        w.Client().grab(QRect(736, 0, 268, 644)).toImage().convertToFormat(QImage::Format_RGB32);
    const auto count = [&](QRect area, QRgb colour) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                n += shot.pixel(x, y) == colour;
            }
        }
        return n;
    };
    // Below the titles, left of the labels.
    const QRect colors(0, 24, 200, 104), columns(0, 280, 200, 104), lowHigh(0, 536, 200, 104);
    const double red = count(colors, Red), black = count(colors, Black);
    ASSERT_GT(red, 200);
    EXPECT_NEAR(red / black, 3.0, 0.6) << "the marks' text and leaders are black too";
    EXPECT_NEAR(count(columns, Aqua) / double(count(columns, Red)), 2.0, 0.4);
    EXPECT_EQ(count(lowHigh, Red), 0) << "a slice of 0 takes no room";
    EXPECT_GT(count(lowHigh, Lime), 200);
}

} // namespace
