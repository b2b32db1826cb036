#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/Surface.h"
#include "support/WindowFixture.h"

namespace {

// Whole rounds played with the mouse only: chip, fields, SPIN, then waiting
// for the draw. The start-up draws run at 12:00:00.000 UTC and give 14; the
// rounds run at 12:00:05.000 UTC, where every draw gives 10 (black, even, first
// column, first dozen, 1 to 18).
class RoundPlayTest : public WindowTest {
protected:
    RoundPlayTest() {
        Advance(4500); // the player looks at the start screen while the first draws run
        historyBefore_ = w.memLines->LineCount();
        clock.Set(((12 * 60 + 0) * 60 + 5) * 1000);
        // A new player's start: the game screen and the first bank.
        w.ShowGameControls();
        w.HideStartControls();
        w.GameState.Bank = 1000;
        w.lblMoney->SetCaption(QStringLiteral("1000"));
    }

    void Click(const QRect& rect) { ClickAt(rect.center().x(), rect.center().y()); }
    void ClickField(const platform::GraphicControl* field) {
        ASSERT_EQ(w.Client().ControlAt(field->Rect().center()), field) << "something covers the field";
        Click(field->Rect());
    }
    void ClickChip(const platform::RadioButton* chip) { Click(chip->geometry()); }

    // Waits, a second at a time, for the chips to come back: the spin's end.
    bool WaitForTheDraw() {
        for (int s = 0; s < 15; ++s) {
            Advance(1000);
            if (w.bet50->Visible()) {
                return true;
            }
        }
        return false;
    }

    int NewHistoryRows() const { return w.memLines->LineCount() - historyBefore_; }
    QString LastRow(const platform::Memo* column) const {
        return column->Lines().value(column->LineCount() - 1);
    }

    TRoulette& w = Window();

private:
    int historyBefore_ = 0;
};

TEST_F(RoundPlayTest, WinOnANumberAndOnBlackThenLoseOnRed) {
    ClickChip(w.bet10);
    ASSERT_TRUE(w.bet10->Checked());
    EXPECT_FALSE(w.bet50->Visible());

    // The result marker of the start-up draws rests on 14 and takes that click.
    Click(w.NumberField(14)->Rect());
    EXPECT_EQ(w.memStat->LineCount(), 0);

    ClickField(w.NumberField(10));
    ClickField(w.black);
    EXPECT_EQ(w.lblMoney->Caption(), "980");
    EXPECT_TRUE(w.NumberMarker(10)->Visible());
    EXPECT_EQ(w.BetMarker(45)->Rect().topLeft(), w.black->Rect().topLeft() + QPoint(7, 7));

    Click(w.SpinIt->Rect());
    EXPECT_EQ(QPoint(w.Marker->Left(), w.Marker->Top()), QPoint(16, 16));
    ASSERT_TRUE(WaitForTheDraw());

    // 10 pays 35 to 1 (the chip back and 35 more), black 1 to 1.
    EXPECT_EQ(w.GameState.Bank, 980 + 360 + 20);
    EXPECT_EQ(w.lblMoney->Caption(), "1360");
    EXPECT_EQ(w.memStat->Lines(), QStringList({"10 on ten", "10 on Black", "__________________",
                                               "Total: 20 Euro", "******************"}));
    EXPECT_EQ(NewHistoryRows(), 1);
    EXPECT_EQ(LastRow(w.MemLines3), "10");
    EXPECT_TRUE(LastRow(w.memLines).trimmed().isEmpty());
    EXPECT_TRUE(LastRow(w.MemLines2).trimmed().isEmpty());
    EXPECT_EQ(w.Marker->Rect().topLeft(), w.NumberField(10)->Rect().topLeft());
    EXPECT_FALSE(w.NumberMarker(10)->Visible());
    EXPECT_FALSE(w.BetMarker(45)->Visible());
    for (const platform::RadioButton* chip : w.ChipButtons()) {
        EXPECT_TRUE(chip->Visible());
        EXPECT_FALSE(chip->Checked());
    }
    EXPECT_TRUE(w.buff->Checked());

    // Second round: the 5 chip on red loses against 10.
    ClickChip(w.bet5);
    ClickField(w.red);
    Click(w.SpinIt->Rect());
    ASSERT_TRUE(WaitForTheDraw());
    EXPECT_EQ(w.lblMoney->Caption(), "1355");
    EXPECT_EQ(w.memStat->Lines().mid(5),
              QStringList({"5 on Red", "__________________", "Total: 5 Euro", "******************"}));
    EXPECT_EQ(NewHistoryRows(), 2);
    EXPECT_FALSE(w.BetMarker(44)->Visible());
}

} // namespace
