#pragma once

#include <QAccessible>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class GraphicControl;
class Surface;

// What a screen reader meets of the graphic controls, which are not widgets,
// as the window describes them to the surface (the accessible objects are
// built from these, see accessibility/): one object with a role and a name,
// made of one control or of several (a field with two click areas is one
// button). A label's text is its caption,
// and its name may hold it in place of %1 ("Bank %1"), so that a screen
// reader, which speaks a label's name, speaks what it shows. A click area
// that marks a field of a picture (its backdrop) is showing while that
// picture is the one seen at the field. Its owner may describe it further,
// as things stand when asked.
struct AccessibleItem {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    std::vector<const GraphicControl*> parts;
    const GraphicControl* backdrop = nullptr;
    std::function<QString()> describe = {};
};

// Where it lies, in the surface's coordinates: the rectangle of all its parts
// where its centre falls on one of them. Parts that meet only at a corner
// (the zero's two areas) leave the centre of that rectangle on neither, and
// a reader that clicks there would miss; such an item lies where its largest
// part does (the first of equal ones).
QRect Extents(const AccessibleItem& item);

// Where a press clicks: the centre of its extents if a click there reaches one
// of its parts, else the first such point of its parts, row by row; none when
// no click can reach it. Windowed controls take the clicks where they lie.
// Every point it tries lies on one of the parts. (The surface keeps it for
// each of its items until something changes there: Surface::ItemPressPoint.)
std::optional<QPoint> PressPoint(const Surface& surface, const AccessibleItem& item);

// Clicks at the press point of the surface's item as the mouse would; false
// when there is none.
bool Press(const Surface& surface, std::size_t item);

bool Showing(const Surface& surface, const AccessibleItem& item);

// Whether the player acts on it: one of its parts takes clicks.
bool Pressable(const AccessibleItem& item);

// An item of the surface that the player acts on is enabled while a click can reach it.
bool Enabled(const Surface& surface, std::size_t item);

// A label's caption; empty for any other control.
QString ItemText(const AccessibleItem& item);

// Its name, with a label's caption in place of %1.
QString ItemName(const AccessibleItem& item);

// What its owner says of it now; empty without a description.
QString ItemDescription(const AccessibleItem& item);

} // namespace platform
