// Bets placed by clicking the table: the stake on its field, the charge, the
// bet log's exact line and the marker at its anchor plus offset; and the bets
// that are refused.

#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/Surface.h"
#include "support/WindowFixture.h"

#include <numeric>
#include <vector>

namespace {

struct FieldCase {
    QString control; // the hot-spot clicked
    BetField field;
    QString logLine; // with the 10 chip
    int marker;      // the number of its Shape
    QString anchor;
    int offset;
};

std::vector<FieldCase> AllFields() {
    const QStringList numberLines{
        "10 on one",        "10 on two",         "10 on three",       "10 on four",       "10 on five",
        "10 on six",        "10 on seven",       "10 on eight",       "10 on nine",       "10 on ten",
        "10 on eleven",     "10 on twelve",      "10 on thirteen",    "10 on fourteen",   "10 on fifteen",
        "10 on sixteen",    "10 on seventeen",   "10 on eighteen",    "10 on nineteen",   "10 on twenty",
        "10 on twenty-one", "10 on twentytwo",   "10 on twentythree", "10 on twentyfour", "10 on twentyfive",
        "10 on twentysix",  "10 on twentyseven", "10 on twentyeight", "10 on twentynine", "10 on thirty",
        "10 on thirtyone",  "10 on thirtytwo",   "10 on thirtythree", "10 on thirtyfour", "10 on thirtfive",
        "10 on thirtysix"};
    std::vector<FieldCase> cases;
    for (int n = 1; n <= 36; ++n) {
        const QString name = QString("num%1").arg(n);
        cases.push_back({name, FieldOfNumber(n), numberLines[n - 1], n + 5, name, 0});
    }
    const std::vector<FieldCase> others{
        {"dubzero", ZeroField, "10 on Zero", 54, "dubzero", 0},
        {"Image3", ZeroField, "10 on Zero", 54, "dubzero", 0},
        {"red", RedField, "10 on Red", 44, "red", 7},
        {"black", BlackField, "10 on Black", 45, "black", 7},
        {"half1", LowField, "10 on 1-18", 46, "half1", 7},
        {"half2", HighField, "10 on 19-36", 47, "half2", 7},
        {"even", EvenField, "10 on Even", 48, "even", 7},
        {"odd", OddField, "10 on Odd", 49, "odd", 5},
        {"firstthird", Dozen1Field, "10 on 1-12", 50, "firstthird", 8},
        {"firstthird2", Dozen1Field, "10 on 1-12", 50, "firstthird", 8},
        {"secondthird", Dozen2Field, "10 on 13-24", 51, "secondthird", 8},
        {"secondthird2", Dozen2Field, "10 on 13-24", 51, "secondthird", 8},
        {"thirdthird", Dozen3Field, "10 on 25-36", 52, "thirdthird", 8},
        {"thirdthird2", Dozen3Field, "10 on 25-36", 52, "thirdthird", 8},
        {"col1", Column1Field, "10 on Column 1", 53, "col1", 0},
        {"col2", Column2Field, "10 on Column 2", 56, "col2", 0},
        {"col3", Column3Field, "10 on Column 3", 55, "col3", 0},
    };
    cases.insert(cases.end(), others.begin(), others.end());
    return cases;
}

class BetsTest : public GameScreenTest {
protected:
    platform::GraphicControl* Control(const QString& name) { return Window().Client().Find(name); }
    void Click(const QPoint& point) { ClickAt(point.x(), point.y()); }
    QString LastLogLine() { return Window().memStat->Lines().value(Window().memStat->LineCount() - 1); }
};

TEST_F(BetsTest, EveryFieldTakesItsBetChargesLogsAndMarks) {
    State().Bank = 1000;
    Window().bet10->Check();
    std::int32_t bank = 1000;
    int lines = 0;
    for (const FieldCase& field : AllFields()) {
        SCOPED_TRACE(field.control.toStdString());
        platform::GraphicControl* hotSpot = Control(field.control);
        ASSERT_NE(hotSpot, nullptr);
        const QPoint centre = hotSpot->Rect().center();
        ASSERT_EQ(Window().Client().ControlAt(centre), hotSpot);
        const std::int32_t staked = State().Stakes.at(field.field);

        Click(centre);

        EXPECT_EQ(State().Stakes.at(field.field), staked + 10);
        bank -= 10;
        EXPECT_EQ(State().Bank, bank);
        EXPECT_EQ(Window().lblMoney->Caption(), QString::number(bank));
        EXPECT_EQ(Window().memStat->LineCount(), ++lines);
        EXPECT_EQ(LastLogLine(), field.logLine);
        platform::Shape* marker = Window().BetMarker(field.marker);
        const platform::GraphicControl* anchor = Control(field.anchor);
        EXPECT_TRUE(marker->Visible());
        EXPECT_EQ(marker->Left(), anchor->Left() + field.offset);
        EXPECT_EQ(marker->Top(), anchor->Top() + field.offset);
        marker->Hide(); // so that it covers no field still to be clicked
    }
    EXPECT_EQ(State().RoundStake, 10 * lines);
    EXPECT_EQ(std::accumulate(State().Stakes.begin(), State().Stakes.end(), 0), 10 * lines);
}

// No chip, no bet: before any chip was chosen, and after the choice was
// cleared (as every draw clears it), a click on any field writes no bet,
// charges nothing, logs nothing and shows no marker.
TEST_F(BetsTest, WithNoChipCheckedAClickOnAFieldPlacesNothing) {
    State().Bank = 1000;
    const auto clickEveryField = [this](const char* when) {
        SCOPED_TRACE(when);
        TGameState before = State();
        const QStringList log = Window().memStat->Lines();
        for (const FieldCase& field : AllFields()) {
            SCOPED_TRACE(field.control.toStdString());
            Click(Control(field.control)->Rect().center());
            EXPECT_FALSE(Window().BetMarker(field.marker)->Visible());
        }
        EXPECT_EQ(State().Stakes, before.Stakes);
        EXPECT_EQ(State().Bank, 1000);
        EXPECT_EQ(State().LastStake, before.LastStake);
        EXPECT_EQ(State().RoundStake, before.RoundStake);
        EXPECT_EQ(Window().memStat->Lines(), log);
    };
    clickEveryField("no chip chosen yet");

    Window().bet50->Check();
    Window().buff->Check();
    ASSERT_FALSE(Window().bet50->Checked());
    clickEveryField("the chip choice cleared");
}

TEST_F(BetsTest, ASecondChipOnANumberIsChargedAgainAndAddsToItsStake) {
    State().Bank = 1000;
    Window().bet5->Check();
    Click({411, 214});
    // Now the marker lies over the top of num1 and swallows clicks there...
    Click({405, 205});
    EXPECT_EQ(Window().memStat->LineCount(), 1);
    // ...while the strip below it still bets on 1.
    Click({410, 224});
    EXPECT_EQ(Window().memStat->Lines(), QStringList({"5 on one", "5 on one"}));
    EXPECT_EQ(State().Stakes.at(FieldOfNumber(1)), 10);
    EXPECT_EQ(State().Bank, 990);
}

// The outside-bet markers lie beneath their fields: a click on a shown one
// bets on its field again.
TEST_F(BetsTest, AClickOnAShownOutsideMarkerBetsAgain) {
    State().Bank = 1000;
    Window().bet10->Check();
    const QStringList outside{"red", "black",      "half1",       "half2",     "even",
                              "odd", "firstthird", "secondthird", "thirdthird"};
    std::int32_t bank = 1000;
    for (const FieldCase& field : AllFields()) {
        if (!outside.contains(field.control)) {
            continue;
        }
        SCOPED_TRACE(field.control.toStdString());
        Click(Control(field.control)->Rect().center());
        const platform::Shape* marker = Window().BetMarker(field.marker);
        ASSERT_TRUE(marker->Visible());
        Click(marker->Rect().center());
        bank -= 20;
        EXPECT_EQ(State().Bank, bank);
        EXPECT_EQ(Window().memStat->Lines().mid(Window().memStat->LineCount() - 2),
                  QStringList({field.logLine, field.logLine}));
    }
}

// The zero's marker lies above dubzero and takes its clicks there, but below
// Image3, the zero's other field, which lies above every marker.
TEST_F(BetsTest, TheZerosMarkerBlocksDubzeroButNotImage3) {
    State().Bank = 1000;
    Window().bet10->Check();
    Click(Window().dubzero->Rect().center());
    platform::Shape* marker = Window().BetMarker(54);
    ASSERT_TRUE(marker->Visible());
    Click(marker->Rect().center());
    EXPECT_EQ(Window().memStat->Lines(), QStringList{"10 on Zero"});

    Click(Window().Image3->Rect().center());
    EXPECT_EQ(Window().memStat->Lines(), QStringList({"10 on Zero", "10 on Zero"}));

    marker->SetLeft(Window().Image3->Left()); // a marker over Image3 does not take its clicks
    marker->SetTop(Window().Image3->Top());
    Click(marker->Rect().center());
    EXPECT_EQ(Window().memStat->Lines(), QStringList({"10 on Zero", "10 on Zero", "10 on Zero"}));
    EXPECT_EQ(State().Bank, 970);
}

TEST_F(BetsTest, RedAndBlackLieOnTheTableTogether) {
    State().Bank = 1000;
    Window().bet10->Check();
    Click(Control("red")->Rect().center());
    Click(Control("black")->Rect().center());
    EXPECT_EQ(State().Stakes.at(RedField), 10);
    EXPECT_EQ(State().Stakes.at(BlackField), 10);
    EXPECT_TRUE(Window().BetMarker(44)->Visible());
    EXPECT_TRUE(Window().BetMarker(45)->Visible());
    EXPECT_EQ(State().Bank, 980);
}

// Bets never take the bank below zero: a bet the bank cannot cover is
// refused with the refusal line, and nothing is staked, charged, marked or
// logged as a bet. The chip stays chosen, so the next bet that fits is taken.
TEST_F(BetsTest, ABetTheBankCannotCoverIsRefusedAndTheChipStaysChosen) {
    State().Bank = 1000;
    Window().bet500->Check();
    Click(Control("red")->Rect().center());
    Click(Control("num7")->Rect().center());
    ASSERT_EQ(State().Bank, 0);

    const TGameState before = State();
    Click(Control("black")->Rect().center());
    Click(Control("num8")->Rect().center());
    EXPECT_EQ(Window().memStat->Lines(),
              QStringList({"500 on Red", "500 on seven", "Not enought Money", "Not enought Money"}));
    EXPECT_EQ(State().Bank, 0);
    EXPECT_EQ(Window().lblMoney->Caption(), "0");
    EXPECT_EQ(State().Stakes, before.Stakes);
    EXPECT_EQ(State().RoundStake, 1000);
    EXPECT_FALSE(Window().BetMarker(45)->Visible());
    EXPECT_FALSE(Window().NumberMarker(8)->Visible());
    EXPECT_TRUE(Window().bet500->Checked());
    EXPECT_FALSE(Window().buff->Checked());

    State().Bank = 700; // a bank that covers the chip again
    Click(Control("black")->Rect().center());
    EXPECT_EQ(LastLogLine(), "500 on Black");
    EXPECT_EQ(State().Bank, 200);
    EXPECT_EQ(State().Stakes.at(BlackField), 500);
    EXPECT_TRUE(Window().BetMarker(45)->Visible());
}

TEST_F(BetsTest, TheCornerSharedWithEvenBetsOnTheFirstDozen) {
    State().Bank = 1000;
    Window().bet5->Check();
    Click({548, 324});
    EXPECT_EQ(State().Stakes.at(Dozen1Field), 5);
    EXPECT_EQ(State().Stakes.at(EvenField), 0);
    EXPECT_EQ(LastLogLine(), "5 on 1-12");
}

} // namespace
