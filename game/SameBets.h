#pragma once

#include "game/RoundRecord.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class TRoulette;

// The same bets again: last round's bets placed once more, field by field and
// each with the chip it was placed with, as the player's own presses would
// place them: charged, logged and said. All of them or none.

// The chips as the player finds them: the one checked, if any, and those shown.
struct ChipsAtHand {
    std::optional<std::int32_t> checked;
    std::vector<std::int32_t> shown;
};

struct SameBetsRefusal {
    enum Why {
        NoBets,     // the last round placed none, or there was no round yet
        ChipHidden, // a bet's chip is hidden while another is chosen
        BankShort,  // the bank cannot cover them all
    };
    Why why;
    // For ChipHidden: the one chip shown at that point.
    std::int32_t onlyChip = 0;

    bool operator==(const SameBetsRefusal&) const = default;
};

// What the bets would cost together.
std::int32_t StakeOf(std::span<const PlacedBet> bets);

// Why the bets cannot be placed again now, if they cannot: choosing a chip
// hides the others until the number falls, so the bets' chips must be
// reachable in turn from the chips at hand, and the bank must cover them all.
std::optional<SameBetsRefusal> RefuseSameBets(std::span<const PlacedBet> bets, std::int32_t bank,
                                              const ChipsAtHand& chips);

// The key: places the last round's bets again, or says why not.
void PlaceSameBetsAgain(TRoulette& window);
