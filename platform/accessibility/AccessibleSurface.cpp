/*
 * Maps one run of child indexes onto items, widgets and announcers, and reports changes to the
 * items. childCount, child and indexOfChild take the bounds of the three ranges from the same
 * counts at each call, so they agree with one another. Two vectors share the item index: the ids
 * registered with Qt, and the state last recorded for each item. A change signal queues one
 * report, which compares the recorded state with the present one and sends an event for each
 * difference.
 */
#include "platform/accessibility/AccessibleSurface.h"

#include "platform/Surface.h"
#include "platform/accessibility/AccessibleGraphic.h"
#include "platform/accessibility/AccessibleVisibility.h"
#include "platform/accessibility/Announcer.h"

#include <algorithm>

namespace platform {

namespace {

// Lets a caller pass a temporary event, which lives until the call is over, although Qt takes a
// pointer.
void Send(QAccessibleEvent&& event) {
    QAccessible::updateAccessibility(&event);
}

} // namespace

AccessibleSurface::AccessibleSurface(Surface& surface) : QAccessibleWidget(&surface, QAccessible::Client) {
    // The state at the start counts as told, so the first report holds only what changed after it.
    KeepUpWithItems();
    QObject::connect(&surface, &Surface::Changed, &listener_, [this] { NoteChange(); });
    QObject::connect(&surface, &Surface::WidgetShown, &listener_, &ReportWidgetVisible);
    QObject::connect(&surface.Keyboard(), &KeyboardFocus::ItemFocused, &listener_,
                     [this](std::size_t item) { ReportFocus(item); });
}

AccessibleSurface::~AccessibleSurface() {
    // No QObject stands behind an item's interface whose end would remove it from Qt's registry,
    // so it is deleted here by its id.
    for (QAccessible::Id id : itemIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

// The cast gives null once the Surface part of the object is destroyed and only its base classes
// remain, so callers check the result.
Surface* AccessibleSurface::TheSurface() const {
    return qobject_cast<Surface*>(object());
}

int AccessibleSurface::ItemCount() const {
    const Surface* surface = TheSurface();
    return surface ? int(surface->AccessibleItems().size()) : 0;
}

QList<Announcer*> AccessibleSurface::Announcers() const {
    const Surface* surface = TheSurface();
    return surface ? surface->findChildren<Announcer*>(Qt::FindDirectChildrenOnly) : QList<Announcer*>();
}

// Items come with the surface's controls, before any client asks; should more
// come later, they join what the clients are told about.
void AccessibleSurface::KeepUpWithItems() {
    const int count = ItemCount();
    // Only ever grows, so the ids already handed out keep their places.
    itemIds_.resize(std::max<std::size_t>(itemIds_.size(), count), 0);
    // With 3 items told and 5 present, items 3 and 4 are recorded as they stand now.
    while (int(told_.size()) < count) {
        told_.push_back(SeenNow(int(told_.size())));
    }
}

QAccessibleInterface* AccessibleSurface::ItemInterface(int index) const {
    if (index < 0 || index >= ItemCount()) {
        return nullptr;
    }
    // A client may ask for a new item before the next report makes room for it. The reference
    // below is taken after the resize, which can move the elements.
    itemIds_.resize(std::max<std::size_t>(itemIds_.size(), ItemCount()), 0);
    QAccessible::Id& id = itemIds_[index];
    if (id == 0) {
        // Qt's registry owns the object from here on; the id kept finds the same one at later
        // calls.
        id = QAccessible::registerAccessibleInterface(new AccessibleGraphic(*TheSurface(), index));
    }
    return QAccessible::accessibleInterface(id);
}

int AccessibleSurface::childCount() const {
    return ItemCount() + QAccessibleWidget::childCount() + int(Announcers().size());
}

QAccessibleInterface* AccessibleSurface::child(int index) const {
    const int items = ItemCount();
    // A negative index also goes this way, and ItemInterface answers it with null.
    if (index < items) {
        return ItemInterface(index);
    }
    const int widgets = QAccessibleWidget::childCount();
    if (index < items + widgets) {
        return QAccessibleWidget::child(index - items);
    }
    const QList<Announcer*> announcers = Announcers();
    // With 4 items and 2 widgets, index 6 is announcer 0; with a single announcer, index 7 gives
    // null.
    const int at = index - items - widgets;
    return at < announcers.size() ? QAccessible::queryAccessibleInterface(announcers.at(at)) : nullptr;
}

int AccessibleSurface::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) {
        return -1;
    }
    QObject* childObject = child->object();
    // An item's interface has no QObject, so it is known by its type, and it gets an index only if
    // it belongs to this surface.
    if (!childObject) {
        const auto* item = dynamic_cast<const AccessibleGraphic*>(child);
        return item && item->Of(TheSurface()) ? int(item->Index()) : -1;
    }
    const int items = ItemCount();
    const int widgets = QAccessibleWidget::childCount();
    // For a child that is not an announcer the cast gives null, which is not in the list, and the
    // search goes on among the widgets.
    if (const int announcer = int(Announcers().indexOf(qobject_cast<Announcer*>(childObject)));
        announcer >= 0) {
        return items + widgets + announcer;
    }
    const int widget = QAccessibleWidget::indexOfChild(child);
    return widget < 0 ? -1 : items + widget;
}

// The widgets lie above the graphic controls; among these, the point goes
// where a click would.
QAccessibleInterface* AccessibleSurface::childAt(int x, int y) const {
    if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y)) {
        return widget;
    }
    const Surface* surface = TheSurface();
    // Qt asks in screen coordinates, so the point is mapped to the surface's own first.
    const GraphicControl* hit = surface ? surface->ControlAt(surface->mapFromGlobal(QPoint(x, y))) : nullptr;
    if (!hit) {
        return nullptr;
    }
    // A control without an accessible item ends the search with null; nothing beneath it is tried.
    const std::optional<std::size_t> item = surface->AccessibleItemOf(*hit);
    return item ? ItemInterface(int(*item)) : nullptr;
}

AccessibleSurface::Seen AccessibleSurface::SeenNow(int index) const {
    // Needs a live surface. ReportChanges checks for one, and KeepUpWithItems counts no items
    // without one, so its loop does not run.
    const Surface& surface = *TheSurface();
    const AccessibleItem& item = surface.AccessibleItems()[index];
    return {Showing(surface, item), Enabled(surface, std::size_t(index)), ItemText(item), ItemName(item)};
}

// What is seen may change several times in one handler (the ball moves, a
// label is set): the clients are told once, when it is done.
void AccessibleSurface::NoteChange() {
    // The order matters: while accessibility is off the flag stays untouched. Set with no report
    // queued, it would hold back every later one.
    if (!QAccessible::isActive() || std::exchange(changePending_, true)) {
        return;
    }
    QMetaObject::invokeMethod(
        &listener_,
        [this] {
            // Cleared first, so that a change made during the report queues another.
            changePending_ = false;
            ReportChanges();
        },
        Qt::QueuedConnection);
}

void AccessibleSurface::ReportFocus(std::size_t item) {
    if (!QAccessible::isActive()) {
        return;
    }
    // Unlike a report of changes, this makes the item's object if no client has asked for it yet.
    if (QAccessibleInterface* focus = ItemInterface(int(item))) {
        Send(QAccessibleEvent(focus, QAccessible::Focus));
    }
}

void AccessibleSurface::ReportChanges() {
    if (!TheSurface()) {
        return;
    }
    KeepUpWithItems();
    for (int index = 0; index < int(told_.size()); ++index) {
        Seen now = SeenNow(index);
        // Recorded even for an item no client has met, so that one met later is not reported with
        // old changes.
        const Seen before = std::exchange(told_[index], now);
        // A client that never met the item has nothing to be told.
        QAccessibleInterface* item =
            itemIds_[index] ? QAccessible::accessibleInterface(itemIds_[index]) : nullptr;
        if (!item) {
            continue;
        }
        if (now.showing != before.showing) {
            ReportShown(item, now.showing);
        }
        if (now.enabled != before.enabled) {
            // The event's state marks which flags changed, not their new values, so disabled is
            // set whether the item was enabled or disabled.
            QAccessible::State changed;
            changed.disabled = true;
            Send(QAccessibleStateChangeEvent(item, changed));
        }
        if (now.text != before.text) {
            // Told as a replacement of the whole text from position 0, however small the
            // difference.
            Send(QAccessibleTextUpdateEvent(item, 0, before.text, now.text));
        }
        if (now.name != before.name) {
            Send(QAccessibleEvent(item, QAccessible::NameChanged));
        }
    }
}

} // namespace platform
