#include "platform/accessibility/Announcer.h"

namespace platform {

namespace {
// Time enough for a screen reader to take in a new screen's changes and drop
// what it drops of them.
constexpr int kScreenTakenInMs = 500;
} // namespace

Announcer::Announcer(QObject* parent, Scheduler& scheduler)
    : QObject(parent), later_(scheduler, kScreenTakenInMs, [this] { Say(laterText_); }) {
    setObjectName(QStringLiteral("announcer"));
}

void Announcer::Say(const QString& text) {
    // What is said now is newer than what waits to be said.
    later_.SetEnabled(false);
    shown_ = false;
    Notify(QAccessible::ObjectHide);
    text_ = text;
    Notify(QAccessible::NameChanged);
    shown_ = true;
    Notify(QAccessible::ObjectShow);
}

void Announcer::SayAfterTheScreen(const QString& text) {
    laterText_ = text;
    later_.SetEnabled(false);
    later_.SetEnabled(true);
}

void Announcer::Notify(QAccessible::Event event) {
    if (QAccessible::isActive()) {
        QAccessibleEvent notice(this, event);
        QAccessible::updateAccessibility(&notice);
    }
}

} // namespace platform
