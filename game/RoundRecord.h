#pragma once

#include "game/rules/GameState.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// What the table remembers of the play for the keys that tell a player what a
// sighted one sees at a glance, and for the key that places the same bets
// again: the chips charged since the table was last cleared, the bets and the
// result of the last spin, and the numbers drawn last.

// A chip charged on a field: the field and the chip's value.
struct PlacedBet {
    BetField field;
    std::int32_t chip;

    bool operator==(const PlacedBet&) const = default;
};

// What a spin's number brought: the number (37 for the zero), what its
// settlement credited, and the bank it left.
struct RoundResult {
    std::int32_t number;
    std::int32_t won;
    std::int32_t bank;

    bool operator==(const RoundResult&) const = default;
};

class RoundRecord {
public:
    // How many of the numbers drawn last are kept.
    static constexpr std::size_t kRecentNumbers = 5;

    void BetPlaced(BetField field, std::int32_t chip);
    // The table was settled or cleared: the bets of this round are gone.
    void TableCleared();
    // A spin's number fell and settled these bets: they, and what the number
    // brought, are the last round's. Draws without a spin are no round.
    void SpinSettled(std::vector<PlacedBet> bets, const RoundResult& result);
    void NumberDrawn(std::int32_t number);

    // The chips charged since the table was last cleared, in the order placed.
    const std::vector<PlacedBet>& ThisRound() const { return thisRound_; }
    const std::vector<PlacedBet>& LastRound() const { return lastRound_; }
    const std::optional<RoundResult>& LastResult() const { return lastResult_; }
    // Up to the last five numbers drawn, the newest first.
    const std::vector<std::int32_t>& RecentNumbers() const { return recent_; }

private:
    std::vector<PlacedBet> thisRound_;
    std::vector<PlacedBet> lastRound_;
    std::optional<RoundResult> lastResult_;
    std::vector<std::int32_t> recent_;
};
