// A round with the keyboard alone, on the real window as the desktop delivers
// keys: Return starts a player, the table is one Tab stop whose arrows move a
// focus over the fields and whose Space bets by the click's path, SPIN and the
// chips have keys; what a screen reader is told of the focus and of each bet;
// and a focus ring that only the keyboard ever shows.

#include "game/TableLayout.h"
#include "game/rules/Stakes.h"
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
#include <algorithm>
#include <string>
#include <tuple>

namespace {

// How the repeats of a held key come in from an X server: a release and a
// press at the same time, which Qt flags as repeats when the press has
// already come in, and often does not.
enum class Repeats { Flagged, Unflagged };

std::string NameOf(Repeats form) {
    return form == Repeats::Flagged ? "Flagged" : "Unflagged";
}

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

    // A key at a time of the window system, to whatever has the keyboard,
    // its shortcuts first.
    void TimedKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint64 at) {
        QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
        event.setTimestamp(at);
        QApplication::sendEvent(FocusWidget() ? FocusWidget() : &w, &event);
        QApplication::processEvents();
    }
    // A key held down: the X server repeats it every 40 ms, each repeat a
    // release and a press at the same time; see Repeats.
    void Hold(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int repeats = 20,
              Repeats form = Repeats::Flagged) {
        const bool flagged = form == Repeats::Flagged;
        quint64 at = clockMs_ += 1000;
        TimedKey(QEvent::KeyPress, key, modifiers, false, at);
        for (int i = 0; i < repeats; ++i) {
            at += i == 0 ? 660 : 40;
            TimedKey(QEvent::KeyRelease, key, modifiers, flagged, at);
            TimedKey(QEvent::KeyPress, key, modifiers, flagged, at);
        }
        TimedKey(QEvent::KeyRelease, key, modifiers, false, at + 25);
        clockMs_ = at + 25;
    }
    quint64 clockMs_ = 100000;
    QStringList LogSince(qsizetype lines) { return w.memStat->Lines().mid(lines); }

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

// Return on a name starts the player and does nothing else, with a chip
// chosen from a player started before: the key must not go on to the table,
// which takes the keyboard in the same press, and bet there. Held, it starts
// once and bets nothing either.
struct StartByReturn {
    const char* name;
    bool load;   // the offered name of Start > Load, else a new name
    bool chip;   // the 500 € chip chosen, the bank spent on red
    int repeats; // of Return held down
    Repeats form;
    const char* bank;
};

class KeyboardStartByReturnTest : public KeyboardStartTest,
                                  public ::testing::WithParamInterface<StartByReturn> {};

TEST_P(KeyboardStartByReturnTest, StartsThePlayerAndBetsNothing) {
    const StartByReturn& c = GetParam();
    Put("index.txt", "Bo\r\n");
    Put("money.txt", "700\r\n");
    w.New1->trigger();
    QTest::keyClicks(w.PlayerName, "Ada");
    Key(Qt::Key_Return);
    ASSERT_EQ(FocusName(), "Table");
    Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left});
    ASSERT_EQ(FocusedItemName(), "Bet on red");
    if (c.chip) {
        Key(Qt::Key_5, Qt::ControlModifier);
        Keys({Qt::Key_Space, Qt::Key_Space});
    }
    ASSERT_EQ(w.lblMoney->Caption(), c.chip ? "0" : "1000");
    const qsizetype logged = w.memStat->LineCount();

    if (c.load) {
        w.Load1->trigger();
        ASSERT_EQ(FocusWidget(), w.Name1);
        Key(Qt::Key_Return); // chooses the name
    } else {
        w.New1->trigger();
        QTest::keyClicks(w.PlayerName, "Lee");
    }
    Hold(Qt::Key_Return, Qt::NoModifier, c.repeats, c.form);
    Advance(500); // the start is said a moment after the screen

    EXPECT_TRUE(w.Name1->isHidden() && w.PlayerName->isHidden()) << "the name controls went";
    EXPECT_EQ(w.gambler->Caption(), c.load ? "Ada" : "Lee");
    EXPECT_EQ(w.lblMoney->Caption(), c.bank);
    EXPECT_EQ(w.GameState.Bank, QString(c.bank).toInt());
    EXPECT_EQ(LogSince(logged), QStringList()) << "no bet, no refusal";
    EXPECT_EQ(w.announcer->Text(), QString("%1, Bank %2").arg(w.SeatedName, c.bank))
        << "the start said last, no bet after it, nor \"No chip\"";
    EXPECT_EQ(FocusName(), "Table");
}

INSTANTIATE_TEST_SUITE_P(
    , KeyboardStartByReturnTest,
    ::testing::Values(StartByReturn{"NewNameWithTheChip", false, true, 0, Repeats::Flagged, "1000"},
                      StartByReturn{"NewNameHeldWithTheChip", false, true, 20, Repeats::Flagged, "1000"},
                      StartByReturn{"NewNameHeldUnflagged", false, true, 20, Repeats::Unflagged, "1000"},
                      StartByReturn{"OfferedNameHeldWithTheChip", true, true, 20, Repeats::Flagged, "700"},
                      StartByReturn{"OfferedNameHeldUnflagged", true, true, 20, Repeats::Unflagged, "700"}),
    [](const auto& info) { return std::string(info.param.name); });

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
    ASSERT_EQ(FocusedItemName(), "Bet on 17, black");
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
    EXPECT_EQ(field->text(QAccessible::Name), "Bet on 3, red");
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
    ASSERT_EQ(FocusedItemName(), "Bet on 12, red");
    Key(Qt::Key_Space);
    EXPECT_EQ(LastLogLine(), "10 on twelve");
}

TEST_F(KeyboardGameTest, SpaceWithoutAChipSaysSoAndARefusedChipSaysWhy) {
    FocusTable();
    Key(Qt::Key_Space);
    EXPECT_EQ(w.announcer->Text(), "No chip");
    EXPECT_EQ(State().Stakes.at(ZeroField), 0);

    State().Bank = 4;
    w.lblMoney->SetCaption(QStringLiteral("4"));
    Key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_FALSE(w.bet5->Checked());
    EXPECT_EQ(w.announcer->Text(), "Not enought Money, Bank 4") << "with the bank, as a bet is said";
    EXPECT_EQ(LastLogLine(), "Not enought Money") << "the log line itself stays as it was";
}

// ---- Held keys ------------------------------------------------------------------

// A held key acts once, as a held mouse button clicks once: it places one
// chip, spins once, chooses once. Only the moving keys repeat.
struct HeldKey {
    const char* name;
    const char* stop; // what has the keyboard: the table (on red) or SPIN
    std::int32_t chip;
    std::int32_t bank;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::int32_t bankAfter;
    QStringList logged;
};

class KeyboardHeldKeyTest : public KeyboardGameTest,
                            public ::testing::WithParamInterface<std::tuple<HeldKey, Repeats>> {};

TEST_P(KeyboardHeldKeyTest, ActsOnce) {
    const auto& [c, form] = GetParam();
    State().Bank = c.bank;
    w.lblMoney->SetCaption(QString::number(c.bank));
    for (std::size_t i = 0; i < ChipValues.size(); ++i) {
        if (ChipValues[i] == c.chip) {
            w.ChipButtons()[i]->Check();
        }
    }
    FocusTable();
    Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left});
    ASSERT_EQ(FocusedItemName(), "Bet on red");
    if (QString(c.stop) != "Table") {
        ASSERT_TRUE(Client().Keyboard().FocusStopNamed(c.stop));
    }
    const qsizetype logged = w.memStat->LineCount();

    Hold(c.key, c.modifiers, 20, form);

    EXPECT_EQ(State().Bank, c.bankAfter);
    EXPECT_EQ(LogSince(logged), c.logged);
}

const QStringList kSpinBlock{"__________________", "No bet placed", "******************"};

INSTANTIATE_TEST_SUITE_P(
    , KeyboardHeldKeyTest,
    ::testing::Combine(
        ::testing::Values(
            HeldKey{"SpaceOnAField", "Table", 5, 1000, Qt::Key_Space, Qt::NoModifier, 995, {"5 on Red"}},
            HeldKey{
                "ReturnOnAField", "Table", 500, 1000, Qt::Key_Return, Qt::NoModifier, 500, {"500 on Red"}},
            HeldKey{"SpaceOnSpin", "SpinIt", 5, 1000, Qt::Key_Space, Qt::NoModifier, 1000, kSpinBlock},
            HeldKey{"CtrlReturn", "Table", 5, 1000, Qt::Key_Return, Qt::ControlModifier, 1000, kSpinBlock},
            HeldKey{
                "ChipKeyRefused", "Table", 0, 4, Qt::Key_1, Qt::ControlModifier, 4, {"Not enought Money"}}),
        ::testing::Values(Repeats::Flagged, Repeats::Unflagged)),
    [](const auto& info) { return std::get<0>(info.param).name + NameOf(std::get<1>(info.param)); });

// The arrows repeat while held, in either form: moving is not money.
TEST_F(KeyboardGameTest, AHeldArrowMovesOnWithEachRepeat) {
    FocusTable();
    Hold(Qt::Key_Down, Qt::NoModifier, 1, Repeats::Flagged);
    EXPECT_EQ(FocusedItemName(), "Bet on even") << "from 0 to the first dozen, and on";
    Hold(Qt::Key_Left, Qt::NoModifier, 1, Repeats::Unflagged);
    EXPECT_EQ(FocusedItemName(), "Bet on black");
}

// Two presses of a hand, however quick, are two: a key that came up and went
// down again a moment later places a second chip.
TEST_F(KeyboardGameTest, SpacePressedAgainAMomentLaterBetsAgain) {
    w.bet5->Check();
    FocusTable();
    TimedKey(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, false, 5000);
    TimedKey(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, false, 5060);
    TimedKey(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, false, 5090);
    TimedKey(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, false, 5150);
    EXPECT_EQ(w.memStat->Lines(), QStringList({"5 on Zero", "5 on Zero"}));
    EXPECT_EQ(State().Bank, 990);
}

// ---- Keys that work wherever the keyboard is -----------------------------------

TEST_F(KeyboardGameTest, EachChipsKeyChoosesItAsAClickWouldAndTheKeyboardStaysWhereItWas) {
    FocusTable();
    Key(Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(w.bet10->Checked());
    EXPECT_FALSE(w.bet50->Visible()) << "the chip's own handler hid the others";
    EXPECT_EQ(w.announcer->Text(), "10 \u20ac chip");
    EXPECT_EQ(FocusName(), "Table");

    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(w.buff->Checked());
    EXPECT_FALSE(w.bet10->Checked());
}

// A chip hidden while another is chosen takes no click, and no key; but the
// key says so rather than nothing, and the next bet is still the chip shown.
struct RefusedChipKey {
    const char* name;
    int chosen;    // the key that chose a chip
    bool thenNone; // Ctrl+0 between: the chip shown is no longer chosen
    int refused;   // the key of a hidden chip
    const char* said;
    const char* betAfter; // Space on red afterwards
};

class KeyboardRefusedChipTest : public KeyboardGameTest,
                                public ::testing::WithParamInterface<RefusedChipKey> {};

TEST_P(KeyboardRefusedChipTest, SaysWhichChipIsLeftAndChangesNothing) {
    const RefusedChipKey& c = GetParam();
    FocusTable();
    Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left});
    Key(c.chosen, Qt::ControlModifier);
    if (c.thenNone) {
        Key(Qt::Key_0, Qt::ControlModifier);
    }
    const auto checked = [&] {
        QStringList names;
        for (const platform::RadioButton* chip : w.ChipButtons()) {
            if (chip->Checked()) {
                names.append(chip->objectName());
            }
        }
        return names;
    };
    const QStringList before = checked();

    Key(c.refused, Qt::ControlModifier);
    EXPECT_EQ(w.announcer->Text(), c.said);
    EXPECT_EQ(checked(), before);
    EXPECT_EQ(w.memStat->LineCount(), 0);
    EXPECT_EQ(State().Bank, 1000);

    Key(Qt::Key_Space);
    EXPECT_EQ(LastLogLine(), QString(c.betAfter).isEmpty() ? QString() : QString(c.betAfter));
}

INSTANTIATE_TEST_SUITE_P(
    , KeyboardRefusedChipTest,
    ::testing::Values(RefusedChipKey{"TenWhileFifty", Qt::Key_3, false, Qt::Key_2,
                                     "Only the 50 \u20ac chip until the number falls", "50 on Red"},
                      RefusedChipKey{"FiveWhileFiveHundred", Qt::Key_5, false, Qt::Key_1,
                                     "Only the 500 \u20ac chip until the number falls", "500 on Red"},
                      RefusedChipKey{"TenWhileFiftyLaidDown", Qt::Key_3, true, Qt::Key_2,
                                     "Only the 50 \u20ac chip until the number falls", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardGameTest, SpinsKeyWorksWhereverTheKeyboardIs) {
    w.memLines->setFocus();
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(w.Timer1.Enabled());
    EXPECT_EQ(LastLogLine(), "******************");
    EXPECT_EQ(w.memLines->Lines().join(""), "") << "the history memo took no Return";
    EXPECT_EQ(FocusWidget(), w.memLines);
}

// On the chips the arrows only move, to the next chip shown: choosing one
// hides the others, so every chip must be reached before any is chosen.
// Space chooses the chip under the keyboard, and so does Return.
class KeyboardChipArrowsTest : public KeyboardGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeyboardChipArrowsTest, ReachEachChipWithoutChoosingAndSpaceOrReturnChoosesIt) {
    const int rights = GetParam();
    w.bet5->setFocus();
    for (int i = 0; i < rights; ++i) {
        Key(Qt::Key_Right);
    }
    platform::RadioButton* chip = w.ChipButtons().at(std::size_t(rights));
    ASSERT_EQ(FocusWidget(), chip);
    for (const platform::RadioButton* button : w.ChipButtons()) {
        EXPECT_FALSE(button->Checked()) << button->objectName().toStdString();
        EXPECT_TRUE(button->Visible()) << button->objectName().toStdString();
    }
    const QString said = w.announcer->Text();
    Key(rights % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
    EXPECT_TRUE(chip->Checked());
    EXPECT_EQ(std::ranges::count_if(w.ChipButtons(), &platform::RadioButton::Visible), 1);
    EXPECT_EQ(w.announcer->Text(), said) << "choosing is said by the button's own state";
}

INSTANTIATE_TEST_SUITE_P(, KeyboardChipArrowsTest, ::testing::Range(0, 5));

TEST_F(KeyboardGameTest, TheArrowsGoRoundTheChipsShownOnly) {
    w.bet10->Check();
    w.bet10->setFocus();
    Key(Qt::Key_Down);
    EXPECT_EQ(FocusWidget(), w.buff) << "the other chips went when 10 was chosen";
    EXPECT_TRUE(w.bet10->Checked()) << "moving chooses nothing";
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
