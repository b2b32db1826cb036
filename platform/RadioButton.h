#pragma once

#include "platform/WidgetLooks.h"

#include <QColor>
#include <QWidget>
#include <functional>

namespace platform {

// A radio button. All radio buttons with the same parent form one group:
// checking an unchecked one unchecks every other one and then runs its own
// click handler only; checking a checked one does nothing; unchecking runs
// nothing. A click of the mouse checks it by the same rule, and so do Space
// and Return. The arrow keys move to the group's previous or next button
// that is shown, in the order of the Tab chain, and only move: checking one
// may be a choice with a price, made with Space or Return. Return
// on a checked button runs its Return handler, if it has one (the default
// action of what was chosen).
class RadioButton final : public QWidget {
    Q_OBJECT
public:
    using Looks = WidgetLooks;

    RadioButton(QWidget* parent, const QString& name, QRect rect, const Looks& looks, QString caption = {});

    bool Checked() const { return checked_; }
    void Check();
    void Uncheck();

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void SetOnReturn(std::function<void()> handler) { onReturn_ = std::move(handler); }

    // Whether the control itself is shown, whatever its window is doing.
    bool Visible() const { return isVisibleTo(parentWidget()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetChecked(bool checked);
    void MoveInGroup(bool forward);

    Looks looks_;
    QString caption_;
    bool checked_ = false;
    bool pressed_ = false;
    std::function<void()> onClick_;
    std::function<void()> onReturn_;
};

} // namespace platform
