// The money rules on the record alone, with no window and no Qt: a chip the
// bank cannot cover, the 32-bit limits of stakes and credits, and what each
// field wins over the 37 outcomes, the zero's included.

#include "game/rules/Classification.h"
#include "game/rules/GameState.h"
#include "game/rules/Payouts.h"
#include "game/rules/Stakes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// The record after `number` is drawn and classified, as a settlement sees it.
TGameState Drawn(std::int32_t number, TGameState state = {}) {
    RecordDrawnNumber(state, number);
    ClassifyDrawnNumber(state);
    return state;
}

class ChipCharge : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(ChipCharge, ABankEqualToTheChipPaysIt) {
    const std::int32_t chip = GetParam();
    TGameState state;
    state.Bank = chip;
    state.RoundStake = 30;
    ASSERT_TRUE(CoversChip(state, chip));
    EXPECT_TRUE(TakeChip(state, chip));
    EXPECT_EQ(state.Bank, 0);
    EXPECT_EQ(state.LastStake, chip);
    EXPECT_EQ(state.RoundStake, 30 + chip);
}

TEST_P(ChipCharge, ABankOneShortIsRefusedAndNothingChanges) {
    const std::int32_t chip = GetParam();
    TGameState state;
    state.Bank = chip - 1;
    state.LastStake = 5;
    state.RoundStake = 30;
    const TGameState before = state;
    EXPECT_FALSE(CoversChip(state, chip));
    EXPECT_FALSE(TakeChip(state, chip));
    EXPECT_EQ(state, before);
}

INSTANTIATE_TEST_SUITE_P(EachChip, ChipCharge, ::testing::ValuesIn(ChipValues),
                         [](const auto& info) { return "Chip" + std::to_string(info.param); });

TEST(StakeRules, AFieldAndTheRoundTotalStopAtThe32BitLimit) {
    TGameState state;
    state.Bank = 1000;
    state.RoundStake = Int32Max - 5;
    state.Stakes.at(RedField) = Int32Max - 5;
    ASSERT_TRUE(TakeChip(state, 10));
    AddToStake(state, RedField, 10);
    EXPECT_EQ(state.RoundStake, Int32Max);
    EXPECT_EQ(state.Stakes.at(RedField), Int32Max);
    EXPECT_EQ(state.Bank, 990);
}

// The first field, the zero's and the last one all count; a table full of
// stakes at the limit counts as the limit.
TEST(StakeRules, WhatLiesOnTheTableIsEveryFieldsStakeWithinThe32BitLimit) {
    TGameState state;
    EXPECT_EQ(StakesOnTable(state), 0);
    state.Stakes.at(FieldOfNumber(1)) = 10;
    state.Stakes.at(ZeroField) = 5;
    state.Stakes.at(Column3Field) = 500;
    EXPECT_EQ(StakesOnTable(state), 515);
    state.Stakes.fill(Int32Max);
    EXPECT_EQ(StakesOnTable(state), Int32Max);
}

struct CreditCase {
    const char* name;
    std::int32_t bank, stake, factor;
    std::int32_t after;
    bool credited; // whether the money label is to be rewritten
};

class Credit : public ::testing::TestWithParam<CreditCase> {};

TEST_P(Credit, IsTheStakeTimesTheFactorWithinThe32BitLimits) {
    TGameState state;
    state.Bank = GetParam().bank;
    EXPECT_EQ(CreditWin(state, GetParam().stake, GetParam().factor), GetParam().credited);
    EXPECT_EQ(state.Bank, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Credit,
                         ::testing::Values(CreditCase{"AStraightWin", 990, 10, 36, 1350, true},
                                           CreditCase{"NothingStaked", 990, 0, 36, 990, false},
                                           CreditCase{"OnANegativeBank", -50, 10, 2, -30, true},
                                           CreditCase{"BeyondTheMaximum", Int32Max - 100, 500, 36, Int32Max,
                                                      true},
                                           CreditCase{"AStakeAtTheMaximum", 0, Int32Max, 36, Int32Max, true},
                                           CreditCase{"AtTheMaximumAlready", Int32Max, 5, 2, Int32Max, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The zero wins its own field only, whatever the number before it was: every
// outside field loses, and no counter moves.
TEST(Payouts, TheZeroLosesEveryOutsideField) {
    TGameState state = Drawn(1); // red, odd, low, first dozen, first column
    const TGameState before = state;
    state = Drawn(ZeroNumber, state);
    for (std::size_t field = 0; field < FieldCount; ++field) {
        EXPECT_EQ(PayoutFactor(state, static_cast<BetField>(field)), field == ZeroField ? 36 : 0)
            << "field " << field;
    }
    EXPECT_EQ(state.RedCount, before.RedCount);
    EXPECT_EQ(state.LowCount, before.LowCount);
    EXPECT_EQ(state.Dozen1Count, before.Dozen1Count);
    EXPECT_EQ(state.Column1Count, before.Column1Count);
}

// A fair single-zero table: over the 37 equally likely outcomes each field's
// factors add up to 36, so that every stake returns 36/37 of itself and the
// zero is the house's only edge. A field that wins on a number too many or
// too few, pays a wrong factor, or wins on the zero breaks the sum.
TEST(Payouts, EveryFieldReturns36Over37Outcomes) {
    for (std::size_t field = 0; field < FieldCount; ++field) {
        std::int32_t total = 0;
        for (std::int32_t number = 1; number <= ZeroNumber; ++number) {
            total += PayoutFactor(Drawn(number), static_cast<BetField>(field));
        }
        EXPECT_EQ(total, 36) << "field " << field;
    }
}

// A settlement pays each winning field once, its own stake with its factor,
// pays no losing one, and leaves no stake on the table.
TEST(Payouts, ASettlementPaysEachWinningStakeOnceAndClearsTheTable) {
    TGameState state = Drawn(7); // red, odd, low, first dozen, first column
    state.Stakes.at(FieldOfNumber(7)) = 20;
    state.Stakes.at(FieldOfNumber(8)) = 50;
    state.Stakes.at(RedField) = 10;
    state.Stakes.at(BlackField) = 10;
    state.Stakes.at(Column1Field) = 5;
    std::vector<std::pair<std::int32_t, std::int32_t>> paid;
    SettleStakes(state,
                 [&paid](std::int32_t stake, std::int32_t factor) { paid.emplace_back(stake, factor); });
    EXPECT_EQ(paid, (std::vector<std::pair<std::int32_t, std::int32_t>>{{20, 36}, {10, 2}, {5, 3}}));
    EXPECT_TRUE(std::ranges::all_of(state.Stakes, [](std::int32_t stake) { return stake == 0; }));
}

// Every number 1 to 36 wins its own field, and of each outside kind exactly one field.
TEST(Payouts, ANumberWinsOneFieldOfEachKind) {
    const std::vector<std::vector<BetField>> kinds{{RedField, BlackField},
                                                   {LowField, HighField},
                                                   {EvenField, OddField},
                                                   {Dozen1Field, Dozen2Field, Dozen3Field},
                                                   {Column1Field, Column2Field, Column3Field}};
    for (std::int32_t number = 1; number <= 36; ++number) {
        const TGameState state = Drawn(number);
        EXPECT_EQ(PayoutFactor(state, FieldOfNumber(number)), 36) << "number " << number;
        for (const auto& kind : kinds) {
            const auto wins =
                std::ranges::count_if(kind, [&](BetField f) { return PayoutFactor(state, f) != 0; });
            EXPECT_EQ(wins, 1) << "number " << number << ", kind of field " << kind.front();
        }
    }
}

} // namespace
