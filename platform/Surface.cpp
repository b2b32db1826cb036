#include "platform/Surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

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

AccessibleItem* Surface::AccessibleItemOf(const GraphicControl& control) {
    const auto found = std::ranges::find_if(accessibleItems_, [&control](const AccessibleItem& item) {
        return std::ranges::find(item.parts, &control) != item.parts.end();
    });
    return found == accessibleItems_.end() ? nullptr : &*found;
}

GraphicControl* Surface::Find(const QString& name) const {
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [&name](const auto& control) { return control->Name() == name; });
    return found == controls_.end() ? nullptr : found->get();
}

void Surface::Invalidate(QRect rect) {
    if (!rect.isEmpty()) {
        update(rect);
        emit Changed();
    }
}

void Surface::VisibilityChanged() {
    keyboard_.ControlsChanged();
}

// The widgets' show and hide reach a screen reader in full, and their keys
// and clicks tell whether the keyboard or the mouse is in use.
void Surface::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType()) {
        event->child()->installEventFilter(this);
    }
    QWidget::childEvent(event);
}

bool Surface::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        emit WidgetShown(static_cast<QWidget*>(watched), event->type() == QEvent::ShowToParent);
        break;
    case QEvent::KeyPress:
        keyboard_.KeyboardUsed();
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

void Surface::keyPressEvent(QKeyEvent* event) {
    if (!keyboard_.KeyPress(*event)) {
        QWidget::keyPressEvent(event);
    }
}

void Surface::resizeEvent(QResizeEvent* event) {
    keyboard_.ViewResized();
    QWidget::resizeEvent(event);
}

void Surface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& dirty = event->region();
    painter.setClipRegion(dirty);
    painter.fillRect(event->rect(), palette().window());
    for (const auto& control : controls_) {
        if (control->Visible() && dirty.intersects(control->Rect())) {
            control->Paint(painter);
        }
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
