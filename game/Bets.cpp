#include "game/Bets.h"

#include "app/TextContexts.h"
#include "app/Unit1.h"
#include "game/CheckedChip.h"
#include "game/rules/Stakes.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/accessibility/Announcer.h"

#include <array>
#include <optional>

namespace {

// A line of the bet log, to be translated: the stake comes in place of %1
// and, on a column's line, the column's number in place of %2.
struct LogLine {
    constexpr LogLine(const char* text, int column = 0) : text(text), column(column) {}
    const char* text;
    int column;
};

QString LogText(const LogLine& line, std::int32_t stake) {
    const QString text = texts::BetLog::tr(line.text);
    return line.column == 0 ? text.arg(stake)
                            : text.arg(QString::number(stake), QString::number(line.column));
}

// The bet log's line for a bet on each of the numbers 1 to 36: the stake in
// place of %1, then the number's word, spelled as the game always has
// ("thirtfive" included). Each line is one text to translate, so that a
// language can put the stake where its grammar wants it.
constexpr std::array<const char*, 36> NumberLogLines{
    //: A bet on 1, %1 being the stake: write 1 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on one"),
    //: A bet on 2, %1 being the stake: write 2 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on two"),
    //: A bet on 3, %1 being the stake: write 3 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on three"),
    //: A bet on 4, %1 being the stake: write 4 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on four"),
    //: A bet on 5, %1 being the stake: write 5 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on five"),
    //: A bet on 6, %1 being the stake: write 6 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on six"),
    //: A bet on 7, %1 being the stake: write 7 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on seven"),
    //: A bet on 8, %1 being the stake: write 8 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on eight"),
    //: A bet on 9, %1 being the stake: write 9 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on nine"),
    //: A bet on 10, %1 being the stake: write 10 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on ten"),
    //: A bet on 11, %1 being the stake: write 11 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on eleven"),
    //: A bet on 12, %1 being the stake: write 12 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on twelve"),
    //: A bet on 13, %1 being the stake: write 13 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on thirteen"),
    //: A bet on 14, %1 being the stake: write 14 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on fourteen"),
    //: A bet on 15, %1 being the stake: write 15 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on fifteen"),
    //: A bet on 16, %1 being the stake: write 16 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on sixteen"),
    //: A bet on 17, %1 being the stake: write 17 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on seventeen"),
    //: A bet on 18, %1 being the stake: write 18 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on eighteen"),
    //: A bet on 19, %1 being the stake: write 19 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on nineteen"),
    //: A bet on 20, %1 being the stake: write 20 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on twenty"),
    //: A bet on 21, %1 being the stake: write 21 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on twenty-one"),
    //: A bet on 22, %1 being the stake: write 22 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on twentytwo"),
    //: A bet on 23, %1 being the stake: write 23 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on twentythree"),
    //: A bet on 24, %1 being the stake: write 24 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on twentyfour"),
    //: A bet on 25, %1 being the stake: write 25 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on twentyfive"),
    //: A bet on 26, %1 being the stake: write 26 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on twentysix"),
    //: A bet on 27, %1 being the stake: write 27 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on twentyseven"),
    //: A bet on 28, %1 being the stake: write 28 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on twentyeight"),
    //: A bet on 29, %1 being the stake: write 29 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on twentynine"),
    //: A bet on 30, %1 being the stake: write 30 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on thirty"),
    //: A bet on 31, %1 being the stake: write 31 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on thirtyone"),
    //: A bet on 32, %1 being the stake: write 32 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on thirtytwo"),
    //: A bet on 33, %1 being the stake: write 33 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on thirtythree"),
    //: A bet on 34, %1 being the stake: write 34 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on thirtyfour"),
    //: A bet on 35, %1 being the stake: write 35 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on thirtfive"),
    //: A bet on 36, %1 being the stake: write 36 in digits. The English word is the game's own spelling.
    QT_TRANSLATE_NOOP("BetLog", "%1 on thirtysix"),
};

// An outside field: its log line, its marker (the number of its Shape) and
// where the marker goes (the anchor field plus an offset in both directions).
// The two fields of a dozen share one entry.
struct OutsideBet {
    BetField field;
    LogLine logLine;
    int marker;
    platform::ClickArea* TRoulette::*anchor;
    int offset;
};

//: A bet on red: %1 is the stake. A line of the bet log is 18 characters wide with a stake of 500.
constexpr OutsideBet Red{RedField, QT_TRANSLATE_NOOP("BetLog", "%1 on Red"), 44, &TRoulette::red, 7};
constexpr OutsideBet Black{BlackField, QT_TRANSLATE_NOOP("BetLog", "%1 on Black"), 45, &TRoulette::black, 7};
//: A bet on the low half, the numbers 1 to 18: %1 is the stake.
constexpr OutsideBet Low{LowField, QT_TRANSLATE_NOOP("BetLog", "%1 on 1-18"), 46, &TRoulette::half1, 7};
//: A bet on the high half, the numbers 19 to 36: %1 is the stake.
constexpr OutsideBet High{HighField, QT_TRANSLATE_NOOP("BetLog", "%1 on 19-36"), 47, &TRoulette::half2, 7};
constexpr OutsideBet Even{EvenField, QT_TRANSLATE_NOOP("BetLog", "%1 on Even"), 48, &TRoulette::even, 7};
constexpr OutsideBet Odd{OddField, QT_TRANSLATE_NOOP("BetLog", "%1 on Odd"), 49, &TRoulette::odd, 5};
//: A bet on the first dozen, the numbers 1 to 12: %1 is the stake.
constexpr OutsideBet Dozen1{Dozen1Field, QT_TRANSLATE_NOOP("BetLog", "%1 on 1-12"), 50,
                            &TRoulette::firstthird, 8};
//: A bet on the second dozen, the numbers 13 to 24: %1 is the stake.
constexpr OutsideBet Dozen2{Dozen2Field, QT_TRANSLATE_NOOP("BetLog", "%1 on 13-24"), 51,
                            &TRoulette::secondthird, 8};
//: A bet on the third dozen, the numbers 25 to 36: %1 is the stake.
constexpr OutsideBet Dozen3{Dozen3Field, QT_TRANSLATE_NOOP("BetLog", "%1 on 25-36"), 52,
                            &TRoulette::thirdthird, 8};
//: A bet on a column: %1 is the stake, %2 the column's number (1, 2 or 3).
constexpr const char* ColumnLogLine = QT_TRANSLATE_NOOP("BetLog", "%1 on Column %2");
constexpr OutsideBet Column1{Column1Field, {ColumnLogLine, 1}, 53, &TRoulette::col1, 0};
constexpr OutsideBet Column2{Column2Field, {ColumnLogLine, 2}, 56, &TRoulette::col2, 0};
constexpr OutsideBet Column3{Column3Field, {ColumnLogLine, 3}, 55, &TRoulette::col3, 0};

// The outside fields in the order of BetField, from RedField on; the first
// control of a dozen stands for both.
constexpr std::array<const OutsideBet*, FieldCount - RedField> OutsideBets{
    &Red, &Black, &Low, &High, &Even, &Odd, &Dozen1, &Dozen2, &Dozen3, &Column1, &Column2, &Column3};

constexpr bool InFieldOrder() {
    for (std::size_t i = 0; i < OutsideBets.size(); ++i) {
        if (OutsideBets[i]->field != RedField + i) {
            return false;
        }
    }
    return true;
}
static_assert(InFieldOrder(), "OutsideBets is looked up by field");

//: A bet on the zero: %1 is the stake.
constexpr const char* ZeroLogLine = QT_TRANSLATE_NOOP("BetLog", "%1 on Zero");

// Every bet runs the same steps: charge the chip, add it to the field's stake,
// log the stake with the field's word, show the marker. A click places nothing
// when no chip is chosen, or when the bank cannot cover the chip (the charge
// then logs the refusal, and a screen reader hears that no chip is chosen).
// A bet is only ever what was paid for it. Returns the bet's log line.
std::optional<QString> PlaceBet(TRoulette& window, BetField field, const LogLine& logLine,
                                platform::Shape& marker, const platform::GraphicControl& anchor, int offset) {
    const auto charged = window.ChargeChip();
    if (!charged) {
        if (!CheckedChipValue(window)) {
            window.announcer->Say(window.buff->accessibleName());
        }
        return std::nullopt;
    }
    AddToStake(window.GameState, field, *charged);
    window.Rounds.BetPlaced(field, *charged);
    const QString line = LogText(logLine, window.GameState.LastStake);
    window.memStat->Append(line);
    marker.Show();
    marker.SetLeft(anchor.Left() + offset);
    marker.SetTop(anchor.Top() + offset);
    return line;
}

std::optional<QString> PlaceNumberBet(TRoulette& window, std::int32_t number) {
    return PlaceBet(window, FieldOfNumber(number), NumberLogLines.at(number - 1),
                    *window.NumberMarker(number), *window.NumberField(number), 0);
}

std::optional<QString> PlaceZeroBet(TRoulette& window) {
    return PlaceBet(window, ZeroField, ZeroLogLine, *window.BetMarker(54), *window.dubzero, 0);
}

std::optional<QString> PlaceOutsideBet(TRoulette& window, const OutsideBet& bet) {
    return PlaceBet(window, bet.field, bet.logLine, *window.BetMarker(bet.marker), *(window.*bet.anchor),
                    bet.offset);
}

// A player's click: the bet is said with the bank, as the log line shows it.
void SayBet(TRoulette& window, const std::optional<QString>& line) {
    if (line) {
        window.SayWithBank(*line);
    }
}

} // namespace

std::optional<QString> PlaceBetOn(TRoulette& window, BetField field) {
    if (field < ZeroField) {
        return PlaceNumberBet(window, std::int32_t(field) + 1);
    }
    if (field == ZeroField) {
        return PlaceZeroBet(window);
    }
    return PlaceOutsideBet(window, *OutsideBets.at(field - RedField));
}

QString BetLogLine(BetField field, std::int32_t stake) {
    if (field < ZeroField) {
        return LogText(NumberLogLines.at(field), stake);
    }
    if (field == ZeroField) {
        return LogText(ZeroLogLine, stake);
    }
    return LogText(OutsideBets.at(field - RedField)->logLine, stake);
}

// clang-format off
void TRoulette::num1Click() { SayBet(*this, PlaceNumberBet(*this, 1)); }
void TRoulette::num2Click() { SayBet(*this, PlaceNumberBet(*this, 2)); }
void TRoulette::num3Click() { SayBet(*this, PlaceNumberBet(*this, 3)); }
void TRoulette::num4Click() { SayBet(*this, PlaceNumberBet(*this, 4)); }
void TRoulette::num5Click() { SayBet(*this, PlaceNumberBet(*this, 5)); }
void TRoulette::num6Click() { SayBet(*this, PlaceNumberBet(*this, 6)); }
void TRoulette::num7Click() { SayBet(*this, PlaceNumberBet(*this, 7)); }
void TRoulette::num8Click() { SayBet(*this, PlaceNumberBet(*this, 8)); }
void TRoulette::num9Click() { SayBet(*this, PlaceNumberBet(*this, 9)); }
void TRoulette::num10Click() { SayBet(*this, PlaceNumberBet(*this, 10)); }
void TRoulette::num11Click() { SayBet(*this, PlaceNumberBet(*this, 11)); }
void TRoulette::num12Click() { SayBet(*this, PlaceNumberBet(*this, 12)); }
void TRoulette::num13Click() { SayBet(*this, PlaceNumberBet(*this, 13)); }
void TRoulette::num14Click() { SayBet(*this, PlaceNumberBet(*this, 14)); }
void TRoulette::num15Click() { SayBet(*this, PlaceNumberBet(*this, 15)); }
void TRoulette::num16Click() { SayBet(*this, PlaceNumberBet(*this, 16)); }
void TRoulette::num17Click() { SayBet(*this, PlaceNumberBet(*this, 17)); }
void TRoulette::num18Click() { SayBet(*this, PlaceNumberBet(*this, 18)); }
void TRoulette::num19Click() { SayBet(*this, PlaceNumberBet(*this, 19)); }
void TRoulette::num20Click() { SayBet(*this, PlaceNumberBet(*this, 20)); }
void TRoulette::num21Click() { SayBet(*this, PlaceNumberBet(*this, 21)); }
void TRoulette::num22Click() { SayBet(*this, PlaceNumberBet(*this, 22)); }
void TRoulette::num23Click() { SayBet(*this, PlaceNumberBet(*this, 23)); }
void TRoulette::num24Click() { SayBet(*this, PlaceNumberBet(*this, 24)); }
void TRoulette::num25Click() { SayBet(*this, PlaceNumberBet(*this, 25)); }
void TRoulette::num26Click() { SayBet(*this, PlaceNumberBet(*this, 26)); }
void TRoulette::num27Click() { SayBet(*this, PlaceNumberBet(*this, 27)); }
void TRoulette::num28Click() { SayBet(*this, PlaceNumberBet(*this, 28)); }
void TRoulette::num29Click() { SayBet(*this, PlaceNumberBet(*this, 29)); }
void TRoulette::num30Click() { SayBet(*this, PlaceNumberBet(*this, 30)); }
void TRoulette::num31Click() { SayBet(*this, PlaceNumberBet(*this, 31)); }
void TRoulette::num32Click() { SayBet(*this, PlaceNumberBet(*this, 32)); }
void TRoulette::num33Click() { SayBet(*this, PlaceNumberBet(*this, 33)); }
void TRoulette::num34Click() { SayBet(*this, PlaceNumberBet(*this, 34)); }
void TRoulette::num35Click() { SayBet(*this, PlaceNumberBet(*this, 35)); }
void TRoulette::num36Click() { SayBet(*this, PlaceNumberBet(*this, 36)); }
// clang-format on

// Both zero fields bet on the zero and mark at dubzero.
void TRoulette::dubzeroClick() {
    SayBet(*this, PlaceZeroBet(*this));
}

// clang-format off
void TRoulette::redClick() { SayBet(*this, PlaceOutsideBet(*this, Red)); }
void TRoulette::blackClick() { SayBet(*this, PlaceOutsideBet(*this, Black)); }
void TRoulette::half1Click() { SayBet(*this, PlaceOutsideBet(*this, Low)); }
void TRoulette::half2Click() { SayBet(*this, PlaceOutsideBet(*this, High)); }
void TRoulette::evenClick() { SayBet(*this, PlaceOutsideBet(*this, Even)); }
void TRoulette::oddClick() { SayBet(*this, PlaceOutsideBet(*this, Odd)); }
void TRoulette::firstthirdClick() { SayBet(*this, PlaceOutsideBet(*this, Dozen1)); }
void TRoulette::secondthirdClick() { SayBet(*this, PlaceOutsideBet(*this, Dozen2)); }
void TRoulette::thirdthirdClick() { SayBet(*this, PlaceOutsideBet(*this, Dozen3)); }
void TRoulette::firstthird2Click() { SayBet(*this, PlaceOutsideBet(*this, Dozen1)); }
void TRoulette::secondthird2Click() { SayBet(*this, PlaceOutsideBet(*this, Dozen2)); }
void TRoulette::thirdthird2Click() { SayBet(*this, PlaceOutsideBet(*this, Dozen3)); }
void TRoulette::col1Click() { SayBet(*this, PlaceOutsideBet(*this, Column1)); }
void TRoulette::col2Click() { SayBet(*this, PlaceOutsideBet(*this, Column2)); }
void TRoulette::col3Click() { SayBet(*this, PlaceOutsideBet(*this, Column3)); }
// clang-format on
