#pragma once

#include "platform/time/Timer.h"

#include <QAccessible>
#include <QObject>
#include <QString>

namespace platform {

// Tells a screen reader what happened without moving its focus: an object of
// the notification role that is shown anew, hidden and then shown with its
// new text, for each announcement, since a screen reader speaks a
// notification when it appears. Nothing is sent while no client listens.
class Announcer final : public QObject {
    Q_OBJECT
public:
    // The scheduler times what is said a moment later.
    Announcer(QObject* parent, Scheduler& scheduler);

    void Say(const QString& text);
    // Says it a moment later, once a screen reader has taken in what the
    // running handler changed on screen: one flooded with a new screen's
    // changes drops what else it was told meanwhile. Anything said before
    // that moment comes after it, and it is not said.
    void SayAfterTheScreen(const QString& text);
    const QString& Text() const { return text_; }
    bool Shown() const { return shown_; }

private:
    void Notify(QAccessible::Event event);

    QString text_;
    bool shown_ = false;
    Timer later_;
    QString laterText_;
};

} // namespace platform
