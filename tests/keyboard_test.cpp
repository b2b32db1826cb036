// A round with the keyboard alone, on the real window as the desktop delivers
// keys: Return starts a player, the table is one Tab stop whose arrows move a
// focus over the fields and whose Space bets by the click's path, SPIN and the
// chips have keys; what a screen reader is told of the focus and of each bet;
// and a focus ring that only the keyboard ever shows.

#include "game/TableLayout.h"
#include "platform/AccessibleItem.h"
#include "platform/EditBox.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/Surface.h"
#include "platform/accessibility/Announcer.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QFile>
#include <QTest>

namespace {

// The window active, so that it takes keys and shortcuts as on a desktop.
template <class Screen> class Keyboard : public Screen {
protected:
    Keyboard() {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    platform::Surface& Client() { return w.Client(); }
    QWidget* FocusWidget() { return QApplication::focusWidget(); }

    // What has the keyboard: a widget by its name, or a stop of the surface by its own.
    QString FocusName() {
        if (const platform::FocusStop* stop = Client().Keyboard().FocusedStop()) {
            return stop->name;
        }
        return FocusWidget() ? FocusWidget()->objectName() : QString();
    }
    // The accessible item under the keyboard, as a screen reader hears it.
    const platform::AccessibleItem* FocusedItem() {
        const auto item = Client().Keyboard().FocusedItem();
        return item ? &Client().AccessibleItems().at(*item) : nullptr;
    }
    QString FocusedItemName() { return FocusedItem() ? platform::ItemName(*FocusedItem()) : QString(); }

    // A key, to whatever has the keyboard; then the queued work of the window.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(FocusWidget() ? FocusWidget() : &w, Qt::Key(key), modifiers);
        QApplication::processEvents();
    }
    void Keys(std::initializer_list<int> keys) {
        for (const int key : keys) {
            Key(key);
        }
    }
    QString LastLogLine() { return w.memStat->Lines().value(w.memStat->LineCount() - 1); }

    TRoulette& w = this->Window();
};

class KeyboardStartTest : public Keyboard<WindowTest> {
protected:
    void Put(const QString& name, const QByteArray& bytes) {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

class KeyboardGameTest : public Keyboard<GameScreenTest> {
protected:
    KeyboardGameTest() {
        State().Bank = 1000;
        w.lblMoney->SetCaption(QStringLiteral("1000"));
    }
    void FocusTable() {
        ASSERT_TRUE(Client().Keyboard().FocusStopNamed(QStringLiteral("Table")));
        QApplication::processEvents();
    }
};

// ---- Starting a game ----------------------------------------------------------

TEST_F(KeyboardStartTest, AtLaunchNoControlOutOfSightHasTheKeyboard) {
    EXPECT_EQ(FocusWidget(), nullptr) << FocusName().toStdString();
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), nullptr)
        << "the start screen has no stop, and the pies lie beyond the window's edge";
}

TEST_F(KeyboardStartTest, ReturnInTheNameBoxStartsTheNewPlayerAndTheTableTakesTheKeyboard) {
    w.New1->trigger();
    ASSERT_EQ(FocusWidget(), w.PlayerName);
    QTest::keyClicks(w.PlayerName, "Ada");
    Key(Qt::Key_Return);
    EXPECT_EQ(w.gambler->Caption(), "Ada");
    EXPECT_EQ(w.lblMoney->Caption(), "1000");
    EXPECT_FALSE(w.BGround->Visible()) << "the game screen is on";
    EXPECT_EQ(FocusName(), "Table");
    EXPECT_EQ(FocusedItemName(), "Bet on 0");
}

TEST_F(KeyboardStartTest, OnTheLoadOfferReturnChoosesTheNameAndReturnAgainStartsWithTheSavedBank) {
    Put("index.txt", "Bo\r\n");
    Put("money.txt", "700\r\n");
    w.Load1->trigger();
    ASSERT_EQ(FocusWidget(), w.Name1);
    Key(Qt::Key_Return);
    EXPECT_TRUE(w.Name1->Checked());
    EXPECT_TRUE(w.BGround->Visible()) << "choosing the name starts nothing yet";
    Key(Qt::Key_Return);
    EXPECT_EQ(w.lblMoney->Caption(), "700");
    EXPECT_TRUE(w.GameState.GameStarted);
    EXPECT_EQ(FocusName(), "Table");
}

// Tab reaches a Start label as a button of its own; Space presses it.
TEST_F(KeyboardStartTest, TheStartLabelIsAStopOfTheTabChainAndSpacePressesIt) {
    w.New1->trigger();
    QTest::keyClicks(w.PlayerName, "Cy");
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "lblNew");
    EXPECT_EQ(FocusedItemName(), "Start");
    Key(Qt::Key_Space);
    EXPECT_EQ(w.gambler->Caption(), "Cy");
    EXPECT_EQ(FocusName(), "Table") << "the label went with the name entry; the keyboard went on";
}

TEST_F(KeyboardStartTest, SpinsKeyDoesNothingBeforeTheGameScreen) {
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(w.Timer1.Enabled());
    EXPECT_EQ(w.memStat->LineCount(), 0);
}

// ---- The table ----------------------------------------------------------------

TEST_F(KeyboardGameTest, ArrowsMoveOverTheFieldsAndSpaceBetsWithTheBankAnnounced) {
    w.bet10->Check();
    FocusTable();
    EXPECT_EQ(FocusedItemName(), "Bet on 0");
    Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left});
    ASSERT_EQ(FocusedItemName(), "Bet on red");
    EXPECT_EQ(platform::ItemDescription(*FocusedItem()), "") << "nothing staked yet";

    Key(Qt::Key_Space);
    EXPECT_EQ(LastLogLine(), "10 on Red");
    EXPECT_EQ(w.announcer->Text(), "10 on Red, Bank 990");
    Key(Qt::Key_Return);
    EXPECT_EQ(platform::ItemDescription(*FocusedItem()), "20 € staked");
    EXPECT_EQ(w.announcer->Text(), "10 on Red, Bank 980");

    Keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up});
    ASSERT_EQ(FocusedItemName(), "Bet on 17");
    Key(Qt::Key_Space);
    EXPECT_EQ(w.memStat->Lines().mid(w.memStat->LineCount() - 3),
              QStringList({"10 on Red", "10 on Red", "10 on seventeen"}));
    EXPECT_EQ(State().Stakes.at(FieldOfNumber(17)), 10);
    EXPECT_EQ(State().Bank, 970);
}

// The screen reader meets the field under the keyboard as the focus.
TEST_F(KeyboardGameTest, TheFieldUnderTheKeyboardIsTheFocusOfTheScreenReader) {
    FocusTable();
    Keys({Qt::Key_Left, Qt::Key_Down});
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(&Client());
    const std::size_t focused = *Client().Keyboard().FocusedItem();
    QAccessibleInterface* field = client->child(int(focused));
    EXPECT_EQ(field->text(QAccessible::Name), "Bet on 3");
    EXPECT_TRUE(field->state().focused);
    EXPECT_TRUE(field->state().focusable);
    Key(Qt::Key_Down);
    EXPECT_FALSE(field->state().focused) << "the focus went on to the first dozen";
    EXPECT_EQ(client->child(int(*Client().Keyboard().FocusedItem()))->text(QAccessible::Name),
              "Bet on 1st 12");
}

// A field that the result marker half covers takes the bet where a click
// still reaches it, as the mouse finds it.
TEST_F(KeyboardGameTest, SpaceOnAFieldTheMarkerHalfCoversBetsAsAClickBesideTheMarker) {
    w.bet10->Check();
    w.Marker->SetLeft(w.NumberField(12)->Left());
    w.Marker->SetTop(w.NumberField(12)->Top());
    FocusTable();
    Keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Down});
    ASSERT_EQ(FocusedItemName(), "Bet on 12");
    Key(Qt::Key_Space);
    EXPECT_EQ(LastLogLine(), "10 on twelve");
}

TEST_F(KeyboardGameTest, SpaceWithoutAChipSaysSoAndARefusedChipSaysWhy) {
    FocusTable();
    Key(Qt::Key_Space);
    EXPECT_EQ(w.announcer->Text(), "No chip");
    EXPECT_EQ(State().Stakes.at(ZeroField), 0);

    State().Bank = 4;
    Key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_FALSE(w.bet5->Checked());
    EXPECT_EQ(w.announcer->Text(), "Not enought Money");
    EXPECT_EQ(LastLogLine(), "Not enought Money");
}

// ---- Keys that work wherever the keyboard is -----------------------------------

TEST_F(KeyboardGameTest, EachChipsKeyChoosesItAsAClickWouldAndTheKeyboardStaysWhereItWas) {
    FocusTable();
    Key(Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(w.bet10->Checked());
    EXPECT_FALSE(w.bet50->Visible()) << "the chip's own handler hid the others";
    EXPECT_EQ(w.announcer->Text(), "10 \u20ac chip");
    EXPECT_EQ(FocusName(), "Table");

    Key(Qt::Key_3, Qt::ControlModifier);
    EXPECT_TRUE(w.bet10->Checked()) << "a hidden chip takes no click, and no key";
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(w.buff->Checked());
    EXPECT_FALSE(w.bet10->Checked());
}

TEST_F(KeyboardGameTest, SpinsKeyWorksWhereverTheKeyboardIs) {
    w.memLines->setFocus();
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(w.Timer1.Enabled());
    EXPECT_EQ(LastLogLine(), "******************");
    EXPECT_EQ(w.memLines->Lines().join(""), "") << "the history memo took no Return";
    EXPECT_EQ(FocusWidget(), w.memLines);
}

// The chips keep the radio group's arrows: to the next chip shown, choosing it.
TEST_F(KeyboardGameTest, TheArrowsMoveThroughTheChipsShownAndChooseThem) {
    w.bet5->setFocus();
    Key(Qt::Key_Right);
    EXPECT_EQ(FocusWidget(), w.bet10);
    EXPECT_TRUE(w.bet10->Checked());
    Key(Qt::Key_Down);
    EXPECT_EQ(FocusWidget(), w.buff) << "the other chips went when 10 was chosen";
    EXPECT_TRUE(w.buff->Checked());
    Key(Qt::Key_Left);
    EXPECT_EQ(FocusWidget(), w.bet10);
}

// ---- What the mouse player sees --------------------------------------------------

// The ring marks the field under the keyboard only while keys are used: a
// round played with the mouse leaves the window as it was without any focus.
TEST_F(KeyboardGameTest, TheFocusRingShowsOnlyWhileTheKeyboardIsUsed) {
    w.bet10->Check();
    ClickAt(w.red->Left() + 20, w.red->Top() + 20);
    FocusTable();
    const QImage withFocus = Client().grab().toImage();
    Client().clearFocus();
    QApplication::processEvents();
    const QImage withoutFocus = Client().grab().toImage();
    EXPECT_EQ(withFocus, withoutFocus) << "the table has the keyboard, but no key was pressed";

    FocusTable();
    Key(Qt::Key_Down);
    const QImage ringed = Client().grab().toImage();
    EXPECT_NE(ringed, withoutFocus);
    ASSERT_EQ(FocusedItemName(), "Bet on 1st 12");
    // The ring runs round the field as the picture draws it, through its corners.
    for (const QPointF corner :
         tablelayout::FieldOutline(tablelayout::Perspective().transform, Dozen1Field)) {
        EXPECT_NE(ringed.pixel(corner.toPoint()), withoutFocus.pixel(corner.toPoint()))
            << corner.x() << ", " << corner.y();
    }

    ClickAt(650, 420); // the felt beside the table, which takes no bet
    EXPECT_EQ(Client().grab().toImage(), withoutFocus) << "the mouse hides the ring";
    Key(Qt::Key_Left);
    EXPECT_NE(Client().grab().toImage(), withoutFocus) << "the next key shows it again";
}

// ---- What a screen reader reads ------------------------------------------------------

TEST_F(KeyboardGameTest, TheBankAndThePlayerLabelsAreNamedWithWhatTheyShow) {
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(&Client());
    const auto named = [&](const QString& prefix) -> QAccessibleInterface* {
        for (int i = 0; i < client->childCount(); ++i) {
            QAccessibleInterface* child = client->child(i);
            if (child->role() == QAccessible::StaticText &&
                child->text(QAccessible::Name).startsWith(prefix)) {
                return child;
            }
        }
        return nullptr;
    };
    ASSERT_NE(named("Bank"), nullptr);
    EXPECT_EQ(named("Bank")->text(QAccessible::Name), "Bank 1000");
    EXPECT_EQ(named("Player")->text(QAccessible::Name), "Player Player1");
    w.bet10->Check();
    FocusTable();
    Key(Qt::Key_Space);
    EXPECT_EQ(named("Bank")->text(QAccessible::Name), "Bank 990");
    w.gambler->SetCaption(QStringLiteral("Ada"));
    EXPECT_EQ(named("Player")->text(QAccessible::Name), "Player Ada");
}

} // namespace
