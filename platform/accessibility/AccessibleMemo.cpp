/*
 * Lets a screen reader read, select, scroll and edit a Memo's text by character offset. Client
 * offsets pass through Place() before they reach a cursor here, which keeps them between 0 and
 * characterCount(); a row's line feed counts as one character. Questions about lines meet in
 * LineAt(), which goes by the lines as wrapped on screen, and Line() turns its range into text.
 * The editing calls meet in replaceText(), while setText() replaces the whole value itself;
 * neither changes a read-only memo.
 */
#include "platform/accessibility/AccessibleMemo.h"

#include "platform/Memo.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <tuple>

namespace platform {

AccessibleMemo::AccessibleMemo(Memo& memo) : QAccessibleWidget(&memo, QAccessible::EditableText) {}

Memo& AccessibleMemo::TheMemo() const {
    return *static_cast<Memo*>(widget());
}

bool AccessibleMemo::Editable() const {
    return !TheMemo().isReadOnly();
}

int AccessibleMemo::Place(int offset) const {
    return std::clamp(offset, 0, characterCount());
}

QString AccessibleMemo::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return TheMemo().toPlainText();
    }
    return QAccessibleWidget::text(t);
}

void AccessibleMemo::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
    } else if (Editable()) {
        TheMemo().ReplaceText(0, characterCount(), text);
    }
}

QAccessible::State AccessibleMemo::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.selectableText = true;
    state.editable = Editable();
    state.readOnly = !Editable();
    return state;
}

void* AccessibleMemo::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    // Offered only while the memo can be edited, in step with the editable and readOnly flags of
    // state().
    if (type == QAccessible::EditableTextInterface && Editable()) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleMemo::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const QTextCursor cursor = TheMemo().textCursor();
    const bool selected = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = selected ? cursor.selectionStart() : 0;
    *endOffset = selected ? cursor.selectionEnd() : 0;
}

int AccessibleMemo::selectionCount() const {
    return TheMemo().textCursor().hasSelection() ? 1 : 0;
}

void AccessibleMemo::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AccessibleMemo::removeSelection(int selectionIndex) {
    if (selectionIndex != 0) {
        return;
    }
    // Clearing drops the anchor and leaves the caret where it was, so the view's cursor does not
    // jump.
    QTextCursor cursor = TheMemo().textCursor();
    cursor.clearSelection();
    TheMemo().setTextCursor(cursor);
}

void AccessibleMemo::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) {
        return;
    }
    QTextCursor cursor = TheMemo().textCursor();
    // The first call sets anchor and caret together, the second moves only the caret. The caret
    // thus ends at endOffset, even when that lies before startOffset.
    cursor.setPosition(Place(startOffset));
    cursor.setPosition(Place(endOffset), QTextCursor::KeepAnchor);
    TheMemo().setTextCursor(cursor);
}

int AccessibleMemo::cursorPosition() const {
    return TheMemo().textCursor().position();
}

void AccessibleMemo::setCursorPosition(int position) {
    QTextCursor cursor = TheMemo().textCursor();
    cursor.setPosition(Place(position));
    TheMemo().setTextCursor(cursor);
}

// Rows end in a line feed, as the text is copied.
QString AccessibleMemo::text(int startOffset, int endOffset) const {
    const int start = Place(startOffset);
    // A negative end means the end of the text; an end before the start is raised to it and gives
    // an empty text. With 10 characters, (4, -1) reads 4 to 10 and (4, 2) reads nothing.
    const int end = endOffset < 0 ? characterCount() : std::max(start, Place(endOffset));
    QTextCursor range(TheMemo().document());
    range.setPosition(start);
    range.setPosition(end, QTextCursor::KeepAnchor);
    // One character replaces one character here, so offsets into the returned text still match
    // those in the document.
    return range.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

int AccessibleMemo::characterCount() const {
    // Qt counts the separator that closes the last block too, which is no part of the text: an
    // empty document counts 1 and gives 0 here.
    return TheMemo().document()->characterCount() - 1;
}

QRect AccessibleMemo::characterRect(int offset) const {
    const Memo& memo = TheMemo();
    QTextCursor at(memo.document());
    at.setPosition(Place(offset));
    QRect rect = memo.cursorRect(at);
    const QString character = text(at.position(), at.position() + 1);
    // cursorRect() describes the caret, not the character, so the width is set anew. A line feed
    // and the end of the text have no glyph and get a width of 1.
    rect.setWidth(
        character.isEmpty() || character == u"\n" ? 1 : memo.fontMetrics().horizontalAdvance(character));
    return {memo.viewport()->mapToGlobal(rect.topLeft()), rect.size()};
}

int AccessibleMemo::offsetAtPoint(const QPoint& point) const {
    const Memo& memo = TheMemo();
    const QPoint inView = memo.viewport()->mapFromGlobal(point);
    // cursorForPosition() gives the nearest position even for a point beyond the text, so points
    // outside the viewport are turned away first.
    return memo.viewport()->rect().contains(inView) ? memo.cursorForPosition(inView).position() : -1;
}

// Brings the line of the first character into view where it is not; the
// caret and the selection stay as they are.
void AccessibleMemo::scrollToSubstring(int startIndex, int) {
    Memo& memo = TheMemo();
    QTextCursor at(memo.document());
    at.setPosition(Place(startIndex));
    // The whole caret rectangle must be inside, so a line that is partly cut off is scrolled to as
    // well.
    if (memo.viewport()->rect().contains(memo.cursorRect(at))) {
        return;
    }
    const QTextBlock block = at.block();
    memo.document()->documentLayout()->blockBoundingRect(block); // lays the row out
    const QTextLine line = block.layout()->lineForTextPosition(at.positionInBlock());
    // The scroll bar is set by line, not by pixel: a row whose first line is 12, with the
    // character on its third wrapped line (number 2), gives 14.
    memo.verticalScrollBar()->setValue(block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0));
}

// Every character looks alike: the whole text is one run without attributes.
QString AccessibleMemo::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

std::pair<int, int> AccessibleMemo::LineAt(int offset) const {
    const Memo& memo = TheMemo();
    const QTextBlock block = memo.document()->findBlock(Place(offset));
    memo.document()->documentLayout()->blockBoundingRect(block); // lays the row out
    const QTextLine line = block.layout()->lineForTextPosition(Place(offset) - block.position());
    if (!line.isValid()) {
        return {block.position(), block.position() + block.length()};
    }
    // Line positions count from the start of their block, hence the added block position. Take
    // "abcdef", a line feed and "gh", with the first row wrapped after "abcd": offset 2 gives 0 to
    // 4, and offset 5 gives 4 to 7, line feed included. Offset 8 would give 7 to 10, as the last
    // block's length counts its closing separator too; the min makes it 7 to 9.
    const int start = block.position() + line.textStart();
    const bool lastOfRow = line.lineNumber() == block.layout()->lineCount() - 1;
    const int end = lastOfRow ? block.position() + block.length() : start + line.textLength();
    return {start, std::min(end, characterCount())};
}

QString AccessibleMemo::Line(int offset, int* startOffset, int* endOffset) const {
    std::tie(*startOffset, *endOffset) = LineAt(offset);
    return text(*startOffset, *endOffset);
}

QString AccessibleMemo::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const {
    // Wrapping leaves no mark in the text, so only lines need the layout; Qt's own search handles
    // the other boundaries.
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    return Line(offset, startOffset, endOffset);
}

QString AccessibleMemo::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    }
    const int start = LineAt(offset).first;
    if (start == 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // The character before a line's start belongs to the previous line, whether that ended in a
    // wrap or a line feed.
    return Line(start - 1, startOffset, endOffset);
}

QString AccessibleMemo::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    }
    const int end = LineAt(offset).second;
    if (end >= characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // The end of a line is exclusive, so it is also the offset at which the next one starts.
    return Line(end, startOffset, endOffset);
}

void AccessibleMemo::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void AccessibleMemo::insertText(int offset, const QString& text) {
    // An empty range replaces nothing, which makes this a plain insertion.
    replaceText(offset, offset, text);
}

void AccessibleMemo::replaceText(int startOffset, int endOffset, const QString& text) {
    // Asked again at each edit, since a client may still hold the editing interface it got before
    // the memo became read-only.
    if (Editable()) {
        TheMemo().ReplaceText(startOffset, endOffset, text);
    }
}

} // namespace platform
