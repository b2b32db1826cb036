/*
 * Answers a screen reader's questions about one item of a Surface. The object keeps only a guarded
 * pointer to the surface and the item's index, so Item() looks the item up anew when asked and
 * gives null once the surface is gone or the index is out of range. A non-null Item() therefore
 * also means a non-null TheSurface(), which rect(), state() and doAction() rely on. Presses go to
 * the surface by index, and the text methods read the item's text through Caption().
 */
#include "platform/accessibility/AccessibleGraphic.h"

#include "platform/AccessibleItem.h"
#include "platform/Surface.h"

#include <QWindow>

namespace platform {

AccessibleGraphic::AccessibleGraphic(Surface& surface, std::size_t index)
    : surface_(&surface), index_(index) {}

Surface* AccessibleGraphic::TheSurface() const {
    // The cast goes by what the object is now: once ~Surface has run it is no longer a Surface, so
    // this gives null even if the pointer is still set.
    return qobject_cast<Surface*>(surface_.data());
}

bool AccessibleGraphic::Of(const Surface* surface) const {
    return surface && TheSurface() == surface;
}

const AccessibleItem* AccessibleGraphic::Item() const {
    const Surface* surface = TheSurface();
    return surface && index_ < surface->AccessibleItems().size() ? &surface->AccessibleItems()[index_]
                                                                 : nullptr;
}

bool AccessibleGraphic::isValid() const {
    return Item() != nullptr;
}

QWindow* AccessibleGraphic::window() const {
    const Surface* surface = TheSurface();
    return surface ? surface->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleGraphic::parent() const {
    return QAccessible::queryAccessibleInterface(TheSurface());
}

QString AccessibleGraphic::text(QAccessible::Text t) const {
    const AccessibleItem* item = Item();
    if (!item) {
        return {};
    }
    switch (t) {
    case QAccessible::Name:
        return ItemName(*item);
    case QAccessible::Description:
        return ItemDescription(*item);
    default:
        return {};
    }
}

QRect AccessibleGraphic::rect() const {
    const AccessibleItem* item = Item();
    if (!item) {
        return {};
    }
    const QRect extents = Extents(*item);
    // Only the corner is mapped from surface to screen coordinates; the size carries over.
    return {TheSurface()->mapToGlobal(extents.topLeft()), extents.size()};
}

QAccessible::Role AccessibleGraphic::role() const {
    const AccessibleItem* item = Item();
    return item ? item->role : QAccessible::NoRole;
}

QAccessible::State AccessibleGraphic::state() const {
    QAccessible::State state;
    const AccessibleItem* item = Item();
    if (!item) {
        state.invalid = true;
        return state;
    }
    const Surface& surface = *TheSurface();
    state.invisible = !Showing(surface, *item);
    state.disabled = !Enabled(surface, index_);
    state.focusable = surface.Keyboard().Focusable(index_);
    state.focused = surface.Keyboard().FocusedItem() == index_;
    return state;
}

void* AccessibleGraphic::interface_cast(QAccessible::InterfaceType type) {
    const AccessibleItem* item = Item();
    if (!item) {
        return nullptr;
    }
    // The result travels as void*, so the caller cannot adjust it. Each interface is a separate
    // base at its own address, and the static_cast picks the right one before the type is lost.
    if (type == QAccessible::ActionInterface && Pressable(*item)) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    if (type == QAccessible::TextInterface && item->role == QAccessible::StaticText) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return nullptr;
}

QStringList AccessibleGraphic::actionNames() const {
    const AccessibleItem* item = Item();
    return item && Pressable(*item) ? QStringList{pressAction()} : QStringList{};
}

void AccessibleGraphic::doAction(const QString& actionName) {
    const AccessibleItem* item = Item();
    if (item && actionName == pressAction()) {
        Press(*TheSurface(), index_);
    }
}

QString AccessibleGraphic::Caption() const {
    const AccessibleItem* item = Item();
    return item ? ItemText(*item) : QString();
}

void AccessibleGraphic::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString AccessibleGraphic::text(int startOffset, int endOffset) const {
    const QString caption = Caption();
    // A negative end means the end of the caption, and an end before the start gives an empty
    // text. For "Bet 50", (4, -1) gives "50", (4, 2) becomes 4 to 4, and (9, 12) becomes 6 to 6.
    const int start = std::clamp(startOffset, 0, int(caption.size()));
    const int end = endOffset < 0 ? int(caption.size()) : std::clamp(endOffset, start, int(caption.size()));
    return caption.mid(start, end - start);
}

int AccessibleGraphic::characterCount() const {
    return int(Caption().size());
}

QString AccessibleGraphic::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace platform
