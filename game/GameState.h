#pragma once

#include <array>
#include <cstdint>

// The one record of the game's variables: the bets on the table, the
// classification of the drawn number, the bank and stakes, the ball, and the
// outcome counters. Money and counters are signed 32-bit, as the game keeps them.

// Codes of the bet and result fields. No result is ever 0 or NoBet and no bet
// is ever ZeroCategory or Undrawn, so an empty bet never wins and the zero
// loses every outside bet.
inline constexpr std::int32_t NoBet = 20;
inline constexpr std::int32_t ZeroCategory = 5;
inline constexpr std::int32_t Undrawn = 10;
inline constexpr std::int32_t ZeroNumber = 37;

struct TGameState {
    // Number N (1 to 36) bets write N into slot N - 1; the zero writes 37 into
    // slot 36; slot 37 is never written. A slot holds its number, not a count.
    std::array<std::int32_t, 38> NumberBets{};
    std::int32_t ColourBet = 0;
    std::int32_t ResultColour = 0;
    std::int32_t HalfBet = 0;
    std::int32_t ResultHalf = 0;
    std::int32_t ParityBet = 0;
    std::int32_t ResultParity = 0;
    std::int32_t DozenBet = 0;
    std::int32_t ResultDozen = 0;
    std::int32_t ColumnBet = 0;
    std::int32_t ResultColumn = 0;
    std::int32_t DrawnNumber = 0;
    std::int32_t Bank = 0;
    std::int32_t LastStake = 0;
    std::int32_t RoundStake = 0;
    std::int32_t BallRadius = 0;
    std::int32_t BallTicks = 0;
    double BallAngle = 0.0;
    std::int32_t LoadedBank = 0;
    bool GameStarted = false;
    std::int32_t RedCount = 0;
    std::int32_t BlackCount = 0;
    std::int32_t OddCount = 0;
    std::int32_t EvenCount = 0;
    std::int32_t Column1Count = 0;
    std::int32_t Column2Count = 0;
    std::int32_t Column3Count = 0;
    std::int32_t LowCount = 0;
    std::int32_t HighCount = 0;
    std::int32_t Dozen1Count = 0;
    std::int32_t Dozen2Count = 0;
    std::int32_t Dozen3Count = 0;
};
