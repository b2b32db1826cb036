#pragma once

#include <QAccessible>
#include <QPointer>
#include <cstddef>

namespace platform {

class Surface;
struct AccessibleItem;

// The accessible object of one item of a surface's graphic controls: its role
// and name as the item gives them, its extents on the screen, whether it is
// showing and enabled, a press that clicks as the mouse would, and, for a
// label, its caption as read-only text. It holds no state of its own: every
// answer is read from the surface when asked.
class AccessibleGraphic final : public QAccessibleInterface,
                                public QAccessibleActionInterface,
                                public QAccessibleTextInterface {
public:
    AccessibleGraphic(Surface& surface, std::size_t index);

    // Its place among the surface's items, and so among the surface's children.
    std::size_t Index() const { return index_; }
    bool Of(const Surface* surface) const;

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    // The surface, while it is one: not while it is being taken down.
    Surface* TheSurface() const;
    const AccessibleItem* Item() const;
    QString Caption() const;

    QPointer<QObject> surface_;
    std::size_t index_;
};

} // namespace platform
