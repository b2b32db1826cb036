/*
 * Tests how a surface hands mouse clicks to the controls on it, in what order and how sparingly it
 * paints them, and how labels measure and draw text. The fixture shows a 200 by 200 surface, and
 * its click handlers append names to one list for the tests to compare. Painting is judged from
 * grabbed images or from the paint regions that an event filter collects.
 */
#include "platform/Fonts.h"
#include "platform/GraphicControls.h"
#include "platform/Surface.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using platform::ClickArea;
using platform::Shape;
using platform::ShapeLooks;
using platform::Surface;

namespace {

// Records the regions the surface is asked to paint.
class PaintSpy final : public QObject {
public:
    // Only paints delivered after this point are counted, so a spy is made once the first painting
    // is over.
    explicit PaintSpy(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Regions add up over several paint events, so it does not matter how many repaints a
            // change is split into.
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        // False lets the event go on to the widget, which still paints itself.
        return false;
    }
};

class SurfaceTest : public ::testing::Test {
protected:
    SurfaceTest() {
        surface.resize(200, 200);
        surface.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&surface));
    }

    void Click(QPoint point) { QTest::mouseClick(&surface, Qt::LeftButton, Qt::NoModifier, point); }

    Surface surface;
    std::vector<QString> clicks;
    std::function<void()> Record(const QString& name) {
        // The handler holds its own copy of the name but reaches the list through the fixture.
        return [this, name] { clicks.push_back(name); };
    }
};

TEST_F(SurfaceTest, AClickGoesToTheLastCreatedVisibleControlHoldingThePoint) {
    auto& bottom = surface.Add<ClickArea>("bottom", QRect(0, 0, 100, 100), true);
    auto& top = surface.Add<ClickArea>("top", QRect(50, 50, 100, 100), true);
    bottom.SetOnClick(Record("bottom"));
    top.SetOnClick(Record("top"));

    struct Case {
        QPoint point;
        const char* expected;
    };
    // A side of 100 starting at 50 covers 50 to 149, so 149 still hits the top area and 150 hits
    // nothing. At 99 the two areas overlap and the later one wins.
    for (const Case& c : {Case{{10, 10}, "bottom"}, Case{{60, 60}, "top"}, Case{{149, 149}, "top"},
                          Case{{99, 99}, "top"}, Case{{150, 150}, nullptr}}) {
        const auto* hit = surface.ControlAt(c.point);
        // No hit and no expected name both become a null string, so one comparison covers both
        // outcomes.
        EXPECT_EQ(hit ? hit->Name() : QString(), c.expected ? QString(c.expected) : QString()) << c.point.x();
    }

    Click({60, 60});
    top.Hide();
    // With the top area hidden, the same point falls through to the one beneath.
    Click({60, 60});
    EXPECT_EQ(clicks, (std::vector<QString>{"top", "bottom"}));
}

TEST_F(SurfaceTest, AControlWithoutHandlerSwallowsTheClick) {
    auto& area = surface.Add<ClickArea>("area", QRect(0, 0, 100, 100), true);
    area.SetOnClick(Record("area"));
    // The shape has no handler and covers 20 to 39 both ways, so the click at 25 stops there while
    // the one at 60 reaches the area.
    surface.Add<Shape>("shape", QRect(20, 20, 20, 20), true, ShapeLooks{});

    Click({25, 25});
    Click({60, 60});
    EXPECT_EQ(clicks, (std::vector<QString>{"area"}));
}

TEST_F(SurfaceTest, APressOnOneControlAndReleaseOnAnotherIsNoClick) {
    auto& left = surface.Add<ClickArea>("left", QRect(0, 0, 50, 50), true);
    auto& right = surface.Add<ClickArea>("right", QRect(50, 0, 50, 50), true);
    left.SetOnClick(Record("left"));
    right.SetOnClick(Record("right"));

    QTest::mousePress(&surface, Qt::LeftButton, Qt::NoModifier, {10, 10});
    QTest::mouseRelease(&surface, Qt::LeftButton, Qt::NoModifier, {60, 10});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(SurfaceTest, ControlsPaintInCreationOrderAndHiddenOnesNotAtAll) {
    surface.Add<Shape>("red", QRect(0, 0, 100, 100), true,
                       ShapeLooks{ShapeLooks::Form::Rectangle, Qt::red, Qt::red});
    surface.Add<Shape>("blue", QRect(50, 50, 100, 100), true,
                       ShapeLooks{ShapeLooks::Form::Rectangle, Qt::blue, Qt::blue});
    auto& hidden = surface.Add<Shape>("green", QRect(0, 0, 200, 200), false,
                                      ShapeLooks{ShapeLooks::Form::Rectangle, Qt::green, Qt::green});
    (void)hidden;

    const QImage shot = surface.grab().toImage();
    // The pixel at 75 lies in both squares and must show the later, blue one. The pixel at 175
    // lies only in the hidden green one, so the background must show.
    EXPECT_EQ(shot.pixelColor(25, 25), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(75, 75), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(175, 175), surface.palette().window().color());
}

TEST_F(SurfaceTest, AMoveRepaintsOnlyTheOldAndTheNewRectangle) {
    auto& ball =
        surface.Add<Shape>("ball", QRect(10, 10, 11, 11), true, ShapeLooks{ShapeLooks::Form::Circle});
    // Drains the paints still pending from the set-up, so that the spy sees only those the move
    // causes.
    QApplication::processEvents();
    PaintSpy spy(surface);

    ball.SetLeft(40);
    ball.SetTop(30);
    QApplication::processEvents();

    // Left and top are set one after the other, so the ball passes through 40, 10 on its way from
    // 10, 10 to 40, 30, and that rectangle may be painted too.
    const QRegion expected = QRegion(10, 10, 11, 11) + QRegion(40, 10, 11, 11) + QRegion(40, 30, 11, 11);
    // Without this check a surface that did not repaint at all would pass the next one.
    EXPECT_FALSE(spy.painted.isEmpty());
    EXPECT_TRUE((spy.painted - expected).isEmpty())
        << "painted " << spy.painted.boundingRect().width() << "x" << spy.painted.boundingRect().height();
}

// Captions measure on whole pixels: each character of the game's 16 px font
// is 10 wide and of its 27 px font 16, and a line is 18 and 31 high.
TEST_F(SurfaceTest, AnAutoSizeLabelTakesTheSizeOfItsCaption) {
    struct Case {
        int pixels;
        const char* caption;
        QSize size;
    };
    const Case cases[] = {
        {16, "5  \u20ac", {40, 18}},  {16, "Player1", {70, 18}},
        {16, "", {10, 18}}, // an empty caption measures as one blank
        {27, "", {16, 31}},           {27, "5", {16, 31}},
        {27, "1000", {64, 31}},       {27, "-15", {48, 31}},
        {16, "Ann\r\nBob", {80, 18}}, // control characters measure as blanks
    };
    for (const Case& c : cases) {
        platform::LabelLooks looks;
        looks.autoSize = true;
        looks.font = platform::MakeFont({"Courier New", c.pixels, true});
        auto& label = surface.Add<platform::Label>("label", QRect(10, 10, 1, 1), true, "x", looks);
        // The label was made with another caption, so the size checked comes from this change.
        label.SetCaption(QString::fromUtf8(c.caption));
        EXPECT_EQ(label.Rect(), QRect(QPoint(10, 10), c.size)) << c.pixels << " px \"" << c.caption << '"';
        label.Hide();
    }
}

// The text is drawn on the same whole-pixel advances as it is measured, so
// that the last character of a caption is never cut off.
TEST_F(SurfaceTest, ALabelDrawsItsCharactersWhereItMeasuredThem) {
    platform::LabelLooks looks{Qt::white, Qt::black, platform::MakeFont({"Courier New", 16, true}), true};
    auto& bars = surface.Add<platform::Label>("bars", QRect(0, 0, 1, 1), true, "||||||||||||", looks);
    ASSERT_EQ(bars.Width(), 120);
    const QImage shot = surface.grab(bars.Rect()).toImage();
    // The left edge of each bar's ink, one per character.
    std::vector<int> edges;
    // Scans the columns from left to right. A column with any dark pixel is ink, and an edge is
    // noted only where ink follows a blank column, so a bar several pixels wide counts once.
    bool inInk = false;
    for (int x = 0; x < shot.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < shot.height(); ++y) {
            ink = ink || qGray(shot.pixel(x, y)) < 128;
        }
        if (ink && !inInk) {
            edges.push_back(x);
        }
        inInk = ink;
    }
    ASSERT_EQ(edges.size(), 12u);
    for (std::size_t i = 1; i < edges.size(); ++i) {
        EXPECT_EQ(edges[i] - edges[i - 1], 10) << "bar " << i;
    }
}

// A name pasted with line breaks shows whole on one line, its breaks as blanks.
TEST_F(SurfaceTest, ControlCharactersInACaptionShowAsBlanks) {
    platform::LabelLooks looks{Qt::white, Qt::darkBlue, platform::MakeFont({"Courier New", 16, true}), true};
    auto& pasted = surface.Add<platform::Label>("pasted", QRect(0, 0, 1, 1), true, "Ann\r\nBob\x01!", looks);
    auto& typed = surface.Add<platform::Label>("typed", QRect(0, 30, 1, 1), true, "Ann  Bob !", looks);
    // Both captions have 10 characters, as CR, LF and the control byte each take the place of one
    // blank.
    ASSERT_EQ(pasted.Rect().size(), typed.Rect().size());
    EXPECT_EQ(surface.grab(pasted.Rect()).toImage(), surface.grab(typed.Rect()).toImage());
}

} // namespace
