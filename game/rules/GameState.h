#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The one record of the game's variables: the stakes on the table, the
// classification of the drawn number, the bank and stakes, the ball, and the
// outcome counters. Money and counters are signed 32-bit, as the game keeps them.

// Codes of the result fields besides the layout's own (1 red, 2 black, ...):
// the zero's colour, parity and column, and a category not yet classified.
// No outside field wins on either, so the zero loses every outside bet.
inline constexpr std::int32_t ZeroCategory = 5;
inline constexpr std::int32_t Undrawn = 10;
// The zero, as the draw and the history know it.
inline constexpr std::int32_t ZeroNumber = 37;

// The table's 49 betting fields: the numbers 1 to 36 (field N - 1), the zero,
// and the twelve outside fields.
enum BetField : std::size_t {
    ZeroField = 36,
    RedField,
    BlackField,
    LowField,
    HighField,
    EvenField,
    OddField,
    Dozen1Field,
    Dozen2Field,
    Dozen3Field,
    Column1Field,
    Column2Field,
    Column3Field,
    FieldCount
};

// The field of a number 1 to 36, or of the zero (37, field 36).
constexpr BetField FieldOfNumber(std::int32_t number) {
    return static_cast<BetField>(number - 1);
}

struct TGameState {
    // What lies on each field: the sum of the chips charged on it since the
    // last settlement. Each field is paid on its own, its stake times its factor.
    std::array<std::int32_t, FieldCount> Stakes{};
    std::int32_t ResultColour = 0;
    std::int32_t ResultHalf = 0;
    std::int32_t ResultParity = 0;
    std::int32_t ResultDozen = 0;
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

    bool operator==(const TGameState&) const = default;
};
