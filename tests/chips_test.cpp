// Chip choice and refusal, the charge of the chip checked at that moment, the
// payout of a stake, the overdraft step, and the limits of 32-bit money.

#include "platform/ChartPanel.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "support/WindowFixture.h"

#include <limits>
#include <vector>

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

class ChipsTest : public GameScreenTest {
protected:
    int HiddenChips() {
        int hidden = 0;
        for (auto* chip : Window().ChipButtons()) {
            hidden += chip->Visible() ? 0 : 1;
        }
        return hidden;
    }
    bool AnyChipChecked() {
        for (auto* chip : Window().ChipButtons()) {
            if (chip->Checked()) {
                return true;
            }
        }
        return false;
    }
};

struct Chip {
    std::size_t index; // in ChipButtons(): bet5 to bet500
    std::int32_t value;
};

class ChipChoice : public ChipsTest, public ::testing::WithParamInterface<Chip> {};

TEST_P(ChipChoice, ABankEqualToTheChipIsEnough) {
    State().Bank = GetParam().value;
    auto* chosen = Window().ChipButtons()[GetParam().index];
    chosen->Check();
    EXPECT_TRUE(chosen->Checked());
    EXPECT_TRUE(chosen->Visible());
    EXPECT_EQ(HiddenChips(), 4);
    EXPECT_TRUE(Window().memStat->Lines().isEmpty());
    EXPECT_EQ(State().Bank, GetParam().value) << "choosing a chip charges nothing";
}

TEST_P(ChipChoice, ABankOneBelowTheChipRefusesIt) {
    State().Bank = GetParam().value - 1;
    auto* chosen = Window().ChipButtons()[GetParam().index];
    chosen->Check();
    EXPECT_FALSE(AnyChipChecked());
    EXPECT_TRUE(Window().buff->Checked());
    EXPECT_EQ(HiddenChips(), 0);
    EXPECT_EQ(Window().memStat->Lines(), QStringList{"Not enought Money"});
}

INSTANTIATE_TEST_SUITE_P(EachChip, ChipChoice,
                         ::testing::Values(Chip{0, 5}, Chip{1, 10}, Chip{2, 50}, Chip{3, 100}, Chip{4, 500}),
                         [](const auto& info) { return "bet" + std::to_string(info.param.value); });

TEST_F(ChipsTest, ABankOfFourRefusesEveryChipOneLineEach) {
    State().Bank = 4;
    for (auto* chip : Window().ChipButtons()) {
        chip->Check();
    }
    EXPECT_EQ(Window().memStat->Lines(), QStringList(5, "Not enought Money"));
    EXPECT_FALSE(AnyChipChecked());
    EXPECT_TRUE(Window().buff->Checked());
    EXPECT_EQ(HiddenChips(), 0);
}

TEST_F(ChipsTest, AClickOnTheCheckedChipRunsNoHandler) {
    State().Bank = 1000;
    const QPoint at = Window().bet50->geometry().center();
    ClickAt(at.x(), at.y());
    ASSERT_TRUE(Window().bet50->Checked());
    State().Bank = 0; // a handler run now would refuse the chip
    ClickAt(at.x(), at.y());
    EXPECT_TRUE(Window().bet50->Checked());
    EXPECT_TRUE(Window().memStat->Lines().isEmpty());
}

TEST_F(ChipsTest, BuffClearsTheChoiceButLeavesTheChipsAsTheyWere) {
    State().Bank = 1000;
    Window().bet100->Check();
    Window().buff->Check();
    EXPECT_FALSE(Window().bet100->Checked());
    EXPECT_TRUE(Window().bet100->Visible());
    EXPECT_EQ(HiddenChips(), 4);

    // Choosing the chip again runs its handler again, with the bank test.
    State().Bank = 99;
    Window().bet100->Check();
    EXPECT_EQ(Window().memStat->Lines(), QStringList{"Not enought Money"});
}

// Bets stop where the bank does: three bets of 500 from 500 take one, and
// the overdraft step has nothing to put back.
TEST_F(ChipsTest, ThreeBetsOfFiveHundredFromFiveHundredTakeOneAndLeaveZero) {
    State().Bank = 500;
    Window().bet500->Check();
    for (int bet = 0; bet < 3; ++bet) {
        Window().redClick();
    }
    EXPECT_EQ(State().Bank, 0);
    EXPECT_EQ(State().RoundStake, 500);
    EXPECT_EQ(State().Stakes.at(RedField), 500);
    EXPECT_EQ(Window().memStat->Lines(),
              QStringList({"500 on Red", "Not enought Money", "Not enought Money"}));

    Window().CheckOverdraft();
    EXPECT_EQ(State().Bank, 0);
    EXPECT_TRUE(Window().bet500->Checked());
    EXPECT_FALSE(Window().buff->Checked());
}

// The overdraft step opens every tick of Timer5, the tick that also rebuilds
// the pies: a bank below zero (a loaded one) is put back at that tick, not
// before, and the Colors pie rebuilt in the same tick shows the counts of then.
TEST_F(ChipsTest, TheNextTimer5TickPutsANegativeBankBackAndRebuildsThePies) {
    Advance(1000); // a first tick: the pies show the counts of the start
    State().Bank = 1000;
    Window().bet500->Check();
    State().Bank = -1000;
    Window().lblMoney->SetCaption("-1000");
    State().RedCount = 3; // as a draw would leave them
    State().BlackCount = 1;
    const auto colours = [this] {
        std::vector<double> values;
        for (const auto& slice : Window().Series1->Slices()) {
            values.push_back(slice.value);
        }
        return values;
    };

    Advance(999);
    EXPECT_EQ(State().Bank, -1000);
    EXPECT_EQ(Window().lblMoney->Caption(), "-1000");
    EXPECT_TRUE(Window().bet500->Checked());
    EXPECT_EQ(colours(), (std::vector<double>{0, 0}));

    Advance(1);
    EXPECT_EQ(State().Bank, 0);
    EXPECT_EQ(Window().lblMoney->Caption(), "0");
    EXPECT_FALSE(AnyChipChecked());
    EXPECT_TRUE(Window().buff->Checked());
    EXPECT_EQ(colours(), (std::vector<double>{3, 1}));
}

TEST_F(ChipsTest, TheOverdraftStepLeavesABankOfZeroOrMoreAlone) {
    State().Bank = 5;
    Window().bet5->Check();
    State().Bank = 0;
    Window().lblMoney->SetCaption("unchanged");
    Window().CheckOverdraft();
    EXPECT_TRUE(Window().bet5->Checked());
    EXPECT_FALSE(Window().buff->Checked());
    EXPECT_EQ(Window().lblMoney->Caption(), "unchanged");
}

TEST_F(ChipsTest, WithNoChipCheckedNothingIsCharged) {
    State().Bank = 700;
    State().LastStake = 50;
    State().RoundStake = 30;
    Window().lblMoney->SetCaption("700");
    EXPECT_EQ(Window().ChargeChip(), std::nullopt);
    EXPECT_EQ(State().Bank, 700);
    EXPECT_EQ(State().LastStake, 50);
    EXPECT_EQ(State().RoundStake, 30);
    EXPECT_EQ(Window().lblMoney->Caption(), "700");
    EXPECT_TRUE(Window().memStat->Lines().isEmpty());
}

// The charge takes the chip checked now; the payout credits a stake times its
// factor, whichever chip is checked, or none.
TEST_F(ChipsTest, ChargeTakesTheCheckedChipAndPayOutTheStake) {
    State().Bank = 1000;
    Window().bet10->Check();
    EXPECT_EQ(Window().ChargeChip(), 10);
    EXPECT_EQ(State().Bank, 990);
    EXPECT_EQ(State().LastStake, 10);
    EXPECT_EQ(State().RoundStake, 10);
    Window().PayOut(10, 36);
    EXPECT_EQ(State().Bank, 1350);
    EXPECT_EQ(Window().lblMoney->Caption(), "1350");

    Window().buff->Check();
    Window().PayOut(30, 3);
    EXPECT_EQ(State().Bank, 1440);
    Window().bet500->Check();
    Window().PayOut(10, 2);
    EXPECT_EQ(State().Bank, 1460);
}

TEST_F(ChipsTest, MoneyStopsAtTheLimitsOf32Bits) {
    State().Bank = Int32Max - 100;
    Window().PayOut(500, 36);
    EXPECT_EQ(State().Bank, Int32Max);
    Window().PayOut(Int32Max, 36);
    EXPECT_EQ(State().Bank, Int32Max);
    EXPECT_EQ(Window().lblMoney->Caption(), QString::number(Int32Max));

    Window().bet500->Check();
    State().RoundStake = Int32Max - 100;
    Window().ChargeChip();
    EXPECT_EQ(State().Bank, Int32Max - 500);
    EXPECT_EQ(State().RoundStake, Int32Max);
}

} // namespace
