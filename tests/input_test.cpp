// The keyboard and the mouse on the real window, as the desktop delivers them:
// Tab through the controls, typing a new player's name, double-clicks on the table.

#include "platform/EditBox.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/Surface.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <vector>

namespace {

class InputTest : public GameScreenTest {
protected:
    InputTest() {
        Window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }

    QWidget* Widget(const QString& name) {
        return Window().Client().findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    }
    // A widget by its name, or the surface's stop that has the keyboard by its own.
    QString FocusName() {
        if (const platform::FocusStop* stop = Window().Client().Keyboard().FocusedStop()) {
            return stop->name;
        }
        return Window().focusWidget() ? Window().focusWidget()->objectName() : QString();
    }
    void FocusOn(const QString& name) {
        if (QWidget* widget = Widget(name)) {
            widget->setFocus();
        } else {
            ASSERT_TRUE(Window().Client().Keyboard().FocusStopNamed(name)) << name.toStdString();
        }
    }

    // A press and a release of the left button at a client point, through
    // the window system at the given time, so that the desktop's double-click
    // rule decides what the window receives.
    void PressAndRelease(QPoint clientPoint, int milliseconds) {
        QWindow* handle = Window().windowHandle();
        const QPointF local = Window().Client().mapTo(&Window(), clientPoint);
        const QPointF global = handle->mapToGlobal(local.toPoint());
        const int at = timeBase_ + milliseconds;
        qt_handleMouseEvent(handle, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, at);
        qt_handleMouseEvent(handle, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, at + 20);
        QApplication::processEvents();
    }
    // Later presses start long after the earlier ones.
    void StartAfresh() { timeBase_ += 100'000; }

private:
    static inline int timeBase_ = 1'000'000;
};

// The chain as the form gives it, less what is hidden (the Start labels) and,
// until the window is widened, the pies beyond its edge. The table and SPIN
// are stops of the surface, not widgets.
TEST_F(InputTest, TabAndShiftTabWalkTheWholeChainFromEveryControlAndWriteNothing) {
    TRoulette& w = Window();
    w.Name1->show();
    w.PlayerName->show();
    w.memLines->Append("5");
    w.MemLines2->Append("");
    w.MemLines3->Append("13");
    w.memStat->Append("10 on Red");
    const std::vector<platform::Memo*> memos{w.memLines, w.MemLines2, w.MemLines3, w.memStat};
    std::vector<QStringList> texts;
    for (const platform::Memo* memo : memos) {
        texts.push_back(memo->Lines());
    }

    const QStringList narrow{"Name1", "memStat", "PlayerName", "Table",    "SpinIt",    "bet5",      "bet10",
                             "bet50", "bet100",  "bet500",     "memLines", "MemLines2", "MemLines3", "buff"};
    QStringList wide = narrow;
    for (const char* pie : {"Chart1", "Chart2", "Chart3", "Chart4", "Chart5"}) {
        wide.insert(wide.indexOf("buff"), pie);
    }
    for (const QStringList& chain : {narrow, wide}) {
        if (chain == wide) {
            w.Show1->trigger();
        }
        const qsizetype n = chain.size();
        for (qsizetype i = 0; i < n; ++i) {
            FocusOn(chain[i]);
            QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(FocusName(), chain[(i + 1) % n]) << "Tab from " << chain[i].toStdString();

            FocusOn(chain[i]);
            QTest::keyClick(w.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(FocusName(), chain[(i + n - 1) % n]) << "Shift+Tab from " << chain[i].toStdString();
        }
    }
    for (std::size_t m = 0; m < memos.size(); ++m) {
        EXPECT_EQ(memos[m]->Lines(), texts[m]) << memos[m]->objectName().toStdString();
    }
    EXPECT_EQ(w.PlayerName->Text(), "Enter Name...");
}

// The first key typed after New replaces the prompt, or the name typed before.
TEST_F(InputTest, TheNameEntryTakesTheFocusWithItsTextSelected) {
    TRoulette& w = Window();
    w.memLines->setFocus();
    for (const char* name : {"Ann", "Bo"}) {
        w.New1->trigger();
        ASSERT_EQ(w.focusWidget(), w.PlayerName) << name;
        QTest::keyClicks(w.focusWidget(), name);
        EXPECT_EQ(w.PlayerName->Text(), name);
    }
    EXPECT_EQ(w.lblNew->Caption(), "Start") << "typing still runs the change event";
    ClickAt(w.lblNew->Left() + 5, w.lblNew->Top() + 5);
    EXPECT_EQ(w.gambler->Caption(), "Bo");
}

// Presses 100 ms apart are double-clicks on the desktop; each press is
// followed by its release 20 ms later.
TEST_F(InputTest, ADoubleClickOnTheTableIsOneClick) {
    TRoulette& w = Window();
    const int slow = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
    struct Case {
        std::vector<int> presses; // ms
        int bets;
    };
    const Case cases[] = {
        {{0}, 1},
        {{0, 100}, 1},           // a double-click
        {{0, 100, 200}, 2},      // a third press is a click again
        {{0, 100, 200, 300}, 2}, // two double-clicks
        {{0, slow, 2 * slow}, 3} // single clicks, each slower than a double-click
    };
    const QPoint redField = w.red->Rect().center();
    for (const Case& c : cases) {
        State().Bank = 1000;
        State().Stakes.fill(0);
        w.memStat->Clear();
        w.bet10->Check();
        StartAfresh();
        for (const int at : c.presses) {
            PressAndRelease(redField, at);
        }
        EXPECT_EQ(w.memStat->Lines(), QStringList(c.bets, "10 on Red")) << c.presses.size() << " presses";
        EXPECT_EQ(State().Bank, 1000 - 10 * c.bets);
        EXPECT_EQ(State().Stakes.at(RedField), 10 * c.bets);
        w.buff->Check();
    }
}

} // namespace
