#include "app/Unit1.h"
#include "game/CheckedChip.h"
#include "game/Saturating.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/accessibility/Announcer.h"

#include <QCoreApplication>
#include <array>

namespace {

// The bet log's line for a bet on each of the numbers 1 to 36: the stake in
// place of %1, then the number's word. Each line is one text to translate, so
// that a language can put the stake where its grammar wants it.
// clang-format off
constexpr std::array<const char*, 36> NumberLogLines{
    QT_TRANSLATE_NOOP("BetLog", "%1 on one"), QT_TRANSLATE_NOOP("BetLog", "%1 on two"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on three"), QT_TRANSLATE_NOOP("BetLog", "%1 on four"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on five"), QT_TRANSLATE_NOOP("BetLog", "%1 on six"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on seven"), QT_TRANSLATE_NOOP("BetLog", "%1 on eight"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on nine"), QT_TRANSLATE_NOOP("BetLog", "%1 on ten"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on eleven"), QT_TRANSLATE_NOOP("BetLog", "%1 on twelve"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on thirteen"), QT_TRANSLATE_NOOP("BetLog", "%1 on fourteen"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on fifteen"), QT_TRANSLATE_NOOP("BetLog", "%1 on sixteen"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on seventeen"), QT_TRANSLATE_NOOP("BetLog", "%1 on eighteen"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on nineteen"), QT_TRANSLATE_NOOP("BetLog", "%1 on twenty"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on twenty-one"), QT_TRANSLATE_NOOP("BetLog", "%1 on twentytwo"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on twentythree"), QT_TRANSLATE_NOOP("BetLog", "%1 on twentyfour"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on twentyfive"), QT_TRANSLATE_NOOP("BetLog", "%1 on twentysix"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on twentyseven"), QT_TRANSLATE_NOOP("BetLog", "%1 on twentyeight"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on twentynine"), QT_TRANSLATE_NOOP("BetLog", "%1 on thirty"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on thirtyone"), QT_TRANSLATE_NOOP("BetLog", "%1 on thirtytwo"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on thirtythree"), QT_TRANSLATE_NOOP("BetLog", "%1 on thirtyfour"),
    QT_TRANSLATE_NOOP("BetLog", "%1 on thirtfive"), QT_TRANSLATE_NOOP("BetLog", "%1 on thirtysix")};
// clang-format on

// An outside field: its log line, its marker (the number of its Shape) and
// where the marker goes (the anchor field plus an offset in both directions).
// The two fields of a dozen share one entry.
struct OutsideBet {
    BetField field;
    const char* logLine;
    int marker;
    platform::ClickArea* TRoulette::*anchor;
    int offset;
};

constexpr OutsideBet Red{RedField, QT_TRANSLATE_NOOP("BetLog", "%1 on Red"), 44, &TRoulette::red, 7};
constexpr OutsideBet Black{BlackField, QT_TRANSLATE_NOOP("BetLog", "%1 on Black"), 45, &TRoulette::black, 7};
constexpr OutsideBet Low{LowField, QT_TRANSLATE_NOOP("BetLog", "%1 on 1-18"), 46, &TRoulette::half1, 7};
constexpr OutsideBet High{HighField, QT_TRANSLATE_NOOP("BetLog", "%1 on 19-36"), 47, &TRoulette::half2, 7};
constexpr OutsideBet Even{EvenField, QT_TRANSLATE_NOOP("BetLog", "%1 on Even"), 48, &TRoulette::even, 7};
constexpr OutsideBet Odd{OddField, QT_TRANSLATE_NOOP("BetLog", "%1 on Odd"), 49, &TRoulette::odd, 5};
constexpr OutsideBet Dozen1{Dozen1Field, QT_TRANSLATE_NOOP("BetLog", "%1 on 1-12"), 50,
                            &TRoulette::firstthird, 8};
constexpr OutsideBet Dozen2{Dozen2Field, QT_TRANSLATE_NOOP("BetLog", "%1 on 13-24"), 51,
                            &TRoulette::secondthird, 8};
constexpr OutsideBet Dozen3{Dozen3Field, QT_TRANSLATE_NOOP("BetLog", "%1 on 25-36"), 52,
                            &TRoulette::thirdthird, 8};
constexpr OutsideBet Column1{Column1Field, QT_TRANSLATE_NOOP("BetLog", "%1 on Column 1"), 53,
                             &TRoulette::col1, 0};
constexpr OutsideBet Column2{Column2Field, QT_TRANSLATE_NOOP("BetLog", "%1 on Column 2"), 56,
                             &TRoulette::col2, 0};
constexpr OutsideBet Column3{Column3Field, QT_TRANSLATE_NOOP("BetLog", "%1 on Column 3"), 55,
                             &TRoulette::col3, 0};

// Every bet runs the same steps: charge the chip, add it to the field's stake,
// log the stake with the field's word, show the marker. A click places nothing
// when no chip is chosen, or when the bank cannot cover the chip (the charge
// then logs the refusal): a bet is only ever what was paid for it. A screen
// reader hears the log line with the bank, or that no chip is chosen.
void PlaceBet(TRoulette& window, BetField field, const char* logLine, platform::Shape& marker,
              const platform::GraphicControl& anchor, int offset) {
    const auto charged = window.ChargeChip();
    if (!charged) {
        if (!CheckedChipValue(window)) {
            window.announcer->Say(window.buff->accessibleName());
        }
        return;
    }
    std::int32_t& stake = window.GameState.Stakes.at(field);
    stake = SaturatedAdd(stake, *charged);
    const QString line = QCoreApplication::translate("BetLog", logLine).arg(window.GameState.LastStake);
    window.memStat->Append(line);
    window.announcer->Say(
        QCoreApplication::translate("Announcements", "%1, Bank %2").arg(line, window.lblMoney->Caption()));
    marker.Show();
    marker.SetLeft(anchor.Left() + offset);
    marker.SetTop(anchor.Top() + offset);
}

void PlaceNumberBet(TRoulette& window, std::int32_t number) {
    PlaceBet(window, FieldOfNumber(number), NumberLogLines.at(number - 1), *window.NumberMarker(number),
             *window.NumberField(number), 0);
}

void PlaceOutsideBet(TRoulette& window, const OutsideBet& bet) {
    PlaceBet(window, bet.field, bet.logLine, *window.BetMarker(bet.marker), *(window.*bet.anchor),
             bet.offset);
}

} // namespace

// clang-format off
void TRoulette::num1Click() { PlaceNumberBet(*this, 1); }
void TRoulette::num2Click() { PlaceNumberBet(*this, 2); }
void TRoulette::num3Click() { PlaceNumberBet(*this, 3); }
void TRoulette::num4Click() { PlaceNumberBet(*this, 4); }
void TRoulette::num5Click() { PlaceNumberBet(*this, 5); }
void TRoulette::num6Click() { PlaceNumberBet(*this, 6); }
void TRoulette::num7Click() { PlaceNumberBet(*this, 7); }
void TRoulette::num8Click() { PlaceNumberBet(*this, 8); }
void TRoulette::num9Click() { PlaceNumberBet(*this, 9); }
void TRoulette::num10Click() { PlaceNumberBet(*this, 10); }
void TRoulette::num11Click() { PlaceNumberBet(*this, 11); }
void TRoulette::num12Click() { PlaceNumberBet(*this, 12); }
void TRoulette::num13Click() { PlaceNumberBet(*this, 13); }
void TRoulette::num14Click() { PlaceNumberBet(*this, 14); }
void TRoulette::num15Click() { PlaceNumberBet(*this, 15); }
void TRoulette::num16Click() { PlaceNumberBet(*this, 16); }
void TRoulette::num17Click() { PlaceNumberBet(*this, 17); }
void TRoulette::num18Click() { PlaceNumberBet(*this, 18); }
void TRoulette::num19Click() { PlaceNumberBet(*this, 19); }
void TRoulette::num20Click() { PlaceNumberBet(*this, 20); }
void TRoulette::num21Click() { PlaceNumberBet(*this, 21); }
void TRoulette::num22Click() { PlaceNumberBet(*this, 22); }
void TRoulette::num23Click() { PlaceNumberBet(*this, 23); }
void TRoulette::num24Click() { PlaceNumberBet(*this, 24); }
void TRoulette::num25Click() { PlaceNumberBet(*this, 25); }
void TRoulette::num26Click() { PlaceNumberBet(*this, 26); }
void TRoulette::num27Click() { PlaceNumberBet(*this, 27); }
void TRoulette::num28Click() { PlaceNumberBet(*this, 28); }
void TRoulette::num29Click() { PlaceNumberBet(*this, 29); }
void TRoulette::num30Click() { PlaceNumberBet(*this, 30); }
void TRoulette::num31Click() { PlaceNumberBet(*this, 31); }
void TRoulette::num32Click() { PlaceNumberBet(*this, 32); }
void TRoulette::num33Click() { PlaceNumberBet(*this, 33); }
void TRoulette::num34Click() { PlaceNumberBet(*this, 34); }
void TRoulette::num35Click() { PlaceNumberBet(*this, 35); }
void TRoulette::num36Click() { PlaceNumberBet(*this, 36); }
// clang-format on

// Both zero fields bet on the zero and mark at dubzero.
void TRoulette::dubzeroClick() {
    PlaceBet(*this, ZeroField, QT_TRANSLATE_NOOP("BetLog", "%1 on Zero"), *BetMarker(54), *dubzero, 0);
}

// clang-format off
void TRoulette::redClick() { PlaceOutsideBet(*this, Red); }
void TRoulette::blackClick() { PlaceOutsideBet(*this, Black); }
void TRoulette::half1Click() { PlaceOutsideBet(*this, Low); }
void TRoulette::half2Click() { PlaceOutsideBet(*this, High); }
void TRoulette::evenClick() { PlaceOutsideBet(*this, Even); }
void TRoulette::oddClick() { PlaceOutsideBet(*this, Odd); }
void TRoulette::firstthirdClick() { PlaceOutsideBet(*this, Dozen1); }
void TRoulette::secondthirdClick() { PlaceOutsideBet(*this, Dozen2); }
void TRoulette::thirdthirdClick() { PlaceOutsideBet(*this, Dozen3); }
void TRoulette::firstthird2Click() { PlaceOutsideBet(*this, Dozen1); }
void TRoulette::secondthird2Click() { PlaceOutsideBet(*this, Dozen2); }
void TRoulette::thirdthird2Click() { PlaceOutsideBet(*this, Dozen3); }
void TRoulette::col1Click() { PlaceOutsideBet(*this, Column1); }
void TRoulette::col2Click() { PlaceOutsideBet(*this, Column2); }
void TRoulette::col3Click() { PlaceOutsideBet(*this, Column3); }
// clang-format on
