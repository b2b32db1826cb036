/*
 * Asks the desktop's settings portal over D-Bus for three motion settings and boils the answers
 * down to one optional bool. Follow subscribes to the portal's change signal and to its arrival on
 * the bus, then starts a round of asynchronous calls, one per setting. Replies land in a shared
 * array indexed by setting, and the last reply of a round announces the result. Change signals
 * write into the same array, but are announced only after a first round has finished and when the
 * combined word differs. A round number sorts out replies that a newer round has overtaken.
 */
#include "platform/motion/DesktopMotion.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>
#include <string_view>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcMotion, "roulette.motion", QtWarningMsg)

constexpr auto kService = "org.freedesktop.portal.Desktop";
constexpr auto kPath = "/org/freedesktop/portal/desktop";
constexpr auto kInterface = "org.freedesktop.portal.Settings";
// Long enough for the bus to start the portal; nothing waits for it.
constexpr int kTimeoutMs = 10000;

struct SettingName {
    MotionSetting setting;
    std::string_view group;
    std::string_view key;
};

// Rows must stand in the enumerators' order, since Index is used directly as the position both
// here and in MotionSettings::said.
constexpr std::array<SettingName, 3> kSettings{{
    {MotionSetting::Standard, "org.freedesktop.appearance", "reduced-motion"},
    {MotionSetting::Gnome, "org.gnome.desktop.interface", "enable-animations"},
    {MotionSetting::Kde, "org.kde.kdeglobals.KDE", "AnimationDurationFactor"},
}};

constexpr std::size_t Index(MotionSetting setting) {
    return static_cast<std::size_t>(setting);
}

// Each setting's row is found by its place.
static_assert([] {
    for (std::size_t i = 0; i < kSettings.size(); ++i)
        if (Index(kSettings.at(i).setting) != i)
            return false;
    return true;
}());

QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The portal signals changes of all kinds of settings; nothing is returned for those not in the
// table, and the caller drops them.
std::optional<MotionSetting> SettingNamed(const QString& group, const QString& key) {
    for (const SettingName& name : kSettings) {
        if (group == Text(name.group) && key == Text(name.key))
            return name.setting;
    }
    return std::nullopt;
}

// The value inside any variants around it: the portal's old Read method
// wraps it twice.
QVariant Unwrapped(QVariant value) {
    // A Read reply holding variant(variant(uint 1)) takes two passes to reach 1; a plain value
    // passes through untouched.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// What one setting's value says; KDE's portal gives its numbers as text.
std::optional<bool> Said(MotionSetting setting, const QVariant& value) {
    switch (setting) {
    // The type is checked first, so that a value of another type counts as no answer rather than
    // being converted to 0 and read as "no preference".
    case MotionSetting::Standard:
        // 1 asks for reduced motion; any other number is no preference.
        if (value.metaType() == QMetaType::fromType<uint>() || value.metaType() == QMetaType::fromType<int>())
            return value.toLongLong() == 1;
        return std::nullopt;
    case MotionSetting::Gnome:
        // The key says whether animations are enabled, so the sense is turned round: false means
        // reduced motion.
        if (value.metaType() == QMetaType::fromType<bool>())
            return !value.toBool();
        return std::nullopt;
    case MotionSetting::Kde: {
        // A factor of 0 turns the desktop's animations off.
        bool number = false;
        // Text such as "0" or "0.0" converts to 0 and means reduced, "0.5" means not reduced, and
        // text that is no number leaves the setting unanswered.
        const double factor = value.toDouble(&number);
        if (!number)
            return std::nullopt;
        return factor == 0.0;
    }
    }
    return std::nullopt;
}

} // namespace

bool SessionBusRuns() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

// For example, {false, true, nothing} gives true, {false, nothing, nothing} gives false, and three
// nothings give nothing.
std::optional<bool> MotionSettings::Reduced() const {
    if (std::ranges::any_of(said, [](std::optional<bool> one) { return one == true; }))
        return true;
    if (std::ranges::any_of(said, [](std::optional<bool> one) { return one.has_value(); }))
        return false;
    return std::nullopt;
}

// QDBusConnection has no default constructor, so the member gets a placeholder that is not
// connected until Follow assigns the real bus.
DesktopMotion::DesktopMotion(QObject* parent) : QObject(parent), bus_(QString()) {}

void DesktopMotion::Follow(const QDBusConnection& bus) {
    bus_ = bus;
    if (!bus_.isConnected()) {
        qCDebug(lcMotion) << "no session bus: the desktop's motion setting is not read";
        return;
    }
    // Only the portal's own signals count: Qt matches the sender against the
    // name's owner. Qt finds the slot's argument types by name, and Qt 6.4
    // does not register this one's.
    qRegisterMetaType<QDBusVariant>();
    if (!bus_.connect(Text(kService), Text(kPath), Text(kInterface), QStringLiteral("SettingChanged"), this,
                      SLOT(SettingChanged(QString, QString, QDBusVariant))))
        qCDebug(lcMotion) << "the desktop's changes cannot be followed:" << bus_.lastError().message();
    // Watching starts before the first questions go out, so a portal that registers in between is
    // still noticed and asked again.
    auto* coming =
        new QDBusServiceWatcher(Text(kService), bus_, QDBusServiceWatcher::WatchForRegistration, this);
    connect(coming, &QDBusServiceWatcher::serviceRegistered, this, &DesktopMotion::AskAll);
    AskAll();
}

void DesktopMotion::AskAll() {
    // Raising the number first makes Answered ignore replies still under way from the round
    // before. The earlier values stay in settings_ until new ones replace them, so Reduced keeps
    // its word meanwhile.
    ++round_;
    unanswered_ = int(kSettings.size());
    for (const SettingName& name : kSettings)
        Ask(name.setting, true);
}

std::optional<bool> DesktopMotion::Reduced() const {
    return answered_ ? settings_.Reduced() : std::nullopt;
}

// ReadOne where the portal has it, else Read, which portals before version 2 have.
void DesktopMotion::Ask(MotionSetting setting, bool readOne) {
    const SettingName& name = kSettings.at(Index(setting));
    QDBusMessage call =
        QDBusMessage::createMethodCall(Text(kService), Text(kPath), Text(kInterface),
                                       readOne ? QStringLiteral("ReadOne") : QStringLiteral("Read"));
    call << Text(name.group) << Text(name.key);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kTimeoutMs), this);
    // The round is captured by value when the call is made, so the reply can be compared with
    // whatever round_ has become by then. The watcher is a child of this object, so no reply
    // reaches it after destruction.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, setting, readOne, round = round_](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                Answered(setting, readOne, round, w->reply());
            });
}

void DesktopMotion::Answered(MotionSetting setting, bool readOne, int round, const QDBusMessage& reply) {
    if (round != round_)
        return;
    const bool replied = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
    // Only an unknown ReadOne is retried, and with readOne false, so there is at most one retry.
    // The count is left alone because the setting still owes its one answer.
    if (!replied && readOne && reply.errorName() == QDBusError::errorString(QDBusError::UnknownMethod)) {
        Ask(setting, false);
        return;
    }
    if (!replied) {
        qCDebug(lcMotion) << "the desktop does not say" << Text(kSettings.at(Index(setting)).key) << ":"
                          << reply.errorMessage();
    }
    // A failed or timed-out call still clears the setting's value and counts as answered;
    // otherwise one missing setting would hold up Changed for the whole round.
    settings_.said.at(Index(setting)) =
        replied ? Said(setting, Unwrapped(reply.arguments().constFirst())) : std::nullopt;
    if (--unanswered_ == 0) {
        answered_ = true;
        emit Changed();
    }
}

void DesktopMotion::SettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    const std::optional<MotionSetting> setting = SettingNamed(group, key);
    if (!setting)
        return;
    // The combined word is taken before the store, because one setting may change without moving
    // it: with GNOME's already true, a change of the standard one emits nothing.
    const std::optional<bool> before = Reduced();
    settings_.said.at(Index(*setting)) = Said(*setting, Unwrapped(value.variant()));
    if (answered_ && Reduced() != before)
        emit Changed();
}

} // namespace platform
