#include "platform/accessibility/Announcer.h"

namespace platform {

Announcer::Announcer(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("announcer"));
}

void Announcer::Say(const QString& text) {
    shown_ = false;
    Notify(QAccessible::ObjectHide);
    text_ = text;
    Notify(QAccessible::NameChanged);
    shown_ = true;
    Notify(QAccessible::ObjectShow);
}

void Announcer::Notify(QAccessible::Event event) {
    if (QAccessible::isActive()) {
        QAccessibleEvent notice(this, event);
        QAccessible::updateAccessibility(&notice);
    }
}

} // namespace platform
