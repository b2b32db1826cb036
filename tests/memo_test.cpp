// A memo that has collected far more rows than it shows: the player must see,
// scroll through, select, copy and edit them as if they all lay in one text,
// however the memo keeps them.
#include "platform/EditLimits.h"
#include "platform/Memo.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/time/Scheduler.h"
#include "support/QtPrinters.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::Memo;

QString Row(int number) {
    return QString("row %1").arg(number);
}

QStringList Rows(int first, int count) {
    QStringList rows;
    for (int number = first; number < first + count; ++number) {
        rows.append(Row(number));
    }
    return rows;
}

// Memos shaped like the bet log, on a shown window; a row "row N" takes one line.
class LongMemoTest : public ::testing::Test {
protected:
    LongMemoTest() {
        parent.resize(300, 300);
        parent.show();
        QApplication::setActiveWindow(&parent);
    }

    Memo& NewMemo(const QStringList& rows, bool readOnly = true) {
        QFont font("Courier New");
        font.setPixelSize(11);
        font.setBold(true);
        memos.push_back(
            std::make_unique<Memo>(&parent, scheduler, "memo", QRect(8, 8, 137, 137),
                                   Memo::Looks{{Qt::darkGreen, Qt::black, font}, true, readOnly}));
        Memo& memo = *memos.back();
        memo.show();
        for (const QString& row : rows) {
            memo.Append(row);
        }
        return memo;
    }

    // The row at the top of the view.
    static QString TopRow(const Memo& memo) { return memo.cursorForPosition(QPoint(4, 4)).block().text(); }

    // A point on the given row, in view, before its character `column`.
    static QPoint PointAt(const Memo& memo, const QString& row, int column) {
        QTextBlock block = memo.document()->firstBlock();
        while (block.isValid() && block.text() != row) {
            block = block.next();
        }
        QTextCursor place(memo.document());
        place.setPosition(block.position() + column);
        const QPoint point = memo.cursorRect(place).center();
        EXPECT_TRUE(memo.viewport()->rect().contains(point)) << row.toStdString() << " is not in view";
        return point;
    }

    static void Click(Memo& memo, const QString& row, int column, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(memo.viewport(), Qt::LeftButton, keys, PointAt(memo, row, column));
    }

    // Turns the mouse wheel over the memo: up for notches above 0.
    static void Wheel(Memo& memo, int notches) {
        QWidget& view = *memo.viewport();
        const QPoint at(20, 20);
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&view, &wheel);
        }
    }

    // Opens the memo's context menu and chooses the item of that name.
    static void ChooseFromMenu(Memo& memo, const char* item) {
        const QPoint at(20, 20);
        QContextMenuEvent open(QContextMenuEvent::Mouse, at, memo.viewport()->mapToGlobal(at));
        QApplication::sendEvent(memo.viewport(), &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* action = menu->findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        EXPECT_TRUE(action->isEnabled()) << item;
        action->trigger();
        menu->close();
    }

    // Sends the view to the first row, as the wheel or a drag would, the caret staying where it is.
    static void ScrollToStart(Memo& memo) {
        memo.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    }

    // A memo of the given rows, scrolled to its first row.
    Memo& NewMemoAtStart(const QStringList& rows) {
        Memo& memo = NewMemo(rows);
        ScrollToStart(memo);
        return memo;
    }

    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    static QImage Picture(Memo& memo) { return memo.grab().toImage(); }

    platform::VirtualScheduler scheduler;
    QWidget parent;
    std::vector<std::unique_ptr<Memo>> memos;
};

TEST_F(LongMemoTest, EveryRowIsKeptAndTheViewLooksAsIfOnlyTheNewestHadBeenAdded) {
    for (const int count : {300, 1000, 5000}) {
        SCOPED_TRACE(count);
        Memo& memo = NewMemo(Rows(0, count));
        EXPECT_EQ(memo.Lines(), Rows(0, count));
        EXPECT_EQ(memo.LineCount(), count);
        EXPECT_TRUE(Picture(memo) == Picture(NewMemo(Rows(count - 30, 30))));

        memo.Clear();
        EXPECT_TRUE(memo.Lines().isEmpty());
        memo.Append("**");
        EXPECT_EQ(memo.Lines(), QStringList{"**"});
    }
}

TEST_F(LongMemoTest, TheWheelScrollsBackRowByRowToTheFirstAndCtrlHomeGoesStraightThere) {
    constexpr int Count = 1000;
    Memo& memo = NewMemo(Rows(0, Count));
    const int bottom = TopRow(memo).mid(4).toInt(); // the number of the row at the top of the view
    int top = bottom;
    while (top > 2) {
        Wheel(memo, 1);
        top -= 3; // three lines a notch
        ASSERT_EQ(TopRow(memo), Row(top));
    }
    Wheel(memo, 1);
    EXPECT_EQ(TopRow(memo), Row(0));
    EXPECT_TRUE(Picture(memo) == Picture(NewMemoAtStart(Rows(0, 30))))
        << "the first rows as a short memo shows them";

    Wheel(memo, -2);
    EXPECT_EQ(TopRow(memo), Row(6));
    memo.Append(Row(Count));
    EXPECT_TRUE(Picture(memo) == Picture(NewMemo(Rows(Count - 29, 30))))
        << "a new row brings the view to the end";

    QTest::keyClick(&memo, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(TopRow(memo), Row(0));
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(TopRow(memo), Row(bottom + 1));
    EXPECT_EQ(memo.Lines(), Rows(0, Count + 1));
}

TEST_F(LongMemoTest, TheWheelScrollsThroughWrappedRowsThreeLinesANotch) {
    QStringList rows;
    for (int number = 0; number < 1000; ++number) {
        rows.append(number % 3 ? Row(number) : Row(number) + ", a row long enough to wrap");
    }
    const auto linesOf = [](int row) { return row % 3 ? 1 : 2; };
    Memo& memo = NewMemo(rows);
    ASSERT_EQ(memo.document()->lastBlock().layout()->lineCount(), linesOf(999));
    // The line of the whole text at the top of the view.
    const auto topLine = [&] {
        const QTextCursor top = memo.cursorForPosition(QPoint(4, 4));
        const int row = static_cast<int>(rows.indexOf(top.block().text()));
        int line = top.block().layout()->lineForTextPosition(top.positionInBlock()).lineNumber();
        for (int before = 0; before < row; ++before) {
            line += linesOf(before);
        }
        return line;
    };
    for (int line = topLine(); line >= 3;) {
        Wheel(memo, 1);
        line -= 3;
        ASSERT_EQ(topLine(), line);
    }
    Wheel(memo, 1);
    EXPECT_EQ(topLine(), 0);
}

// The text of the rows from `first` to `last`, cut at the given columns of the two.
QString Text(int first, int firstColumn, int last, int lastColumn) {
    QString text = Rows(first, last - first + 1).join(u'\n');
    return text.sliced(firstColumn, text.size() - Row(last).size() + lastColumn - firstColumn);
}

TEST_F(LongMemoTest, ASelectionOverRowsFarAwayIsCopiedWholeAndShowsAgainWhenScrolledBackTo) {
    constexpr int Few = 20;
    constexpr int Many = 1020;
    const auto selectAll = [](Memo& memo) { QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier); };
    const auto nothing = [](Memo&) {};
    struct Selecting {
        const char* how;
        int rowsBefore; // in the memo, showing its newest, when the player
        std::function<void(Memo&)> select;
        int rowsAfter; // when it has collected more rows, and then
        std::function<void(Memo&)> selectAfter;
        QString text;
    };
    const std::vector<Selecting> selections{
        {"a click and a Shift+click on rows that then scroll away", Few,
         [](Memo& memo) {
             ScrollToStart(memo);
             Click(memo, Row(3), 2);
             Click(memo, Row(6), 3, Qt::ShiftModifier);
         },
         Many, nothing, Text(3, 2, 6, 3)},
        {"a click on a row that then scrolls away and a Shift+click on the newest", Few,
         [](Memo& memo) {
             ScrollToStart(memo);
             Click(memo, Row(3), 2);
         },
         Many, [](Memo& memo) { Click(memo, Row(Many - 1), 3, Qt::ShiftModifier); }, Text(3, 2, Many - 1, 3)},
        {"Ctrl+A in a long memo", Many, selectAll, Many, nothing, Text(0, 0, Many - 1, Row(Many - 1).size())},
        {"Select All from the menu of a long memo", Many,
         [](Memo& memo) { ChooseFromMenu(memo, "select-all"); }, Many, nothing,
         Text(0, 0, Many - 1, Row(Many - 1).size())},
        // The selection takes in the rows added after it, as in any text box.
        {"Ctrl+A, then many rows", Few, selectAll, Many, nothing, Text(0, 0, Many - 1, Row(Many - 1).size())},
    };
    const std::vector<std::pair<const char*, std::function<void(Memo&)>>> copies{
        {"Ctrl+C", [](Memo& memo) { QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier); }},
        {"Copy from the menu", [](Memo& memo) { ChooseFromMenu(memo, "edit-copy"); }},
    };
    for (const Selecting& selecting : selections) {
        for (const auto& [how, copy] : copies) {
            SCOPED_TRACE(std::string(selecting.how) + ", then " + how);
            Memo& memo = NewMemo(Rows(0, selecting.rowsBefore));
            selecting.select(memo);
            for (const QString& row :
                 Rows(selecting.rowsBefore, selecting.rowsAfter - selecting.rowsBefore)) {
                memo.Append(row);
            }
            selecting.selectAfter(memo);
            QGuiApplication::clipboard()->clear();
            copy(memo);
            EXPECT_EQ(Clipboard(), selecting.text);

            ScrollToStart(memo);
            EXPECT_EQ(memo.textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'),
                      selecting.text);
        }
    }
}

// Whether the caret of a memo is in view.
bool CaretInView(const Memo& memo) {
    return memo.viewport()->rect().contains(memo.cursorRect().center());
}

TEST_F(LongMemoTest, TypingGoesWhereThePlayerLeftTheCaretHoweverFarTheRowsHaveScrolled) {
    Memo& memo = NewMemo(Rows(0, 20), false);
    memo.setFocus();
    Click(memo, Row(15), 6);
    for (const QString& row : Rows(20, 1000)) {
        memo.Append(row);
    }
    ASSERT_FALSE(CaretInView(memo));
    QTest::keyClicks(&memo, "x");
    EXPECT_EQ(memo.Lines().at(15), "row 15x");
    EXPECT_TRUE(CaretInView(memo));

    QTest::keyClick(&memo, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(&memo, "y");
    EXPECT_EQ(TopRow(memo), "yrow 0");

    // A Shift+click on the newest rows selects from the caret, far above.
    for (const QString& row : Rows(1020, 1000)) {
        memo.Append(row);
    }
    Click(memo, Row(2019), 3, Qt::ShiftModifier);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_EQ(memo.Lines(), QStringList{"y 2019"});
}

// ---- Edits that bring in more than a column can show ----

using platform::FitEdit;
using platform::MaxEditRows;
using platform::MaxRowLength;

struct FitCase {
    const char* what;
    QString text;
    qsizetype before;
    qsizetype after;
    QString fitted;

    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, KeepsEachRowWithinItsLengthBesideWhatStands) {
    EXPECT_EQ(FitEdit(GetParam().text, GetParam().before, GetParam().after), GetParam().fitted)
        << GetParam().what;
}

const QString Full = QString(MaxRowLength, u'x');
const QString Face = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units

INSTANTIATE_TEST_SUITE_P(
    Texts, Fit,
    ::testing::Values(FitCase{"short rows pass", "7\r\n12\r33\n\u2029**", 0, 0, "7\n12\n33\n\n**"},
                      FitCase{"the document's frame marks end rows too", QStringLiteral("7\uFDD012\uFDD1**"),
                              0, 0, "7\n12\n**"},
                      FitCase{"a long row is cut", Full + "yz", 0, 0, Full},
                      FitCase{"what stands beside counts", "abcdef", MaxRowLength - 4, 0, "abcd"},
                      FitCase{"after counts on the last row", "ab\ncdef", 10, MaxRowLength - 2, "ab\ncd"},
                      FitCase{"a full row takes nothing", "a", MaxRowLength - 1, 1, ""},
                      FitCase{"a character is not cut in two", QString(MaxRowLength - 1, u'x') + Face, 0, 0,
                              QString(MaxRowLength - 1, u'x')}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Whatever ends them: a text document starts a row at each of these.
TEST(Fit, BringsInAtMostSoManyRows) {
    for (const QString& end :
         {QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\u2029"),
          QStringLiteral("\uFDD0"), QStringLiteral("\uFDD1")}) {
        QString rows;
        for (int row = 0; row < MaxEditRows + 10; ++row) {
            rows += QString::number(row) + end;
        }
        const QStringList fitted = FitEdit(rows, 0, 0).split(u'\n');
        ASSERT_EQ(fitted.size(), MaxEditRows)
            << "rows ended by U+" << QString::number(end.back().unicode(), 16).toStdString();
        EXPECT_EQ(fitted.front(), "0");
        EXPECT_EQ(fitted.back(), QString::number(MaxEditRows - 1));
    }
}

// A column like the game's red numbers, which the player may edit: 25 pixels
// wide, a few of the game's rows in it, and the caret on an empty last row.
class EditedMemoTest : public LongMemoTest {
protected:
    EditedMemoTest() : memo(NewMemo({}, false)) {
        platform::InstallAccessibleInterfaces();
        memo.setGeometry(16, 8, 25, 233);
        for (const QString& row : GameRows) {
            memo.Append(row);
        }
        memo.setFocus();
        memo.moveCursor(QTextCursor::End);
    }

    QAccessibleInterface* Accessible() { return QAccessible::queryAccessibleInterface(&memo); }

    // The rows that came in after the game's, and whether every row is within its length.
    QStringList RowsBroughtIn() {
        const QStringList lines = memo.Lines();
        EXPECT_EQ(lines.mid(0, GameRows.size() - 1), GameRows.mid(0, GameRows.size() - 1))
            << "the game's rows stay as they are";
        return lines.mid(GameRows.size() - 1);
    }

    const QStringList GameRows{"7", "", "**", "36", ""};
    Memo& memo;
};

// However ten megabytes come in, the column keeps the first rows of them up
// to the limits, and stays editable.
enum class Way { Pasted, TypedIn, InputMethod, AssistiveInsert, AssistiveReplace };

struct WayCase {
    const char* what;
    Way way;

    friend void PrintTo(const WayCase& c, std::ostream* os) { *os << c.what; }
};

class BringIn : public EditedMemoTest, public ::testing::WithParamInterface<WayCase> {
protected:
    void Put(const QString& text) {
        switch (GetParam().way) {
        case Way::Pasted:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::TypedIn:
            for (const QChar c : text.left(2 * MaxRowLength)) {
                QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
            break;
        case Way::InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(&memo, &commit);
            break;
        }
        case Way::AssistiveInsert: {
            QAccessibleInterface* accessible = Accessible();
            accessible->editableTextInterface()->insertText(accessible->textInterface()->characterCount(),
                                                            text);
            break;
        }
        case Way::AssistiveReplace: {
            QAccessibleInterface* accessible = Accessible();
            const int end = accessible->textInterface()->characterCount();
            accessible->editableTextInterface()->replaceText(end, end, text);
            break;
        }
        }
    }
};

TEST_P(BringIn, ALongRowKeepsItsFirstCharacters) {
    Put(QString(10'000'000, u'x'));
    EXPECT_EQ(RowsBroughtIn(), QStringList{Full});
}

// Keys bring in one character each: rows come in by the other ways.
class BringInRows : public BringIn {};

TEST_P(BringInRows, ManyRowsKeepTheFirstOfThem) {
    QString rows;
    while (rows.size() < 10'000'000) {
        rows += "12\n";
    }
    Put(rows);
    const QStringList brought = RowsBroughtIn();
    EXPECT_EQ(brought.size(), MaxEditRows);
    EXPECT_EQ(brought.count("12"), MaxEditRows);

    // The column takes the next edit and the game's next row as before.
    QTest::keyClicks(&memo, "5");
    memo.Append("**");
    EXPECT_EQ(memo.Lines().mid(memo.LineCount() - 2), QStringList({"125", "**"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, BringIn,
                         ::testing::Values(WayCase{"pasted", Way::Pasted}, WayCase{"typed in", Way::TypedIn},
                                           WayCase{"by an input method", Way::InputMethod},
                                           WayCase{"inserted by an assistive tool", Way::AssistiveInsert},
                                           WayCase{"set by an assistive tool", Way::AssistiveReplace}),
                         [](const auto& info) { return "Way" + std::to_string(info.index); });
INSTANTIATE_TEST_SUITE_P(Ways, BringInRows,
                         ::testing::Values(WayCase{"pasted", Way::Pasted},
                                           WayCase{"by an input method", Way::InputMethod},
                                           WayCase{"inserted by an assistive tool", Way::AssistiveInsert},
                                           WayCase{"set by an assistive tool", Way::AssistiveReplace}),
                         [](const auto& info) { return "Way" + std::to_string(info.index); });

TEST_F(EditedMemoTest, AnAssistiveToolSettingTheWholeTextKeepsTheFirstRowsToo) {
    QString text = "1\n" + QString(3 * MaxRowLength, u'x');
    Accessible()->setText(QAccessible::Value, text);
    EXPECT_EQ(memo.Lines(), QStringList({"1", Full}));
}

// Deleting the line end between two rows joins them: the row keeps the first
// characters that a row may hold, the rest of the second row goes.
TEST_F(EditedMemoTest, RowsJoinedByADeletionKeepWithinTheLength) {
    const QString first(MaxRowLength - 10, u'a');
    const QString second(MaxRowLength, u'b');
    QGuiApplication::clipboard()->setText(first + "\n" + second);
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    memo.moveCursor(QTextCursor::StartOfBlock);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_EQ(RowsBroughtIn(), QStringList{first + QString(10, u'b')});
}

// A memo the player may not edit takes no edit from an assistive tool either.
TEST_F(LongMemoTest, AReadOnlyMemoOffersNoEditToAnAssistiveTool) {
    platform::InstallAccessibleInterfaces();
    Memo& memo = NewMemo({"10 on Red", "Total: 10 Euro"});
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&memo);
    EXPECT_EQ(accessible->editableTextInterface(), nullptr);
    accessible->setText(QAccessible::Value, "gone");
    EXPECT_EQ(memo.Lines(), QStringList({"10 on Red", "Total: 10 Euro"}));
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_FALSE(accessible->state().editable);
}

// A screen reader reads the rows, follows and moves the caret and the
// selection, and finds characters on the screen, as in any text box.
TEST_F(LongMemoTest, AScreenReaderReadsAndWalksTheText) {
    platform::InstallAccessibleInterfaces();
    Memo& memo = NewMemo({"10 on Red", "Total: 10 Euro"});
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&memo)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, -1), "10 on Red\nTotal: 10 Euro");
    EXPECT_EQ(text->characterCount(), 24);
    EXPECT_EQ(text->text(6, 14), "Red\nTota");
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textAtOffset(12, QAccessible::LineBoundary, &start, &end), "Total: 10 Euro");

    text->setSelection(0, 10, 15);
    EXPECT_EQ(memo.textCursor().selectedText(), "Total");
    EXPECT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(10, 15));
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setCursorPosition(3);
    EXPECT_EQ(text->cursorPosition(), 3);

    const QRect o = text->characterRect(3);
    EXPECT_GT(o.width(), 0);
    EXPECT_EQ(text->offsetAtPoint(o.center()), 3);
    EXPECT_EQ(text->offsetAtPoint(memo.mapToGlobal(QPoint(-5, -5))), -1);
}

// The line a screen reader reads at the caret.
QString LineAtCaret(Memo& memo) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&memo)->textInterface();
    int start = 0;
    int end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).remove(u'\n');
}

void Press(Memo& memo, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&memo, key, modifiers);
}

// A memo the player may not edit is read from the keyboard as a read-only
// text view is: the caret goes where the keys send it over every row, those
// in the store too, and a screen reader hears each line it comes to.
TEST_F(LongMemoTest, TheKeyboardWalksAReadOnlyMemoLineByLineOverEveryRow) {
    constexpr int Count = 400; // far more than the document keeps
    Memo& memo = NewMemo(Rows(0, Count));
    memo.setFocus(Qt::TabFocusReason);
    struct Step {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString line;
    };
    const std::vector<Step> steps{
        {"Up", Qt::Key_Up, {}, Row(Count - 2)},
        {"Up", Qt::Key_Up, {}, Row(Count - 3)},
        {"Down", Qt::Key_Down, {}, Row(Count - 2)},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, Row(0)},
        {"Down", Qt::Key_Down, {}, Row(1)},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, Row(Count - 1)},
        {"Page Up", Qt::Key_PageUp, {}, QString()}, // some row above, checked below
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.keys);
        Press(memo, step.key, step.modifiers);
        if (!step.line.isEmpty()) {
            EXPECT_EQ(LineAtCaret(memo), step.line);
        }
    }
    const int afterPageUp = LineAtCaret(memo).mid(4).toInt();
    EXPECT_LT(afterPageUp, Count - 5);
    EXPECT_GT(afterPageUp, Count - 30);
    EXPECT_TRUE(CaretInView(memo));

    // Home and End: the ends of the line; Shift selects as the caret goes.
    Press(memo, Qt::Key_End);
    Press(memo, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(memo.textCursor().selectedText(), Row(afterPageUp));
    Press(memo, Qt::Key_Home);
    Press(memo, Qt::Key_Down, Qt::ShiftModifier);
    Press(memo, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(memo.textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'),
              Row(afterPageUp) + "\n" + Row(afterPageUp + 1));
    EXPECT_EQ(memo.Lines(), Rows(0, Count)) << "reading changes no row";
}

// Up from the newest row to the oldest: the older rows come back into the
// document as the caret nears them, and each line heard is the next older.
TEST_F(LongMemoTest, WalkingUpBringsTheStoredRowsBackUnderTheCaret) {
    constexpr int Count = 700;
    Memo& memo = NewMemo(Rows(0, Count));
    memo.setFocus(Qt::TabFocusReason);
    for (int row = Count - 2; row >= 0; --row) {
        Press(memo, Qt::Key_Up);
        ASSERT_EQ(LineAtCaret(memo), Row(row))
            << memo.document()->blockCount() << " blocks, caret in block " << memo.textCursor().blockNumber()
            << ", top " << TopRow(memo).toStdString();
    }
}

// The caret left on an old row while the game adds many more: those rows go
// to the store, and the next key reads on from the row it was on.
TEST_F(LongMemoTest, TheCaretOnARowMovedToTheStoreReadsOnFromItWhenAKeyComes) {
    Memo& memo = NewMemo(Rows(0, 40));
    memo.setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 10; ++i) {
        Press(memo, Qt::Key_Up);
    }
    ASSERT_EQ(LineAtCaret(memo), Row(29));
    for (const QString& row : Rows(40, 600)) {
        memo.Append(row);
    }
    Press(memo, Qt::Key_Down);
    EXPECT_EQ(LineAtCaret(memo), Row(30));
    EXPECT_TRUE(CaretInView(memo));
}

// A row wider than the memo is read a shown line at a time, as the caret
// goes down over it; the lines, one after another, are the whole text.
TEST_F(LongMemoTest, AWrappedRowIsReadAShownLineAtATime) {
    const QStringList rows{"5 on Red", "Space/Return: bet or press, Ctrl+Return: Spin", "Total: 5 Euro"};
    Memo& memo = NewMemo(rows);
    memo.setFocus(Qt::TabFocusReason);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&memo)->textInterface();
    Press(memo, Qt::Key_Home, Qt::ControlModifier);

    QString joined;
    int shownLines = 0;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        shownLines += block.layout()->lineCount();
    }
    ASSERT_GT(shownLines, rows.size()) << "the long row is not wrapped";
    int start = 0;
    int end = 0;
    for (int line = 0; line < shownLines; ++line) {
        SCOPED_TRACE(line);
        const int caret = text->cursorPosition();
        const QString at = text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(start, caret) << "the caret is not at the start of the line it went to";
        EXPECT_FALSE(at.isEmpty());
        joined += at;
        int nextStart = 0;
        int nextEnd = 0;
        const QString after = text->textAfterOffset(caret, QAccessible::LineBoundary, &nextStart, &nextEnd);
        Press(memo, Qt::Key_Down);
        if (line + 1 < shownLines) {
            EXPECT_EQ(nextStart, end);
            EXPECT_EQ(text->cursorPosition(), nextStart) << "Down went elsewhere than the next line";
            EXPECT_EQ(LineAtCaret(memo) + (after.endsWith(u'\n') ? "\n" : ""), after);
            int beforeStart = 0;
            int beforeEnd = 0;
            EXPECT_EQ(text->textBeforeOffset(nextStart, QAccessible::LineBoundary, &beforeStart, &beforeEnd),
                      at);
        }
    }
    EXPECT_EQ(joined, rows.join(u'\n'));
}

// The caret is drawn only while the keyboard is used on the memo: a click
// shows the memo as it always looked, Tab or a key shows the caret.
TEST_F(LongMemoTest, OnlyTheKeyboardShowsTheCaret) {
    struct Way {
        const char* how;
        std::function<void(Memo&)> act;
        bool caret;
    };
    const std::vector<Way> ways{
        {"a click", [](Memo& memo) { Click(memo, Row(2), 2); }, false},
        {"Tab", [](Memo& memo) { memo.setFocus(Qt::TabFocusReason); }, true},
        {"a click, then a key",
         [](Memo& memo) {
             Click(memo, Row(2), 2);
             Press(memo, Qt::Key_Right);
         },
         true},
        {"Tab, then a click",
         [](Memo& memo) {
             memo.setFocus(Qt::TabFocusReason);
             Click(memo, Row(2), 2);
         },
         false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        Memo& memo = NewMemo(Rows(0, 5));
        const QImage before = Picture(memo);
        way.act(memo);
        ASSERT_TRUE(memo.hasFocus());
        EXPECT_EQ(memo.CaretShown(), way.caret);
        EXPECT_EQ(Picture(memo) != before, way.caret);
        memo.clearFocus();
    }
}

} // namespace
