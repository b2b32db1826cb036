#pragma once

#include <QDBusConnection>
#include <QObject>
#include <array>
#include <optional>

class QDBusMessage;
class QDBusVariant;

namespace platform {

// The desktop's settings that ask for less motion, as the settings portal
// names them: the standard one, then GNOME's and KDE's own.
enum class MotionSetting { Standard, Gnome, Kde };

// What the three say, each reduced (true), not (false) or nothing (not offered,
// or not a value it takes); and together: reduced where any of them asks for
// it, not reduced where one answers and none asks, nothing where none answers.
// A setting's "no preference" outweighs no other: a desktop may report it for
// the standard setting while its own says the animations are off.
struct MotionSettings {
    std::array<std::optional<bool>, 3> said;
    std::optional<bool> Reduced() const;
};

// Whether the desktop runs a session bus for this login: one named in
// DBUS_SESSION_BUS_ADDRESS, or the one at $XDG_RUNTIME_DIR/bus. Without one,
// asking for the session bus could start a bus for the program alone, which
// would hold no portal.
bool SessionBusRuns();

// Whether the desktop asks for reduced motion, read from the settings portal
// (org.freedesktop.portal.Settings) on the session bus and followed as it
// reports changes; read again whenever the portal comes onto the bus (one
// that starts after the game, or starts again). Nothing waits for the
// desktop: every call is asynchronous, and a desktop without the portal, or
// without a session bus, never answers.
class DesktopMotion final : public QObject {
    Q_OBJECT
public:
    explicit DesktopMotion(QObject* parent = nullptr);

    // Asks the portal on the bus, and listens to its changes and its coming
    // from now on.
    void Follow(const QDBusConnection& bus);
    // The desktop's word once its first answers are in; nothing before, or
    // where the desktop does not say.
    std::optional<bool> Reduced() const;

signals:
    // Once each round of answers is in, and whenever the desktop's word changes.
    void Changed();

private slots:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    // Asks for the three settings anew; the answers of an earlier round that
    // come later count for nothing.
    void AskAll();
    void Ask(MotionSetting setting, bool readOne);
    void Answered(MotionSetting setting, bool readOne, int round, const QDBusMessage& reply);

    QDBusConnection bus_;
    MotionSettings settings_;
    int round_ = 0;
    int unanswered_ = 0;
    bool answered_ = false;
};

} // namespace platform
