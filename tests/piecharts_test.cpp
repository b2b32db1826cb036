/*
 * Drives the roulette window's five pie charts and checks them at three levels: the slice data,
 * the texts a panel paints, and the pixels it shows. Data runs from the counters in GameState into
 * Series1 to Series5 when Timer5 ticks or Show1 is triggered, and from there to the panels. A
 * counter change is therefore invisible in the pies until one of those two steps follows. Tests
 * that set counters or count draws themselves stop Timer6 and Timer7 first, since automatic draws
 * would move the same counters.
 */
#include "game/RandomGenerator.h"
#include "platform/ChartPanel.h"
#include "platform/EditBox.h"
#include "platform/Surface.h"
#include "support/ClockReadings.h"
#include "support/PaintRecorder.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <vector>

namespace {

using Pie = std::vector<std::pair<double, QRgb>>;

// qRgb sets alpha to 255, as do QColor::rgb() and the pixels of a Format_RGB32 image, so these
// values can be compared with both by plain equality.
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Lime = qRgb(0, 255, 0);
constexpr QRgb Aqua = qRgb(0, 255, 255);

class PieChartsTest : public WindowTest {
protected:
    TRoulette& w = Window();

    // The order matters: index i in AllPies is Series i + 1, and tests rely on index 0 being the
    // Colors pie and index 3 the Dozen pie.
    std::array<platform::PieSeries*, 5> AllSeries() const {
        return {w.Series1, w.Series2, w.Series3, w.Series4, w.Series5};
    }

    // Copies values and colours out of the series, so a snapshot taken before a refill keeps the
    // old numbers. Labels are left out and need a check of their own.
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

    // The marks a panel paints, in the order painted: the texts that hold a
    // percent sign.
    static QStringList DrawnMarks(platform::ChartPanel& panel) {
        PaintRecorder recorder(panel.size());
        panel.render(&recorder);
        return recorder.TextsContaining(QStringLiteral("%"));
    }

    // No automatic draws, so only the test moves the counters.
    void StopDraws() {
        w.Timer6.SetEnabled(false);
        w.Timer7.SetEnabled(false);
    }

    // The values come in pie order: red, black; even, odd; three columns; three dozens; low, high.
    // This writes the counters alone, so the pies keep their old slices until Show1 or a Timer5
    // tick.
    void SetCounters(std::array<std::int32_t, 12> values) {
        auto& s = w.GameState;
        // The array's type and size are deduced from the pointers, which must all have one type.
        // The loop below runs over these twelve, the same number as the values passed in.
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
    // Twelve different values, so two swapped counters cannot go unnoticed.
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
    // Shares are rounded to two decimals and trailing zeros dropped: 2 of 3 is 66.67, 1 of 8 is
    // 12.5, 4 of 8 is 50. A zero slice beside a filled one still gets its "0 %", but with both
    // counters at 0 there is no total to share and no mark is painted.
    for (const Case& c :
         {Case{2, 1, {"66.67 %", "33.33 %"}}, Case{4, 4, {"50 %", "50 %"}}, Case{3, 0, {"100 %", "0 %"}},
          Case{1, 7, {"12.5 %", "87.5 %"}}, Case{2, 998, {"0.2 %", "99.8 %"}}, Case{0, 0, {}}}) {
        w.GameState.RedCount = c.red;
        w.GameState.BlackCount = c.black;
        w.Timer5Timer();
        EXPECT_EQ(DrawnMarks(*w.Chart1), c.marks) << c.red << " red, " << c.black << " black";
    }
    // The total is 6, so the marks are 1/6, 2/6 and 3/6, in slice order.
    w.GameState.Column1Count = 1;
    w.GameState.Column2Count = 2;
    w.GameState.Column3Count = 3;
    w.Timer5Timer();
    EXPECT_EQ(DrawnMarks(*w.Chart3), (QStringList{"16.67 %", "33.33 %", "50 %"}));
}

TEST_F(PieChartsTest, ShowWidensTheWindowOverThePanelsAndHideNarrowsIt) {
    for (platform::ChartPanel* chart : {w.Chart1, w.Chart2, w.Chart3, w.Chart4, w.Chart5}) {
        EXPECT_EQ(chart->x(), 736);
        EXPECT_GE(chart->x(), w.ClientSize().width()) << "out of view at first";
    }
    w.Show1->trigger();
    // The panels start at x 736, so a width of 1004 uncovers 268 of their 270 pixels. The narrow
    // width of 726 ends 10 pixels before them; moving the window's edge is enough to hide them.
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
    // Calling the handler directly makes one draw although the timer itself is disabled.
    w.Timer6Timer();
    ASSERT_EQ(w.GameState.RedCount, 1) << "the settlement counts the draw";
    EXPECT_EQ(AllPies(), before);
    // Stopping one millisecond short of the second tick shows that the pies wait for Timer5 and
    // are not refilled by the draw or the settlement.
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
    // The counters start above zero and agree with nine earlier draws: every pie adds up to 9. A
    // pie that was emptied or counted the zero would differ from the snapshot.
    SetCounters({5, 4, 3, 6, 3, 3, 3, 3, 3, 3, 4, 5});
    Advance(1000);
    const std::vector<Pie> before = AllPies();
    clock.Set(ClockReadingDrawing(ZeroNumber));
    w.Timer6Timer();
    // Without this, a draw that did not happen would also leave the pies unchanged and pass.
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
    // Gives Timer5 a tick after the last loop step, so the snapshot holds the draws made there.
    Advance(1000);
    const std::vector<Pie> warmedUp = AllPies();
    // A number other than zero is either red or black, so the two slices together give the number
    // of draws.
    const int draws = static_cast<int>(warmedUp[0][0].first + warmedUp[0][1].first);
    ASSERT_GE(draws, 9);

    w.New1->trigger();
    w.PlayerName->setText(QStringLiteral("Anna"));
    w.lblNewClick();
    Advance(1000);
    EXPECT_EQ(Slices(w.Series1), (Pie{{0, Red}, {0, Black}}));
    // Starts at 1 because the Colors pie, index 0, was checked just above.
    for (int pie = 1; pie < 5; ++pie) {
        EXPECT_EQ(AllPies()[pie], warmedUp[pie]) << "pie " << pie + 1;
    }
    double dozens = 0;
    for (const auto& [value, colour] : warmedUp[3]) {
        dozens += value;
    }
    // Each nonzero number falls in one dozen, so the three slices must add up to the same draws as
    // red and black. The sum is taken from the snapshot; the loop above ties it to the pie after
    // the start.
    EXPECT_EQ(dozens, draws);
}

// What the player sees once the window is widened: the slices in their
// colours and proportions.
TEST_F(PieChartsTest, WidenedWindowShowsThePiesInTheirColours) {
    StopDraws();
    SetCounters({3, 1, 1, 1, 1, 1, 2, 1, 1, 1, 0, 4});
    w.Show1->trigger();
    // The grab begins at the panels' left edge, so x in the image is relative to a panel while y
    // stays relative to the window.
    const QImage shot =
        w.Client().grab(QRect(736, 0, 268, 644)).toImage().convertToFormat(QImage::Format_RGB32);
    const auto count = [&](QRect area, QRgb colour) {
        int n = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // inclusive comparisons.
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

// The five panels as the window builds them: place, title, the labels' texts,
// colours and places, as painted.
TEST_F(PieChartsTest, ThePanelsShowTheirTitlesAndLabels) {
    struct Caption {
        const char* text;
        QRgb colour;
        QPoint topLeft;
    };
    struct Panel {
        platform::ChartPanel* chart;
        int top;
        const char* title;
        std::vector<Caption> labels;
    };
    const Panel panels[] = {
        {w.Chart1, 0, "Colors", {}},
        {w.Chart2, 128, "Even - Odd", {{"Even", Red, {224, 8}}, {"Odd", Lime, {224, 24}}}},
        {w.Chart3, 256, "Columns", {{"C1", Red, {240, 8}}, {"C2", Lime, {240, 24}}, {"C3", Aqua, {240, 40}}}},
        {w.Chart4,
         384,
         "Dozen",
         {{"1st 12", Red, {208, 8}}, {"2nd 12", Lime, {208, 24}}, {"3rd 12", Aqua, {208, 40}}}},
        {w.Chart5, 512, "Low - High", {{"1to18", Red, {208, 8}}, {"19to36", Lime, {208, 24}}}},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.title);
        EXPECT_EQ(p.chart->geometry(), QRect(736, p.top, 270, 128));
        PaintRecorder recorder(p.chart->size());
        p.chart->render(&recorder);
        const auto& texts = recorder.Texts();
        // The title is painted first and the labels follow in order, so label i is text i + 1. The
        // size must be right before the indexing below.
        ASSERT_EQ(texts.size(), 1 + p.labels.size()) << "an empty pie paints no marks";

        EXPECT_EQ(texts[0].text, p.title);
        EXPECT_EQ(texts[0].colour, QColor(Black));
        EXPECT_LT(texts[0].baseline.x(), 8) << "left-aligned";
        EXPECT_LT(texts[0].baseline.y(), 20) << "at the top";
        for (std::size_t i = 0; i < p.labels.size(); ++i) {
            const Caption& label = p.labels[i];
            const auto& drawn = texts[i + 1];
            EXPECT_EQ(drawn.text, label.text);
            EXPECT_EQ(drawn.colour, QColor(label.colour)) << label.text;
            EXPECT_EQ(drawn.font.pixelSize(), 16) << label.text;
            EXPECT_TRUE(drawn.font.bold()) << label.text;
            EXPECT_EQ(drawn.baseline.x(), label.topLeft.x()) << label.text;
            // Texts are recorded by baseline but the expected places are top edges, so the font's
            // ascent is taken off: a baseline of 22 with an ascent of 14 gives a top of 8.
            const double textTop = drawn.baseline.y() - QFontMetricsF(drawn.font).ascent();
            EXPECT_NEAR(textTop, label.topLeft.y(), 0.5) << label.text;
        }
    }
}

// The Colors pie edges its slices in their own colours; the other four draw a
// dark outline. Seen on the rim of the first slice, up and right of the centre,
// where no mark lies: between the background above and the red top face.
TEST_F(PieChartsTest, OnlyTheColorsPieDrawsItsSlicesWithoutOutlines) {
    StopDraws();
    // Red is the first slice and holds 4 of 5 or 4 of 6, so it covers the upper right rim that is
    // probed below.
    SetCounters({4, 1, 4, 1, 4, 1, 1, 4, 1, 1, 4, 1});
    w.Show1->trigger();
    QApplication::processEvents();
    for (platform::ChartPanel* chart : {w.Chart1, w.Chart2, w.Chart3, w.Chart4, w.Chart5}) {
        const QImage shot = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Starts as a null rectangle; uniting it with each red pixel grows it into the bounding
        // box of the red area.
        QRect red;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < 200; ++x) { // left of the red labels
                if (shot.pixel(x, y) == Red) {
                    red |= QRect(x, y, 1, 1);
                }
            }
        }
        ASSERT_GT(red.width(), 40) << chart->Title().toStdString();
        // 7/20 of the width is 0.7 of the half width, close to the cosine of 45 degrees: a box 100
        // wide is probed 35 right of its centre.
        const int x = red.center().x() + red.width() * 7 / 20; // about 45 degrees round
        // Red plus green is 510 at most, 255 for pure red and 0 for black, so a dark outline
        // crossed on the way down pulls the minimum well below that of red.
        int darkest = 255 * 2;
        int y = red.top() - 6;
        for (; y < shot.height() && shot.pixel(x, y) != Red; ++y) {
            const QColor c = shot.pixelColor(x, y);
            darkest = std::min(darkest, c.red() + c.green());
        }
        // Running off the bottom means the column held no pure red, and the minimum would say
        // nothing about the rim.
        ASSERT_LT(y, shot.height()) << chart->Title().toStdString();
        if (chart == w.Chart1) {
            EXPECT_GT(darkest, 120) << "only red and the background meet";
        } else {
            EXPECT_LT(darkest, 100) << chart->Title().toStdString() << ": a dark pen along the rim";
        }
    }
}

} // namespace
