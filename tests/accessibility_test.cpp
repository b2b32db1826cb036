// The game as a screen reader meets it through Qt's accessibility layer: the
// controls' roles, names, states and actions, presses that click as the mouse
// does, and the announcements. What clients are told as things change needs
// a client on the accessibility bus: the AT-SPI round (e2e) checks that.

#include "app/Form.h"
#include "platform/AccessibleItem.h"
#include "platform/ChartPanel.h"
#include "platform/EditBox.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/Surface.h"
#include "platform/accessibility/Announcer.h"
#include "platform/accessibility/BridgeLookout.h"
#include "platform/time/Scheduler.h"
#include "support/ClockReadings.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <algorithm>
#include <functional>
#include <optional>
#include <random>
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
        {QAccessible::PushButton, "Bet on 17, black", true, {press}},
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
         {Case{"Bet on 1, red", w.NumberField(1)->Rect()}, Case{"Bet on 36, red", w.NumberField(36)->Rect()},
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
    for (const Case& c : {Case{"Bet on 17, black", "10 on seventeen"}, Case{"Bet on 0", "10 on Zero"},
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
        std::ranges::find(items, QStringLiteral("Bet on 12, red"), &platform::AccessibleItem::name);
    ASSERT_NE(twelve, items.end());
    EXPECT_EQ(platform::PressPoint(w.Client(), *twelve), QPoint(426, 312));

    QAccessibleInterface* field = Button(w, "Bet on 12, red");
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
              "Low 25 %, High 75 %");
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
          Case{17, "Bet on 17, black", "17 black, Bank 1350"},
          Case{ZeroNumber, "Bet on 0", "zero, Bank 1350"}}) {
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

// What a sighted player sees happen is said as it happens, in the order a
// player meets it: who sits down with which bank, that the ball runs and
// with what on the table, and the random numbers switched on and off (the
// draws themselves are not said: the announcement stays as it was).
TEST_F(AccessibleGameTest, WhatHappensOnScreenIsSaidAsItHappens) {
    const auto put = [](const char* name, const QByteArray& bytes) {
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    put("index.txt", "Bo\r\n");
    put("money.txt", "730\r\n");
    struct Step {
        const char* what;
        std::function<void()> act;
        QString said;
        bool draws = false; // the step adds numbers to the history
    };
    const std::vector<Step> steps{
        {"a new player starts",
         [&] {
             w.New1->trigger();
             w.PlayerName->setText(QStringLiteral("Ada"));
             w.PressByKey(*w.lblNew);
             Advance(500); // said a moment after the screen
         },
         "Ada, Bank 1000"},
        {"the saved player starts instead",
         [&] {
             w.Load1->trigger();
             w.Name1->Check();
             w.lblStartClick();
             Advance(500);
         },
         "Bo, Bank 730"},
        {"SPIN with two chips on the table",
         [&] {
             w.bet10->Check();
             Press(Button(w, "Bet on red"));
             Press(Button(w, "Bet on 17, black"));
             Press(Button(w, "Spin"));
         },
         "Total: 20 Euro, the ball is rolling"},
        {"SPIN again at once", [&] { Press(Button(w, "Spin")); }, "No bet placed, the ball is rolling"},
        {"the random numbers are switched on", [&] { w.Create1->trigger(); }, "Random numbers started"},
        {"they draw for four seconds", [&] { Advance(4000); }, "Random numbers started", true},
        {"they are switched off", [&] { w.Stop1->trigger(); }, "Random numbers stopped"},
    };
    for (const Step& step : steps) {
        const auto rows = w.memLines->LineCount();
        step.act();
        EXPECT_EQ(w.announcer->Text(), step.said) << step.what;
        EXPECT_TRUE(w.announcer->Shown()) << step.what;
        // New and Load mark the history with one row; four seconds of draws add ten.
        EXPECT_EQ(w.memLines->LineCount() > rows + 1, step.draws) << step.what;
    }
}

// The window opens on a picture and the menu bar: the first time it takes
// the keyboard, a screen reader hears how to begin; later activations (back
// from another window) say nothing again.
TEST_F(WindowTest, TheWindowSaysHowToBeginTheFirstTimeItIsActive) {
    TRoulette& w = Window();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    ASSERT_TRUE(w.isActiveWindow());
    EXPECT_EQ(w.announcer->Text(), "Roulette: open the Start menu with Alt for New or Load");
    EXPECT_TRUE(w.announcer->Shown());

    w.announcer->Say(QStringLiteral("10 on Red, Bank 990"));
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    ASSERT_TRUE(w.isActiveWindow());
    EXPECT_EQ(w.announcer->Text(), "10 on Red, Bank 990");
}

// ---- The start screen --------------------------------------------------------

TEST_F(WindowTest, OnTheStartScreenTheFieldsDoNotShowAndOnlyTheOutsideOnesTakePresses) {
    TRoulette& w = Window();
    struct Case {
        QString field;
        bool enabled;
    };
    for (const Case& c : {Case{"Bet on 17, black", false}, Case{"Bet on column 2", false},
                          Case{"Bet on red", true}, Case{"Bet on 2nd 12", true}, Case{"Bet on 0", true}}) {
        QAccessibleInterface* field = Button(w, c.field);
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(Showing(field)) << c.field.toStdString();
        EXPECT_EQ(Enabled(field), c.enabled) << c.field.toStdString();
    }
    // With a chip checked by code, a press reaches red but not 17, which the start picture covers.
    w.GameState.Bank = 1000;
    w.bet10->Check();
    Press(Button(w, "Bet on 17, black"));
    Press(Button(w, "Bet on red"));
    EXPECT_EQ(w.memStat->Lines(), QStringList({"10 on Red"}));
    EXPECT_EQ(w.GameState.Stakes.at(FieldOfNumber(17)), 0);
}

// What waits to be said a moment later is said then, unless the player has
// acted meanwhile and something newer was said.
TEST(AnnouncerTest, SaysLaterUnlessSomethingNewerWasSaid) {
    QWidget parent;
    platform::VirtualScheduler scheduler;
    platform::Announcer announcer(&parent, scheduler);
    announcer.SayAfterTheScreen(QStringLiteral("Ada, Bank 1000"));
    scheduler.Advance(499);
    EXPECT_EQ(announcer.Text(), "");
    scheduler.Advance(1);
    EXPECT_EQ(announcer.Text(), "Ada, Bank 1000");
    EXPECT_TRUE(announcer.Shown());

    announcer.SayAfterTheScreen(QStringLiteral("Bo, Bank 730"));
    scheduler.Advance(200);
    announcer.Say(QStringLiteral("10 on Red, Bank 720"));
    scheduler.Advance(2000);
    EXPECT_EQ(announcer.Text(), "10 on Red, Bank 720");
}

// A client finds an object's place among its siblings by asking the parent:
// every child is where the parent gives it, and a child of another surface
// is none of its children.
TEST(AccessibleSurfaceTest, EachChildIsFoundAtItsOwnPlaceAndNoOtherSurfacesItemIs) {
    Surface surface;
    Surface other;
    for (Surface* s : {&surface, &other}) {
        auto& first = s->Add<platform::ClickArea>("first", QRect(0, 0, 10, 10), true);
        auto& second = s->Add<platform::ClickArea>("second", QRect(10, 0, 10, 10), true);
        s->AddAccessible({QAccessible::PushButton, "first", {&first}});
        s->AddAccessible({QAccessible::PushButton, "second", {&second}});
    }
    new QWidget(&surface);
    platform::VirtualScheduler scheduler;
    new platform::Announcer(&surface, scheduler);
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(&surface);
    QAccessibleInterface* otherClient = QAccessible::queryAccessibleInterface(&other);

    const std::vector<QAccessibleInterface*> children = Children(client);
    ASSERT_EQ(children.size(), 4u) << "two items, a widget, an announcer";
    for (int i = 0; i < int(children.size()); ++i) {
        EXPECT_EQ(client->indexOfChild(children[i]), i);
        EXPECT_EQ(children[i]->parent(), client);
    }
    EXPECT_EQ(client->indexOfChild(otherClient->child(1)), -1);
    EXPECT_EQ(otherClient->indexOfChild(children[1]), -1);
    EXPECT_EQ(otherClient->indexOfChild(children[2]), -1);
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

// A screen reader asks for the state of every field after each event; the
// surface keeps each press point until something changes where it lies, and
// what it keeps is what a look at the surface now would find, whatever moved.
TEST(AccessibleItemTest, APressPointKeptIsAlwaysTheOneTheSurfaceShowsNow) {
    Surface surface;
    surface.resize(100, 100);
    surface.show();
    auto& field = surface.Add<platform::ClickArea>("field", QRect(10, 10, 20, 20), true);
    field.SetOnClick([] {});
    auto& hiddenPart = surface.Add<platform::ClickArea>("hidden part", QRect(10, 10, 20, 20), false);
    auto& cover = surface.Add<platform::Shape>("cover", QRect(60, 60, 10, 10), true, platform::ShapeLooks{});
    surface.AddAccessible({QAccessible::PushButton, "field", {&field}});
    ASSERT_TRUE(surface.AddAccessiblePart("field", hiddenPart));
    auto* widget = new QWidget(&surface);
    widget->setGeometry(0, 0, 5, 5);
    widget->show();

    struct Step {
        const char* change;
        std::function<void()> make;
    };
    const std::vector<Step> steps{
        {"a control moves over the centre",
         [&] {
             cover.SetLeft(15);
             cover.SetTop(15);
         }},
        {"the control is hidden", [&] { cover.Hide(); }},
        {"a widget moves over the field", [&] { widget->setGeometry(5, 5, 30, 30); }},
        {"the widget is hidden", [&] { widget->hide(); }},
        {"the widget shows again", [&] { widget->show(); }},
        {"the widget goes", [&] { delete widget; }},
        {"a hidden part of the field moves", [&] { hiddenPart.SetLeft(30); }},
    };
    std::optional<QPoint> before = surface.ItemPressPoint(0);
    for (const Step& step : steps) {
        step.make();
        const std::optional<QPoint> now = platform::PressPoint(surface, surface.AccessibleItems().front());
        ASSERT_NE(now, before) << step.change << " changes nothing: the step shows nothing";
        EXPECT_EQ(surface.ItemPressPoint(0), now) << step.change;
        before = now;
    }
}

// The first point of the item's parts, row by row, that a click reaches: the
// press point where the centre is covered, found the slow way, point by point.
std::optional<QPoint> FirstPointAClickReaches(const Surface& surface, const platform::AccessibleItem& item) {
    for (const platform::GraphicControl* part : item.parts) {
        const QRect rect = part->Rect();
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const platform::GraphicControl* hit = surface.ControlAt({x, y});
                if (!surface.childAt(x, y) && hit && std::ranges::find(item.parts, hit) != item.parts.end()) {
                    return QPoint(x, y);
                }
            }
        }
    }
    return std::nullopt;
}

// Fields under other controls, hidden parts, parts over each other and widgets
// over them, at random: the press point is the centre where a click there
// reaches the field, else the first point one reaches, as a look at every
// point would find it.
TEST(AccessibleItemTest, APressPointIsWhereAClickFirstReachesTheField) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        const auto any = [&random](int low, int high) {
            return std::uniform_int_distribution(low, high)(random);
        };
        Surface surface;
        surface.resize(60, 60);
        surface.show();
        std::vector<platform::GraphicControl*> controls;
        for (int i = 0; i < 10; ++i) {
            controls.push_back(&surface.Add<platform::ClickArea>(
                QString::number(i), QRect(any(0, 45), any(0, 45), any(1, 25), any(1, 25)), any(0, 3) != 0));
        }
        std::vector<const platform::GraphicControl*> parts;
        for (int i = 0; i < 3; ++i) {
            const platform::GraphicControl* part = controls.at(any(0, 9));
            if (std::ranges::find(parts, part) == parts.end()) {
                parts.push_back(part);
            }
        }
        surface.AddAccessible({QAccessible::PushButton, "field", parts});
        if (any(0, 1) == 1) {
            auto* widget = new QWidget(&surface);
            widget->setGeometry(any(0, 45), any(0, 45), any(1, 25), any(1, 25));
            widget->show();
        }
        const platform::AccessibleItem& item = surface.AccessibleItems().front();
        const QPoint centre = platform::Extents(item).center();
        const platform::GraphicControl* atCentre = surface.ControlAt(centre);
        const bool centreReached = std::ranges::any_of(item.parts, &platform::GraphicControl::Visible) &&
                                   !surface.childAt(centre) && atCentre &&
                                   std::ranges::find(item.parts, atCentre) != item.parts.end();
        const std::optional<QPoint> expected =
            centreReached ? std::optional(centre) : FirstPointAClickReaches(surface, item);
        ASSERT_EQ(platform::PressPoint(surface, item), expected) << "seed " << seed;
    }
}

TEST(AccessibleItemTest, APartJoinsOnlyAnItemThatHoldsTheControlNamed) {
    Surface surface;
    auto& field = surface.Add<platform::ClickArea>("field", QRect(10, 10, 20, 20), true);
    surface.Add<platform::ClickArea>("no item", QRect(40, 10, 20, 20), true);
    auto& part = surface.Add<platform::ClickArea>("part", QRect(30, 10, 20, 20), true);
    surface.AddAccessible({QAccessible::PushButton, "field", {&field}});

    EXPECT_FALSE(surface.AddAccessiblePart("nothing of that name", part));
    EXPECT_FALSE(surface.AddAccessiblePart("no item", part));
    EXPECT_EQ(surface.AccessibleItems().front().parts, std::vector<const platform::GraphicControl*>{&field});
    EXPECT_TRUE(surface.AddAccessiblePart("field", part));
    EXPECT_EQ(surface.AccessibleItemOf(part), 0u);
}

// ---- The form's table ------------------------------------------------------------

// The form's table is checked when the game compiles: a row naming a control
// that is not made before it stops the build, where it would crash the start
// or leave a field out of what a screen reader meets.
namespace rows {

using form::GraphicRow;

constexpr GraphicRow Picture(const char* name) {
    return {name, {}, true, form::PictureLooks{form::PictureId::Table, platform::Picture::Fit::Natural}};
}
constexpr GraphicRow Area(const char* name) {
    return {name, {}, true, form::ClickAreaLooks{}};
}
constexpr GraphicRow Field(const char* name, const char* backdrop = nullptr) {
    GraphicRow row = Area(name);
    row.access = {QAccessible::PushButton, "Bet", backdrop};
    return row;
}
constexpr GraphicRow Part(const char* name, const char* owner) {
    GraphicRow row = Area(name);
    row.access = {.partOf = owner};
    return row;
}

} // namespace rows

TEST(FormTableTest, ARowNamingAControlNotMadeBeforeItIsCaught) {
    using namespace rows;
    struct Case {
        const char* what;
        std::array<form::GraphicRow, 3> rows;
        std::optional<std::size_t> caught;
    };
    constexpr std::array cases{
        Case{"sound", {Picture("table"), Field("field", "table"), Part("field2", "field")}, std::nullopt},
        Case{"a part of a part", {Field("field"), Part("field2", "field"), Part("field3", "field2")}, {}},
        Case{"a typo in an owner", {Picture("table"), Field("field", "table"), Part("field2", "feild")}, 2},
        Case{"an owner made later", {Picture("table"), Part("field2", "field"), Field("field", "table")}, 1},
        Case{"an owner that is no item", {Picture("table"), Area("field"), Part("field2", "field")}, 2},
        Case{"a backdrop made later", {Field("field", "table"), Picture("table"), Area("other")}, 0},
        Case{"a backdrop that is no picture", {Area("table"), Field("field", "table"), Area("other")}, 1},
    };
    static_assert(form::FirstRowNamingNoEarlierControl(cases[2].rows) == 2, "checked when compiling");
    for (const Case& c : cases) {
        EXPECT_EQ(form::FirstRowNamingNoEarlierControl(c.rows), c.caught) << c.what;
    }
}

// ---- Where Qt's bridge is ------------------------------------------------------

// The visibility reports look once for Qt's bridge. A bridge found stays
// found; one not found (accessibility on, its bus not up yet) is looked for
// again once accessibility comes on anew, a screen reader started after the
// game, and not at every report meanwhile.
TEST(BridgeLookoutTest, LooksAgainWhereItFoundNothingOnceAccessibilityComesOn) {
    std::vector<bool> answers{false, true};
    int looks = 0;
    platform::BridgeLookout lookout([&](QAccessibleInterface*) { return answers.at(looks++); });
    EXPECT_FALSE(lookout.Found(nullptr));
    EXPECT_FALSE(lookout.Found(nullptr));
    EXPECT_EQ(looks, 1) << "looked again before accessibility came on anew";
    QAccessible::setActive(false);
    EXPECT_FALSE(lookout.Found(nullptr));
    EXPECT_EQ(looks, 1) << "looked again as accessibility went";
    QAccessible::setActive(true);
    EXPECT_EQ(looks, 1) << "looked within the activation, before the bridge is on the bus";
    EXPECT_TRUE(lookout.Found(nullptr));
    EXPECT_EQ(looks, 2);
    QAccessible::setActive(false);
    QAccessible::setActive(true);
    EXPECT_TRUE(lookout.Found(nullptr));
    EXPECT_EQ(looks, 2) << "a bridge found is not looked for again";
}

} // namespace
