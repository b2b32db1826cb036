/*
 * Checks the three menu actions that write fixed texts into the bet log: Roulette1 and Keys1
 * append theirs, while About1 replaces what was there. Each test triggers the action directly and
 * compares the log's full list of lines, so wording, order and row count all matter. One
 * parameterized group covers how the log appears on the start screen, another where the keyboard
 * and the view end up. The latter turns on the input sent just before the trigger, a key or a
 * click, since the trigger itself is the same in both.
 */
#include "platform/EditBox.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace {

// Compared as whole lists, row by row, so a changed space or a missing closing row of stars fails
// the tests.
const QStringList kPayoffs = {"One Number 35:1", "Column 2:1",   "Dozen 2:1",      "Red/Black 1:1",
                              "Even/Odd 1:1",    "Low/High 1:1", "***************"};
const QStringList kAbout = {
    "****************", "Roulette Game",   "Beta Version",        "Created by Halvorn",
    "****************", "Report Bugs to:", "roulette@example.org"};

// The keys of the keyboard, then the shortcut keys, each with what it does.
const QStringList kKeys = {"Tab: next",          "Arrows: move",      "Home: first",
                           "End: last",          "Space: press",      "Return: press",
                           "0-36: to number",    "Held key: once",    "Arrows repeat",
                           "With Ctrl:",         "Return: spin",      "1: 5 \u20ac chip",
                           "2: 10 \u20ac chip",  "3: 50 \u20ac chip", "4: 100 \u20ac chip",
                           "5: 500 \u20ac chip", "0: no chip",        "B: bank",
                           "T: stakes",          "L: last numbers",   "W: result",
                           "R: same bets",       "***************"};

class InfoTexts : public WindowTest {
protected:
    platform::Memo& BetLog() { return *Window().memStat; }
};

// One bet row and two triggers give 1 + 7 + 7 = 15 rows: the second trigger neither replaces the
// first text nor is dropped as a repeat.
TEST_F(InfoTexts, PayoffsAddToTheBetLogEachTime) {
    BetLog().Append("5 on Red");
    Window().Roulette1->trigger();
    Window().Roulette1->trigger();
    EXPECT_EQ(BetLog().Lines(), QStringList{"5 on Red"} + kPayoffs + kPayoffs);
}

TEST_F(InfoTexts, AboutReplacesTheBetLogAndPayoffsFollowIt) {
    BetLog().Append("5 on Red");
    Window().About1->trigger();
    EXPECT_EQ(BetLog().Lines(), kAbout);
    Window().Roulette1->trigger();
    EXPECT_EQ(BetLog().Lines(), kAbout + kPayoffs);
}

TEST_F(InfoTexts, KeysAddTheKeyboardsKeysToTheBetLogAsPayoffsDo) {
    BetLog().Append("5 on Red");
    Window().Keys1->trigger();
    EXPECT_EQ(BetLog().Lines(), QStringList{"5 on Red"} + kKeys);
}

// The parameter is a pointer to a member, because the values are listed before any window exists;
// each test binds it to its own window with .*GetParam().
class InfoItem : public InfoTexts, public testing::WithParamInterface<QAction * TRoulette::*> {};

TEST_P(InfoItem, ShowsTheBetLogOnTheStartScreenInTenPoints) {
    ASSERT_FALSE(BetLog().Visible());
    // Guards the size check below: were the font 13 pixels already, that check would pass without
    // the action changing anything.
    ASSERT_NE(BetLog().font().pixelSize(), 13);
    (Window().*GetParam())->trigger();
    EXPECT_TRUE(BetLog().Visible());
    EXPECT_EQ(BetLog().geometry().topLeft(), QPoint(104, 8));
    EXPECT_EQ(BetLog().font().pixelSize(), 13);
    EXPECT_EQ(BetLog().font().family(), Window().memLines->font().family()); // the face stays
}

INSTANTIATE_TEST_SUITE_P(Menu, InfoItem,
                         testing::Values(&TRoulette::Roulette1, &TRoulette::About1, &TRoulette::Keys1));

TEST_F(InfoTexts, TouchNothingElseOnTheStartScreen) {
    // A copy taken before the triggers, so the comparisons below are not of the state with itself.
    const TGameState before = Window().GameState;
    Window().About1->trigger();
    Window().Roulette1->trigger();
    EXPECT_TRUE(Window().BGround->Visible());
    EXPECT_FALSE(Window().SpinIt->Visible());
    EXPECT_FALSE(Window().lblMoney->Visible());
    EXPECT_FALSE(Window().memLines->Visible());
    EXPECT_EQ(Window().GameState.Bank, before.Bank);
    EXPECT_EQ(Window().GameState.GameStarted, before.GameStarted);
    EXPECT_TRUE(messages.shown.empty());
}

// Asked for from the keyboard, a text is read from the keyboard: the keyboard
// goes to its first line in the bet log, caret and all, where a screen reader
// reads it and the player arrows on. Asked for with the mouse, the keyboard
// stays where it was and the log looks as it always did.
struct Asked {
    QAction* TRoulette::*item;
    QString firstLine;

    friend void PrintTo(const Asked& asked, std::ostream* os) { *os << asked.firstLine.toStdString(); }
};

class InfoAsked : public InfoTexts, public testing::WithParamInterface<Asked> {
protected:
    InfoAsked() {
        // QApplication::focusWidget() is null unless a window of the application is active, and
        // the tests send keys to what it returns.
        QApplication::setActiveWindow(&Window());
        // Earlier rows make the start of an appended text differ from the start of the log: after
        // these 30, the payoffs begin at row 31.
        for (int bet = 0; bet < 30; ++bet) {
            BetLog().Append("5 on Red");
        }
        BetLog().show();
        // A hidden widget does not take the focus at once, so the name box is shown first.
        Window().PlayerName->show();
        Window().PlayerName->setFocus(Qt::MouseFocusReason);
    }

    // Asks through the accessibility interface, as a screen reader would. The line may come with
    // its newline, which is removed so that it compares equal to the expected text.
    QString LineAtCaret() {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&BetLog())->textInterface();
        int start = 0;
        int end = 0;
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
            .remove(u'\n');
    }
};

TEST_P(InfoAsked, FromTheKeyboardPutsTheKeyboardOnItsFirstLine) {
    // Shift alone counts as keyboard input but types nothing into the name box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
    (Window().*GetParam().item)->trigger();
    EXPECT_EQ(QApplication::focusWidget(), &BetLog());
    EXPECT_TRUE(BetLog().CaretShown());
    EXPECT_EQ(LineAtCaret(), GetParam().firstLine);
    // cursorRect() is in viewport coordinates, hence the viewport's rectangle and not the
    // widget's.
    EXPECT_TRUE(BetLog().viewport()->rect().contains(BetLog().cursorRect().center()))
        << "the caret is out of view";
}

TEST_P(InfoAsked, WithTheMouseLeavesTheKeyboardAndTheViewAsTheyWere) {
    ClickAt(300, 300);
    // Read after the click, which may itself move the focus; only a move made by the action should
    // fail.
    QWidget* before = QApplication::focusWidget();
    (Window().*GetParam().item)->trigger();
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_FALSE(BetLog().CaretShown());
    EXPECT_EQ(BetLog().verticalScrollBar()->value(), BetLog().verticalScrollBar()->maximum())
        << "the log does not show its newest rows";
}

INSTANTIATE_TEST_SUITE_P(Menu, InfoAsked,
                         testing::Values(Asked{&TRoulette::Roulette1, "One Number 35:1"},
                                         Asked{&TRoulette::About1, "****************"},
                                         Asked{&TRoulette::Keys1, "Tab: next"}));

} // namespace
