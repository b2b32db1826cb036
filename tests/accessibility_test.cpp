// The game as a screen reader meets it through Qt's accessibility layer: the
// controls' roles, names, states and actions, presses that click as the mouse
// does, and the announcements. What clients are told as things change needs
// a client on the accessibility bus: the AT-SPI round (e2e) checks that.

#include "platform/AccessibleItem.h"
#include "platform/ChartPanel.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/Surface.h"
#include "platform/accessibility/Announcer.h"
#include "support/ClockReadings.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <optional>
#include <vector>

namespace {

using platform::Surface;

// ---- The surface's children --------------------------------------------------

QAccessibleInterface* ClientOf(TRoulette& window) {
    return QAccessible::queryAccessibleInterface(&window.Client());
}

std::vector<QAccessibleInterface*> Children(QAccessibleInterface* parent) {
    std::vector<QAccessibleInterface*> children;
    for (int i = 0; i < parent->childCount(); ++i) {
        children.push_back(parent->child(i));
    }
    return children;
}

std::vector<QAccessibleInterface*> Named(TRoulette& window, QAccessible::Role role, const QString& name) {
    std::vector<QAccessibleInterface*> named;
    for (QAccessibleInterface* child : Children(ClientOf(window))) {
        if (child && child->role() == role && child->text(QAccessible::Name) == name) {
            named.push_back(child);
        }
    }
    return named;
}

// The one child of this role and name; fails the test if there is not one.
QAccessibleInterface* The(TRoulette& window, QAccessible::Role role, const QString& name) {
    const auto named = Named(window, role, name);
    if (named.size() != 1) {
        ADD_FAILURE() << named.size() << " children named " << name.toStdString();
        return nullptr;
    }
    return named.front();
}

QAccessibleInterface* Button(TRoulette& window, const QString& name) {
    return The(window, QAccessible::PushButton, name);
}

bool Showing(QAccessibleInterface* accessible) {
    return !accessible->state().invisible;
}
bool Enabled(QAccessibleInterface* accessible) {
    return !accessible->state().disabled;
}

QStringList Actions(QAccessibleInterface* accessible) {
    return accessible->actionInterface() ? accessible->actionInterface()->actionNames() : QStringList();
}

void Act(QAccessibleInterface* accessible, const QString& action) {
    ASSERT_TRUE(Actions(accessible).contains(action)) << accessible->text(QAccessible::Name).toStdString();
    accessible->actionInterface()->doAction(action);
}

void Press(QAccessibleInterface* accessible) {
    Act(accessible, QAccessibleActionInterface::pressAction());
}

QString TextOf(QAccessibleInterface* accessible) {
    return accessible->textInterface() ? accessible->textInterface()->text(0, -1) : QString();
}

QRect OnScreen(const TRoulette& window, const QRect& client) {
    return {window.Client().mapToGlobal(client.topLeft()), client.size()};
}

// ---- The game screen ---------------------------------------------------------

class AccessibleGameTest : public GameScreenTest {
protected:
    AccessibleGameTest() {
        w.GameState.Bank = 1000;
        w.lblMoney->SetCaption(QStringLiteral("1000"));
    }

    QString LastLogLine() const { return w.memStat->Lines().value(w.memStat->LineCount() - 1); }

    TRoulette& w = Window();
};

TEST_F(AccessibleGameTest, EachKindOfControlHasItsRoleNameStatesAndActions) {
    w.Name1->SetCaption(QStringLiteral("Ada"));
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString focus = QAccessibleActionInterface::setFocusAction();

    struct Case {
        QAccessible::Role role;
        QString name;
        bool showing;
        QStringList actions;
        std::optional<QString> text = {}; // for a label
        bool checkable = false;
        bool editable = false;
    };
    const std::vector<Case> cases{
        {QAccessible::PushButton, "Bet on 17", true, {press}},
        {QAccessible::PushButton, "Bet on 1st 12", true, {press}},
        {QAccessible::PushButton, "Spin", true, {press}},
        {QAccessible::StaticText, "Bank 1000", true, {}, "1000"},
        {QAccessible::StaticText, "Player Player1", true, {}, "Player1"},
        {QAccessible::RadioButton, "10 \u20ac chip", true, {toggle, focus}, {}, true},
        {QAccessible::RadioButton, "No chip", true, {toggle, focus}, {}, true},
        {QAccessible::RadioButton, "Ada", false, {toggle, focus}, {}, true},
        {QAccessible::EditableText, "Red numbers", true, {}, {}, false, true},
        {QAccessible::EditableText, "Zeros", true, {}},
        {QAccessible::EditableText, "Bets", true, {}},
        {QAccessible::EditableText, "Player name", false, {}, {}, false, true},
        {QAccessible::Graphic, "Colors", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QAccessibleInterface* control = The(w, c.role, c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Showing(control), c.showing);
        EXPECT_TRUE(Enabled(control));
        QStringList actions = Actions(control);
        actions.removeAll(focus);
        QStringList expected = c.actions;
        expected.removeAll(focus);
        EXPECT_EQ(actions, expected);
        if (c.text) {
            EXPECT_EQ(TextOf(control), *c.text);
        }
        EXPECT_EQ(bool(control->state().checkable), c.checkable);
        EXPECT_EQ(bool(control->state().editable), c.editable);
        EXPECT_EQ(bool(control->state().readOnly), c.role == QAccessible::EditableText && !c.editable);
    }
    // Both start labels are buttons named Start; on the game screen neither shows nor takes a press.
    const auto starts = Named(w, QAccessible::PushButton, "Start");
    ASSERT_EQ(starts.size(), 2u);
    for (QAccessibleInterface* start : starts) {
        EXPECT_FALSE(Showing(start));
        EXPECT_FALSE(Enabled(start));
    }
    // The announcer says nothing until a number falls.
    QAccessibleInterface* announcer = Children(ClientOf(w)).back();
    EXPECT_EQ(announcer->role(), QAccessible::Notification);
    EXPECT_FALSE(Showing(announcer));
}

TEST_F(AccessibleGameTest, EachFieldIsOneButtonOverItsClickAreas) {
    QStringList fields;
    for (QAccessibleInterface* child : Children(ClientOf(w))) {
        if (child->role() == QAccessible::PushButton &&
            child->text(QAccessible::Name).startsWith("Bet on ")) {
            fields.append(child->text(QAccessible::Name));
        }
    }
    EXPECT_EQ(fields.size(), 49);
    fields.removeDuplicates();
    EXPECT_EQ(fields.size(), 49);

    struct Case {
        QString name;
        QRect over;
    };
    for (const Case& c :
         {Case{"Bet on 1", w.NumberField(1)->Rect()}, Case{"Bet on 36", w.NumberField(36)->Rect()},
          // The zero's two areas meet only at a corner: the button lies over the first.
          Case{"Bet on 0", w.dubzero->Rect()},
          Case{"Bet on 1st 12", w.firstthird->Rect() | w.firstthird2->Rect()},
          Case{"Bet on 2nd 12", w.secondthird->Rect() | w.secondthird2->Rect()},
          Case{"Bet on 3rd 12", w.thirdthird->Rect() | w.thirdthird2->Rect()},
          Case{"Bet on column 1", w.col1->Rect()}, Case{"Bet on 1 to 18", w.half1->Rect()},
          Case{"Bet on odd", w.odd->Rect()}}) {
        QAccessibleInterface* field = Button(w, c.name);
        ASSERT_NE(field, nullptr) << c.name.toStdString();
        EXPECT_EQ(field->rect(), OnScreen(w, c.over)) << c.name.toStdString();
    }
}

// A screen reader may click with the mouse at the centre of what it is told
// a button covers: for every field, that places the field's bet.
TEST_F(AccessibleGameTest, AClickAtTheCentreOfEachFieldsExtentsPlacesItsBet) {
    w.bet5->Check();
    int bets = 0;
    for (QAccessibleInterface* child : Children(ClientOf(w))) {
        const QString name = child->text(QAccessible::Name);
        if (child->role() != QAccessible::PushButton || !name.startsWith("Bet on ")) {
            continue;
        }
        const QPoint centre = w.Client().mapFromGlobal(child->rect().center());
        const qsizetype lines = w.memStat->LineCount();
        ClickAt(centre.x(), centre.y());
        EXPECT_EQ(w.memStat->LineCount(), lines + 1) << name.toStdString() << " takes no click at its centre";
        ++bets;
    }
    EXPECT_EQ(bets, 49);
}

TEST_F(AccessibleGameTest, APressDoesWhatAClickOnTheControlDoes) {
    Act(The(w, QAccessible::RadioButton, "10 \u20ac chip"), QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(w.bet10->Checked());
    EXPECT_FALSE(w.bet50->Visible()) << "the chip's own handler hides the others";

    struct Case {
        QString button;
        QString logged;
    };
    for (const Case& c : {Case{"Bet on 17", "10 on seventeen"}, Case{"Bet on 0", "10 on Zero"},
                          Case{"Bet on 1st 12", "10 on 1-12"}, Case{"Bet on 3rd 12", "10 on 25-36"},
                          Case{"Bet on column 1", "10 on Column 1"}, Case{"Bet on red", "10 on Red"},
                          Case{"Spin", "******************"}}) {
        Press(Button(w, c.button));
        EXPECT_EQ(LastLogLine(), c.logged) << c.button.toStdString();
    }
    EXPECT_TRUE(w.Timer1.Enabled()) << "the spin runs";
    // A hidden chip takes no press, as it takes no click.
    Act(The(w, QAccessible::RadioButton, "50 \u20ac chip"), QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(w.bet50->Checked());
}

TEST_F(AccessibleGameTest, APressGoesToThePartOfTheFieldThatTakesClicks) {
    w.bet10->Check();
    // The result marker lies on 12 and takes the clicks on its 25 x 25 square,
    // the field's centre among them; the first point beside it takes the press.
    w.Marker->SetLeft(w.NumberField(12)->Left());
    w.Marker->SetTop(w.NumberField(12)->Top());
    const auto& items = w.Client().AccessibleItems();
    const auto twelve =
        std::ranges::find(items, QStringLiteral("Bet on 12"), &platform::AccessibleItem::name);
    ASSERT_NE(twelve, items.end());
    EXPECT_EQ(platform::PressPoint(w.Client(), *twelve), QPoint(426, 312));

    QAccessibleInterface* field = Button(w, "Bet on 12");
    EXPECT_TRUE(Enabled(field));
    Press(field);
    EXPECT_EQ(LastLogLine(), "10 on twelve");
    EXPECT_EQ(w.GameState.Stakes.at(FieldOfNumber(12)), 10);
}

TEST_F(AccessibleGameTest, ThePiesAreDescribedAsTheyShow) {
    w.Timer5Timer();
    EXPECT_EQ(The(w, QAccessible::Graphic, "Colors")->text(QAccessible::Description), "")
        << "nothing drawn yet: no marks";
    w.GameState.RedCount = 2;
    w.GameState.BlackCount = 1;
    w.GameState.LowCount = 1;
    w.GameState.HighCount = 3;
    w.Timer5Timer();
    EXPECT_EQ(The(w, QAccessible::Graphic, "Colors")->text(QAccessible::Description),
              "red 66.67 %, black 33.33 %");
    EXPECT_EQ(The(w, QAccessible::Graphic, "Low - High")->text(QAccessible::Description),
              "1to18 25 %, 19to36 75 %");
}

// ---- The announcements ---------------------------------------------------------

TEST_F(AccessibleGameTest, TheNumberOfASpinIsAnnouncedWithTheBankAfterIt) {
    struct Case {
        std::int32_t drawn;
        QString field;
        QString said;
    };
    for (const Case& c :
         {Case{10, "Bet on black", "10 black, Bank 1010"}, Case{14, "Bet on black", "14 red, Bank 990"},
          Case{17, "Bet on 17", "17 black, Bank 1350"}, Case{ZeroNumber, "Bet on 0", "zero, Bank 1350"}}) {
        SCOPED_TRACE(c.said.toStdString());
        w.GameState.Bank = 1000;
        w.lblMoney->SetCaption(QStringLiteral("1000"));
        clock.Set(ClockReadingDrawing(c.drawn));
        w.bet10->Check();
        Press(Button(w, c.field));
        Press(Button(w, "Spin"));
        for (int s = 0; s < 15 && w.Timer1.Enabled(); ++s) {
            Advance(1000);
        }
        ASSERT_FALSE(w.Timer1.Enabled()) << "the spin did not end";

        QAccessibleInterface* announcer = Children(ClientOf(w)).back();
        EXPECT_EQ(announcer->text(QAccessible::Name), c.said);
        EXPECT_TRUE(Showing(announcer));
    }
}

TEST_F(AccessibleGameTest, TheRandomNumberModeAnnouncesNothing) {
    const auto rows = w.memLines->LineCount();
    w.Create1Click();
    Advance(4000);
    EXPECT_GT(w.memLines->LineCount(), rows);
    EXPECT_FALSE(w.announcer->Shown());
    EXPECT_TRUE(w.announcer->Text().isEmpty());
}

// ---- The start screen --------------------------------------------------------

TEST_F(WindowTest, OnTheStartScreenTheFieldsDoNotShowAndOnlyTheOutsideOnesTakePresses) {
    TRoulette& w = Window();
    struct Case {
        QString field;
        bool enabled;
    };
    for (const Case& c : {Case{"Bet on 17", false}, Case{"Bet on column 2", false}, Case{"Bet on red", true},
                          Case{"Bet on 2nd 12", true}, Case{"Bet on 0", true}}) {
        QAccessibleInterface* field = Button(w, c.field);
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(Showing(field)) << c.field.toStdString();
        EXPECT_EQ(Enabled(field), c.enabled) << c.field.toStdString();
    }
    // With a chip checked by code, a press reaches red but not 17, which the start picture covers.
    w.GameState.Bank = 1000;
    w.bet10->Check();
    Press(Button(w, "Bet on 17"));
    Press(Button(w, "Bet on red"));
    EXPECT_EQ(w.memStat->Lines(), QStringList({"10 on Red"}));
    EXPECT_EQ(w.GameState.Stakes.at(FieldOfNumber(17)), 0);
}

// ---- A field covered all over --------------------------------------------------

TEST(AccessibleItemTest, AFieldNoClickReachesIsNotEnabledAndItsPressDoesNothing) {
    Surface surface;
    surface.resize(100, 100);
    surface.show();
    int clicks = 0;
    auto& field = surface.Add<platform::ClickArea>("field", QRect(10, 10, 20, 20), true);
    field.SetOnClick([&clicks] { ++clicks; });
    auto& cover = surface.Add<platform::Shape>("cover", QRect(5, 5, 30, 30), true, platform::ShapeLooks{});
    surface.AddAccessible({QAccessible::PushButton, "field", {&field}});
    QAccessibleInterface* button = Children(QAccessible::queryAccessibleInterface(&surface)).front();

    EXPECT_FALSE(Enabled(button));
    Press(button);
    EXPECT_EQ(clicks, 0);

    // Uncovered by one column, the field takes the press there.
    cover.SetLeft(11);
    EXPECT_TRUE(Enabled(button));
    EXPECT_EQ(platform::PressPoint(surface, surface.AccessibleItems().front()), QPoint(10, 10));
    Press(button);
    EXPECT_EQ(clicks, 1);
}

} // namespace
