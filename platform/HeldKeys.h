#pragma once

#include <QObject>
#include <cstdint>

namespace platform {

// A key held down acts once, as a held mouse button clicks once: while it is
// held the window system repeats it, and the repeats of the keys that act
// (Space, Return, Enter and the keys pressed with Ctrl) go no further, not
// to a widget and not to a shortcut. The other keys (the arrows, letters in a
// text box) repeat as ever.
//
// An X server sends a repeat as a release and a press with the same time;
// Qt flags the pair as a repeat only when the press has already arrived, so
// both forms count: the flag, and a press at the very time its key came up.
// Watches the whole application from its creation to its end.
class HeldKeys final : public QObject {
    Q_OBJECT
public:
    explicit HeldKeys(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int releasedKey_ = 0;
    std::uint64_t releasedAt_ = 0; // the window system's time of that release; 0 when unknown
};

} // namespace platform
