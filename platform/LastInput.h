#pragma once

#include <QObject>

namespace platform {

// Whether the player's last press, anywhere in the program, was a key or a
// mouse button: what a command does for the keyboard (moving the keyboard to
// what it shows) it leaves undone for the mouse, whose window stays as it was.
class LastInput final : public QObject {
    Q_OBJECT
public:
    // Watches every event of the application, for the life of `parent`.
    explicit LastInput(QObject* parent);
    ~LastInput() override;

    bool Keyboard() const { return keyboard_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyboard_ = false;
};

} // namespace platform
