/*
 * Builds the main window from the tables in form:: and switches it from its start controls to its
 * game controls. For each row the type of its looks picks the class to create, and the row's slot
 * says which member keeps the pointer, so later code uses members instead of looking names up.
 * Timer, click, change and menu handlers all pass through Bind, which runs them by way of
 * platform::Dispatch. The constructor's steps build on one another: controls first, then the
 * keyboard and tab order, then the menu, then the size.
 */
#include "app/Unit1.h"

#include "app/Colours.h"
#include "app/Form.h"
#include "app/TextContexts.h"
#include "platform/ChartPanel.h"
#include "platform/Dispatch.h"
#include "platform/EditBox.h"
#include "platform/HeldKeys.h"
#include "platform/LastInput.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/Surface.h"
#include "platform/accessibility/Announcer.h"
#include "platform/files/JpegImage.h"
#include "platform/motion/MotionPreference.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <map>

namespace {

// A picture's files: the form's own, and the same picture at twice the size
// for high-density screens (neither QImage's loader nor the JPEG decoder looks
// for an "@2x" file by itself).
struct PictureFiles {
    const char* normal;
    const char* doubleSize;
};

PictureFiles FilesOf(form::PictureId id) {
    switch (id) {
    case form::PictureId::Table:
        return {":/table.bmp", ":/table@2x.png"};
    case form::PictureId::Wheel:
        return {":/wheel.bmp", ":/wheel@2x.png"};
    case form::PictureId::Start:
        return {":/start.jpg", ":/start@2x.jpg"};
    }
    // Reached only when id matches none of the cases. The switch has no default, so a compiler can
    // still warn about an enumerator that was added without its files.
    return {"", ""};
}

// The game decodes its JPEGs itself; QImage reads the rest.
QImage LoadImageFile(const char* path) {
    const QString name = QString::fromLatin1(path);
    if (!name.endsWith(QLatin1String(".jpg"))) {
        return QImage(name);
    }
    QFile file(name);
    // A file that cannot be opened gives a null image, as QImage's own loader does.
    return file.open(QIODevice::ReadOnly) ? platform::DecodeJpeg(file.readAll()) : QImage();
}

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A caption of the form or the menu, or what a screen reader calls a control,
// in the player's language, with its number in place of %1; captions without
// words (the chip values, the euro sign) come back as they are.
QString FormCaption(const form::Translatable& text) {
    const QString translated = texts::Form::tr(text.source);
    // The number goes in after the translation, so a translator may put %1 anywhere in the text.
    return text.number ? translated.arg(*text.number) : translated;
}
QString MenuCaption(const char* source) {
    return texts::Menu::tr(source);
}
QString LabelCaption(const form::LabelLooks& looks) {
    // The blanks are added after the lookup because the translation is keyed by the caption
    // without them. With trailingBlanks at 2, "Start" ends in two spaces; with 0 it is unchanged.
    return FormCaption(looks.caption) + QString(looks.trailingBlanks, u' ');
}

// Gives a screen reader the control as its row describes it: as an object of
// its own, as one more part of another control's object, or not at all. (The
// form's table is checked when it compiles: every control a row names comes
// before it.)
void AddAccessible(platform::Surface& surface, const form::Access& access,
                   const platform::GraphicControl& control) {
    // partOf takes precedence: a row that has both partOf and a role becomes a part, and its role
    // and name are not used.
    if (access.partOf) {
        surface.AddAccessiblePart(Text(access.partOf), control);
    } else if (access.role != QAccessible::NoRole) {
        surface.AddAccessible({access.role,
                               FormCaption(access.name),
                               {&control},
                               access.backdrop ? surface.Find(Text(access.backdrop)) : nullptr});
    }
}

} // namespace

// The timers take the scheduler from the parameter, not from services_. The functions Bind returns
// read services_ when they are called, not when they are made, so making them here does not need
// services_ to be set yet.
TRoulette::TRoulette(const Services& services, QWidget* parent)
    : QMainWindow(parent), Timer1(services.scheduler, 1000, Bind(&TRoulette::Timer1Timer)),
      Timer2(services.scheduler, 100, Bind(&TRoulette::Timer2Timer)),
      Timer3(services.scheduler, 150, Bind(&TRoulette::Timer3Timer)),
      Timer4(services.scheduler, 10, Bind(&TRoulette::Timer4Timer)),
      Timer5(services.scheduler, 1000, Bind(&TRoulette::Timer5Timer)),
      Timer6(services.scheduler, 400, Bind(&TRoulette::Timer6Timer)),
      Timer7(services.scheduler, 4000, Bind(&TRoulette::Timer7Timer)), services_(services) {
    setWindowTitle(QStringLiteral("Roulette"));
    // CustomizeWindowHint drops the default title bar hints, so just the ones listed are
    // requested. The maximize button is not among them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    surface_ = new platform::Surface(this);
    QPalette background = surface_->palette();
    background.setColor(QPalette::Window, Qt::white);
    surface_->setPalette(background);
    setCentralWidget(surface_);
    new platform::HeldKeys(this);

    BuildGraphicControls();
    BuildWindowedControls();
    announcer = new platform::Announcer(surface_, services_.scheduler);
    lastInput_ = new platform::LastInput(this);
    // Needs the work of the lines above: it dereferences announcer, lblNew, lblStart, SpinIt and
    // both name boxes, and looks the table's fields up on the surface.
    BuildKeyboard();
    SetTabOrder();
    motion_ = new platform::MotionPreference(QStringLiteral("roulette"), this);
    BuildMenu();
    // Reads motion_ for the check mark and inserts its item before Leave1, so both the preference
    // and the menu must exist by now.
    AddReducedMotionItem();
    // Comes after the menu is filled, because the height is worked out from the menu bar.
    SetClientSize(725, 644);
    move(228, 47);

    Timer5.SetEnabled(true);
    Timer6.SetEnabled(true);
    Timer7.SetEnabled(true);
    FormCreate();
}

TRoulette::~TRoulette() = default;

// Wraps a member function for use as a callback. The result holds this, so it must not be called
// once the window is gone. A null handler would still give a callable function, one that fails
// when it runs, so callers with an optional handler test it first.
std::function<void()> TRoulette::Bind(Handler handler) {
    return
        [this, handler] { platform::Dispatch(services_.messages, [this, handler] { (this->*handler)(); }); };
}

QSize TRoulette::ClientSize() const {
    return surface_->size();
}

// Sets the size of the area ClientSize reports, not that of the whole window: with a menu bar 20
// pixels high, 725 by 644 becomes a resize to 725 by 664.
void TRoulette::SetClientSize(int width, int height) {
    // The menu bar sits above the client area; at these widths it is one row.
    resize(width, height + menuBar()->heightForWidth(width));
}

// Takes each row through the same steps: create the control, connect its click, describe it to
// screen readers, store its pointer. Rows are handled in table order, which matters because a row
// may refer by name to a control created before it.
void TRoulette::BuildGraphicControls() {
    for (const form::GraphicRow& row : form::GraphicControls()) {
        const QString name = Text(row.name);
        platform::Surface& s = *surface_;
        platform::GraphicControl& control = std::visit(
            [&](const auto& looks) -> platform::GraphicControl& {
                using Looks = std::decay_t<decltype(looks)>;
                // The branches are chosen at compile time, since each reads fields that the other
                // looks types need not have. The lambda's stated return type lets them return
                // different classes as one base reference.
                if constexpr (std::is_same_v<Looks, form::PictureLooks>) {
                    const form::PictureId id = looks.picture;
                    // Both loaders capture the id by value, so they do not depend on the loop's
                    // row and can be called at any later time.
                    return s.Add<platform::Picture>(
                        name, row.rect, row.visible, [id] { return LoadImageFile(FilesOf(id).normal); },
                        looks.fit, [id] { return LoadImageFile(FilesOf(id).doubleSize); });
                } else if constexpr (std::is_same_v<Looks, form::ClickAreaLooks>) {
                    return s.Add<platform::ClickArea>(name, row.rect, row.visible);
                } else if constexpr (std::is_same_v<Looks, form::ShapeLooks>) {
                    return s.Add<platform::Shape>(name, row.rect, row.visible,
                                                  platform::ShapeLooks{looks.form, QColor(looks.brush),
                                                                       QColor(looks.pen), looks.penWidth});
                } else if constexpr (std::is_same_v<Looks, form::LabelLooks>) {
                    return s.Add<platform::Label>(
                        name, row.rect, row.visible, LabelCaption(looks),
                        platform::LabelLooks{QColor(looks.background), QColor(looks.text),
                                             platform::MakeFont(looks.font), looks.autoSize});
                } else {
                    return s.Add<platform::Bevel>(name, row.rect, row.visible);
                }
            },
            row.looks);
        if (row.onClick) {
            control.SetOnClick(Bind(row.onClick));
        }
        AddAccessible(*surface_, row.access, control);
        std::visit(
            [&](auto member) {
                // A row whose slot is std::monostate has no member of its own; its control can
                // still be found by name on the surface.
                if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                    // The cast to the member's type is unchecked, so a row's slot must name a
                    // member that fits the class its looks create.
                    this->*member = &static_cast<Control&>(control);
                }
            },
            row.slot);
    }
    // The names count from 1 and the array from 0: "num17" is stored at index 16.
    for (int n = 1; n <= 36; ++n) {
        numberFields_.at(n - 1) =
            static_cast<platform::ClickArea*>(surface_->Find(QStringLiteral("num%1").arg(n)));
    }
    // Markers keep the numbers in their names, which start at FirstMarker, so "Shape" plus
    // FirstMarker is stored at index 0. The loop's end follows the array's size.
    for (int k = FirstMarker; k < FirstMarker + int(betMarkers_.size()); ++k) {
        betMarkers_.at(k - FirstMarker) =
            static_cast<platform::Shape*>(surface_->Find(QStringLiteral("Shape%1").arg(k)));
    }
}

// Creates the controls that are real Qt widgets, with the surface as parent. SetTabOrder later
// finds them by name among the surface's direct children, so the names here and in the tab order
// table must agree.
void TRoulette::BuildWindowedControls() {
    for (const form::WindowedRow& row : form::WindowedControls()) {
        const QString name = Text(row.name);
        QWidget* widget = std::visit(
            [&](const auto& looks) -> QWidget* {
                using Looks = std::decay_t<decltype(looks)>;
                if constexpr (std::is_same_v<Looks, form::RadioLooks>) {
                    auto* radio = new platform::RadioButton(
                        surface_, name, row.rect,
                        {QColor(looks.background), QColor(looks.text), platform::MakeFont(looks.font)},
                        FormCaption(looks.caption));
                    if (row.handler) {
                        radio->SetOnClick(Bind(row.handler));
                    }
                    this->*looks.slot = radio;
                    return radio;
                } else if constexpr (std::is_same_v<Looks, form::MemoLooks>) {
                    auto* memo =
                        new platform::Memo(surface_, services_.scheduler, name, row.rect,
                                           {QColor(looks.background), QColor(looks.text),
                                            platform::MakeFont(looks.font), looks.border, looks.readOnly});
                    this->*looks.slot = memo;
                    return memo;
                } else if constexpr (std::is_same_v<Looks, form::EditLooks>) {
                    auto* edit = new platform::EditBox(
                        surface_, name, row.rect,
                        {QColor(looks.background), QColor(looks.text), platform::MakeFont(looks.font)},
                        FormCaption(looks.text0));
                    // The same handler field means a different event for each kind of widget: a
                    // click for a radio button, a change of text for an edit box. Memos and charts
                    // do not use it.
                    if (row.handler) {
                        edit->SetOnChange(Bind(row.handler));
                    }
                    this->*looks.slot = edit;
                    return edit;
                } else {
                    auto* chart =
                        new platform::ChartPanel(surface_, services_.scheduler, name, row.rect,
                                                 QColor(colours::DarkGreen), FormCaption(looks.title));
                    chart->SetSliceOutlines(looks.outlinedSlices);
                    this->*looks.slot = chart;
                    // This second member points at the series the chart hands out by reference, so
                    // it must not be used after the chart is gone.
                    this->*looks.series = &chart->Series();
                    return chart;
                }
            },
            row.looks);
        widget->setVisible(row.visible);
        // Without a source text the widget keeps the accessible name it already has, instead of
        // getting an empty one.
        if (row.accessibleName.source) {
            widget->setAccessibleName(FormCaption(row.accessibleName));
        }
    }
    // Runs after the loop because each label reaches its chart through the member that the loop
    // has just set.
    for (const form::ChartLabelRow& label : form::ChartLabels()) {
        (this->*label.chart)
            ->AddLabel(Text(label.name), FormCaption(label.caption), QColor(label.colour), label.position,
                       texts::Pies::tr(label.spokenName));
    }
}

// One chain through widgets and graphic stops alike; Qt's own chain of the
// widgets (which finds the focus when the window is activated) in the same order.
void TRoulette::SetTabOrder() {
    std::vector<QString> chain;
    QWidget* previous = nullptr;
    for (const char* name : form::TabOrder()) {
        chain.push_back(Text(name));
        QWidget* next = surface_->findChild<QWidget*>(Text(name), Qt::FindDirectChildrenOnly);
        // A name with no widget is a graphic stop. It stays in the surface's chain, but previous
        // is left alone so that Qt links the widgets on either side: for widget A, graphic B and
        // widget C the chain is A, B, C and Qt is told A, C.
        if (!next) {
            continue;
        }
        if (previous) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
    surface_->Keyboard().SetChain(std::move(chain));
}

void TRoulette::BuildMenu() {
    std::map<QString, QMenu*> menus;
    for (const form::MenuRow& row : form::Menu()) {
        // Menus are found by their English captions, translated once for the bar.
        QMenu*& menu = menus[Text(row.menu)];
        // A key seen for the first time yields a null pointer, so the first row that names a menu
        // creates it and later rows reuse it. The menus therefore stand in the order of their
        // first rows.
        if (!menu) {
            menu = menuBar()->addMenu(MenuCaption(row.menu));
        }
        QMenu* target = menu;
        if (row.submenu) {
            // The key joins both captions, so equal submenu captions under two menus stay apart.
            // Adding to the map here leaves the reference menu valid, because std::map does not
            // move its elements; a hash map like QHash would not promise that.
            QMenu*& sub = menus[Text(row.menu) + QLatin1Char('/') + Text(row.submenu)];
            if (!sub) {
                sub = menu->addMenu(MenuCaption(row.submenu));
            }
            target = sub;
        }
        // A literal '&' would make an accelerator; the captions have none.
        QAction* action = target->addAction(MenuCaption(row.caption));
        // The handler and the slot are used without a test, so every menu row must have both.
        connect(action, &QAction::triggered, this, Bind(row.onClick));
        this->*row.slot = action;
    }
}

void TRoulette::FormCreate() {
    GameState.BallAngle = 1.0;
    GameState.BallRadius = 63;
}

void TRoulette::HideStartControls() {
    // Must come before the hiding: it checks which control has the focus, and Qt moves the focus
    // on as soon as a focused widget is hidden.
    PassKeyboardToTable();
    Name1->hide();
    PlayerName->hide();
    lblStart->Hide();
    lblNew->Hide();
}

// Lower-case show() is Qt's, for real widgets; upper-case Show() belongs to the graphic controls
// drawn on the surface. A control that changes kind needs the other call here and in
// HideStartControls.
void TRoulette::ShowGameControls() {
    lblMoney->Show();
    Shape3->Show();
    // With all the chips visible, OnlyChipShown gives no value until all but one are hidden.
    for (auto* chip : ChipButtons()) {
        chip->show();
    }
    Marker->Show();
    memLines->show();
    MemLines2->show();
    MemLines3->show();
    memStat->show();
    Shape1->Show();
    for (auto* value : {lblM1, lblM2, lblM3, lblM4, lblM5, gambler}) {
        value->Show();
    }
    SpinIt->Show();
    kugel->Show();
    Bevel1->Show();
    buff->show();
    BGround->Hide();
}
