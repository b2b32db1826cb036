#pragma once

#include "platform/AccessibleItem.h"
#include "platform/GraphicControl.h"
#include "platform/KeyboardFocus.h"

#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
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
    // No click goes to a hidden control, but an item it is a part of lies elsewhere now.
    void HiddenControlMoved(const GraphicControl& control);

    void AddAccessible(AccessibleItem item);
    // Makes the control one more part of the item that holds the control of
    // that name; false, and nothing changes, when no item holds one.
    bool AddAccessiblePart(const QString& owner, const GraphicControl& part);
    // Lets the item's owner describe it further, as things stand when asked.
    void DescribeAccessible(std::size_t item, std::function<QString()> describe);
    const std::vector<AccessibleItem>& AccessibleItems() const { return accessibleItems_; }
    // The index of the item a control is a part of, or none.
    std::optional<std::size_t> AccessibleItemOf(const GraphicControl& control) const;
    // The item's PressPoint, worked out again only once something changed
    // where it lies: a screen reader asks for it with every state.
    std::optional<QPoint> ItemPressPoint(std::size_t item) const;

    KeyboardFocus& Keyboard() { return keyboard_; }
    const KeyboardFocus& Keyboard() const { return keyboard_; }
    // A control was shown or hidden.
    void VisibilityChanged();

signals:
    // What is seen, or where a click goes, changed: a control, a caption, a
    // widget's place or showing. Sent often (the ball moves 100 times a second).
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
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Forgets the press points of the items that lie in this rectangle and
    // tells that something changed.
    void ChangedAt(QRect rect);
    // Forgets every press point: a widget or the surface itself moved, showed or hid.
    void ChangedEverywhere();

    std::vector<std::unique_ptr<GraphicControl>> controls_;
    std::vector<AccessibleItem> accessibleItems_;
    // By item: its press point while nothing changed where it lies; empty until worked out.
    mutable std::vector<std::optional<std::optional<QPoint>>> pressPoints_;
    // A key press that went to a child widget first. One the child leaves
    // unused comes on to the surface; it was never the surface's, even when
    // the child's handler gave the surface the focus (Return in a name box
    // that starts the game must not go on to bet).
    struct ChildKey {
        const QKeyEvent* event = nullptr; // only compared, never read
        int key = 0;
        quint64 timestamp = 0;
    };
    bool PassedUpByChild(const QKeyEvent& event) const;

    KeyboardFocus keyboard_{*this};
    GraphicControl* pressed_ = nullptr;
    ChildKey childKey_;
};

} // namespace platform
