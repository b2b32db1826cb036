/*
 * Exercises the platform controls (radio buttons, memo, edit box, chart panel) and
 * AfterFirstSight, which puts off work until a window has been seen. The tests drive real Qt
 * widgets by code, by simulated input or through the accessibility interfaces, then compare the
 * state and the recorded handler calls. Handlers write into local counters or lists, so a call too
 * many shows as clearly as one missing. The tests of deferred work turn the event loop by hand,
 * since the moment at which the work runs is what they check.
 */
#include "platform/ChartPanel.h"
#include "platform/EditBox.h"
#include "platform/FirstSight.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/time/Scheduler.h"
#include "support/QtPrinters.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using platform::RadioButton;

namespace {

// Three radio buttons on one parent form one group; a fourth on another parent does not.
class RadioGroupTest : public ::testing::Test {
protected:
    // The fixture keeps plain pointers to the buttons and deletes none itself; each is given its
    // parent at construction.
    RadioGroupTest() {
        // The buttons start at y = 0, 20 and 40 and are 18 high, so they do not overlap and a
        // simulated click falls on the intended one.
        for (int i = 0; i < 3; ++i) {
            auto* radio = new RadioButton(&parent, QString("r%1").arg(i), QRect(0, 20 * i, 17, 18),
                                          {Qt::white, Qt::black, {}});
            // Captures i by value, so each handler records its own index after the loop has moved
            // on.
            radio->SetOnClick([this, i] { clicks.push_back(i); });
            radios.push_back(radio);
        }
        other = new RadioButton(&otherParent, "other", QRect(0, 0, 17, 18), {Qt::white, Qt::black, {}});
        parent.show();
    }

    // One entry per button of the first group, in order of creation; the button on the other
    // parent is left out.
    std::vector<bool> Checks() const {
        std::vector<bool> checks;
        for (auto* radio : radios) {
            checks.push_back(radio->Checked());
        }
        return checks;
    }

    QWidget parent;
    QWidget otherParent;
    std::vector<RadioButton*> radios;
    RadioButton* other = nullptr;
    // Indices in the order the handlers ran, which shows both which button's handler ran and how
    // often.
    std::vector<int> clicks;
};

// Checking button 2 unchecks button 0 without running a handler for it, so the record is {0, 2}
// with no further entry.
TEST_F(RadioGroupTest, CheckingUnchecksTheOthersAndRunsOnlyItsOwnHandler) {
    other->Check();
    radios[0]->Check();
    radios[2]->Check();
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(clicks, (std::vector<int>{0, 2}));
    EXPECT_TRUE(other->Checked()) << "another parent is another group";
}

TEST_F(RadioGroupTest, CheckingACheckedButtonDoesNothing) {
    radios[1]->Check();
    radios[1]->Check();
    EXPECT_EQ(clicks, (std::vector<int>{1}));
}

// Unchecking by code may leave the group with no button checked. The next Check is then a real
// change, so the record grows from {1} to {1, 1}.
TEST_F(RadioGroupTest, UncheckingByCodeRunsNothing) {
    radios[1]->Check();
    radios[1]->Uncheck();
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(clicks, (std::vector<int>{1}));
    radios[1]->Check();
    EXPECT_EQ(clicks, (std::vector<int>{1, 1})) << "once unchecked, checking it runs its handler again";
}

// The second click lands on a button already checked and adds nothing: three clicks leave two
// entries, {0, 1}.
TEST_F(RadioGroupTest, AClickIsACheck) {
    QTest::mouseClick(radios[0], Qt::LeftButton);
    QTest::mouseClick(radios[0], Qt::LeftButton);
    QTest::mouseClick(radios[1], Qt::LeftButton);
    EXPECT_EQ(Checks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
}

TEST_F(RadioGroupTest, AHiddenButtonCanStillBeCheckedByCode) {
    radios[0]->hide();
    radios[0]->Check();
    EXPECT_TRUE(radios[0]->Checked());
    EXPECT_FALSE(radios[0]->Visible());
    EXPECT_TRUE(radios[1]->Visible());
}

// No surface is made in this suite: the game's accessible objects come with
// the program (here the test main), not with the first window.
TEST(AccessibleControlsTest, ARadioButtonAndAChartPanelMadeWithoutAnyWindowAreTheGamesOwn) {
    QWidget parent;
    platform::VirtualScheduler scheduler;
    // The object name "radio" differs from the caption "Ada", so the check of the accessible name
    // shows which of the two is used. The chart's name and title differ for the same reason.
    RadioButton radio(&parent, "radio", QRect(0, 0, 17, 18), {Qt::white, Qt::black, {}}, "Ada");
    platform::ChartPanel chart(&parent, scheduler, "chart", QRect(0, 20, 270, 128), Qt::darkGreen, "Colors");
    // Values 1 and 3 make a total of 4, hence the 25 % and 75 % expected in the description.
    chart.Series().Add(1, "red", Qt::red);
    chart.Series().Add(3, "black", Qt::black);

    // Qt keeps and owns the interface it returns, so the test must not delete it.
    QAccessibleInterface* radioObject = QAccessible::queryAccessibleInterface(&radio);
    ASSERT_NE(radioObject, nullptr);
    EXPECT_EQ(radioObject->role(), QAccessible::RadioButton);
    EXPECT_EQ(radioObject->text(QAccessible::Name), "Ada") << "named by its caption";
    EXPECT_TRUE(radioObject->state().checkable);

    QAccessibleInterface* chartObject = QAccessible::queryAccessibleInterface(&chart);
    ASSERT_NE(chartObject, nullptr);
    EXPECT_EQ(chartObject->role(), QAccessible::Graphic);
    EXPECT_EQ(chartObject->text(QAccessible::Name), "Colors") << "named by its title";
    EXPECT_EQ(chartObject->text(QAccessible::Description), "red 25 %, black 75 %");
}

TEST(MemoTest, RowsAreKeptInOrderAndAControlCharacterRowIsAnEmptyRow) {
    QWidget parent;
    platform::VirtualScheduler scheduler;
    platform::Memo memo(&parent, scheduler, "memo", QRect(0, 0, 25, 233), {Qt::black, Qt::black, {}});
    EXPECT_TRUE(memo.Lines().isEmpty());
    // Character 13 is a carriage return. The row must count as an empty one, neither dropped nor
    // kept as a stray character.
    memo.Append(QString(QChar(13)));
    memo.Append("7");
    memo.Append(QString(QChar(13)));
    EXPECT_EQ(memo.Lines(), (QStringList{"", "7", ""}));
    EXPECT_EQ(memo.LineCount(), 3);
    memo.Clear();
    EXPECT_TRUE(memo.Lines().isEmpty());
    // After Clear the first row appended is row 0, with no blank row left in front of it.
    memo.Append("**");
    EXPECT_EQ(memo.Lines(), QStringList{"**"});
}

TEST(MemoTest, WordWrapsWithoutScrollBars) {
    QWidget parent;
    platform::VirtualScheduler scheduler;
    platform::Memo memo(&parent, scheduler, "memo", QRect(0, 0, 137, 137),
                        {Qt::darkGreen, Qt::black, {}, true, true});
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(memo.isReadOnly());
}

TEST(EditBoxTest, EveryChangeOfTheTextRunsTheChangeHandler) {
    QWidget parent;
    platform::EditBox edit(&parent, "name", QRect(0, 0, 137, 26), {Qt::black, Qt::white, {}},
                           "Enter Name...");
    int changes = 0;
    edit.SetOnChange([&changes] { ++changes; });
    parent.show();
    edit.setFocus();
    QTest::keyClicks(&edit, "Al");
    edit.setText("Bo");
    // Two typed letters make two changes and setText makes the third, so changes by the user and
    // by code both count.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(edit.Text(), "Bo");
}

// However a text with line breaks comes in (a paste, typed-in text, text set
// by code or by an assistive tool), the box holds it as one line, and its
// change handler sees only that line.
TEST(EditBoxTest, LineBreaksComingInBecomeSpaces) {
    QWidget parent;
    platform::EditBox edit(&parent, "name", QRect(0, 0, 137, 26), {Qt::black, Qt::white, {}}, "");
    QStringList seen;
    // Records the text at each run of the handler, so a line break that was there only for a
    // moment would be caught too.
    edit.SetOnChange([&] { seen.append(edit.Text()); });
    parent.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    // Both pointers are checked once here because the assistive way below uses them without a
    // test.
    ASSERT_TRUE(accessible && accessible->editableTextInterface());

    struct Case {
        const char* how;
        std::function<void(const QString&)> put;
    };
    const std::vector<Case> ways{
        {"set", [&](const QString& text) { edit.setText(text); }},
        {"pasted",
         [&](const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             // Empties the box first, as a paste inserts at the cursor and would otherwise add to
             // the text of the previous case.
             edit.clear();
             edit.paste();
         }},
        {"set by an assistive tool",
         [&](const QString& text) {
             // Replaces the range from 0 to the present length, which is the whole text.
             accessible->editableTextInterface()->replaceText(0, int(edit.Text().size()), text);
         }},
    };
    // "\r\n" counts as one break and gives one space. A break at the end also becomes a space and
    // is not trimmed, so "Ann\nLee\n" ends as "Ann Lee ".
    const std::vector<std::pair<QString, QString>> texts{
        {"Ann\r\nLee", "Ann Lee"},
        {"Ann\nLee\n", "Ann Lee "},
        {"Ann\rLee", "Ann Lee"},
        {QString("Ann") + QChar::LineSeparator + "Lee", "Ann Lee"},
        {QString("Ann") + QChar::ParagraphSeparator, "Ann "}};
    for (const Case& way : ways) {
        for (const auto& [text, line] : texts) {
            // One box serves all the combinations, so the record is emptied to judge each on its
            // own.
            seen.clear();
            way.put(text);
            EXPECT_EQ(edit.Text(), line) << way.how << " " << text.toStdString();
            EXPECT_TRUE(std::ranges::none_of(seen, [](const QString& s) { return s.contains(u'\n'); }))
                << way.how;
        }
    }
}

} // namespace

// ---- work that waits for the first frame ------------------------------------

// What the first sight of a window does not need runs once, after its first
// paint: not before it is painted, and not again at the next paint.
TEST(AfterFirstSight, RunsOnceAfterTheFirstPaint) {
    QWidget widget;
    widget.resize(20, 20);
    int runs = 0;
    platform::AfterFirstSight(widget, [&runs] { ++runs; });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the widget was painted";
    // grab renders the widget at once, giving it a paint without showing it. A count still at 0
    // afterwards proves that the work is queued, not run inside the paint.
    widget.grab();
    EXPECT_EQ(runs, 0) << "ran within the paint, before its frame went out";
    // The queued work runs in this turn of the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    widget.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "ran again at a later paint";
}

// A window the desktop shows minimised is not painted until the player
// restores it; the work runs once the window is shown so, painted or not, and
// once only. (The widget watched is hidden here, so that nothing paints it.)
TEST(AfterFirstSight, RunsOnceForAWindowShownMinimised) {
    // Covers both orders: minimised before it is shown, and shown first, then minimised.
    for (const bool minimisedBeforeShown : {false, true}) {
        QWidget window;
        window.resize(20, 20);
        auto* inside = new QWidget(&window);
        // An explicit hide keeps the child hidden when its window is shown, so the run can come
        // only from the state of the window.
        inside->hide();
        int runs = 0;
        platform::AfterFirstSight(*inside, [&] { ++runs; });
        if (minimisedBeforeShown) {
            // The minimised state alone must not start the work while the window is still hidden.
            window.setWindowState(Qt::WindowMinimized);
            QCoreApplication::processEvents();
            EXPECT_EQ(runs, 0) << "ran before the window was shown";
            window.show();
        } else {
            window.show();
            QCoreApplication::processEvents();
            EXPECT_EQ(runs, 0) << "ran before the widget was painted or its window minimised";
            window.setWindowState(Qt::WindowMinimized);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 1) << (minimisedBeforeShown ? "shown minimised" : "minimised once shown");
        // Restoring the window and painting the child gives the other trigger its chance; the
        // count must stay at 1.
        window.setWindowState(Qt::WindowNoState);
        inside->show();
        inside->grab();
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 1) << "ran again when restored and painted";
    }
}

// A widget that goes unpainted takes the work with it.
TEST(AfterFirstSight, AWidgetGoneUnpaintedRunsNothing) {
    // Declared outside the inner block so that it outlives the widget, and the callback's
    // reference would still be valid if the work did run.
    int runs = 0;
    {
        QWidget widget;
        platform::AfterFirstSight(widget, [&runs] { ++runs; });
    }
    // Gives anything left in the queue its chance to run before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}
