#pragma once

#include "platform/AccessibleItem.h"
#include "platform/GraphicControl.h"
#include "platform/KeyboardFocus.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace platform {

// The client area of a window: it holds the graphic controls in creation
// order, paints the visible ones in that order (only those that meet the
// region to repaint) and routes a click to the last-created visible one whose
// rectangle holds the point. A control without a click handler swallows the
// click. A double-click is one click. Windowed controls are child widgets and
// so lie above all of these.
//
// The window names the accessible items, what a screen reader meets of the
// graphic controls; the accessible side builds its objects from them when a
// client asks, and learns of changes from the surface's signals.
//
// The keyboard reaches the items the window makes focus stops of, in one Tab
// chain with the widgets (see KeyboardFocus).
class Surface final : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent = nullptr);
    ~Surface() override;

    template <class Control, class... Args> Control& Add(Args&&... args) {
        auto control = std::make_unique<Control>(*this, std::forward<Args>(args)...);
        Control& added = *control;
        controls_.push_back(std::move(control));
        Invalidate(added.Rect());
        return added;
    }

    // The control a click at this point goes to, or none.
    GraphicControl* ControlAt(QPoint point) const;
    GraphicControl* Find(const QString& name) const;
    const std::vector<std::unique_ptr<GraphicControl>>& Controls() const { return controls_; }

    // Asks for a repaint of this rectangle only: what lies there changed.
    void Invalidate(QRect rect);

    void AddAccessible(AccessibleItem item) { accessibleItems_.push_back(std::move(item)); }
    // The item a control is a part of, or none.
    AccessibleItem* AccessibleItemOf(const GraphicControl& control);
    const std::vector<AccessibleItem>& AccessibleItems() const { return accessibleItems_; }

    KeyboardFocus& Keyboard() { return keyboard_; }
    const KeyboardFocus& Keyboard() const { return keyboard_; }
    // A control was shown or hidden.
    void VisibilityChanged();

signals:
    // What is seen changed: a control, a caption. Sent often (the ball moves
    // 100 times a second).
    void Changed();
    // A windowed control was shown or hidden.
    void WidgetShown(QWidget* widget, bool shown);

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::vector<std::unique_ptr<GraphicControl>> controls_;
    std::vector<AccessibleItem> accessibleItems_;
    KeyboardFocus keyboard_{*this};
    GraphicControl* pressed_ = nullptr;
};

} // namespace platform
