/*
 * Answers Qt's questions about radio buttons, chart panels and announcers by reading the object at
 * each call, so no copy here can go stale. For the two widgets, a name set on the widget goes
 * before its own caption or title, and QAccessibleWidget answers what is not handled here. An
 * announcer gives text for its name alone.
 */
#include "platform/accessibility/AccessibleWidgets.h"

#include "platform/ChartPanel.h"
#include "platform/RadioButton.h"
#include "platform/accessibility/Announcer.h"

namespace platform {

AccessibleRadioButton::AccessibleRadioButton(RadioButton& button)
    : QAccessibleWidget(&button, QAccessible::RadioButton) {}

RadioButton& AccessibleRadioButton::Button() const {
    // The cast holds because the constructor accepts nothing but a RadioButton.
    return *static_cast<RadioButton*>(widget());
}

QString AccessibleRadioButton::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return Button().Caption();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleRadioButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button().Checked();
    return state;
}

QStringList AccessibleRadioButton::actionNames() const {
    // The toggle comes before the actions every widget offers, which doAction passes on to the
    // base class.
    return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
}

void AccessibleRadioButton::doAction(const QString& actionName) {
    if (actionName != toggleAction()) {
        QAccessibleWidget::doAction(actionName);
    } else if (Button().isVisible() && Button().isEnabled()) {
        // Reached only if the button's parents are visible and enabled too, since Qt counts them
        // in.
        Button().Check();
    }
}

AccessibleChart::AccessibleChart(ChartPanel& panel) : QAccessibleWidget(&panel, QAccessible::Graphic) {}

QString AccessibleChart::text(QAccessible::Text t) const {
    const auto& panel = *static_cast<const ChartPanel*>(widget());
    if (t == QAccessible::Name && panel.accessibleName().isEmpty()) {
        return panel.Title();
    }
    if (t == QAccessible::Description && panel.accessibleDescription().isEmpty()) {
        return panel.Description();
    }
    return QAccessibleWidget::text(t);
}

AccessibleAnnouncer::AccessibleAnnouncer(Announcer& announcer) : QAccessibleObject(&announcer) {}

const Announcer& AccessibleAnnouncer::TheAnnouncer() const {
    return *static_cast<const Announcer*>(object());
}

QAccessibleInterface* AccessibleAnnouncer::parent() const {
    // The QObject parent is the accessible parent, matching AccessibleSurface, which lists its
    // direct Announcer children.
    return QAccessible::queryAccessibleInterface(object()->parent());
}

QString AccessibleAnnouncer::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? TheAnnouncer().Text() : QString();
}

QAccessible::State AccessibleAnnouncer::state() const {
    QAccessible::State state;
    // True before the first announcement, and again during Say between its hide and show events.
    state.invisible = !TheAnnouncer().Shown();
    return state;
}

} // namespace platform
