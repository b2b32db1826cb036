#include "platform/accessibility/AccessibleEvents.h"

#include "platform/Memo.h"

#include <QAccessible>
#include <QWidget>
#include <utility>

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

// Qt's slot holds a plain function, so what the filter keeps lives beside it.
struct Chain {
    bool installed = false;
    // The handler the filter stands in front of; none: Qt's own delivery.
    QAccessible::UpdateHandler next = nullptr;
    // The event being passed on, while it is.
    const QAccessibleEvent* passing = nullptr;
};

Chain& TheChain() {
    static Chain chain;
    return chain;
}

void Filter(QAccessibleEvent* event);

// Qt delivers to the platform only while no handler is installed: the filter
// steps aside for the one event.
void DeliverToPlatform(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
}

// After an event was passed on, the filter is in front again: where it
// stepped aside, or where the next handler stepped aside and came back in
// its place. A handler installed meanwhile by anyone else stays first.
void TakeSlotBack() {
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(&Filter);
    if (current != nullptr && current != &Filter && current != TheChain().next) {
        QAccessible::installUpdateHandler(current);
    }
}

void Filter(QAccessibleEvent* event) {
    if (LeftOut(*event)) {
        return;
    }
    Chain& chain = TheChain();
    // Events raised while one is passed on come through here again. The same
    // event handed back (by a handler that lets Qt deliver it) goes to the
    // platform, not round again.
    const QAccessibleEvent* outer = std::exchange(chain.passing, event);
    if (chain.next && outer != event) {
        chain.next(event);
    } else {
        DeliverToPlatform(event);
    }
    chain.passing = outer;
    TakeSlotBack();
}

} // namespace

void InstallAccessibleEventFilter() {
    Chain& chain = TheChain();
    if (chain.installed) {
        return;
    }
    chain.next = QAccessible::installUpdateHandler(&Filter);
    chain.installed = true;
}

void RemoveAccessibleEventFilter() {
    Chain& chain = TheChain();
    if (!chain.installed) {
        return;
    }
    QAccessible::installUpdateHandler(chain.next);
    chain = {};
}

} // namespace platform
