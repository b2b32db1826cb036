#include "app/Unit1.h"
#include "game/CheckedChip.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"

#include <array>
#include <string_view>

namespace {

// The bet log's words for the numbers 1 to 36, as the game has always logged them.
// clang-format off
constexpr std::array<std::string_view, 36> NumberLogWords{
    " on one",          " on two",          " on three",        " on four",        " on five",
    " on six",          " on seven",        " on eight",        " on nine",        " on ten",
    " on eleven",       " on twelve",       " on thirteen",     " on fourteen",    " on fifteen",
    " on sixteen",      " on seventeen",    " on eighteen",     " on nineteen",    " on twenty",
    " on twenty-one",   " on twentytwo",    " on twentythree",  " on twentyfour",  " on twentyfive",
    " on twentysix",    " on twentyseven",  " on twentyeight",  " on twentynine",  " on thirty",
    " on thirtyone",    " on thirtytwo",    " on thirtythree",  " on thirtyfour",  " on thirtfive",
    " on thirtysix"};
// clang-format on

// An outside field: the bet code it writes, its log word, its marker (the
// number of its Shape) and where the marker goes (the anchor field plus an
// offset in both directions). The two fields of a dozen share one entry.
struct OutsideField {
    std::int32_t TGameState::*bet;
    std::int32_t code;
    std::string_view logWord;
    int marker;
    platform::ClickArea* TRoulette::*anchor;
    int offset;
};

constexpr OutsideField Red{&TGameState::ColourBet, 1, " on Red", 44, &TRoulette::red, 7};
constexpr OutsideField Black{&TGameState::ColourBet, 2, " on Black", 45, &TRoulette::black, 7};
constexpr OutsideField Low{&TGameState::HalfBet, 1, " on 1-18", 46, &TRoulette::half1, 7};
constexpr OutsideField High{&TGameState::HalfBet, 2, " on 19-36", 47, &TRoulette::half2, 7};
constexpr OutsideField Even{&TGameState::ParityBet, 1, " on Even", 48, &TRoulette::even, 7};
constexpr OutsideField Odd{&TGameState::ParityBet, 2, " on Odd", 49, &TRoulette::odd, 5};
constexpr OutsideField Dozen1{&TGameState::DozenBet, 1, " on 1-12", 50, &TRoulette::firstthird, 8};
constexpr OutsideField Dozen2{&TGameState::DozenBet, 2, " on 13-24", 51, &TRoulette::secondthird, 8};
constexpr OutsideField Dozen3{&TGameState::DozenBet, 3, " on 25-36", 52, &TRoulette::thirdthird, 8};
constexpr OutsideField Column1{&TGameState::ColumnBet, 1, " on Column 1", 53, &TRoulette::col1, 0};
constexpr OutsideField Column2{&TGameState::ColumnBet, 2, " on Column 2", 56, &TRoulette::col2, 0};
constexpr OutsideField Column3{&TGameState::ColumnBet, 3, " on Column 3", 55, &TRoulette::col3, 0};

// Every bet runs the same four steps: write the bet, charge the chip, log the
// stake with the field's word, show the marker. With no chip chosen a click
// places nothing: a bet that was charged nothing must not be paid.
void PlaceBet(TRoulette& window, std::int32_t& betField, std::int32_t code, std::string_view logWord,
              platform::Shape& marker, const platform::GraphicControl& anchor, int offset) {
    if (!CheckedChipValue(window)) {
        return;
    }
    betField = code;
    window.ChargeChip();
    window.memStat->Append(QString::number(window.GameState.LastStake) +
                           QString::fromUtf8(logWord.data(), static_cast<qsizetype>(logWord.size())));
    marker.Show();
    marker.SetLeft(anchor.Left() + offset);
    marker.SetTop(anchor.Top() + offset);
}

void PlaceNumberBet(TRoulette& window, std::int32_t number) {
    PlaceBet(window, window.GameState.NumberBets.at(number - 1), number, NumberLogWords.at(number - 1),
             *window.NumberMarker(number), *window.NumberField(number), 0);
}

void PlaceOutsideBet(TRoulette& window, const OutsideField& field) {
    PlaceBet(window, window.GameState.*field.bet, field.code, field.logWord, *window.BetMarker(field.marker),
             *(window.*field.anchor), field.offset);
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

// The zero's bet lives in slot 36 as 37; both zero fields mark at dubzero.
void TRoulette::dubzeroClick() {
    PlaceBet(*this, GameState.NumberBets.at(36), ZeroNumber, " on Zero", *BetMarker(54), *dubzero, 0);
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
