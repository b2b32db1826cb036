// The keyboard on the real window, as the desktop delivers it: Tab through
// the controls, typing a new player's name.

#include "platform/EditBox.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/Surface.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QTest>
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
    QString FocusName() { return Window().focusWidget() ? Window().focusWidget()->objectName() : QString(); }
};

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

    const QStringList chain{"Name1",  "memStat", "PlayerName", "bet5",      "bet10",     "bet50",
                            "bet100", "bet500",  "memLines",   "MemLines2", "MemLines3", "buff"};
    const qsizetype n = chain.size();
    for (qsizetype i = 0; i < n; ++i) {
        Widget(chain[i])->setFocus();
        QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(FocusName(), chain[(i + 1) % n]) << "Tab from " << chain[i].toStdString();

        Widget(chain[i])->setFocus();
        QTest::keyClick(w.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusName(), chain[(i + n - 1) % n]) << "Shift+Tab from " << chain[i].toStdString();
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

} // namespace
