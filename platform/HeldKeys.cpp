/*
 * An application-wide event filter notes the key and time of the latest release, and swallows a
 * repeated press of a key that acts before it reaches its target.
 */
#include "platform/HeldKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace platform {

namespace {

bool Acts(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return (event.modifiers() & Qt::ControlModifier) != 0;
    }
}

} // namespace

HeldKeys::HeldKeys(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        releasedKey_ = key.key();
        releasedAt_ = key.timestamp();
        break;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Time 0 means unknown, so it never matches; otherwise two untimed events would look like
        // a repeat.
        const bool repeat = key.isAutoRepeat() ||
                            (releasedAt_ != 0 && key.key() == releasedKey_ && key.timestamp() == releasedAt_);
        // The shortcut override comes before the press: accepting it keeps the shortcut from
        // firing, and the press is then stopped too.
        if (repeat && Acts(key)) {
            event->accept();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
