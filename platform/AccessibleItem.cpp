#include "platform/AccessibleItem.h"

#include "platform/GraphicControls.h"
#include "platform/Surface.h"

#include <QRegion>
#include <algorithm>

namespace platform {

namespace {

// Whether a mouse click at this point reaches one of the item's parts.
bool Reaches(const Surface& surface, const AccessibleItem& item, QPoint point) {
    if (surface.childAt(point)) {
        return false;
    }
    const GraphicControl* hit = surface.ControlAt(point);
    return hit && std::ranges::find(item.parts, hit) != item.parts.end();
}

// The last-created visible picture that holds the point: the one seen there.
const GraphicControl* PictureSeenAt(const Surface& surface, QPoint point) {
    const auto& controls = surface.Controls();
    const auto seen = std::find_if(controls.rbegin(), controls.rend(), [point](const auto& control) {
        return control->Visible() && control->Rect().contains(point) &&
               dynamic_cast<const Picture*>(control.get()) != nullptr;
    });
    return seen == controls.rend() ? nullptr : seen->get();
}

// Every point where a click reaches one of the item's parts: on a visible
// part, where no visible control made after it lies, other than one of the
// parts, and where no widget lies (the widgets take the clicks, as childAt
// finds them).
QRegion ReachedRegion(const Surface& surface, const AccessibleItem& item) {
    QRegion reached;
    QRegion above;
    const auto& controls = surface.Controls();
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        if (!(*control)->Visible()) {
            continue;
        }
        if (std::ranges::find(item.parts, control->get()) != item.parts.end()) {
            reached += QRegion((*control)->Rect()) - above;
        } else {
            above += (*control)->Rect();
        }
    }
    for (const QObject* child : surface.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && widget->isVisible() && !widget->isWindow() &&
            !widget->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            reached -= widget->geometry();
        }
    }
    return reached;
}

} // namespace

QRect Extents(const AccessibleItem& item) {
    QRect extents;
    for (const GraphicControl* part : item.parts) {
        extents |= part->Rect();
    }
    const QPoint centre = extents.center();
    if (item.parts.empty() || std::ranges::any_of(item.parts, [centre](const auto* part) {
            return part->Rect().contains(centre);
        })) {
        return extents;
    }
    const auto area = [](const GraphicControl* part) { return part->Rect().width() * part->Rect().height(); };
    return (*std::ranges::max_element(item.parts, {}, area))->Rect();
}

std::optional<QPoint> PressPoint(const Surface& surface, const AccessibleItem& item) {
    if (std::ranges::none_of(item.parts, &GraphicControl::Visible)) {
        return std::nullopt;
    }
    const QPoint centre = Extents(item).center();
    if (Reaches(surface, item, centre)) {
        return centre;
    }
    // A region's rectangles run row by row, left to right: the first one's
    // corner is the first point of the part that a click reaches.
    const QRegion reached = ReachedRegion(surface, item);
    for (const GraphicControl* part : item.parts) {
        if (const QRegion onPart = reached & part->Rect(); !onPart.isEmpty()) {
            return onPart.begin()->topLeft();
        }
    }
    return std::nullopt;
}

bool Press(const Surface& surface, std::size_t item) {
    const std::optional<QPoint> point = surface.ItemPressPoint(item);
    if (!point) {
        return false;
    }
    surface.ControlAt(*point)->Click();
    return true;
}

bool Showing(const Surface& surface, const AccessibleItem& item) {
    const bool shown = std::ranges::any_of(item.parts, &GraphicControl::Visible);
    if (!shown || !surface.isVisible()) {
        return false;
    }
    return !item.backdrop || PictureSeenAt(surface, Extents(item).center()) == item.backdrop;
}

bool Pressable(const AccessibleItem& item) {
    return std::ranges::any_of(item.parts, &GraphicControl::HasClickHandler);
}

bool Enabled(const Surface& surface, std::size_t item) {
    return !Pressable(surface.AccessibleItems().at(item)) || surface.ItemPressPoint(item).has_value();
}

QString ItemText(const AccessibleItem& item) {
    const auto* label = item.parts.empty() ? nullptr : dynamic_cast<const Label*>(item.parts.front());
    return label ? label->Caption() : QString();
}

QString ItemName(const AccessibleItem& item) {
    return item.name.contains(QLatin1String("%1")) ? item.name.arg(ItemText(item)).trimmed() : item.name;
}

QString ItemDescription(const AccessibleItem& item) {
    return item.describe ? item.describe() : QString();
}

} // namespace platform
