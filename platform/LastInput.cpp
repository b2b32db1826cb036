/*
 * Filters the application's events before their receivers get them, so a command run by a press
 * already finds the flag set for it.
 */
#include "platform/LastInput.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform {

LastInput::LastInput(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

LastInput::~LastInput() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool LastInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        keyboard_ = true;
        break;
    case QEvent::MouseButtonPress:
    // A click acts on release, so a key pressed while the button is down doesn't count.
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        keyboard_ = false;
        break;
    default:
        break;
    }
    // The base returns false, so events still reach their receivers.
    return QObject::eventFilter(watched, event);
}

} // namespace platform
