#include "platform/accessibility/AccessibleEvents.h"

#include "platform/Memo.h"

#include <QAccessible>
#include <QWidget>

namespace platform {

namespace {

bool LeftOut(const QAccessibleEvent& event) {
    QObject* object = event.object();
    if (!object) {
        return false;
    }
    switch (event.type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged: {
        const auto* memo = qobject_cast<const Memo*>(object);
        return memo && memo->ReportsOwnRows();
    }
    case QAccessible::ValueChanged: {
        const auto* widget = qobject_cast<const QWidget*>(object);
        return widget && !widget->isVisible();
    }
    default:
        return false;
    }
}

void Filter(QAccessibleEvent* event);

// Qt's update handler stands in for its own delivery to the platform; to
// deliver, the filter steps aside for the one event.
void Deliver(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Filter);
}

void Filter(QAccessibleEvent* event) {
    if (!LeftOut(*event)) {
        Deliver(event);
    }
}

} // namespace

void InstallAccessibleEventFilter() {
    QAccessible::installUpdateHandler(&Filter);
}

} // namespace platform
