#include "platform/Memo.h"

#include "platform/EditLimits.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The rows the document keeps when older ones move out to the store, and how
// many it may hold before they do: moving costs a moment, so rows go in batches.
constexpr int KeptRows = 128;
constexpr int MostRows = 2 * KeptRows;
// A batch of rows comes back when the view comes this near the document's start.
constexpr int NearStart = KeptRows / 2;
// Rows added while the keyboard is elsewhere are told at most this often, all
// since the last time as one insertion: the random numbers add a row every
// 400 ms, and each report costs a listening screen reader a round of questions.
constexpr int ReportIntervalMs = 2000;

// Gives a context-menu action a new meaning.
template <typename Slot> void Redirect(QAction& action, QObject* receiver, Slot slot) {
    QObject::disconnect(&action, &QAction::triggered, nullptr, nullptr);
    QObject::connect(&action, &QAction::triggered, receiver, slot);
}

// Whether a key types its text, as the text widget takes keys.
bool TypesText(const QKeyEvent& event) {
    const QString text = event.text();
    return !text.isEmpty() && (text.front().isPrint() || text.front() == u'\t') &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

} // namespace

Memo::Memo(QWidget* parent, Scheduler& scheduler, const QString& name, QRect rect, const Looks& looks)
    : QPlainTextEdit(parent), reports_(scheduler, ReportIntervalMs, [this] { ReportAddedRows(); }) {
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
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &Memo::ViewMoved);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &Memo::ScrollActionTaken);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { NoteChange(from, added); });
    connect(document(), &QTextDocument::contentsChanged, this, &Memo::CutLongRows);
}

void Memo::Append(const QString& line) {
    QString shown = line;
    shown.removeIf([](QChar c) { return c.unicode() < 32; });
    {
        const QScopedValueRollback appending(appending_, true);
        // Each row is a block of its own, even when the rows before it are empty
        // (appending to a document that holds only empty text would merge them).
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        if (hasLines_) {
            end.insertBlock();
        }
        end.insertText(shown);
        hasLines_ = true;
        MoveOldRowsOut();
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
    NoteAddedRow(shown);
}

void Memo::NoteAddedRow(const QString& row) {
    if (!QAccessible::isActive() || hasFocus()) {
        return;
    }
    ++rowsToReport_;
    // A row that shows nothing (a filler of the history) is no news.
    rowsShowAnything_ = rowsShowAnything_ || !row.isEmpty();
    // The rows one handler adds are one piece of news, asked for once it is done.
    if (!std::exchange(reportAsked_, true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                reportAsked_ = false;
                reports_.Request();
            },
            Qt::QueuedConnection);
    }
}

// The rows added since the last report as one insertion at the end of the text.
void Memo::ReportAddedRows() {
    const int rows = std::exchange(rowsToReport_, 0);
    if (!std::exchange(rowsShowAnything_, false) || !QAccessible::isActive()) {
        return;
    }
    QTextBlock first = document()->lastBlock();
    for (int row = 1; row < rows && first.previous().isValid(); ++row) {
        first = first.previous();
    }
    int position = first.position();
    QString added;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        added += (block == first ? QString() : QStringLiteral("\n")) + block.text();
    }
    if (first.previous().isValid()) {
        position -= 1;
        added.prepend(QLatin1Char('\n'));
    }
    QAccessibleTextInsertEvent inserted(this, position, added);
    QAccessible::updateAccessibility(&inserted);
}

void Memo::Clear() {
    stored_.Clear();
    heldAnchor_.reset();
    heldPosition_.reset();
    hasLines_ = false;
    // A cleared column has nothing new to tell.
    rowsToReport_ = 0;
    rowsShowAnything_ = false;
    clear();
}

QStringList Memo::Lines() const {
    QStringList lines;
    if (!hasLines_ && document()->isEmpty()) {
        return lines;
    }
    lines.reserve(LineCount());
    for (qsizetype row = 0; row < stored_.Size(); ++row) {
        lines.append(stored_.Row(row).toString());
    }
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        lines.append(block.text());
    }
    return lines;
}

qsizetype Memo::LineCount() const {
    return hasLines_ || !document()->isEmpty() ? stored_.Size() + document()->blockCount() : 0;
}

void Memo::SetFontPixelSize(int pixels) {
    QFont larger = font();
    larger.setPixelSize(pixels);
    setFont(larger);
}

// Called after a row is added, while the view is about to show the newest rows.
void Memo::MoveOldRowsOut() {
    QTextDocument& document = *this->document();
    if (document.blockCount() <= MostRows) {
        return;
    }
    ForgetStaleHeldEnds();
    const int cut = document.blockCount() - KeptRows;
    const int cutPosition = document.findBlockByNumber(cut).position();
    const QTextCursor selection = textCursor();
    if (!heldAnchor_ && selection.anchor() < cutPosition) {
        heldAnchor_ = PlaceOf(selection.anchor());
    }
    if (!heldPosition_ && selection.position() < cutPosition) {
        heldPosition_ = PlaceOf(selection.position());
    }
    for (QTextBlock block = document.begin(); block.position() < cutPosition; block = block.next()) {
        stored_.Append(block.text());
    }
    // Removing the rows leaves a held end at the document's start.
    const QScopedValueRollback reshaping(reshaping_, true);
    QTextCursor rows(&document);
    rows.setPosition(cutPosition, QTextCursor::KeepAnchor);
    rows.removeSelectedText();
}

void Memo::MoveRowsBackIn(qsizetype count) {
    ForgetStaleHeldEnds();
    count = std::min(count, stored_.Size());
    if (count == 0) {
        return;
    }
    const QString rows = stored_.RowsFrom(stored_.Size() - count).toString();
    const QTextBlock top = firstVisibleBlock();
    const int topRow = top.blockNumber();
    const int lineInTopRow = verticalScrollBar()->value() - top.firstLineNumber();
    const QScopedValueRollback reshaping(reshaping_, true);
    stored_.RemoveLast(count);
    QTextCursor start(document());
    start.insertText(rows);
    // Laid out now, as when they were added, the rows count their true lines,
    // so the view scrolls through a wrapped row line by line as before.
    QAbstractTextDocumentLayout& layout = *document()->documentLayout();
    for (QTextBlock block = document()->firstBlock(); block.blockNumber() < count; block = block.next()) {
        layout.blockBoundingRect(block);
    }
    // The view stays on the rows it showed.
    verticalScrollBar()->setValue(
        document()->findBlockByNumber(topRow + static_cast<int>(count)).firstLineNumber() + lineInTopRow);
    // A held end whose row is back takes its place again; one still stored stays at the start.
    const QTextCursor selection = textCursor();
    const auto newPosition = [this](std::optional<Place>& held, int shifted) {
        if (!held) {
            return shifted;
        }
        if (held->row < stored_.Size()) {
            return 0;
        }
        const int position = PositionOf(*held);
        held.reset();
        return position;
    };
    const int anchor = newPosition(heldAnchor_, selection.anchor());
    const int position = newPosition(heldPosition_, selection.position());
    if (anchor != selection.anchor() || position != selection.position()) {
        SelectKeepingView(anchor, position);
    }
}

void Memo::ViewMoved() {
    if (!reshaping_ && !stored_.Empty() && firstVisibleBlock().blockNumber() < NearStart) {
        MoveRowsBackIn(KeptRows);
    }
}

// Home, or anything else that sends the view to the very start, means the
// start of the whole text. The scroll bar takes its new place after this.
void Memo::ScrollActionTaken(int action) {
    if (action == QAbstractSlider::SliderToMinimum && !stored_.Empty()) {
        MoveAllRowsBackIn();
        verticalScrollBar()->setSliderPosition(verticalScrollBar()->minimum());
    }
}

Memo::Place Memo::PlaceOf(int position) const {
    const QTextBlock block = document()->findBlock(position);
    return {stored_.Size() + block.blockNumber(), position - block.position()};
}

int Memo::PositionOf(const Place& place) const {
    const QTextBlock block = document()->findBlockByNumber(static_cast<int>(place.row - stored_.Size()));
    return block.position() + static_cast<int>(std::min<qsizetype>(place.column, block.length() - 1));
}

// A held end counts only while the document's selection still has that end at
// its start: once the player makes a new selection, the held one is gone.
std::optional<Memo::Place> Memo::HeldAnchor() const {
    return textCursor().anchor() == 0 ? heldAnchor_ : std::nullopt;
}

std::optional<Memo::Place> Memo::HeldPosition() const {
    return textCursor().position() == 0 ? heldPosition_ : std::nullopt;
}

void Memo::ForgetStaleHeldEnds() {
    heldAnchor_ = HeldAnchor();
    heldPosition_ = HeldPosition();
}

// Before the player acts on the selection or the caret, their rows come back.
void Memo::BringBackHeldEnds() {
    ForgetStaleHeldEnds();
    qsizetype firstRow = stored_.Size();
    for (const std::optional<Place>& held : {heldAnchor_, heldPosition_}) {
        if (held) {
            firstRow = std::min(firstRow, held->row);
        }
    }
    MoveRowsBackIn(stored_.Size() - firstRow);
}

void Memo::SelectKeepingView(int anchor, int position) {
    QTextCursor selection(document());
    selection.setPosition(anchor);
    selection.setPosition(position, QTextCursor::KeepAnchor);
    const int top = verticalScrollBar()->value();
    setTextCursor(selection);
    verticalScrollBar()->setValue(top);
}

// Select All takes the stored rows in too, without bringing them back.
void Memo::HoldWholeText() {
    heldAnchor_.reset();
    heldPosition_.reset();
    if (!stored_.Empty()) {
        heldAnchor_ = Place{};
    }
}

QString Memo::SelectedText() const {
    const QTextCursor selection = textCursor();
    const Place anchor = HeldAnchor().value_or(PlaceOf(selection.anchor()));
    const Place position = HeldPosition().value_or(PlaceOf(selection.position()));
    const auto [from, to] = std::minmax(anchor, position);
    QString text;
    QTextBlock block =
        document()->findBlockByNumber(static_cast<int>(std::max(from.row - stored_.Size(), qsizetype{0})));
    for (qsizetype row = from.row; row <= to.row; ++row) {
        QString line;
        if (row < stored_.Size()) {
            line = stored_.Row(row).toString();
        } else {
            line = block.text();
            block = block.next();
        }
        const qsizetype end = row == to.row ? to.column : line.size();
        const qsizetype begin = row == from.row ? from.column : 0;
        text.append(QStringView(line).sliced(begin, end - begin));
        if (row < to.row) {
            text.append(u'\n');
        }
    }
    // As the document gives text out: a line separator is a line end, a no-break space a space.
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::Nbsp, u' ');
    return text;
}

// Copies a selection whose ends are both held, which the document cannot.
void Memo::CopySelection() const {
    const std::optional<Place> anchor = HeldAnchor();
    const std::optional<Place> position = HeldPosition();
    if (anchor && position && *anchor != *position) {
        QGuiApplication::clipboard()->setMimeData(createMimeDataFromSelection());
    }
}

QMimeData* Memo::createMimeDataFromSelection() const {
    if (!HeldAnchor() && !HeldPosition()) {
        return QPlainTextEdit::createMimeDataFromSelection();
    }
    auto* data = new QMimeData;
    data->setText(SelectedText());
    return data;
}

void Memo::keyPressEvent(QKeyEvent* event) {
    ForgetStaleHeldEnds();
    UseKeyboard(true);
    if (event == QKeySequence::SelectAll) {
        HoldWholeText();
    } else if (event == QKeySequence::Copy) {
        if (heldAnchor_ && heldPosition_) {
            CopySelection();
            event->accept();
            return;
        }
    } else {
        // The caret moves over the whole text, stored rows and all.
        if (event == QKeySequence::MoveToStartOfDocument || event == QKeySequence::SelectStartOfDocument) {
            MoveAllRowsBackIn();
        } else {
            BringBackHeldEnds();
        }
        // A full row takes no more characters.
        if (!isReadOnly() && TypesText(*event) && Fitted(textCursor(), event->text()) != event->text()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
    // The view follows the caret without a word from its scroll bar.
    ViewMoved();
}

void Memo::UseKeyboard(bool used) {
    if (!isReadOnly()) {
        return;
    }
    setTextInteractionFlags(used ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                 : Qt::TextSelectableByMouse);
}

bool Memo::CaretShown() const {
    const Qt::TextInteractionFlags caret = Qt::TextEditable | Qt::TextSelectableByKeyboard;
    return hasFocus() && (textInteractionFlags() & caret);
}

// Tab brings the keyboard, and the caret shows at once; a click brings none.
void Memo::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        UseKeyboard(true);
    }
    QPlainTextEdit::focusInEvent(event);
}

void Memo::ReadFrom(qsizetype row) {
    row = std::clamp<qsizetype>(row, 0, std::max<qsizetype>(LineCount() - 1, 0));
    MoveRowsBackIn(stored_.Size() - row);
    heldAnchor_.reset();
    heldPosition_.reset();
    QTextCursor caret(document());
    caret.setPosition(document()->findBlockByNumber(static_cast<int>(row - stored_.Size())).position());
    UseKeyboard(true);
    // The focus first: a screen reader that hears the caret move before the
    // focus arrives takes the focus as old news and says nothing.
    setFocus(Qt::OtherFocusReason);
    setTextCursor(caret);
}

void Memo::inputMethodEvent(QInputMethodEvent* event) {
    if (!isReadOnly()) {
        BringBackHeldEnds();
        const QString commit = event->commitString();
        if (!commit.isEmpty()) {
            event->setCommitString(Fitted(textCursor(), commit), event->replacementStart(),
                                   event->replacementLength());
        }
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// A paste or a drop brings in its text as any other edit does.
void Memo::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData fitted;
    fitted.setText(Fitted(textCursor(), source->text()));
    QPlainTextEdit::insertFromMimeData(&fitted);
}

void Memo::ReplaceText(int from, int to, const QString& text) {
    const int end = document()->characterCount() - 1;
    QTextCursor range(document());
    range.setPosition(std::clamp(from, 0, end));
    range.setPosition(std::clamp(to, 0, end), QTextCursor::KeepAnchor);
    range.insertText(Fitted(range, text));
}

QString Memo::Fitted(const QTextCursor& at, QStringView text) const {
    const QTextBlock first = document()->findBlock(at.selectionStart());
    const QTextBlock last = document()->findBlock(at.selectionEnd());
    const qsizetype before = at.selectionStart() - first.position();
    const qsizetype after = last.position() + last.length() - 1 - at.selectionEnd();
    return FitEdit(text, before, after);
}

// Rows the memo moves in and out itself were held to their length before.
void Memo::NoteChange(int from, int added) {
    if (isReadOnly() || reshaping_) {
        return;
    }
    changed_ = changed_ ? std::pair(std::min(changed_->first, from), std::max(changed_->second, from + added))
                        : std::pair(from, from + added);
}

// A deletion that joins two rows may leave one longer than a row may be:
// its end is cut off, as if it had been too long to come in.
void Memo::CutLongRows() {
    if (!changed_) {
        return;
    }
    const auto [from, to] = *std::exchange(changed_, std::nullopt);
    std::vector<QTextBlock> longRows;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.length() - 1 > MaxRowLength) {
            longRows.push_back(block);
        }
    }
    // From the last, so that the places of the others stay as they are.
    for (auto row = longRows.rbegin(); row != longRows.rend(); ++row) {
        const qsizetype kept = FitEdit(row->text(), 0, 0).size();
        QTextCursor excess(document());
        excess.setPosition(row->position() + static_cast<int>(kept));
        excess.setPosition(row->position() + row->length() - 1, QTextCursor::KeepAnchor);
        excess.removeSelectedText();
    }
}

// The mouse hides the caret of a memo the player may not edit. A press on the
// selection may drag it away, and in an editable memo a drag moves the text:
// the selection's rows come back first.
void Memo::mousePressEvent(QMouseEvent* event) {
    UseKeyboard(false);
    if (!isReadOnly() && event->button() == Qt::LeftButton) {
        const QTextCursor selection = textCursor();
        const int at = cursorForPosition(event->position().toPoint()).position();
        if (selection.hasSelection() && at >= selection.selectionStart() && at <= selection.selectionEnd()) {
            BringBackHeldEnds();
        }
    }
    QPlainTextEdit::mousePressEvent(event);
}

void Memo::contextMenuEvent(QContextMenuEvent* event) {
    ForgetStaleHeldEnds();
    if (!isReadOnly()) {
        BringBackHeldEnds();
    }
    QMenu* menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (action->objectName() == u"select-all") {
            Redirect(*action, this, [this] {
                HoldWholeText();
                selectAll();
            });
        } else if (action->objectName() == u"edit-copy" && heldAnchor_ && heldPosition_) {
            action->setEnabled(*heldAnchor_ != *heldPosition_);
            Redirect(*action, this, [this] { CopySelection(); });
        }
    }
    menu->popup(event->globalPos());
}

} // namespace platform
