// The keyboard's way through the window: the stops of the Tab chain that are
// not widgets (the Start labels, the table, SPIN), the table's arrow keys and
// focus ring, Return on the name controls, and the shortcut keys.

#include "app/Form.h"
#include "app/TextContexts.h"
#include "app/Unit1.h"
#include "game/TableLayout.h"
#include "game/TableNavigation.h"
#include "game/TypedNumber.h"
#include "game/rules/Stakes.h"
#include "platform/AccessibleItem.h"
#include "platform/Dispatch.h"
#include "platform/EditBox.h"
#include "platform/GraphicControls.h"
#include "platform/RadioButton.h"
#include "platform/Surface.h"
#include "platform/accessibility/Announcer.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

QString Name(const char* utf8) {
    return QString::fromUtf8(utf8);
}

std::optional<TableKey> TableKeyOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return TableKey::Left;
    case Qt::Key_Right:
        return TableKey::Right;
    case Qt::Key_Up:
        return TableKey::Up;
    case Qt::Key_Down:
        return TableKey::Down;
    case Qt::Key_Home:
        return TableKey::Home;
    case Qt::Key_End:
        return TableKey::End;
    default:
        return std::nullopt;
    }
}

// What a screen reader adds to a field's name: what lies on it.
QString StakeOn(const TGameState& state, BetField field) {
    const std::int32_t stake = state.Stakes.at(field);
    //: Said after a field's name when chips lie on it: %1 is their sum in euros.
    return stake == 0 ? QString() : texts::Announcements::tr("%1 € staked").arg(stake);
}

QKeySequence KeyOf(const char* portable) {
    return QKeySequence(QString::fromLatin1(portable), QKeySequence::PortableText);
}

// A window that opens on a picture and a menu bar gives the keyboard nothing
// to land on, so a screen reader's user hears where to begin, once, when the
// window first takes the keyboard (before that, the screen reader is still
// busy with the window itself).
class Greeting final : public QObject {
public:
    Greeting(QWidget& window, platform::Announcer& announcer) : QObject(&window), announcer_(announcer) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::ActivationChange && window && window->isActiveWindow()) {
            watched->removeEventFilter(this);
            announcer_.Say(
                //: Said once when the window first opens, before any player: how to begin. %1 is the Start
                //: menu's caption, %2 and %3 its New and Load items, as the menu bar shows them in your
                //: language.
                texts::Announcements::tr("Roulette: open the %1 menu with Alt for %2 or %3")
                    .arg(texts::Menu::tr("Start"), texts::Menu::tr("New"), texts::Menu::tr("Load")));
        }
        return false;
    }

private:
    platform::Announcer& announcer_;
};

// A number typed on the table leads the keyboard to its field, where the
// screen reader hears it as it hears a field the arrows reach. A number that
// leads to the field the keyboard is on already is said all the same.
platform::FocusStop::Type TypeOnTable(platform::Surface& surface, platform::Announcer& announcer,
                                      platform::Scheduler& scheduler) {
    auto typed = std::make_shared<TypedNumber>(scheduler);
    return [&surface, &announcer, typed](std::size_t from, QChar character) -> std::optional<std::size_t> {
        const std::optional<BetField> field = typed->Type(character);
        const auto item = surface.Keyboard().FocusedItem();
        if (field && *field == BetField(from) && item) {
            const platform::AccessibleItem& here = surface.AccessibleItems().at(*item);
            const QString stake = platform::ItemDescription(here);
            announcer.Say(stake.isEmpty() ? platform::ItemName(here)
                                          : QStringLiteral("%1, %2").arg(platform::ItemName(here), stake));
        }
        return field;
    };
}

} // namespace

void TRoulette::PressByKey(const platform::GraphicControl& control) {
    if (const auto item = surface_->AccessibleItemOf(control)) {
        platform::Press(*surface_, *item);
    }
}

// The table is one stop of the Tab chain: its stop holds the 49 fields in the
// order of BetField, so that a position in it is a field. The keyboard starts
// at the zero, the head of the table.
void TRoulette::BuildKeyboard() {
    platform::Surface& surface = *surface_;
    platform::KeyboardFocus& keyboard = surface.Keyboard();

    std::vector<std::size_t> fields(FieldCount);
    for (const form::GraphicRow& row : form::GraphicControls()) {
        const std::optional<BetField> field = row.access.field;
        const platform::GraphicControl* control = field ? surface.Find(Name(row.name)) : nullptr;
        if (const auto item = control ? surface.AccessibleItemOf(*control) : std::nullopt) {
            fields.at(*field) = *item;
            surface.DescribeAccessible(*item, [this, field = *field] { return StakeOn(GameState, field); });
        }
    }
    const QTransform perspective = tablelayout::Perspective().transform;
    keyboard.AddStop({
        Name(form::TableStop),
        fields,
        [](std::size_t from, int key) -> std::optional<std::size_t> {
            const std::optional<TableKey> move = TableKeyOf(key);
            return move ? std::optional<std::size_t>(FieldTowards(BetField(from), *move)) : std::nullopt;
        },
        [perspective](std::size_t at) { return tablelayout::FieldOutline(perspective, BetField(at)); },
        ZeroField,
        TypeOnTable(surface, *announcer, services_.scheduler),
    });
    for (const platform::GraphicControl* button : {lblNew, lblStart, SpinIt}) {
        if (const auto item = surface.AccessibleItemOf(*button)) {
            keyboard.AddStop({button->Name(), {*item}});
        }
    }

    // Return starts the player whose name is there, as the Start beside it does.
    PlayerName->SetOnReturn([this] { PressByKey(*lblNew); });
    Name1->SetOnReturn([this] { PressByKey(*lblStart); });
    AddShortcuts();
    new Greeting(*this, *announcer);
}

// A player started from the keyboard goes on at the table: the keyboard moves
// there before the name controls it was on go away, rather than on to
// whatever follows them in the chain.
void TRoulette::PassKeyboardToTable() {
    const QWidget* focus = QApplication::focusWidget();
    const platform::FocusStop* stop = surface_->Keyboard().FocusedStop();
    const bool onStartControl = focus == Name1 || focus == PlayerName ||
                                (stop && (stop->name == lblNew->Name() || stop->name == lblStart->Name()));
    if (onStartControl) {
        surface_->Keyboard().FocusStopNamed(Name(form::TableStop));
    }
}

// The one chip still shown while another is chosen: the others come back
// with the draw. None before the game screen.
std::optional<std::int32_t> TRoulette::OnlyChipShown() const {
    const auto buttons = ChipButtons();
    const auto shown = std::ranges::count_if(buttons, &platform::RadioButton::Visible);
    if (shown != 1) {
        return std::nullopt;
    }
    const auto at = std::ranges::find_if(buttons, &platform::RadioButton::Visible) - buttons.begin();
    return ChipValues.at(std::size_t(at));
}

// A chip's key chooses it as a click would, the chip staying where the
// keyboard was, so the choice is said. A chip hidden by the choice of another
// cannot be chosen, and the key says so rather than nothing.
void TRoulette::AddShortcuts() {
    for (const form::ShortcutRow& row : form::Shortcuts()) {
        auto* action = new QAction(this);
        QList<QKeySequence> keys{KeyOf(row.key)};
        if (row.alternative) {
            keys.append(KeyOf(row.alternative));
        }
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        if (row.action) {
            connect(action, &QAction::triggered, this, [this, does = row.action] {
                platform::Dispatch(services_.messages, [this, does] { does(*this); });
            });
            addAction(action);
            continue;
        }
        const QString name = Name(row.control);
        connect(action, &QAction::triggered, this, [this, name] {
            if (const platform::GraphicControl* control = surface_->Find(name)) {
                PressByKey(*control);
                return;
            }
            auto* chip = surface_->findChild<platform::RadioButton*>(name, Qt::FindDirectChildrenOnly);
            if (!chip || !chip->isEnabled()) {
                return;
            }
            if (!chip->Visible()) {
                if (const auto only = OnlyChipShown()) {
                    //: Said when a chip's key asks for a chip that is hidden because another is chosen:
                    //: %1 is the value in euros of the one chip that can be chosen until the next draw.
                    announcer->Say(
                        texts::Announcements::tr("Only the %1 € chip until the number falls").arg(*only));
                }
                return;
            }
            chip->Check();
            if (chip->Checked()) {
                announcer->Say(chip->accessibleName());
            }
        });
        addAction(action);
    }
}

// The keys pressed with Ctrl, under a line that says so: each line fits one
// row of the bet log, so that a screen reader reads it whole.
QStringList TRoulette::ShortcutLines() const {
    //: Info > Keys: the keys on the lines that follow are pressed with Ctrl (named as your language's
    //: keyboards name it). Each line of Keys fits one row of the bet log: 16 characters at most.
    QStringList lines{texts::InfoTexts::tr("With Ctrl:")};
    for (const form::ShortcutRow& row : form::Shortcuts()) {
        const QString does = texts::InfoTexts::tr(row.does.source);
        //: A line of Info > Keys: a key (%1) and what it does (%2).
        lines.append(texts::InfoTexts::tr("%1: %2").arg(texts::InfoTexts::tr(row.keyName),
                                                        row.does.number ? does.arg(*row.does.number) : does));
    }
    return lines;
}
