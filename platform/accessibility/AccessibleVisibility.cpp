#include "platform/accessibility/AccessibleVisibility.h"

#include "platform/Logging.h"
#include "platform/accessibility/BridgeLookout.h"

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

// Whether the bridge is where the reports expect it, and said (in
// roulette.accessibility) where it is not: a Qt that moved either would leave
// the reports unseen without a word.
bool LookForBridge(const QDBusConnection& bus, QAccessibleInterface* object) {
    if (!bus.isConnected()) {
        qCWarning(AccessibilityLog) << "Qt's accessibility bridge has no D-Bus connection named"
                                    << kBridgeConnection
                                    << "- shown and hidden objects are not reported as visible";
        return false;
    }
    // The bridge answers, on its own connection, for the object at its path.
    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
        bus.baseService(), BridgePath(object), QStringLiteral("org.a11y.atspi.Accessible"),
        QStringLiteral("GetRole")));
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(AccessibilityLog) << "Qt's accessibility bridge does not know an object at"
                                    << BridgePath(object)
                                    << "- shown and hidden objects are not reported as visible:"
                                    << reply.errorMessage();
        return false;
    }
    return true;
}

// Looked for once, and again where it was missing once accessibility comes on anew.
bool BridgeFound(QAccessibleInterface* object) {
    static BridgeLookout lookout(
        [](QAccessibleInterface* looked) { return LookForBridge(BridgeConnection(), looked); });
    return lookout.Found(object);
}

void SendVisibleState(QAccessibleInterface* object, bool visible) {
    if (!object || !BridgeFound(object)) {
        return;
    }
    QDBusConnection bus = BridgeConnection();
    static const QMetaType registered = qDBusRegisterMetaType<ObjectReference>();
    Q_UNUSED(registered);
    QDBusMessage signal = QDBusMessage::createSignal(
        BridgePath(object), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    signal << QStringLiteral("visible") << int(visible) << 0 << QVariant::fromValue(QDBusVariant(0))
           << QVariant::fromValue(
                  ObjectReference{bus.baseService(), QDBusObjectPath(QString::fromLatin1(kRootPath))});
    if (!bus.send(signal)) {
        qCWarning(AccessibilityLog) << "the visible state of" << BridgePath(object)
                                    << "was not sent:" << bus.lastError().message();
    }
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

QDBusConnection BridgeConnection() {
    return QDBusConnection(QString::fromLatin1(kBridgeConnection));
}

QString BridgePath(QAccessibleInterface* object) {
    return QString::fromLatin1(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(object));
}

} // namespace platform
