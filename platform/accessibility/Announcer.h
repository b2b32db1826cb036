#pragma once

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
    explicit Announcer(QObject* parent);

    void Say(const QString& text);
    const QString& Text() const { return text_; }
    bool Shown() const { return shown_; }

private:
    void Notify(QAccessible::Event event);

    QString text_;
    bool shown_ = false;
};

} // namespace platform
