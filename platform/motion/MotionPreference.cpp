/*
 * Works out the effective motion setting from two optional values and signals when the result
 * flips. The player's value is read from the settings at construction, before anyone can connect
 * to the signal. Later changes go through Set, and only Choose writes the settings afterwards.
 */
#include "platform/motion/MotionPreference.h"

#include <QLoggingCategory>
#include <QSettings>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcSettings, "roulette.settings", QtWarningMsg)

const QString kKey = QStringLiteral("Motion/Reduced");

// What the settings hold: true, false, or nothing (absent, or edited into
// something else).
std::optional<bool> Remembered(const QString& application) {
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application, application);
    const QString value = settings.value(kKey).toString();
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    return std::nullopt;
}

} // namespace

MotionPreference::MotionPreference(const QString& application, QObject* parent)
    : QObject(parent), application_(application), player_(Remembered(application)) {}

void MotionPreference::SetForRun(bool reduced) {
    Set(player_, reduced);
}

void MotionPreference::Choose(bool reduced) {
    // With the desktop silent, Choose(false) stores nothing and Choose(true) stores true.
    Set(player_, reduced == desktop_.value_or(false) ? std::nullopt : std::optional(reduced));
    Remember();
}

void MotionPreference::SetDesktop(std::optional<bool> reduced) {
    Set(desktop_, reduced);
}

void MotionPreference::Set(std::optional<bool>& voice, std::optional<bool> said) {
    // voice is player_ or desktop_ itself, so Reduced() must be read before the assignment. A
    // desktop change hidden behind a player's value emits nothing.
    const bool before = Reduced();
    voice = said;
    if (Reduced() != before)
        emit Changed(Reduced());
}

// A choice that cannot be written (a read-only folder) lasts for this run.
void MotionPreference::Remember() const {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application_, application_);
    if (player_)
        settings.setValue(kKey, *player_);
    else
        settings.remove(kKey);
    // Writes now, since status() would not yet show a failed write otherwise.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCInfo(lcSettings) << "the choice of reduced motion could not be kept in" << settings.fileName();
}

} // namespace platform
