#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace platform {

// Whether motion is reduced, by three voices: the player's (the last word of
// the command line for the run and of the choice in the program, which is
// remembered from run to run), else the desktop's, else not.
class MotionPreference final : public QObject {
    Q_OBJECT
public:
    // The player's choice is kept in the application's settings, in the
    // desktop's folder for them: $XDG_CONFIG_HOME/APPLICATION/APPLICATION.conf.
    explicit MotionPreference(const QString& application, QObject* parent = nullptr);

    bool Reduced() const { return player_.value_or(desktop_.value_or(false)); }

    // The command line's word, from the start of the run: over the remembered
    // choice and the desktop until the player chooses otherwise (what the
    // player did last counts); nothing is remembered.
    void SetForRun(bool reduced);
    // The player's choice, remembered. Choosing what the desktop asks for
    // forgets it, so that the desktop's word counts again.
    void Choose(bool reduced);
    // What the desktop asks for, or nothing where it does not say.
    void SetDesktop(std::optional<bool> reduced);

signals:
    void Changed(bool reduced);

private:
    void Set(std::optional<bool>& voice, std::optional<bool> said);
    void Remember() const;

    QString application_;
    std::optional<bool> player_;
    std::optional<bool> desktop_;
};

} // namespace platform
