/*
 * Checks a pie chart panel from its arithmetic up to its painted pixels. The first tests call the
 * share formatter, the slice series and the layout functions directly; the later ones put slices
 * into a panel, grab it as an image and look for pixels of exactly the slice colours. Sample
 * points are mostly derived from the pie found in the image, so they follow the layout instead of
 * fixing it. The last tests count the paints of a panel in a real window and compare the text that
 * describes the pie.
 */
#include "platform/ChartPanel.h"
#include "platform/time/Scheduler.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>

namespace {

using platform::ChartPanel;

// These colours must stay distinct, since the image tests tell the parts of the picture apart by
// exact equality. Blended edge pixels and the shaded wall match none of the slice colours and so
// drop out of the measurements.
const QColor kBackground(0, 128, 64);
const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kAqua(0, 255, 255);
const QColor kBlack(0, 0, 0);

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        // False passes the event on, so the widget still paints as usual while being counted.
        return false;
    }
};

QImage Render(ChartPanel& panel) {
    // RGB32 pixels read back with full alpha, as QColor::rgb() gives for these opaque colours, so
    // the two can be compared directly.
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::map<QRgb, int> CountColours(const QImage& image, std::initializer_list<QColor> colours) {
    std::map<QRgb, int> counts;
    for (const QColor& c : colours) {
        // Seeding with zero makes at() valid for a colour that never appears, and keeps other
        // colours out of the map.
        counts[c.rgb()] = 0;
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto found = counts.find(image.pixel(x, y));
            if (found != counts.end()) {
                ++found->second;
            }
        }
    }
    return counts;
}

// The bounding box of the pixels of exactly this colour.
QRect Extent(const QImage& image, const QColor& colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour.rgb()) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    // Stays a null rectangle when no pixel matches, which callers detect with isEmpty().
    return box;
}

TEST(ShareTextTest, FormatsUpToTwoDecimalsWithoutTrailingZeros) {
    struct Case {
        double value, total;
        const char* text;
    };
    // 2 of 3 is 66.666..., rounded to 66.67, while 1 of 2 drops its decimals altogether. A total
    // of zero must give "0 %" and not the result of a division by zero.
    for (const Case& c :
         {Case{2, 3, "66.67 %"}, Case{1, 3, "33.33 %"}, Case{1, 2, "50 %"}, Case{0, 5, "0 %"},
          Case{5, 5, "100 %"}, Case{1, 8, "12.5 %"}, Case{1, 40, "2.5 %"}, Case{1, 7, "14.29 %"},
          Case{1, 1000, "0.1 %"}, Case{1, 3000, "0.03 %"}, Case{0, 0, "0 %"}}) {
        EXPECT_EQ(platform::ShareText(c.value, c.total).toStdString(), c.text)
            << c.value << " of " << c.total;
    }
}

TEST(PieSeriesTest, KeepsSlicesInTheOrderAddedUntilCleared) {
    platform::VirtualScheduler scheduler;
    ChartPanel panel(nullptr, scheduler, "Chart", {0, 0, 270, 128}, kBackground, "Title");
    auto& series = panel.Series();
    series.Add(3, "", kRed);
    series.Add(1, "", kBlack);
    // A slice of value zero is still stored, so the series holds three entries although this one
    // has no share.
    series.Add(0, "", kLime);
    ASSERT_EQ(series.Slices().size(), 3u);
    EXPECT_EQ(series.Slices()[0].value, 3);
    EXPECT_EQ(series.Slices()[1].colour, kBlack);
    EXPECT_EQ(series.Slices()[2].colour, kLime);
    series.Clear();
    EXPECT_TRUE(series.Slices().empty());
}

TEST(PieLayoutTest, StaysRoundAndInsideThePanelWhateverItsProportions) {
    for (const QSizeF size : {QSizeF(270, 128), QSizeF(600, 128), QSizeF(270, 400)}) {
        const auto g = platform::LayoutPie(size, {40, 15}, {});
        EXPECT_GT(g.radiusX, 20) << size.width() << "x" << size.height();
        // The height to width ratio is cos 45°, about 0.707, at every panel size: a wide or tall
        // panel may change the scale but not the tilt.
        EXPECT_NEAR(g.radiusY / g.radiusX, std::cos(std::numbers::pi / 4), 1e-9);
        EXPECT_GE(g.centre.y() - g.radiusY, 8 + 15);
        // The wall hangs below the front rim, so it counts towards the height. At 128 high, the 8
        // margin and the 15 mark on both sides leave 128 - 46 = 82 for the two vertical radii and
        // the wall together.
        EXPECT_LE(g.centre.y() + g.radiusY + g.wall, size.height() - 8 - 15);
        EXPECT_GE(g.centre.x() - g.radiusX, 8 + 40);
    }
}

TEST(PieLayoutTest, MarksAtAnyAngleKeepClearOfTitleAndLabels) {
    const QSizeF panel(270, 128);
    const QSizeF mark(44, 15);
    const std::vector<QRectF> keepClear{
        {4, 2, 100, 19}, {208, 8, 60, 19}, {208, 24, 60, 19}, {208, 40, 60, 19}};
    const auto g = platform::LayoutPie(panel, mark, keepClear);
    EXPECT_GT(g.radiusX, 25) << "still a pie one can read";
    // Slices can put a mark at any angle, so each whole degree is tried. Rectangles that merely
    // touch do not count as intersecting.
    for (int degrees = 0; degrees < 360; ++degrees) {
        const QRectF box = platform::MarkRect(g, degrees, mark);
        EXPECT_TRUE(QRectF(QPointF(0, 0), panel).contains(box)) << degrees;
        for (const QRectF& r : keepClear) {
            EXPECT_FALSE(r.intersects(box)) << degrees;
        }
    }
}

class RenderedPanelTest : public ::testing::Test {
protected:
    // Declared before the panel because members are built in order and destroyed in reverse: the
    // scheduler exists before the panel receives it and outlives it.
    platform::VirtualScheduler scheduler;
    ChartPanel panel{nullptr, scheduler, "Chart", {0, 0, 270, 128}, kBackground, "Title"};

    void Fill(std::initializer_list<std::pair<double, QColor>> slices) {
        panel.Series().Clear();
        for (const auto& [value, colour] : slices) {
            panel.Series().Add(value, "", colour);
        }
    }
};

TEST_F(RenderedPanelTest, TopFacesShowTheSlicesInProportion) {
    // Pen lines would put dark pixels on the ring that belong to no slice.
    panel.SetSliceOutlines(false);
    Fill({{1, kRed}, {2, kLime}, {3, kAqua}});
    const QImage image = Render(panel);
    const QRectF top = Extent(image, kRed) | Extent(image, kLime) | Extent(image, kAqua);
    // Walk round a ring on the top face: each colour takes its share of the turn.
    constexpr int kSteps = 720;
    std::map<QRgb, int> hits;
    for (int i = 0; i < kSteps; ++i) {
        // The half step keeps samples off the exact seam angles. The 720 samples lie half a degree
        // apart, so values 1, 2 and 3 should collect about 120, 240 and 360 of them; the sine is
        // negated below because y grows downwards.
        const double a = 2 * std::numbers::pi * (i + 0.5) / kSteps;
        const QPointF p = top.center() +
                          QPointF(0.6 * top.width() / 2 * std::cos(a), -0.6 * top.height() / 2 * std::sin(a));
        ++hits[image.pixel(p.toPoint())];
    }
    // Where the ring runs close to a seam it meets blended pixels: allow 15 degrees.
    constexpr int kSlack = kSteps / 24;
    EXPECT_NEAR(hits[kRed.rgb()], kSteps / 6, kSlack);
    EXPECT_NEAR(hits[kLime.rgb()], kSteps * 2 / 6, kSlack);
    EXPECT_NEAR(hits[kAqua.rgb()], kSteps * 3 / 6, kSlack);
}

TEST_F(RenderedPanelTest, FirstSliceStartsAtThreeOClockAndTurnsCounterClockwise) {
    // Red takes the first quarter (upper right), lime the rest.
    Fill({{1, kRed}, {3, kLime}});
    const QImage image = Render(panel);
    const QRect pie = Extent(image, kLime) | Extent(image, kRed);
    const QPoint centre = pie.center();
    // A fifth of the size is 40 % of the radius in each direction, which puts the four points on
    // the top face, well away from the seams at the quarter turns.
    const int dx = pie.width() / 5, dy = pie.height() / 5;
    EXPECT_EQ(image.pixel(centre + QPoint(dx, -dy)), kRed.rgb());
    EXPECT_EQ(image.pixel(centre + QPoint(-dx, -dy)), kLime.rgb());
    EXPECT_EQ(image.pixel(centre + QPoint(-dx, dy)), kLime.rgb());
    EXPECT_EQ(image.pixel(centre + QPoint(dx, dy)), kLime.rgb());
}

TEST_F(RenderedPanelTest, PieIsATiltedCircleWithADarkerWallBelow) {
    for (const QRect rect : {QRect(0, 0, 270, 128), QRect(0, 0, 500, 128), QRect(0, 0, 270, 300)}) {
        panel.setGeometry(rect);
        Fill({{1, kRed}});
        const QImage image = Render(panel);
        const QRect top = Extent(image, kRed);
        ASSERT_FALSE(top.isEmpty());
        EXPECT_NEAR(double(top.height()) / top.width(), std::cos(std::numbers::pi / 4), 0.05)
            << rect.width() << "x" << rect.height();
        // Just under the front rim the wall shows, a darker red.
        const QColor wall = image.pixelColor(top.center().x(), top.bottom() + 4);
        // The background has green 128, so zero green shows that the sample hit the wall and not
        // the panel behind it; the bounds on red then rule out both a black line and the unshaded
        // top face.
        EXPECT_EQ(wall.green(), 0);
        EXPECT_GT(wall.red(), 60);
        EXPECT_LT(wall.red(), 230);
    }
}

TEST_F(RenderedPanelTest, OutlinesDrawTheDefaultPenOnlyWhenOn) {
    // Red and lime meet along the radius to 3 o'clock.
    Fill({{1, kRed}, {1, kLime}});
    for (const bool outlined : {true, false}) {
        panel.SetSliceOutlines(outlined);
        const QImage image = Render(panel);
        const QRect pie = Extent(image, kRed) | Extent(image, kLime);
        // Half a radius to the right of the centre. A blend of red and lime keeps red plus green
        // near 255 whatever the mix, so a low sum can only come from a dark line.
        const QColor seam = image.pixelColor(pie.center().x() + pie.width() / 4, pie.center().y());
        if (outlined) {
            EXPECT_LT(seam.red() + seam.green(), 150) << "dark pen along the seam";
        } else {
            EXPECT_GT(seam.red() + seam.green(), 230) << "only the slice colours meet";
        }
    }
}

TEST_F(RenderedPanelTest, AllZeroPieDrawsNoSlicesAndNoMarks) {
    Fill({{0, kRed}, {0, kBlack}});
    // With a total of zero there is no share to divide the circle by, so everything below the
    // title must remain plain background.
    const QImage image = Render(panel);
    const QRect belowTitle(0, 24, 200, 104); // left of where labels would go
    for (int y = belowTitle.top(); y <= belowTitle.bottom(); ++y) {
        for (int x = belowTitle.left(); x <= belowTitle.right(); ++x) {
            ASSERT_EQ(image.pixel(x, y), kBackground.rgb()) << x << "," << y;
        }
    }
}

TEST_F(RenderedPanelTest, ZeroSliceTakesNoRoom) {
    Fill({{2, kRed}, {0, kLime}});
    EXPECT_EQ(CountColours(Render(panel), {kLime}).at(kLime.rgb()), 0);
}

TEST_F(RenderedPanelTest, LabelsAndTitleArePaintedInTheirColours) {
    panel.AddLabel("Label7", "1st 12", kAqua, {208, 8});
    const QImage image = Render(panel);
    const QRect label = Extent(image, kAqua);
    ASSERT_FALSE(label.isEmpty());
    EXPECT_GE(label.left(), 208);
    EXPECT_GE(label.top(), 8);
    EXPECT_LE(label.bottom(), 8 + 16);
    // No slices were added, so black pixels can only come from the title.
    const QRect title = Extent(image, kBlack);
    ASSERT_FALSE(title.isEmpty());
    EXPECT_LE(title.left(), 8);
    EXPECT_LE(title.top(), 8);
}

// A panel placed beyond its parent's right edge is out of view: rebuilding its
// pie must not paint it; once the parent is widened, a rebuild that changes the
// slices paints it once, and one that leaves them as they were does not.
TEST(ChartPanelViewTest, RebuildPaintsOnlyWhenInView) {
    platform::VirtualScheduler scheduler;
    QWidget window;
    window.resize(725, 644);
    auto* panel = new ChartPanel(&window, scheduler, "Chart1", {736, 0, 270, 128}, kBackground, "Colors");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    // Installed after the first exposure has been processed, so the initial paints are not
    // counted.
    const PaintCounter paints(*panel);

    const auto rebuild = [&](double red, double black) {
        panel->Series().Clear();
        panel->Series().Add(red, "", kRed);
        panel->Series().Add(black, "", kBlack);
        QApplication::processEvents();
        // The second pass handles events that were posted while the first one ran.
        QApplication::processEvents();
    };
    rebuild(2, 1);
    EXPECT_EQ(paints.count, 0);

    window.resize(1004, 644);
    QApplication::processEvents();
    // Widening may itself paint the newly exposed panel, so the count is taken as a new baseline
    // before the next rebuild.
    const int afterWidening = paints.count;
    rebuild(3, 1);
    EXPECT_EQ(paints.count, afterWidening + 1) << "one paint for the whole rebuild";
    rebuild(3, 1);
    EXPECT_EQ(paints.count, afterWidening + 1) << "the same slices again need no paint";
}

} // namespace

namespace {

// What a screen reader is told of a pie: each slice named by its own label,
// else by the panel's label in its colour, else by its colour, with its mark.
TEST(ChartDescriptionTest, NamesEachSliceWithItsMark) {
    struct Slice {
        double value;
        QString label;
        QColor colour;
    };
    struct Case {
        bool labelled; // the panel's labels name the red and the lime slice
        std::vector<Slice> slices;
        QString described;
    };
    // The third case shows the order of names: "mine" wins over the panel's "Low" for red, while
    // the zero slice is still listed as "High 0 %". When all values are zero, or there are no
    // slices, the text is empty.
    const std::vector<Case> cases{
        {false, {{2, "", kRed}, {1, "", kBlack}}, "red 66.67 %, black 33.33 %"},
        {true, {{1, "", kRed}, {1, "", kLime}, {2, "", kAqua}}, "Low 25 %, High 25 %, aqua 50 %"},
        {true, {{3, "mine", kRed}, {0, "", kLime}}, "mine 100 %, High 0 %"},
        {false, {{0, "", kRed}, {0, "", kBlack}}, ""},
        {true, {}, ""},
    };
    platform::VirtualScheduler scheduler;
    for (const Case& c : cases) {
        // A new panel for each case, so that labels added for one cannot name the slices of the
        // next.
        ChartPanel panel(nullptr, scheduler, "Chart", QRect(0, 0, 270, 128), kBackground, "Title");
        if (c.labelled) {
            panel.AddLabel("Label1", "Low", kRed, {208, 8});
            panel.AddLabel("Label2", "High", kLime, {208, 24});
        }
        for (const Slice& slice : c.slices) {
            panel.Series().Add(slice.value, slice.label, slice.colour);
        }
        EXPECT_EQ(panel.Description(), c.described);
    }
}

} // namespace
