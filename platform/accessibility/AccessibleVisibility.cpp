#include "platform/accessibility/AccessibleVisibility.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace platform {

namespace {

// AT-SPI names an object by the bus name of its application and a path.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

} // namespace platform

Q_DECLARE_METATYPE(platform::ObjectReference)

namespace platform {

namespace {

// The connection Qt's bridge opened to the accessibility bus and named so; the
// objects' paths are the bridge's: its prefix and the object's unique id.
constexpr auto kBridgeConnection = "a11y";
constexpr auto kObjectPathPrefix = "/org/a11y/atspi/accessible/";
constexpr auto kRootPath = "/org/a11y/atspi/accessible/root";

void SendVisibleState(QAccessibleInterface* object, bool visible) {
    QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
    if (!object || !bus.isConnected()) {
        return;
    }
    static const QMetaType registered = qDBusRegisterMetaType<ObjectReference>();
    Q_UNUSED(registered);
    const QString path =
        QString::fromLatin1(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(object));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("StateChanged"));
    signal << QStringLiteral("visible") << int(visible) << 0 << QVariant::fromValue(QDBusVariant(0))
           << QVariant::fromValue(
                  ObjectReference{bus.baseService(), QDBusObjectPath(QString::fromLatin1(kRootPath))});
    bus.send(signal);
}

} // namespace

void ReportShown(QAccessibleInterface* object, bool shown) {
    if (!QAccessible::isActive() || !object) {
        return;
    }
    QAccessibleEvent showing(object, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&showing);
    SendVisibleState(object, shown);
}

void ReportWidgetVisible(QWidget* widget, bool visible) {
    if (QAccessible::isActive()) {
        SendVisibleState(QAccessible::queryAccessibleInterface(widget), visible);
    }
}

} // namespace platform
