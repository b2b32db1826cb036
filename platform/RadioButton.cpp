/*
 * Draws and drives a radio button whose group is stored nowhere: it is looked up among the
 * parent's children whenever it is needed. A mouse release and the keys both end in Check(), which
 * clears the siblings, sets this button and then runs the click handler. SetChecked() changes the
 * state of one button, repaints it and tells assistive tools, but runs no handler.
 */
#include "platform/RadioButton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace platform {

RadioButton::RadioButton(QWidget* parent, const QString& name, QRect rect, const Looks& looks,
                         QString caption)
    : QWidget(parent), looks_(looks), caption_(std::move(caption)) {
    setObjectName(name);
    setGeometry(rect);
    setFont(looks.font);
    setFocusPolicy(Qt::StrongFocus);
}

// Needs a parent widget, since the group is found through it. The handler runs last, so it sees
// this button as the group's only checked one.
void RadioButton::Check() {
    if (checked_) {
        return;
    }
    for (auto* sibling : parentWidget()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != this) {
            sibling->SetChecked(false);
        }
    }
    SetChecked(true);
    if (onClick_) {
        onClick_();
    }
}

void RadioButton::Uncheck() {
    SetChecked(false);
}

// Does nothing when the state already matches, so clearing a whole group repaints and announces
// only the button that was checked.
void RadioButton::SetChecked(bool checked) {
    if (checked != checked_) {
        checked_ = checked;
        update();
        if (QAccessible::isActive()) {
            QAccessible::State changed;
            // The event names the flags that changed, not their new values, so this is true on
            // unchecking as well.
            changed.checked = true;
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}

// Without an accessible name of its own, the button is named by its caption.
void RadioButton::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
    if (QAccessible::isActive() && accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void RadioButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), looks_.background);

    QStyleOptionButton option;
    option.initFrom(this);
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    // Centred vertically: in a button 20 high, an indicator of 14 starts at y = 3.
    option.rect = QRect(1, (height() - indicator) / 2, indicator, indicator);
    option.state |= checked_ ? QStyle::State_On : QStyle::State_Off;
    if (pressed_) {
        option.state |= QStyle::State_Sunken;
    }
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);

    if (!caption_.isEmpty()) {
        painter.setPen(looks_.text);
        painter.setFont(font());
        const QRect textRect = rect().adjusted(indicator + 5, 0, 0, 0);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
    }
}

void RadioButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
}

void RadioButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    update();
    // Letting go outside the button ends the press without checking it.
    if (rect().contains(event->position().toPoint())) {
        Check();
    }
}

void RadioButton::keyPressEvent(QKeyEvent* event) {
    // Qt flags the keypad's Enter with KeypadModifier, so that flag is ignored; a key with any
    // other modifier goes to the base class.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (checked_ && onReturn_) {
            onReturn_();
            break;
        }
        // Return on a checked button without a Return handler also lands here, and Check() then
        // does nothing.
        [[fallthrough]];
    case Qt::Key_Space:
        Check();
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        MoveInGroup(false);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        MoveInGroup(true);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The focus chain is a ring through the window's widgets, so the walk wraps from the last button
// to the first and stops on coming back to this one.
void RadioButton::MoveInGroup(bool forward) {
    for (QWidget* next = forward ? nextInFocusChain() : previousInFocusChain(); next != this;
         next = forward ? next->nextInFocusChain() : next->previousInFocusChain()) {
        auto* button = qobject_cast<RadioButton*>(next);
        if (button && button->parentWidget() == parentWidget() && button->isVisibleTo(parentWidget()) &&
            button->isEnabled()) {
            button->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace platform
