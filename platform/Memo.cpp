#include "platform/Memo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace platform {

Memo::Memo(QWidget* parent, const QString& name, QRect rect, const Looks& looks) : QPlainTextEdit(parent) {
    setObjectName(name);
    setGeometry(rect);
    ApplyLooks(*this, looks);
    setReadOnly(looks.readOnly);
    setFrameShape(looks.border ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(1);
    setUndoRedoEnabled(false);
    // Tab moves on to the next control, as in any form; it never types into the memo.
    setTabChangesFocus(true);
}

void Memo::Append(const QString& line) {
    QString shown = line;
    shown.removeIf([](QChar c) { return c.unicode() < 32; });
    // Each row is a block of its own, even when the rows before it are empty
    // (appending to a document that holds only empty text would merge them).
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    if (hasLines_) {
        end.insertBlock();
    }
    end.insertText(shown);
    hasLines_ = true;
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void Memo::Clear() {
    clear();
    hasLines_ = false;
}

QStringList Memo::Lines() const {
    QStringList lines;
    if (!hasLines_ && document()->isEmpty()) {
        return lines;
    }
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        lines.append(block.text());
    }
    return lines;
}

int Memo::LineCount() const {
    return hasLines_ || !document()->isEmpty() ? document()->blockCount() : 0;
}

void Memo::SetFontPixelSize(int pixels) {
    QFont larger = font();
    larger.setPixelSize(pixels);
    setFont(larger);
}

} // namespace platform
