#pragma once

#include <QAccessibleWidget>
#include <utility>

namespace platform {

class Memo;

// A memo as a screen reader meets it: multi-line text that can be read,
// selected and walked with the caret, as Qt gives a plain text widget. Where
// the player may edit the memo, an assistive tool may too, and what it brings
// in goes through the memo's own edit, within the limits of an edit; a memo
// the player may not edit takes no edit from it either.
class AccessibleMemo final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit AccessibleMemo(Memo& memo);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    // A line is a line as the memo shows it: a wrapped row is read a line at a
    // time, as the caret goes up and down. Other units are Qt's.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    Memo& TheMemo() const;
    // A place of the text, kept within it.
    int Place(int offset) const;
    bool Editable() const;
    // The shown line at a place: where it starts and where the next begins
    // (after the line feed that ends a row).
    std::pair<int, int> LineAt(int offset) const;
    QString Line(int offset, int* startOffset, int* endOffset) const;
};

} // namespace platform
