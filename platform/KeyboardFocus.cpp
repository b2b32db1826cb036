/*
 * Gives items painted on a surface keyboard focus as if they were widgets, in one Tab chain with
 * the surface's real child widgets. The chain holds names: a name that matches a stop focuses the
 * surface itself and is remembered in focused_, any other is looked up as a direct child. Keys
 * pressed on a stop press its current item or move within the stop. Changes of visibility are
 * settled later through a queued call, which moves the focus on if its stop no longer takes part.
 * The ring and the screen reader's report both follow from focused_ and that stop's current item.
 */
#include "platform/KeyboardFocus.h"

#include "platform/AccessibleItem.h"
#include "platform/Surface.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace platform {

namespace {

bool IsPress(const QKeyEvent& event) {
    // Enter on the keypad carries the keypad modifier, so that one is ignored; with Ctrl, Alt or
    // Shift the key is no press.
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain &&
           (event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
}

bool IsMove(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    default:
        return false;
    }
}

// A character typed, with no modifier but Shift (a digit on some layouts) or
// the keypad's.
bool IsTyped(const QKeyEvent& event) {
    const bool plain = (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    return plain && event.text().size() == 1 && event.text().front().isPrint();
}

// A bright line on a dark one: it stands out on the felt, the red and black
// ovals and the white labels alike.
void DrawRing(QPainter& painter, const QPolygonF& ring) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(ring);
    painter.setPen(QPen(QColor(255, 230, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(ring);
    painter.restore();
}

// The dark line is 5 wide, so it reaches 2.5 px outside the ring's path; 4 covers that and the
// antialiased edge.
constexpr int kRingMargin = 4; // beyond the ring's line, what a repaint must cover

} // namespace

KeyboardFocus::KeyboardFocus(Surface& surface) : surface_(surface) {}

void KeyboardFocus::AddStop(FocusStop stop) {
    stops_.push_back(std::move(stop));
}

void KeyboardFocus::SetChain(std::vector<QString> names) {
    chain_ = std::move(names);
}

std::optional<std::size_t> KeyboardFocus::StopIndex(const QString& name) const {
    const auto found = std::ranges::find(stops_, name, &FocusStop::name);
    return found == stops_.end() ? std::nullopt : std::optional(std::size_t(found - stops_.begin()));
}

QWidget* KeyboardFocus::Widget(const QString& name) const {
    return surface_.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

bool KeyboardFocus::TakesPart(const FocusStop& stop) const {
    const auto& items = surface_.AccessibleItems();
    // A stop of one item is a button, which must be enabled as well as showing; a stop of several
    // takes part as long as one of them shows.
    if (stop.items.size() == 1) {
        const std::size_t button = stop.items.front();
        return Showing(surface_, items.at(button)) && Enabled(surface_, button);
    }
    return std::ranges::any_of(stop.items,
                               [&](std::size_t item) { return Showing(surface_, items.at(item)); });
}

bool KeyboardFocus::TakesPart(const QString& name) const {
    if (const auto stop = StopIndex(name)) {
        return TakesPart(stops_[*stop]);
    }
    const QWidget* widget = Widget(name);
    return widget && widget->isVisibleTo(&surface_) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

std::optional<std::size_t> KeyboardFocus::ChainPosition() const {
    QString name;
    // While the surface has the focus the stop tells the place; otherwise it is the window's focus
    // widget, if that is a direct child of the surface. A name not in the chain counts as no
    // position.
    if (surface_.hasFocus() && focused_) {
        name = stops_[*focused_].name;
    } else if (const QWidget* widget = surface_.window()->focusWidget();
               widget && widget->parentWidget() == &surface_) {
        name = widget->objectName();
    }
    const auto found = std::ranges::find(chain_, name);
    return name.isEmpty() || found == chain_.end() ? std::nullopt
                                                   : std::optional(std::size_t(found - chain_.begin()));
}

bool KeyboardFocus::MoveAlongChain(bool forward) {
    const std::size_t count = chain_.size();
    const std::optional<std::size_t> from = ChainPosition();
    for (std::size_t step = 1; step <= count; ++step) {
        std::size_t at = 0;
        if (from) {
            // Adding count - step walks backwards without going below zero. In a chain of 5 from
            // position 1, forward tries 2, 3, 4, 0, 1 and backward tries 0, 4, 3, 2, 1. The start
            // comes last, so it keeps the focus when nothing else takes part.
            at = (*from + (forward ? step : count - step)) % count;
        } else {
            // With no position to start from, forward begins at the first name and backward at the
            // last.
            at = forward ? step - 1 : count - step;
        }
        if (TakesPart(chain_[at])) {
            return Focus(chain_[at], forward);
        }
    }
    return false;
}

bool KeyboardFocus::FocusStopNamed(const QString& name) {
    const auto stop = StopIndex(name);
    return stop && TakesPart(stops_[*stop]) && Focus(name, true);
}

// The name must have passed TakesPart first, as both callers see to: a name that is no stop is
// looked up as a widget and used without a null check.
bool KeyboardFocus::Focus(const QString& name, bool forward) {
    const Qt::FocusReason reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    if (const auto stop = StopIndex(name)) {
        RepaintRing();
        focused_ = stop;
        // Qt sends no focus event to a widget that already has the focus, so a move from one stop
        // to another repaints and reports here.
        if (surface_.hasFocus()) {
            RepaintRing();
            ReportFocus();
        } else {
            surface_.setFocus(reason);
        }
        return true;
    }
    Widget(name)->setFocus(reason);
    return true;
}

const FocusStop* KeyboardFocus::FocusedStop() const {
    return surface_.hasFocus() && focused_ ? &stops_[*focused_] : nullptr;
}

std::optional<std::size_t> KeyboardFocus::FocusedItem() const {
    const FocusStop* stop = FocusedStop();
    return stop ? std::optional(stop->items.at(stop->current)) : std::nullopt;
}

bool KeyboardFocus::Focusable(std::size_t item) const {
    return std::ranges::any_of(
        stops_, [item](const FocusStop& stop) { return std::ranges::count(stop.items, item) > 0; });
}

bool KeyboardFocus::RingShown() const {
    return keyboardUsed_ && FocusedStop() != nullptr;
}

bool KeyboardFocus::KeyPress(QKeyEvent& event) {
    KeyboardUsed();
    if (!focused_) {
        return false;
    }
    FocusStop& stop = stops_[*focused_];
    // Tested before typing, because Space is also a printable character and would otherwise go to
    // the stop's type function.
    if (IsPress(event)) {
        Press(surface_, stop.items.at(stop.current));
        return true;
    }
    // A character held down types once.
    if (stop.type && IsTyped(event)) {
        if (event.isAutoRepeat()) {
            return true;
        }
        const auto to = stop.type(stop.current, event.text().front());
        if (to) {
            MoveWithin(stop, *to);
        }
        // A character the stop has no item for is returned as unhandled, unlike a movement key,
        // which is used up even when there is nowhere to go.
        return to.has_value();
    }
    if (!IsMove(event) || !stop.move) {
        return false;
    }
    if (const auto to = stop.move(stop.current, event.key())) {
        MoveWithin(stop, *to);
    }
    return true;
}

void KeyboardFocus::MoveWithin(FocusStop& stop, std::size_t to) {
    if (to != stop.current) {
        stop.current = to;
        RepaintRing();
        ReportFocus();
    }
}

void KeyboardFocus::FocusIn() {
    // Forgetting the last report lets the same item be announced again when the focus comes back
    // to it.
    reported_.reset();
    ControlsChanged();
    RepaintRing();
}

void KeyboardFocus::FocusOut() {
    reported_.reset();
    RepaintRing();
}

void KeyboardFocus::KeyboardUsed() {
    if (!keyboardUsed_) {
        keyboardUsed_ = true;
        RepaintRing();
    }
}

void KeyboardFocus::MouseUsed() {
    if (keyboardUsed_) {
        keyboardUsed_ = false;
        RepaintRing();
    }
}

// Once the running handler is done: a stop whose items all went out of sight
// passes the keyboard on along the chain, and the screen reader hears where
// it is. (Qt tells it first that the surface itself took the focus.)
void KeyboardFocus::ControlsChanged() {
    // The flag is set only if the surface has the focus, and stays set until Settle runs, so a
    // handler that hides ten controls queues one call.
    if (!surface_.hasFocus() || std::exchange(settlePending_, true)) {
        return;
    }
    QMetaObject::invokeMethod(
        &surface_, [this] { Settle(); }, Qt::QueuedConnection);
}

void KeyboardFocus::Settle() {
    // Cleared first, so that changes made from here on can queue another round.
    settlePending_ = false;
    // The focus may have gone elsewhere between the queuing and this call.
    if (!surface_.hasFocus()) {
        return;
    }
    if (!focused_ || !TakesPart(stops_[*focused_])) {
        if (!MoveAlongChain(true)) {
            // Nothing in the chain takes part. The stop is dropped before the repaint so that the
            // ring's old area is erased.
            focused_.reset();
            RepaintRing();
            surface_.clearFocus();
            return;
        }
        // The chain may have led to a child widget, which has the focus itself and needs no ring
        // or item report.
        if (!surface_.hasFocus()) {
            return;
        }
    }
    RepaintRing();
    ReportFocus();
}

void KeyboardFocus::ReportFocus() {
    const std::optional<std::size_t> item = FocusedItem();
    if (!item || item == reported_) {
        return;
    }
    reported_ = item;
    emit ItemFocused(*item);
}

// A widget outside the visible part of the surface (a panel beyond the
// window's edge) takes no focus until it comes into view.
void KeyboardFocus::ViewResized() {
    for (QWidget* widget : surface_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool inView = surface_.rect().intersects(widget->geometry());
        const auto parked =
            std::ranges::find(parked_, widget, [](const auto& entry) { return entry.first.data(); });
        if (!inView && parked == parked_.end() && widget->focusPolicy() != Qt::NoFocus) {
            // The policy is kept so that it can be given back unchanged when the widget comes into
            // view.
            parked_.emplace_back(widget, int(widget->focusPolicy()));
            // Set before the focus moves on: without the Tab policy the widget fails TakesPart, so
            // the chain cannot choose it again.
            widget->setFocusPolicy(Qt::NoFocus);
            if (widget->hasFocus()) {
                MoveAlongChain(true);
            }
        } else if (inView && parked != parked_.end()) {
            widget->setFocusPolicy(Qt::FocusPolicy(parked->second));
            parked_.erase(parked);
        }
    }
}

// Needs a focused stop; both callers ask RingShown first. A stop without a ring of its own gets
// its item's rectangle widened by 3 px: an item at (100, 50) of 40 by 20 gives a ring at (97, 47)
// of 46 by 26.
QPolygonF KeyboardFocus::Ring() const {
    const FocusStop& stop = stops_[*focused_];
    if (stop.ring) {
        return stop.ring(stop.current);
    }
    const QRect extents = Extents(surface_.AccessibleItems().at(stop.items.at(stop.current)));
    return QPolygonF(QRectF(extents).adjusted(-3, -3, 3, 3));
}

void KeyboardFocus::RepaintRing() {
    // The area last drawn is kept in ringArea_, so a moved ring repaints both where it was and
    // where it is. A ring at (97, 47) of 46 by 26 covers (93, 43), 54 by 34; a hidden one has an
    // empty area, which erases the old.
    const QRect area = RingShown() ? Ring().boundingRect().toAlignedRect().adjusted(
                                         -kRingMargin, -kRingMargin, kRingMargin, kRingMargin)
                                   : QRect();
    if (area != ringArea_) {
        surface_.update(ringArea_);
        surface_.update(area);
        ringArea_ = area;
    }
}

void KeyboardFocus::PaintRing(QPainter& painter) const {
    if (RingShown()) {
        DrawRing(painter, Ring());
    }
}

} // namespace platform
