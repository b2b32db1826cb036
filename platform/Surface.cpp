#include "platform/Surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace platform {

Surface::Surface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

Surface::~Surface() = default;

GraphicControl* Surface::ControlAt(QPoint point) const {
    const auto hit = std::find_if(controls_.rbegin(), controls_.rend(), [point](const auto& control) {
        return control->Visible() && control->Rect().contains(point);
    });
    return hit == controls_.rend() ? nullptr : hit->get();
}

GraphicControl* Surface::Find(const QString& name) const {
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [&name](const auto& control) { return control->Name() == name; });
    return found == controls_.end() ? nullptr : found->get();
}

void Surface::Invalidate(QRect rect) {
    if (!rect.isEmpty()) {
        update(rect);
        ChangedAt(rect);
    }
}

void Surface::HiddenControlMoved(const GraphicControl& control) {
    if (const std::optional<std::size_t> item = AccessibleItemOf(control)) {
        pressPoints_[*item].reset();
        emit Changed();
    }
}

// Every point a press point is looked for at lies on one of the item's parts,
// and what a click there reaches depends only on what lies at that point.
void Surface::ChangedAt(QRect rect) {
    for (std::size_t index = 0; index < accessibleItems_.size(); ++index) {
        const auto& parts = accessibleItems_[index].parts;
        if (std::ranges::any_of(parts, [rect](const auto* part) { return part->Rect().intersects(rect); })) {
            pressPoints_[index].reset();
        }
    }
    emit Changed();
}

// A widget takes the clicks where it lies, and only within the surface.
void Surface::ChangedEverywhere() {
    std::ranges::fill(pressPoints_, std::nullopt);
    emit Changed();
}

void Surface::AddAccessible(AccessibleItem item) {
    accessibleItems_.push_back(std::move(item));
    pressPoints_.emplace_back();
}

bool Surface::AddAccessiblePart(const QString& owner, const GraphicControl& part) {
    const GraphicControl* control = Find(owner);
    const std::optional<std::size_t> item = control ? AccessibleItemOf(*control) : std::nullopt;
    if (!item) {
        return false;
    }
    accessibleItems_[*item].parts.push_back(&part);
    pressPoints_[*item].reset();
    return true;
}

void Surface::DescribeAccessible(std::size_t item, std::function<QString()> describe) {
    accessibleItems_.at(item).describe = std::move(describe);
}

std::optional<std::size_t> Surface::AccessibleItemOf(const GraphicControl& control) const {
    const auto found = std::ranges::find_if(accessibleItems_, [&control](const AccessibleItem& item) {
        return std::ranges::find(item.parts, &control) != item.parts.end();
    });
    return found == accessibleItems_.end() ? std::nullopt
                                           : std::optional(std::size_t(found - accessibleItems_.begin()));
}

std::optional<QPoint> Surface::ItemPressPoint(std::size_t item) const {
    std::optional<std::optional<QPoint>>& known = pressPoints_.at(item);
    if (!known) {
        known = PressPoint(*this, accessibleItems_[item]);
    }
    return *known;
}

void Surface::VisibilityChanged() {
    keyboard_.ControlsChanged();
}

// The widgets lie above the graphic controls and take the clicks where they
// lie; their keys and clicks tell whether the keyboard or the mouse is in use.
// (A child that is removed may no longer be a widget by then.)
void Surface::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType()) {
        event->child()->installEventFilter(this);
    }
    if (event->removed() || event->child()->isWidgetType()) {
        ChangedEverywhere();
    }
    QWidget::childEvent(event);
}

bool Surface::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        ChangedEverywhere();
        emit WidgetShown(static_cast<QWidget*>(watched), event->type() == QEvent::ShowToParent);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        ChangedEverywhere();
        break;
    case QEvent::KeyPress: {
        keyboard_.KeyboardUsed();
        const auto& key = static_cast<const QKeyEvent&>(*event);
        childKey_ = {&key, key.key(), key.timestamp()};
        break;
    }
    case QEvent::KeyRelease:
        childKey_ = {};
        break;
    case QEvent::MouseButtonPress:
        keyboard_.MouseUsed();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool Surface::focusNextPrevChild(bool next) {
    return keyboard_.MoveAlongChain(next) || QWidget::focusNextPrevChild(next);
}

void Surface::focusInEvent(QFocusEvent* event) {
    keyboard_.FocusIn();
    QWidget::focusInEvent(event);
}

void Surface::focusOutEvent(QFocusEvent* event) {
    keyboard_.FocusOut();
    QWidget::focusOutEvent(event);
}

bool Surface::PassedUpByChild(const QKeyEvent& event) const {
    return &event == childKey_.event && event.key() == childKey_.key &&
           event.timestamp() == childKey_.timestamp;
}

void Surface::keyPressEvent(QKeyEvent* event) {
    if (PassedUpByChild(*event) || !keyboard_.KeyPress(*event)) {
        QWidget::keyPressEvent(event);
    }
    childKey_ = {};
}

void Surface::keyReleaseEvent(QKeyEvent* event) {
    childKey_ = {};
    QWidget::keyReleaseEvent(event);
}

void Surface::resizeEvent(QResizeEvent* event) {
    ChangedEverywhere();
    keyboard_.ViewResized();
    QWidget::resizeEvent(event);
}

// Paints, in creation order, the visible controls that show in the dirty
// region: a control that opaque ones made after it hide there is left out
// (the table under the start picture), and so is the background they hide.
void Surface::paintEvent(QPaintEvent* event) {
    const QRegion& dirty = event->region();
    QRegion shows = dirty;
    std::vector<const GraphicControl*> painted;
    for (auto control = controls_.rbegin(); control != controls_.rend() && !shows.isEmpty(); ++control) {
        const QRect rect = (*control)->Rect();
        if ((*control)->Visible() && shows.intersects(rect)) {
            painted.push_back(control->get());
            if ((*control)->Opaque()) {
                shows -= rect;
            }
        }
    }
    QPainter painter(this);
    painter.setClipRegion(dirty);
    for (const QRect& background : shows) {
        painter.fillRect(background, palette().window());
    }
    for (auto control = painted.rbegin(); control != painted.rend(); ++control) {
        (*control)->Paint(painter);
    }
    keyboard_.PaintRing(painter);
}

// A click is a press and a release on the same control, as on any desktop.
void Surface::mousePressEvent(QMouseEvent* event) {
    keyboard_.MouseUsed();
    pressed_ = event->button() == Qt::LeftButton ? ControlAt(event->position().toPoint()) : nullptr;
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    GraphicControl* const pressed = std::exchange(pressed_, nullptr);
    if (event->button() == Qt::LeftButton && pressed && pressed == ControlAt(event->position().toPoint())) {
        pressed->Click();
    }
}

// A double-click is one action: its second press clicks nothing. The desktop
// counts anew after a double-click, so a third press is a click again.
void Surface::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_ = nullptr;
}

} // namespace platform
