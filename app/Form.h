#pragma once

#include "app/Unit1.h"
#include "platform/Fonts.h"
#include "platform/GraphicControls.h"

#include <QAccessible>
#include <QColor>
#include <QRect>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

// The window's controls as data, in creation order: kind and looks, name,
// rectangle, visibility at creation and handler. Creation order is stacking
// order: graphic controls are painted and hit in this order, and windowed
// controls lie above all of them. Positions are client-area pixels.
namespace form {

// A text of the form, in English as the form writes it, to be shown in the
// player's language; a text that shows a number (a field's, a chip's value)
// takes it in place of %1, so that one translation serves every number.
struct Translatable {
    constexpr Translatable(const char* source = nullptr, std::optional<int> number = {})
        : source(source), number(number) {}
    const char* source;
    std::optional<int> number;
};

enum class PictureId { Table, Start, Wheel };

struct PictureLooks {
    PictureId picture;
    platform::Picture::Fit fit;
};
struct ClickAreaLooks {};
struct ShapeLooks {
    platform::ShapeLooks::Form form;
    QRgb brush;
    QRgb pen = qRgb(0, 0, 0);
    int penWidth = 1;
};
struct LabelLooks {
    const char* caption;
    QRgb background;
    QRgb text;
    platform::FontSpec font;
    bool autoSize;
    // Blanks the form's caption ends in, added after its translation.
    int trailingBlanks = 0;
};
struct BevelLooks {};

using GraphicLooks = std::variant<PictureLooks, ClickAreaLooks, ShapeLooks, LabelLooks, BevelLooks>;

// Where a created control is kept: a named member of the window, or nowhere
// (the number fields and bet markers are reached by number).
using GraphicSlot = std::variant<std::monostate, platform::Picture * TRoulette::*,
                                 platform::ClickArea * TRoulette::*, platform::Shape * TRoulette::*,
                                 platform::Label * TRoulette::*, platform::Bevel * TRoulette::*>;

// How a screen reader meets a graphic control: as an object of its own with a
// role and a name, or as one more part of the object of the control named in
// partOf (a field with two click areas is one button), or not at all. A click
// area marking a field of a picture names that picture as its backdrop: the
// field is showing while that picture is seen there. A betting field names
// the field it bets on.
struct Access {
    QAccessible::Role role = QAccessible::NoRole;
    Translatable name = {};
    const char* backdrop = nullptr;
    const char* partOf = nullptr;
    std::optional<BetField> field = {};
};

struct GraphicRow {
    const char* name;
    QRect rect;
    bool visible;
    GraphicLooks looks;
    TRoulette::Handler onClick = nullptr;
    GraphicSlot slot = {};
    Access access = {};
};

struct RadioLooks {
    QRgb background;
    QRgb text;
    platform::FontSpec font;
    const char* caption = "";
    platform::RadioButton* TRoulette::*slot;
};
struct MemoLooks {
    QRgb background;
    QRgb text;
    platform::FontSpec font;
    bool border;
    bool readOnly;
    platform::Memo* TRoulette::*slot;
};
struct EditLooks {
    QRgb background;
    QRgb text;
    platform::FontSpec font;
    const char* text0;
    platform::EditBox* TRoulette::*slot;
};
struct ChartLooks {
    const char* title;
    bool outlinedSlices;
    platform::ChartPanel* TRoulette::*slot;
    platform::PieSeries* TRoulette::*series;
};

using WindowedLooks = std::variant<RadioLooks, MemoLooks, EditLooks, ChartLooks>;

struct WindowedRow {
    const char* name;
    QRect rect;
    bool visible;
    WindowedLooks looks;
    TRoulette::Handler handler = nullptr; // click, or change of the edit box's text
    // What a screen reader calls it; without one, its caption or title.
    Translatable accessibleName = {};
};

// A label of a pie, and what a screen reader calls the slices of its colour:
// the label's words in full, in the context of the pies' slices.
struct ChartLabelRow {
    platform::ChartPanel* TRoulette::*chart;
    const char* name;
    Translatable caption;
    QRgb colour;
    QPoint position;
    const char* spokenName;
};

struct MenuRow {
    const char* menu;    // the menu of the bar it belongs to
    const char* submenu; // or nullptr
    const char* caption;
    QAction* TRoulette::*slot;
    TRoulette::Handler onClick;
};

// The first row that names a control not made before it: the owner of a part
// must be an earlier row that a screen reader meets (an item of its own or a
// part of one), a backdrop an earlier picture. None in a sound table; the
// form's own table is checked with this when it compiles.
constexpr std::optional<std::size_t> FirstRowNamingNoEarlierControl(std::span<const GraphicRow> rows) {
    const auto madeBefore = [rows](std::size_t row, const char* name, auto fits) {
        for (std::size_t earlier = 0; earlier < row; ++earlier) {
            if (std::string_view(rows[earlier].name) == name) {
                return fits(rows[earlier]);
            }
        }
        return false;
    };
    const auto accessible = [](const GraphicRow& owner) {
        return owner.access.role != QAccessible::NoRole || owner.access.partOf != nullptr;
    };
    const auto picture = [](const GraphicRow& backdrop) {
        return std::holds_alternative<PictureLooks>(backdrop.looks);
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Access& access = rows[row].access;
        if ((access.partOf && !madeBefore(row, access.partOf, accessible)) ||
            (access.backdrop && !madeBefore(row, access.backdrop, picture))) {
            return row;
        }
    }
    return std::nullopt;
}

std::span<const GraphicRow> GraphicControls();
std::span<const WindowedRow> WindowedControls();
std::span<const ChartLabelRow> ChartLabels();
// A key that works wherever the keyboard is on the game screen, pressed with
// Ctrl, and a second key for the same (the keypad's Enter), or none. It
// presses a control as a click would, or does what its action does. Info >
// Keys lists it under the keys pressed with Ctrl by the key alone (in the
// player's words where a key has them, "Return") and what it does.
struct ShortcutRow {
    const char* key;
    const char* alternative;
    const char* control;               // the control it presses, or none
    void (*action)(TRoulette& window); // else what it does
    const char* keyName;
    Translatable does;
};

// The betting fields' one stop in the Tab chain.
inline constexpr const char* TableStop = "Table";

std::span<const MenuRow> Menu();
// The Tab chain: windowed controls, and graphic controls the keyboard presses,
// by name, and the table.
std::span<const char* const> TabOrder();
std::span<const ShortcutRow> Shortcuts();

} // namespace form
