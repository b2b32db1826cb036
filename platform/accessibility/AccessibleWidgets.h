#pragma once

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace platform {

class Announcer;
class ChartPanel;
class RadioButton;

// A radio button: named by its accessible name, else by its caption;
// checkable and checked as it is; toggled as a click of the mouse would,
// which a hidden or disabled button never takes.
class AccessibleRadioButton final : public QAccessibleWidget {
public:
    explicit AccessibleRadioButton(RadioButton& button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    RadioButton& Button() const;
};

// A chart panel: an image named by its title, described by its slices as the
// pie shows them.
class AccessibleChart final : public QAccessibleWidget {
public:
    explicit AccessibleChart(ChartPanel& panel);

    QString text(QAccessible::Text t) const override;
};

// An announcer: a notification named by what it says, showing once it has
// said something.
class AccessibleAnnouncer final : public QAccessibleObject {
public:
    explicit AccessibleAnnouncer(Announcer& announcer);

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    const Announcer& TheAnnouncer() const;
};

} // namespace platform
