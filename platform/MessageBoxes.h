#pragma once

#include <QString>
#include <vector>

namespace platform {

// The game's two kinds of message box: a plain one with an OK button, and the
// error box that the event dispatch shows for a failed handler.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void Inform(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;
};

// Modal QMessageBox captioned with the application title; its own event loop
// keeps the timers ticking while it is open.
class DialogMessageBoxes final : public MessageBoxes {
public:
    void Inform(const QString& text) override;
    void ShowError(const QString& text) override;
};

// For tests: remembers every box and returns at once, as if OK were clicked.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        QString text;
        bool error = false;
        bool operator==(const Shown&) const = default;
    };

    void Inform(const QString& text) override { shown.push_back({text, false}); }
    void ShowError(const QString& text) override { shown.push_back({text, true}); }

    std::vector<Shown> shown;
};

} // namespace platform
