// Whether the desktop asks for reduced motion, read from a stand-in for its
// settings portal on the test's private session bus (the test runs under
// dbus-run-session): each setting as the portals of GNOME and KDE give it, the
// portal's old Read method, changes, and signals from others than the portal.

#include "platform/motion/DesktopMotion.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");

const QString kStandard = QStringLiteral("org.freedesktop.appearance");
const QString kGnome = QStringLiteral("org.gnome.desktop.interface");
const QString kKde = QStringLiteral("org.kde.kdeglobals.KDE");

struct Setting {
    QString group;
    QString key;
    QVariant value;
};

Setting ReducedMotion(uint value) {
    return {kStandard, QStringLiteral("reduced-motion"), value};
}
Setting EnableAnimations(bool value) {
    return {kGnome, QStringLiteral("enable-animations"), value};
}
Setting AnimationDurationFactor(QVariant value) {
    return {kKde, QStringLiteral("AnimationDurationFactor"), std::move(value)};
}

// The portal's Settings interface on a connection of its own, as a desktop
// runs it: ReadOne, or only Read (portals before version 2, whose answer is
// a variant in a variant), and SettingChanged.
class StubPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    StubPortal(std::vector<Setting> settings, bool readOne)
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stub-portal"))),
          settings_(std::move(settings)), readOne_(readOne) {
        EXPECT_TRUE(bus_.isConnected()) << "no session bus: run under dbus-run-session";
        EXPECT_TRUE(bus_.registerObject(kPath, this,
                                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        EXPECT_TRUE(bus_.registerService(kService)) << bus_.lastError().message().toStdString();
    }
    ~StubPortal() override {
        bus_.unregisterService(kService);
        bus_.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(bus_.name());
    }

    void Change(const Setting& setting) {
        emit SettingChanged(setting.group, setting.key, QDBusVariant(setting.value));
    }
    // Once the bus has answered the portal and then the game's connection,
    // what the portal sent before has reached the game, and is handled.
    void Delivered() {
        EXPECT_TRUE(bus_.interface()->isServiceRegistered(kService).value());
        EXPECT_TRUE(QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value());
        QCoreApplication::processEvents();
    }

public slots:
    QDBusVariant ReadOne(const QString& group, const QString& key) {
        if (!readOne_) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method ReadOne"));
            return {};
        }
        return Find(group, key);
    }
    QDBusVariant Read(const QString& group, const QString& key) {
        return QDBusVariant(QVariant::fromValue(Find(group, key)));
    }

signals:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    QDBusVariant Find(const QString& group, const QString& key) {
        for (const Setting& setting : settings_)
            if (setting.group == group && setting.key == key)
                return QDBusVariant(setting.value);
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                       QStringLiteral("Requested setting not found"));
        return {};
    }

    QDBusConnection bus_;
    std::vector<Setting> settings_;
    bool readOne_;
};

// The desktop's first word, or a failure where it never comes.
std::optional<bool> FirstWord(platform::DesktopMotion& desktop) {
    QSignalSpy changed(&desktop, &platform::DesktopMotion::Changed);
    desktop.Follow(QDBusConnection::sessionBus());
    EXPECT_TRUE(changed.wait(5000)) << "the desktop never answered";
    return desktop.Reduced();
}

// Waits for the desktop's next word after something the portal says.
void WaitForChange(platform::DesktopMotion& desktop, StubPortal& portal, const Setting& setting) {
    QSignalSpy changed(&desktop, &platform::DesktopMotion::Changed);
    portal.Change(setting);
    EXPECT_TRUE(changed.wait(5000)) << "no change reported after " << setting.key.toStdString();
}

struct PortalCase {
    const char* what;
    std::vector<Setting> settings;
    bool readOne; // the portal has ReadOne (version 2 and later)
    std::optional<bool> reduced;
    friend void PrintTo(const PortalCase& c, std::ostream* out) { *out << c.what; }
};

class Portal : public testing::TestWithParam<PortalCase> {};

TEST_P(Portal, ReducedMotionIsWhatTheDesktopAsksFor) {
    StubPortal portal(GetParam().settings, GetParam().readOne);
    platform::DesktopMotion desktop;
    EXPECT_EQ(FirstWord(desktop), GetParam().reduced) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    DesktopMotion, Portal,
    testing::Values(
        PortalCase{"the standard setting asks", {ReducedMotion(1)}, true, true},
        PortalCase{"the standard setting has no preference", {ReducedMotion(0)}, true, false},
        PortalCase{"an unknown standard value is no preference", {ReducedMotion(7)}, true, false},
        PortalCase{"the standard setting's no preference leaves GNOME's animations off",
                   {ReducedMotion(0), EnableAnimations(false)},
                   true,
                   true},
        PortalCase{"the standard setting's no preference leaves KDE's animations at instant",
                   {ReducedMotion(0), AnimationDurationFactor(QStringLiteral("0"))},
                   true,
                   true},
        PortalCase{"the standard setting asks while GNOME's animations are on",
                   {ReducedMotion(1), EnableAnimations(true)},
                   true,
                   true},
        PortalCase{"none of the three asks", {ReducedMotion(0), EnableAnimations(true)}, true, false},
        PortalCase{"GNOME's animations off", {EnableAnimations(false)}, true, true},
        PortalCase{"GNOME's animations on", {EnableAnimations(true)}, true, false},
        PortalCase{"KDE's animation speed 0, as its portal gives it: text",
                   {AnimationDurationFactor(QStringLiteral("0"))},
                   true,
                   true},
        PortalCase{"KDE's animation speed 0 as a number", {AnimationDurationFactor(0.0)}, true, true},
        PortalCase{
            "KDE's animations at their speed", {AnimationDurationFactor(QStringLiteral("1"))}, true, false},
        PortalCase{"either desktop's own setting asks",
                   {EnableAnimations(true), AnimationDurationFactor(QStringLiteral("0"))},
                   true,
                   true},
        PortalCase{"a portal with Read only: the standard setting", {ReducedMotion(1)}, false, true},
        PortalCase{"a portal with Read only: GNOME's", {EnableAnimations(false)}, false, true},
        PortalCase{"a portal with none of the settings", {}, true, std::nullopt},
        PortalCase{"a setting of the wrong type says nothing",
                   {Setting{kGnome, QStringLiteral("enable-animations"), QStringLiteral("no")}},
                   true,
                   std::nullopt}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(DesktopMotion, WithoutAPortalTheDesktopSaysNothing) {
    platform::DesktopMotion desktop;
    EXPECT_EQ(FirstWord(desktop), std::nullopt);
}

TEST(DesktopMotion, WithoutASessionBusNothingIsAsked) {
    platform::DesktopMotion desktop;
    QSignalSpy changed(&desktop, &platform::DesktopMotion::Changed);
    desktop.Follow(QDBusConnection(QStringLiteral("no such connection")));
    EXPECT_FALSE(changed.wait(200));
    EXPECT_EQ(desktop.Reduced(), std::nullopt);
}

TEST(DesktopMotion, FollowsTheDesktopsChanges) {
    StubPortal portal({EnableAnimations(true)}, true);
    platform::DesktopMotion desktop;
    ASSERT_EQ(FirstWord(desktop), false);
    WaitForChange(desktop, portal, EnableAnimations(false));
    EXPECT_EQ(desktop.Reduced(), true);
    // A standard setting that appears later with no preference changes nothing.
    portal.Change(ReducedMotion(0));
    portal.Delivered();
    EXPECT_EQ(desktop.Reduced(), true);
    WaitForChange(desktop, portal, EnableAnimations(true));
    EXPECT_EQ(desktop.Reduced(), false);
    WaitForChange(desktop, portal, ReducedMotion(1));
    EXPECT_EQ(desktop.Reduced(), true);
}

// A portal that comes onto the bus after the game (started late, or started
// again) is read then; until then the desktop says nothing.
TEST(DesktopMotion, ReadsAPortalThatComesLater) {
    platform::DesktopMotion desktop;
    ASSERT_EQ(FirstWord(desktop), std::nullopt);
    QSignalSpy changed(&desktop, &platform::DesktopMotion::Changed);
    {
        const StubPortal portal({EnableAnimations(false)}, true);
        ASSERT_TRUE(changed.wait(5000)) << "the portal that came was not read";
        EXPECT_EQ(desktop.Reduced(), true);
    }
    const StubPortal again({EnableAnimations(true)}, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.Reduced() == false; }, 5000))
        << "the portal that came again was not read";
}

// Anyone on the bus can send a signal that looks like the portal's; only the
// owner of the portal's name is listened to.
TEST(DesktopMotion, HearsOnlyThePortalItself) {
    StubPortal portal({EnableAnimations(true)}, true);
    platform::DesktopMotion desktop;
    ASSERT_EQ(FirstWord(desktop), false);
    QSignalSpy changed(&desktop, &platform::DesktopMotion::Changed);

    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
    QDBusMessage forged = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("SettingChanged"));
    forged << kGnome << QStringLiteral("enable-animations") << QVariant::fromValue(QDBusVariant(false));
    ASSERT_TRUE(other.send(forged));
    // Once the bus has answered each of the two connections, the forged
    // signal has reached the game's, and the events it brought are handled.
    ASSERT_TRUE(other.interface()->isServiceRegistered(kService).value());
    ASSERT_TRUE(QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value());
    QCoreApplication::processEvents();
    QDBusConnection::disconnectFromBus(other.name());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(desktop.Reduced(), false);

    WaitForChange(desktop, portal, EnableAnimations(false));
    EXPECT_EQ(desktop.Reduced(), true);
}

// The game never asks libdbus for a bus where the desktop runs none, which
// could start one for the game alone (dbus-launch) and would hold no portal.
TEST(DesktopMotion, UsesOnlyASessionBusTheDesktopRuns) {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir withBus;
    QFile(withBus.filePath(QStringLiteral("bus"))).open(QIODevice::WriteOnly);
    QTemporaryDir withoutBus;
    struct Case {
        const char* what;
        QByteArray address;
        QByteArray runtime;
        bool runs;
    };
    for (const Case& c :
         {Case{"an address", address, {}, true},
          Case{"the runtime folder's bus", {}, QFile::encodeName(withBus.path()), true},
          Case{"a runtime folder without one", {}, QFile::encodeName(withoutBus.path()), false},
          Case{"neither", {}, {}, false}}) {
        c.address.isEmpty() ? qunsetenv("DBUS_SESSION_BUS_ADDRESS")
                            : qputenv("DBUS_SESSION_BUS_ADDRESS", c.address);
        c.runtime.isEmpty() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", c.runtime);
        EXPECT_EQ(platform::SessionBusRuns(), c.runs) << c.what;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    runtime.isEmpty() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", runtime);
}

} // namespace

#include "desktop_motion_test.moc"
