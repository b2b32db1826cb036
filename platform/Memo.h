#pragma once

#include "platform/RowStore.h"
#include "platform/WidgetLooks.h"
#include "platform/time/Pacer.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <optional>
#include <utility>

namespace platform {

// A multi-line text box: word wrap, no scroll bars; it keeps its newest line
// in view as lines are added.
//
// A memo may collect rows for days, and a text document spends several
// hundred bytes of layout and bookkeeping on every row. So the document holds
// only the newest rows and whatever the player scrolls back to; older rows
// wait in a compact store and come back as the view nears them. Scrolling,
// selecting, copying and editing work on the whole text as one.
//
// Where the player may edit, what comes in keeps within the limits of
// EditLimits.h, however it comes: typed, pasted, dropped or set by an
// assistive tool; a row that a deletion joins from two is cut to the limit.
class Memo final : public QPlainTextEdit {
    Q_OBJECT
public:
    struct Looks : WidgetLooks {
        bool border = false;
        bool readOnly = true;
    };

    // The scheduler paces what a screen reader is told of the rows the game adds.
    Memo(QWidget* parent, Scheduler& scheduler, const QString& name, QRect rect, const Looks& looks);

    // Adds one row. Control characters (a lone carriage return, say) show as
    // nothing, so such a row is a visually empty row.
    void Append(const QString& line);
    void Clear();
    QStringList Lines() const;
    qsizetype LineCount() const;

    void SetFontPixelSize(int pixels);
    bool Visible() const { return isVisibleTo(parentWidget()); }

    // Replaces the text between two places of the document (clamped to it)
    // with text from outside, as much of it as one edit takes in.
    void ReplaceText(int from, int to, const QString& text);

    // Gives the memo the keyboard with the caret at the start of a row
    // (counting every row the memo holds), so that a reader of the keyboard
    // goes on from there, line by line.
    void ReadFrom(qsizetype row);
    // Whether the caret of a memo the player may not edit is drawn: only while
    // the keyboard is used on it.
    bool CaretShown() const;

    // While the game adds rows and the keyboard is elsewhere, the memo tells
    // a screen reader of them itself, at most once in two seconds (see
    // accessibility/AccessibleEvents.h).
    bool ReportsOwnRows() const { return appending_ && !hasFocus(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    // A place in the whole text: a row, counting the stored rows first, and a column.
    struct Place {
        qsizetype row = 0;
        qsizetype column = 0;
        auto operator<=>(const Place&) const = default;
    };

    // A memo the player may not edit is read with a caret while the keyboard
    // is used on it, and shows none to the mouse, as it always did.
    void UseKeyboard(bool used);
    void NoteAddedRow(const QString& row);
    void ReportAddedRows();
    void MoveOldRowsOut();
    void MoveRowsBackIn(qsizetype count);
    void MoveAllRowsBackIn() { MoveRowsBackIn(stored_.Size()); }
    void ViewMoved();
    void ScrollActionTaken(int action);

    Place PlaceOf(int position) const;
    int PositionOf(const Place& place) const;
    std::optional<Place> HeldAnchor() const;
    std::optional<Place> HeldPosition() const;
    void ForgetStaleHeldEnds();
    void BringBackHeldEnds();
    void SelectKeepingView(int anchor, int position);
    void HoldWholeText();
    QString SelectedText() const;
    void CopySelection() const;

    // As much of the text as an edit at the cursor (replacing its selection) takes in.
    QString Fitted(const QTextCursor& at, QStringView text) const;
    void NoteChange(int from, int added);
    void CutLongRows();

    RowStore stored_;
    // Ends of the player's selection (or the caret) that lie in stored rows.
    // While one is held, the document's selection has that end at its start.
    std::optional<Place> heldAnchor_;
    std::optional<Place> heldPosition_;
    bool hasLines_ = false;
    bool reshaping_ = false;
    bool appending_ = false;
    int rowsToReport_ = 0;          // added since the last report, while the keyboard was elsewhere
    bool rowsShowAnything_ = false; // and whether one of them shows anything
    bool reportAsked_ = false;
    Pacer reports_;
    // Where the document changed since its rows were last held to their length.
    std::optional<std::pair<int, int>> changed_;
};

} // namespace platform
