// A memo that has collected far more rows than it shows: the player must see,
// scroll through, select, copy and edit them as if they all lay in one text,
// however the memo keeps them.
#include "platform/Memo.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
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
            std::make_unique<Memo>(&parent, "memo", QRect(8, 8, 137, 137),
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

    // A memo of the given rows, scrolled to its first row.
    Memo& NewMemoAtStart(const QStringList& rows) {
        Memo& memo = NewMemo(rows);
        QTest::keyClick(&memo, Qt::Key_Home);
        return memo;
    }

    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    static QImage Picture(Memo& memo) { return memo.grab().toImage(); }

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

TEST_F(LongMemoTest, TheWheelScrollsBackRowByRowToTheFirstAndHomeGoesStraightThere) {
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

    QTest::keyClick(&memo, Qt::Key_Home);
    EXPECT_EQ(TopRow(memo), Row(0));
    QTest::keyClick(&memo, Qt::Key_End);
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
             QTest::keyClick(&memo, Qt::Key_Home);
             Click(memo, Row(3), 2);
             Click(memo, Row(6), 3, Qt::ShiftModifier);
         },
         Many, nothing, Text(3, 2, 6, 3)},
        {"a click on a row that then scrolls away and a Shift+click on the newest", Few,
         [](Memo& memo) {
             QTest::keyClick(&memo, Qt::Key_Home);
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

            QTest::keyClick(&memo, Qt::Key_Home);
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

} // namespace
