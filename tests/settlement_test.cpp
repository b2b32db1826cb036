// Settlement against a drawn number: which bets pay and how much, the counters,
// the result marker, the aligned history columns and the cleared table.
// Numbers are drawn through the clock: a test sets the clock to a millisecond
// that the game's generator turns into the number it wants.

#include "game/RandomGenerator.h"
#include "game/rules/Classification.h"
#include "game/rules/Payouts.h"
#include "game/rules/Stakes.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "support/ClockReadings.h"
#include "support/WindowFixture.h"

#include <QFile>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace {

using Handler = TRoulette::Handler;

// Bets are placed by calling the window's click handlers directly, not by mouse, and a round is
// drawn and settled at once without running the timers. The bank starts at 1000, so a test can
// subtract its chips from a known sum.
class SettlementTest : public GameScreenTest {
protected:
    SettlementTest() { State().Bank = 1000; }
    // The handler gets no chip value: the stake comes from the radio button checked at that
    // moment. A test therefore checks a chip before it places a bet.
    void Place(Handler bet) { (Window().*bet)(); }
    // A draw of `number` and its settlement, as one timer tick runs them.
    void DrawAndSettle(std::int32_t number) {
        // The clock has to be set before the draw, since the number comes from its reading.
        clock.Set(ClockReadingDrawing(number));
        Window().DrawNumber();
        // An ASSERT leaves only this helper, not the test that called it. On a wrong number the
        // settlement is skipped, and the test goes on with its stakes still on the table.
        ASSERT_EQ(State().DrawnNumber, number);
        Window().SettleRound();
    }
    // Looks at the stakes in the record only; the markers drawn on the table are checked by
    // SettlementClearsChipsAndMarkers.
    void ExpectTableCleared() {
        EXPECT_TRUE(std::ranges::all_of(State().Stakes, [](std::int32_t stake) { return stake == 0; }));
    }
};

struct PayCase {
    const char* name;
    std::vector<Handler> bets; // placed with the 10 chip, which stays checked
    std::int32_t drawn;
    // The gross sum paid back, with the stake in it: 10 on red gives 20 here, a net win of 10. A
    // losing case has 0, because the chip was already charged when the bet was placed.
    std::int32_t credit;
};
// GoogleTest finds this overload by the type of its argument, so it has to stay in the same
// namespace as PayCase. Without it a failure would print the raw bytes of the struct instead of
// the case's name.
void PrintTo(const PayCase& c, std::ostream* os) {
    *os << c.name;
}

// SettlementTest already brings in the GoogleTest base class, so only the parameter interface is
// added. TestWithParam would bring in that base a second time.
class Payouts : public SettlementTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(Payouts, EachWinningKindPaysItsFactorTimesTheChip) {
    Window().bet10->Check();
    for (Handler bet : GetParam().bets) {
        Place(bet);
    }
    // Each bet costs one 10 chip. EveryKindWinsOnOne places six, so 60 is charged, the bank stands
    // at 940 before the draw, and the credit of 480 takes it to 1420.
    const std::int32_t charged = 10 * static_cast<std::int32_t>(GetParam().bets.size());
    // Checked before the draw, so that a bet that was refused or charged wrongly is not mistaken
    // for a wrong payout.
    ASSERT_EQ(State().Bank, 1000 - charged);
    DrawAndSettle(GetParam().drawn);
    EXPECT_EQ(State().Bank, 1000 - charged + GetParam().credit);
    EXPECT_EQ(Window().lblMoney->Caption(), QString::number(State().Bank));
    ExpectTableCleared();
}

using R = TRoulette;
// The credits are the 10 chip times the factor of the field: 360 for a number or the zero (36), 30
// for a dozen or a column (3), 20 for the other outside fields (2). The zero is drawn as 37.
// Halves and dozens are tried on both sides of their borders, 18 and 19, 12 and 13, 24 and 25,
// where an off-by-one would show. Each dozen has two click handlers, and the cases use both.
INSTANTIATE_TEST_SUITE_P(
    BetKinds, Payouts,
    ::testing::Values(
        PayCase{"StraightWins", {&R::num7Click}, 7, 360}, PayCase{"StraightLoses", {&R::num7Click}, 8, 0},
        PayCase{"ZeroBetWinsOnZero", {&R::dubzeroClick}, 37, 360},
        PayCase{"ZeroBetLosesOnNumber", {&R::dubzeroClick}, 1, 0}, PayCase{"RedWins", {&R::redClick}, 1, 20},
        PayCase{"RedLoses", {&R::redClick}, 2, 0}, PayCase{"BlackWins", {&R::blackClick}, 2, 20},
        PayCase{"BlackLoses", {&R::blackClick}, 1, 0}, PayCase{"EvenWins", {&R::evenClick}, 2, 20},
        PayCase{"EvenLoses", {&R::evenClick}, 1, 0}, PayCase{"OddWins", {&R::oddClick}, 1, 20},
        PayCase{"OddLoses", {&R::oddClick}, 2, 0}, PayCase{"LowWinsOn18", {&R::half1Click}, 18, 20},
        PayCase{"LowLosesOn19", {&R::half1Click}, 19, 0}, PayCase{"HighWinsOn19", {&R::half2Click}, 19, 20},
        PayCase{"HighLosesOn18", {&R::half2Click}, 18, 0},
        PayCase{"FirstDozenWinsOn12", {&R::firstthirdClick}, 12, 30},
        PayCase{"FirstDozenLosesOn13", {&R::firstthird2Click}, 13, 0},
        PayCase{"SecondDozenWinsOn13", {&R::secondthirdClick}, 13, 30},
        PayCase{"SecondDozenWinsOn24", {&R::secondthird2Click}, 24, 30},
        PayCase{"SecondDozenLosesOn25", {&R::secondthirdClick}, 25, 0},
        PayCase{"ThirdDozenWinsOn25", {&R::thirdthirdClick}, 25, 30},
        PayCase{"ThirdDozenLosesOn24", {&R::thirdthird2Click}, 24, 0},
        PayCase{"Column1WinsOn34", {&R::col1Click}, 34, 30},
        PayCase{"Column1LosesOn35", {&R::col1Click}, 35, 0},
        PayCase{"Column2WinsOn35", {&R::col2Click}, 35, 30},
        PayCase{"Column3WinsOn36", {&R::col3Click}, 36, 30},
        PayCase{"Column3LosesOn34", {&R::col3Click}, 34, 0},
        PayCase{
            "EveryKindWinsOnOne",
            {&R::num1Click, &R::redClick, &R::oddClick, &R::half1Click, &R::firstthirdClick, &R::col1Click},
            1,
            360 + 20 + 20 + 20 + 30 + 30}),
    [](const auto& info) { return std::string(info.param.name); });

// The zero pays a zero bet only: every outside bet loses.
INSTANTIATE_TEST_SUITE_P(
    Zero, Payouts,
    ::testing::Values(PayCase{"Red", {&R::redClick}, 37, 0}, PayCase{"Black", {&R::blackClick}, 37, 0},
                      PayCase{"Even", {&R::evenClick}, 37, 0}, PayCase{"Odd", {&R::oddClick}, 37, 0},
                      PayCase{"Low", {&R::half1Click}, 37, 0}, PayCase{"High", {&R::half2Click}, 37, 0},
                      PayCase{"Dozen1", {&R::firstthirdClick}, 37, 0},
                      PayCase{"Dozen2", {&R::secondthirdClick}, 37, 0},
                      PayCase{"Dozen3", {&R::thirdthirdClick}, 37, 0},
                      PayCase{"Column1", {&R::col1Click}, 37, 0}, PayCase{"Column2", {&R::col2Click}, 37, 0},
                      PayCase{"Column3", {&R::col3Click}, 37, 0},
                      PayCase{"ZeroAmongThem", {&R::redClick, &R::dubzeroClick, &R::col3Click}, 37, 360}),
    [](const auto& info) { return std::string(info.param.name); });

using Counter = std::int32_t TGameState::*;
// Pointers to members let one loop read every counter of an outcome, so a test notices a counter
// that moved wrongly as well as one that failed to move. The name goes into the failure message,
// since a member pointer prints nothing useful.
const std::vector<std::pair<const char*, Counter>> AllCounters{
    {"Red", &TGameState::RedCount},         {"Black", &TGameState::BlackCount},
    {"Odd", &TGameState::OddCount},         {"Even", &TGameState::EvenCount},
    {"Column1", &TGameState::Column1Count}, {"Column2", &TGameState::Column2Count},
    {"Column3", &TGameState::Column3Count}, {"Low", &TGameState::LowCount},
    {"High", &TGameState::HighCount},       {"Dozen1", &TGameState::Dozen1Count},
    {"Dozen2", &TGameState::Dozen2Count},   {"Dozen3", &TGameState::Dozen3Count}};

// The values index the array of memos in the test below, so the order here and the order there
// must stay the same: red numbers, the zero, black numbers.
enum Column { Reds, Zeros, Blacks };

struct OutcomeCase {
    std::int32_t drawn;
    // The counters that must go up by one. Those left out must keep their value, so the empty list
    // of the zero means that nothing is counted.
    std::vector<Counter> bumped;
    Column column;
};

class Outcomes : public SettlementTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(Outcomes, TheNumberIsCountedMarkedAndWrittenInItsColumn) {
    const OutcomeCase& outcome = GetParam();
    // A copy taken before the draw; the expectations are differences from it, not absolute counts.
    const TGameState before = State();
    DrawAndSettle(outcome.drawn);

    for (const auto& [name, counter] : AllCounters) {
        const bool bumped = std::ranges::find(outcome.bumped, counter) != outcome.bumped.end();
        EXPECT_EQ(State().*counter, before.*counter + (bumped ? 1 : 0)) << name;
    }
    // In the order of the Column enumerators, because the loop compares its index with
    // outcome.column.
    const std::array<platform::Memo*, 3> columns{Window().memLines, Window().MemLines2, Window().MemLines3};
    // The zero is drawn as ZeroNumber but written in the history as "0".
    const QString text = outcome.drawn == ZeroNumber ? "0" : QString::number(outcome.drawn);
    for (int c = 0; c < 3; ++c) {
        // A draw adds one row to all three memos, an empty one where the number does not belong.
        // The memos start empty here, so each must hold exactly one line.
        EXPECT_EQ(columns[c]->Lines(), QStringList{c == outcome.column ? text : ""}) << "column " << c;
    }
    // The zero's picture is a member of its own, so its case is split off from the numbered
    // fields.
    const platform::GraphicControl* field =
        outcome.drawn == ZeroNumber ? Window().Image3 : Window().NumberField(outcome.drawn);
    EXPECT_EQ(Window().Marker->Left(), field->Left());
    EXPECT_EQ(Window().Marker->Top(), field->Top());
}

// Short names for the table below. The type deduced is the same member pointer type as Counter, so
// they can stand in the bumped lists.
constexpr auto Red = &TGameState::RedCount;
constexpr auto Black = &TGameState::BlackCount;
constexpr auto Odd = &TGameState::OddCount;
constexpr auto Even = &TGameState::EvenCount;
constexpr auto Col1 = &TGameState::Column1Count;
constexpr auto Col2 = &TGameState::Column2Count;
constexpr auto Col3 = &TGameState::Column3Count;
constexpr auto Low = &TGameState::LowCount;
constexpr auto High = &TGameState::HighCount;
constexpr auto D1 = &TGameState::Dozen1Count;
constexpr auto D2 = &TGameState::Dozen2Count;
constexpr auto D3 = &TGameState::Dozen3Count;

// The numbers sit at the edges of the groups. From 18 to 19 the half changes from low to high
// while the dozen stays the second; from 12 to 13 and from 24 to 25 the dozen changes while the
// half stays. The column follows the remainder by three: 13 leaves 1 and is in the first, 35
// leaves 2 and is in the second, 36 leaves 0 and is in the third.
INSTANTIATE_TEST_SUITE_P(Boundaries, Outcomes,
                         ::testing::Values(OutcomeCase{36, {Red, Even, Col3, High, D3}, Reds},
                                           OutcomeCase{5, {Red, Odd, Col2, Low, D1}, Reds},
                                           OutcomeCase{12, {Red, Even, Col3, Low, D1}, Reds},
                                           OutcomeCase{13, {Black, Odd, Col1, Low, D2}, Blacks},
                                           OutcomeCase{18, {Red, Even, Col3, Low, D2}, Reds},
                                           OutcomeCase{19, {Red, Odd, Col1, High, D2}, Reds},
                                           OutcomeCase{24, {Black, Even, Col3, High, D2}, Blacks},
                                           OutcomeCase{25, {Red, Odd, Col1, High, D3}, Reds},
                                           OutcomeCase{35, {Black, Odd, Col2, High, D3}, Blacks},
                                           OutcomeCase{ZeroNumber, {}, Zeros}),
                         [](const auto& info) { return "Drawn" + std::to_string(info.param.drawn); });

// A win pays what was staked on the field, not the chip checked at the draw.
TEST_F(SettlementTest, PayoutIsTheStakeWhateverChipIsCheckedAtSettlement) {
    Window().bet5->Check();
    Place(&R::redClick);
    Place(&R::num1Click);
    Window().buff->Check();
    // Changes the checked chip after both bets are down. A settlement that multiplied by this chip
    // would pay 100 for red and 1800 for the number.
    Window().bet50->Check();
    DrawAndSettle(1);
    // Two chips of 5 are charged, leaving 990. Red returns 5 times 2, which is 10, and the number
    // 1 returns 5 times 36, which is 180, so the bank ends at 1180.
    EXPECT_EQ(State().Bank, 1000 - 10 + 10 + 180);
    ExpectTableCleared();
}

TEST_F(SettlementTest, ADozenBetLosesOnAZeroAfterANumberOfThatDozen) {
    // Nothing is staked yet, so this draw leaves the bank at 1000; it only gives the record a
    // first-dozen result for the zero to replace.
    DrawAndSettle(1);
    Window().bet10->Check();
    Place(&R::firstthirdClick);
    DrawAndSettle(ZeroNumber);
    // If the dozen of the earlier draw outlived the zero, the bet would return 30 and the bank
    // would stand at 1020.
    EXPECT_EQ(State().Bank, 990);
    EXPECT_EQ(State().ResultDozen, Undrawn);
}

TEST_F(SettlementTest, SettlementClearsChipsAndMarkers) {
    Window().bet10->Check();
    // Fifteen bets of 10 cost 150, well within the bank, so none is refused. With 2 drawn some of
    // them win and others lose, and the markers of both must go.
    for (Handler bet :
         {&R::num1Click, &R::num36Click, &R::dubzeroClick, &R::redClick, &R::blackClick, &R::half1Click,
          &R::half2Click, &R::evenClick, &R::oddClick, &R::firstthirdClick, &R::secondthirdClick,
          &R::thirdthirdClick, &R::col1Click, &R::col2Click, &R::col3Click}) {
        Place(bet);
    }
    Window().BetMarker(42)->Show(); // a spare marker no settlement touches
    DrawAndSettle(2);

    // After a settlement buff is the checked button, so the player has to choose a chip again
    // before the next bet.
    EXPECT_TRUE(Window().buff->Checked());
    for (auto* chip : Window().ChipButtons()) {
        EXPECT_FALSE(chip->Checked());
    }
    for (int shape = 6; shape <= 56; ++shape) {
        // Marker 42 was shown by hand and must still be visible, which proves that the settlement
        // did not simply hide the whole range.
        EXPECT_EQ(Window().BetMarker(shape)->Visible(), shape == 42) << "Shape" << shape;
    }
}

TEST_F(SettlementTest, HistoryColumnsStayAlignedRowByRow) {
    for (std::int32_t number : {7, ZeroNumber, 2, 36, ZeroNumber}) {
        DrawAndSettle(number);
    }
    // Reading the three lists at one index gives one draw: index 3 is "36", "", "", the red 36. If
    // a draw skipped the memos it does not belong to, the later rows would slide up and no longer
    // match.
    EXPECT_EQ(Window().memLines->Lines(), QStringList({"7", "", "", "36", ""}));
    EXPECT_EQ(Window().MemLines2->Lines(), QStringList({"", "0", "", "", "0"}));
    EXPECT_EQ(Window().MemLines3->Lines(), QStringList({"", "", "2", "", ""}));
}

TEST_F(SettlementTest, CountersStopAtTheirLimit) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    // The number 1 is red, low and odd. Two of its counters start full, where one more step would
    // overflow a signed 32-bit integer.
    State().RedCount = Max;
    State().LowCount = Max;
    DrawAndSettle(1);
    EXPECT_EQ(State().RedCount, Max);
    EXPECT_EQ(State().LowCount, Max);
    // Shows that the draw was counted although two of its counters could not move.
    EXPECT_EQ(State().OddCount, 1);
}

TEST_F(SettlementTest, CountOutcomeIgnoresCodesOutsideItsRange) {
    const TGameState before = State();
    Window().CountOutcome(ZeroCategory, ZeroCategory, ZeroCategory);
    // The last code is one past the third column, so this call tries the upper edge of the range
    // as well as the undrawn code.
    Window().CountOutcome(Undrawn, 0, 4);
    for (const auto& [name, counter] : AllCounters) {
        EXPECT_EQ(State().*counter, before.*counter) << name;
    }
    // A valid call against the same starting record, so the test cannot pass with a function that
    // ignores everything. The codes are colour 2 for black, 1 for even, and column 2.
    Window().CountOutcome(2, 1, 2);
    EXPECT_EQ(State().BlackCount, before.BlackCount + 1);
    EXPECT_EQ(State().EvenCount, before.EvenCount + 1);
    EXPECT_EQ(State().Column2Count, before.Column2Count + 1);
}

// ---- A fair table: each field keeps what was staked on it ----

// A step of a round as a player plays it, written as data so that the same
// round runs through the window's own handlers and through the rules alone.
struct Step {
    enum Kind {
        Chip,     // choose the chip of `value`
        NoChip,   // check buff
        Bet,      // `chips` clicks on a field
        LoadBank, // load a player whose bank file holds `value`
        Second,   // a tick of the once-a-second timer
    } kind;
    // The chip's value for Chip and the bank's content for LoadBank; the other kinds do not read
    // it.
    std::int32_t value = 0;
    // Null except in Bet steps, which are the only ones that call it.
    Handler handler = nullptr;  // the field's click handler, for the window
    BetField field = ZeroField; // the same field, for the rules
    // Each click is charged on its own, so a later one can be refused when the bank has run down.
    int chips = 1;
};

// A round: a new player (bank 1000), the steps, then a draw of the given
// number and its settlement. The bank after the draw is the stakes' own wins,
// whatever chip is checked at the draw.
struct RoundCase {
    const char* name;
    std::vector<Step> steps;
    std::int32_t drawn;
    std::int32_t bank; // after the draw
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.name;
}

// Through the window: the chip buttons, the fields' handlers, the Load flow
// and the timer, as the player's clicks and the clock reach them.
class FairTable : public SettlementTest, public ::testing::WithParamInterface<RoundCase> {
protected:
    // Goes through the window's own new-player flow instead of relying on the bank set by the base
    // class. The test then asserts that this flow gives 1000, the sum every round is worked out
    // from.
    FairTable() {
        Window().New1Click();
        Window().lblNewClick();
    }
    void Run(const Step& step) {
        TRoulette& w = Window();
        switch (step.kind) {
        case Step::Chip:
            // Turns the chip's value into its position in ChipValues and uses that for the
            // buttons, so both lists must keep the same order. A value that is not in ChipValues
            // gives an index one past its last entry.
            w.ChipButtons().at(std::ranges::find(ChipValues, step.value) - ChipValues.begin())->Check();
            break;
        case Step::NoChip:
            w.buff->Check();
            break;
        case Step::Bet:
            for (int chip = 0; chip < step.chips; ++chip) {
                (w.*step.handler)();
            }
            break;
        // The braces are required: without them the later case labels would jump over the
        // initialisation of the two files.
        case Step::LoadBank: {
            // Both names are relative, so the files land in the current directory. WriteOnly
            // replaces what an earlier step wrote there, and without the Text flag the line ends
            // go out exactly as given.
            QFile name("index.txt");
            ASSERT_TRUE(name.open(QIODevice::WriteOnly));
            name.write("Bob\r\n");
            name.close();
            QFile bank("money.txt");
            ASSERT_TRUE(bank.open(QIODevice::WriteOnly));
            bank.write(QByteArray::number(step.value) + "\r\n");
            // Closing flushes the buffered bytes; both files must be complete before the Load flow
            // below begins.
            bank.close();
            w.Load1Click();
            // Picks the first player in the list, the one just written, before the start is
            // clicked.
            w.Name1->Check();
            w.lblStartClick();
            // Loading takes the bank as it is, a negative one included; bringing it back to zero
            // is left to the timer step.
            ASSERT_EQ(w.GameState.Bank, step.value);
            break;
        }
        case Step::Second:
            // Calls this one timer's handler directly, with no clock advance, so other timers do
            // not run in between.
            w.Timer5Timer();
            break;
        }
    }
};

TEST_P(FairTable, PaysEachFieldItsOwnStakes) {
    ASSERT_EQ(State().Bank, 1000);
    for (const Step& step : GetParam().steps) {
        Run(step);
    }
    DrawAndSettle(GetParam().drawn);
    // The bank in the record and the label are compared separately, since a credit could reach one
    // and not the other.
    EXPECT_EQ(State().Bank, GetParam().bank);
    EXPECT_EQ(Window().lblMoney->Caption(), QString::number(GetParam().bank));
    ExpectTableCleared();
}

// By the rules alone, with no window: the record, and the chip chosen, which
// the window holds in its radio buttons.
class FairTableByTheRules : public ::testing::TestWithParam<RoundCase> {
protected:
    FairTableByTheRules() { state.Bank = 1000; }
    void Run(const Step& step) {
        switch (step.kind) {
        case Step::Chip:
            // A chip the bank cannot cover leaves no chip chosen at all, not the one before it. In
            // AChipRefusedBeforeTheDraw two bets of 500 empty the bank, and the third choice of
            // 500 ends here with nothing chosen.
            chip = CoversChip(state, step.value) ? std::optional(step.value) : std::nullopt;
            break;
        case Step::NoChip:
            chip.reset();
            break;
        case Step::Bet:
            for (int click = 0; click < step.chips; ++click) {
                // The charge comes first, and only a paid chip becomes a stake. In
                // BetsBeyondTheBankThenASecond the third 500 finds an empty bank, so red holds
                // 500, not 1000, and the draw of 3 pays 1000.
                if (chip && TakeChip(state, *chip)) {
                    AddToStake(state, step.field, *chip);
                }
            }
            break;
        case Step::LoadBank: // a loaded player sits down at an empty table
            // Without this the loaded player would win the bets of the one before: the 10 left on
            // 7 would add 360 to the bank.
            ClearStakes(state);
            state.Bank = step.value;
            break;
        case Step::Second:
            // This is the step that lifts the loaded bank of -50 to 0. When the call returns true
            // the chosen chip is dropped as well, and later bets do nothing until another Chip
            // step.
            if (ClearOverdraft(state)) {
                chip.reset();
            }
            break;
        }
    }
    void DrawAndSettle(std::int32_t number) {
        // The order matters: classification works on the number just recorded, and settlement pays
        // by that classification.
        RecordDrawnNumber(state, number);
        ClassifyDrawnNumber(state);
        // The settlement names each winning stake with its factor, and the callback puts the money
        // in the bank. CreditWin's result only says whether a money label needs rewriting, and
        // there is none here.
        SettleStakes(state,
                     [this](std::int32_t stake, std::int32_t factor) { CreditWin(state, stake, factor); });
    }

    TGameState state;
    // Empty when no chip is chosen; a Bet step then neither charges nor stakes anything.
    std::optional<std::int32_t> chip;
};

// Runs the same rounds with the same expected banks as the window's test. A round that fails only
// there points to the window's handling, one that fails in both to the rules or the case itself.
TEST_P(FairTableByTheRules, PaysEachFieldItsOwnStakes) {
    for (const Step& step : GetParam().steps) {
        Run(step);
    }
    DrawAndSettle(GetParam().drawn);
    EXPECT_EQ(state.Bank, GetParam().bank);
}

// Steps of a round.
Step Chip(std::int32_t value) {
    return {Step::Chip, value};
}
// The window test uses only the handler and the rules test only the field, so both must mean the
// same place on the table. A mismatched pair would make the two suites play different rounds.
Step Bet(Handler handler, BetField field, int chips = 1) {
    return {Step::Bet, 0, handler, field, chips};
}
// These constants are copied into Rounds when it is initialised. Globals in one source file are
// initialised from top to bottom, so they have to stand above it.
const Step Ten = Chip(10);
const Step FiveHundred = Chip(500);
const Step NoChip{Step::NoChip};
const Step ASecondPasses{Step::Second};
// A bank file holding a negative number, loaded after the bets: the loaded
// player sits at an empty table, and the next tick of the once-a-second
// timer puts the bank back to zero.
const Step LoadANegativeBank{Step::LoadBank, -50};

// Each bank is 1000 less the chips paid, plus stake times factor. Three tens on 7 leave 970 and
// return 30 times 36, so 2050. Two dozens leave 980, and the winning one returns 30, so 1010.
// Twelve outside bets on the zero cost 120 and return nothing, so 880. Repeated clicks on one
// field, also through a dozen's second handler, must add up, and opposite bets must not disturb
// each other.
const std::vector<RoundCase> Rounds{
    {"ThreeChipsOnRed", {Ten, Bet(&R::redClick, RedField, 3)}, 3, 1030},
    {"ThreeChipsOnSeven", {Ten, Bet(&R::num7Click, FieldOfNumber(7), 3)}, 7, 1000 - 30 + 1080},
    {"TwoChipsOnTheZero",
     {Ten, Bet(&R::dubzeroClick, ZeroField), Bet(&R::dubzeroClick, ZeroField)},
     37,
     1700},
    {"ThreeChipsOnTheFirstDozen",
     {Ten, Bet(&R::firstthirdClick, Dozen1Field, 2), Bet(&R::firstthird2Click, Dozen1Field)},
     5,
     1060},
    {"ThreeChipsOnColumn1", {Ten, Bet(&R::col1Click, Column1Field, 3)}, 1, 1060},
    {"ThreeChipsOnOdd", {Ten, Bet(&R::oddClick, OddField, 3)}, 5, 1030},
    {"ThreeChipsOnTheHighHalf", {Ten, Bet(&R::half2Click, HighField, 3)}, 20, 1030},
    {"RedAndBlack", {Ten, Bet(&R::redClick, RedField), Bet(&R::blackClick, BlackField)}, 3, 1000},
    {"TwoDozens",
     {Ten, Bet(&R::firstthirdClick, Dozen1Field), Bet(&R::secondthird2Click, Dozen2Field)},
     5,
     1010},
    {"ThreeColumns",
     {Ten, Bet(&R::col1Click, Column1Field), Bet(&R::col2Click, Column2Field),
      Bet(&R::col3Click, Column3Field)},
     2,
     1000},
    {"BothHalves", {Ten, Bet(&R::half1Click, LowField), Bet(&R::half2Click, HighField)}, 5, 1000},
    {"EvenAndOdd", {Ten, Bet(&R::evenClick, EvenField), Bet(&R::oddClick, OddField)}, 4, 1000},
    {"EveryOutsideFieldOnTheZero",
     {Ten, Bet(&R::redClick, RedField), Bet(&R::blackClick, BlackField), Bet(&R::evenClick, EvenField),
      Bet(&R::oddClick, OddField), Bet(&R::half1Click, LowField), Bet(&R::half2Click, HighField),
      Bet(&R::firstthirdClick, Dozen1Field), Bet(&R::secondthirdClick, Dozen2Field),
      Bet(&R::thirdthirdClick, Dozen3Field), Bet(&R::col1Click, Column1Field),
      Bet(&R::col2Click, Column2Field), Bet(&R::col3Click, Column3Field)},
     37,
     880},
    {"NoChipCheckedBeforeTheDraw", {Ten, Bet(&R::num7Click, FieldOfNumber(7)), NoChip}, 7, 1350},
    {"AChipRefusedBeforeTheDraw",
     {FiveHundred, Bet(&R::num7Click, FieldOfNumber(7)), NoChip, FiveHundred, Bet(&R::redClick, RedField),
      NoChip, FiveHundred},
     7,
     18000 + 1000},
    {"ALoadedNegativeBankBeforeTheDraw",
     {Ten, Bet(&R::num7Click, FieldOfNumber(7)), LoadANegativeBank, ASecondPasses},
     7,
     0},
    {"BetsBeyondTheBankThenASecond",
     {FiveHundred, Bet(&R::redClick, RedField), Bet(&R::blackClick, BlackField), Bet(&R::redClick, RedField),
      ASecondPasses},
     3,
     1000}};

// GoogleTest needs names that are unique within a suite and made of letters, digits and
// underscores, so the name of a new round must be a plain identifier not used before.
const auto CaseName = [](const auto& info) { return std::string(info.param.name); };
// Both suites draw on the one list, so a round added there is played through the window and
// through the rules, under the same name.
INSTANTIATE_TEST_SUITE_P(Rounds, FairTable, ::testing::ValuesIn(Rounds), CaseName);
INSTANTIATE_TEST_SUITE_P(Rounds, FairTableByTheRules, ::testing::ValuesIn(Rounds), CaseName);

} // namespace
