/*
 * Checks the main window from outside: its state at creation, which control answers a click at a
 * given point, what the switch to the game screen shows and hides, and the menu, creation and tab
 * orders. The tests take the window from the fixture and read its public members. Those about
 * clicks go through HitAt, which asks the client area for the control at a pixel and compares
 * names, so they cover stacking and overlap without sending mouse events. Tests of the playing
 * field first call ShowGameControls and HideStartControls, because the start picture otherwise
 * answers for the number fields.
 */
#include "platform/ChartPanel.h"
#include "platform/EditBox.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/Surface.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

using MainWindowTest = WindowTest;

// Coordinates are client pixels. A point with no control gives a null QString, so a miss shows up
// as a failed name comparison instead of a null dereference.
QString HitAt(TRoulette& window, int x, int y) {
    const auto* control = window.Client().ControlAt({x, y});
    return control ? control->Name() : QString();
}

TEST_F(MainWindowTest, TheWindowAtCreation) {
    TRoulette& w = Window();
    EXPECT_EQ(w.windowTitle(), "Roulette");
    EXPECT_EQ(w.ClientSize(), QSize(725, 644));
    EXPECT_EQ(w.pos(), QPoint(228, 47));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);

    // The braced list deduces one element type, so these members must all have the same pointer
    // type; a widget of another class needs its own loop.
    for (auto* radio : {w.bet5, w.bet10, w.bet50, w.bet100, w.bet500, w.buff, w.Name1}) {
        EXPECT_FALSE(radio->Checked()) << radio->objectName().toStdString();
    }
    for (auto* memo : {w.memLines, w.MemLines2, w.MemLines3, w.memStat}) {
        EXPECT_TRUE(memo->Lines().isEmpty()) << memo->objectName().toStdString();
    }
    EXPECT_EQ(w.lblMoney->Caption(), "");
    EXPECT_EQ(w.Name1->Caption(), "");
    EXPECT_EQ(w.gambler->Caption(), "Player1");
    // The trailing spaces belong to the caption, and the comparison is exact.
    EXPECT_EQ(w.lblNew->Caption(), "Start   ");
    EXPECT_EQ(w.PlayerName->Text(), "Enter Name...");
    // The escape is the euro sign. fromUtf8 decodes the bytes the compiler stores for it, so the
    // narrow literals have to be compiled as UTF-8.
    EXPECT_EQ(w.label2->Caption(), QString::fromUtf8("\u20ac"));
    EXPECT_EQ(w.lblM1->Caption(), QString::fromUtf8("5  \u20ac"));
    EXPECT_EQ(w.GameState.BallAngle, 1.0);
    EXPECT_EQ(w.GameState.BallRadius, 63);
}

// Every auto-size label has, at creation, the size the form gives it.
TEST_F(MainWindowTest, TheAutoSizeLabelsHaveTheirSizesAtCreation) {
    TRoulette& w = Window();
    // lblMoney is the telling entry: its caption is empty at creation, yet it must be 16 by 31
    // like label2. A width measured from the empty text would fail here.
    const std::vector<std::pair<platform::Label*, QRect>> labels{
        {w.lblM1, {16, 609, 40, 18}},   {w.lblM2, {16, 628, 40, 18}},     {w.lblM3, {88, 609, 50, 18}},
        {w.lblM4, {88, 628, 50, 18}},   {w.lblM5, {176, 609, 50, 18}},    {w.gambler, {184, 628, 70, 18}},
        {w.label2, {480, 610, 16, 31}}, {w.lblMoney, {505, 610, 16, 31}},
    };
    for (const auto& [label, rect] : labels) {
        EXPECT_EQ(label->Rect(), rect) << label->Name().toStdString();
    }
}

TEST_F(MainWindowTest, OnlyTheTimersOfTheStartUpRunAtCreation) {
    TRoulette& w = Window();
    // The position in the table matters: entry i stands for Timer i + 1, both in the failure
    // message and in the check for the enabled timers.
    const std::vector<std::pair<platform::Timer*, int>> expected{
        {&w.Timer1, 1000}, {&w.Timer2, 100}, {&w.Timer3, 150}, {&w.Timer4, 10},
        {&w.Timer5, 1000}, {&w.Timer6, 400}, {&w.Timer7, 4000}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first->Interval(), expected[i].second) << "Timer" << i + 1;
        // Indexes 0 to 3 are Timer1 to Timer4, which must be stopped; indexes 4 to 6 are Timer5 to
        // Timer7, which must be running.
        EXPECT_EQ(expected[i].first->Enabled(), i >= 4) << "Timer" << i + 1;
    }
}

TEST_F(MainWindowTest, TheStartScreenShowsOnlyThePictureTheOutsideFieldsAndThePanels) {
    TRoulette& w = Window();
    std::set<QString> visible;
    // Collects the names by each graphic control's own visible flag. Real widgets such as the
    // radio buttons and memos are checked separately below through Qt.
    for (const auto& control : w.Client().Controls()) {
        if (control->Visible()) {
            visible.insert(control->Name());
        }
    }
    // The names here and in the next loop are looked up one by one, so a control added to the form
    // is covered only once its name stands in one of the two lists.
    for (const char* name :
         {"Image1", "BGround", "label2", "num1", "num36", "dubzero", "Image3", "red", "odd", "firstthird2"}) {
        EXPECT_TRUE(visible.contains(name)) << name;
    }
    for (const char* name : {"Marker", "kugel", "Kessel1", "SpinIt", "Shape1", "Shape3", "lblMoney",
                             "gambler", "Bevel1", "lblStart", "lblNew", "Shape6", "Shape56", "lblM1"}) {
        EXPECT_FALSE(visible.contains(name)) << name;
    }
    for (QWidget* widget :
         std::initializer_list<QWidget*>{w.bet5, w.buff, w.Name1, w.PlayerName, w.memStat, w.memLines}) {
        // isVisibleTo asks whether the widget would show if the client area did, so the answer
        // does not depend on the window being on screen. isVisible would be false for everything
        // in a window not yet shown.
        EXPECT_FALSE(widget->isVisibleTo(&w.Client())) << widget->objectName().toStdString();
    }
    for (auto* chart : {w.Chart1, w.Chart2, w.Chart3, w.Chart4, w.Chart5}) {
        EXPECT_TRUE(chart->isVisibleTo(&w.Client()));
        // The client area is 725 pixels wide at creation, so a chart at x = 736 counts as visible
        // but starts 11 pixels beyond the right edge.
        EXPECT_EQ(chart->x(), 736);
    }
}

TEST_F(MainWindowTest, ClicksOnTheStartScreen) {
    TRoulette& w = Window();
    // The start picture hides the number fields; the outside fields lie above it.
    EXPECT_EQ(HitAt(w, 380, 450), "red");
    EXPECT_EQ(HitAt(w, 410, 210), "BGround");
    EXPECT_EQ(HitAt(w, 490, 230), "Image3");
    EXPECT_EQ(HitAt(w, 10, 1), "Image1") << "the top two rows show the table";
}

// One click and its expected receiver: a point in client pixels and the name of the control that
// must answer there.
struct RoutingCase {
    QPoint point;
    const char* control;
};

TEST_F(MainWindowTest, OverlappingFieldsGoToTheLaterOne) {
    TRoulette& w = Window();
    w.ShowGameControls();
    w.HideStartControls();
    // Most points lie where two fields overlap, and the later one must win: (438, 250) is in both
    // num2 and num5 and goes to num5. The last entry is the fallback, since (0, 0) is outside the
    // fields and reaches the table picture.
    const RoutingCase cases[] =
        {
            {{548, 324}, "firstthird2"}, // corner shared with even
            {{57, 425}, "col1"},         // strip shared with num34
            {{64, 427}, "col1"},          {{410, 250}, "num5"},
            {{410, 265}, "num8"},        // corner shared by num5 and num8
            {{165, 365}, "num28"},       // corner of num25 and num28
            {{430, 312}, "num12"},       // corner of num9 and num12
            {{337, 257}, "num10"},       // corner of num7 and num10
            {{438, 250}, "num5"},        // corner of num2 and num5 goes to the later number
            {{500, 300}, "firstthird2"}, // shared part of the first dozen's halves
            {{380, 402}, "secondthird2"}, {{250, 482}, "thirdthird2"},
            {{400, 215}, "num1"},         {{0, 0}, "Image1"},
        };
    for (const auto& c : cases) {
        // The point is added to the message because the loop runs on after a failure, and the
        // control names alone would not tell which case failed.
        EXPECT_EQ(HitAt(w, c.point.x(), c.point.y()), c.control) << c.point.x() << "," << c.point.y();
    }
}

TEST_F(MainWindowTest, AShownBetMarkerTakesClicksFromItsNumberButNotFromTheRest) {
    TRoulette& w = Window();
    w.ShowGameControls();
    w.HideStartControls();
    platform::Shape& marker = *w.NumberMarker(1);
    marker.Show();
    // The marker is laid on the top left corner of its number, so the points below can be read as
    // offsets from (400, 200).
    marker.SetLeft(w.NumberField(1)->Left());
    marker.SetTop(w.NumberField(1)->Top());

    // First, last and middle pixel of the marker. It answers from 400 to 419 across and 200 to 219
    // down, so 420 and 220 are already outside.
    for (const QPoint p : {QPoint(400, 200), QPoint(419, 219), QPoint(410, 210)}) {
        EXPECT_EQ(HitAt(w, p.x(), p.y()), "Shape6");
        // The marker is found at the point but has no click handler, so the part of num1 under it
        // does not react while the marker is shown.
        EXPECT_FALSE(w.Client().ControlAt(p)->HasClickHandler());
    }
    for (const QPoint p : {QPoint(401, 220), QPoint(421, 227), QPoint(420, 200)}) {
        EXPECT_EQ(HitAt(w, p.x(), p.y()), "num1");
    }
    EXPECT_EQ(HitAt(w, 400, 220), "num4") << "column 400 of that strip belongs to num4";
}

TEST_F(MainWindowTest, TheResultMarkerBlocksItsNumberButNotTheMargin) {
    TRoulette& w = Window();
    w.ShowGameControls();
    w.HideStartControls();
    w.Marker->SetLeft(w.NumberField(12)->Left());
    w.Marker->SetTop(w.NumberField(12)->Top());
    EXPECT_EQ(HitAt(w, 401, 312), "Marker");
    // The last pixel of the marker in both directions. Column 426 in the next check belongs to
    // num12 again, so a change to the marker's size or to the edge rule of the hit test shows up
    // here.
    EXPECT_EQ(HitAt(w, 425, 336), "Marker");
    EXPECT_EQ(HitAt(w, 426, 320), "num12");
    EXPECT_EQ(HitAt(w, 432, 339), "num12");
}

TEST_F(MainWindowTest, TheGameScreenShowsTheGameControlsAndHidesTheStartPicture) {
    TRoulette& w = Window();
    // Both are hidden at creation. Showing them first makes the later checks prove that the switch
    // hides them, as those would otherwise pass without it.
    w.PlayerName->show();
    w.lblNew->Show();
    w.ShowGameControls();
    w.HideStartControls();
    // The element type is written out because the list mixes control classes; each pointer
    // converts to the common base, which deduction from a bare list would not do.
    for (auto* control : std::initializer_list<platform::GraphicControl*>{
             w.lblMoney, w.Shape3, w.Marker, w.Shape1, w.lblM1, w.lblM2, w.lblM3, w.lblM4, w.lblM5, w.gambler,
             w.SpinIt, w.kugel, w.Bevel1}) {
        EXPECT_TRUE(control->Visible()) << control->Name().toStdString();
    }
    for (QWidget* widget :
         std::initializer_list<QWidget*>{w.bet5, w.bet10, w.bet50, w.bet100, w.bet500, w.buff, w.memLines,
                                         w.MemLines2, w.MemLines3, w.memStat}) {
        EXPECT_TRUE(widget->isVisibleTo(&w.Client())) << widget->objectName().toStdString();
    }
    EXPECT_FALSE(w.BGround->Visible());
    EXPECT_FALSE(w.Kessel1->Visible());
    for (QWidget* widget : std::initializer_list<QWidget*>{w.Name1, w.PlayerName}) {
        EXPECT_FALSE(widget->isVisibleTo(&w.Client()));
    }
    EXPECT_FALSE(w.lblStart->Visible());
    EXPECT_FALSE(w.lblNew->Visible());
    // The same point gives BGround on the start screen, so this shows that the number field is now
    // reachable and not merely visible.
    EXPECT_EQ(HitAt(w, 410, 210), "num1");
}

TEST_F(MainWindowTest, TheMenuHasItsItemsWithoutShortcutsAllEnabled) {
    TRoulette& w = Window();
    QStringList titles;
    for (QAction* menu : w.menuBar()->actions()) {
        titles.append(menu->text());
    }
    EXPECT_EQ(titles, (QStringList{"Start", "Statistics", "Info"}));
    const std::vector<std::pair<QAction*, const char*>> items{
        {w.New1, "New"},          {w.Load1, "Load"},  {w.Player1, "Save"},   {w.Leave1, "Close"},
        {w.Show1, "Show"},        {w.Hide1, "Hide"},  {w.Create1, "Create"}, {w.Stop1, "Stop"},
        {w.Roulette1, "Payoffs"}, {w.About1, "About"}};
    for (const auto& [action, caption] : items) {
        EXPECT_EQ(action->text(), caption);
        EXPECT_TRUE(action->isEnabled());
        EXPECT_TRUE(action->shortcut().isEmpty());
    }
    // An assertion that ends the test, because the next line dereferences the parent. The
    // static_cast there is unchecked and relies on the parent being a QMenu.
    ASSERT_NE(w.Create1->parent(), nullptr);
    EXPECT_EQ(static_cast<QMenu*>(w.Create1->parent())->title(), "Random Numbers");
}

TEST_F(MainWindowTest, TheWidgetsLieInTheirCreationAndTabOrder) {
    TRoulette& w = Window();
    QStringList created;
    // Qt keeps children in the order they were added, and raise() or lower() moves a widget within
    // that list. The expected names therefore fix the stacking order as well as the creation
    // order.
    for (QObject* child : w.Client().children()) {
        if (child->isWidgetType() && !child->objectName().isEmpty()) {
            created.append(child->objectName());
        }
    }
    EXPECT_EQ(created, (QStringList{"bet500", "bet100", "bet50", "bet10", "bet5", "Name1", "memStat",
                                    "PlayerName", "memLines", "MemLines2", "MemLines3", "Chart1", "Chart2",
                                    "Chart3", "Chart4", "Chart5", "buff"}));
    QStringList tabs{w.Name1->objectName()};
    // The focus chain is a ring, so the walk ends when it comes back to Name1; the limit of 40
    // names is a second stop.
    for (QWidget* next = w.Name1->nextInFocusChain(); next != w.Name1 && tabs.size() < 40;
         next = next->nextInFocusChain()) {
        // The chain runs through the whole window, so only named direct children of the client
        // area that accept focus are kept.
        if (next->parentWidget() == &w.Client() && !next->objectName().isEmpty() &&
            next->focusPolicy() != Qt::NoFocus) {
            tabs.append(next->objectName());
        }
    }
    // Only the first eight stops are compared. The bet buttons are reached from bet5 up to bet500,
    // the reverse of their creation order, so the tab order must be set apart from it.
    EXPECT_EQ(tabs.mid(0, 8),
              (QStringList{"Name1", "memStat", "PlayerName", "bet5", "bet10", "bet50", "bet100", "bet500"}));
}

} // namespace
