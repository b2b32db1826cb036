/*
 * Stores what the calls report; SpinSettled leaves this round's bets alone, so emptying them takes
 * a TableCleared call.
 */
#include "game/RoundRecord.h"

#include <utility>

void RoundRecord::BetPlaced(BetField field, std::int32_t chip) {
    thisRound_.push_back({field, chip});
}

void RoundRecord::TableCleared() {
    thisRound_.clear();
}

void RoundRecord::SpinSettled(std::vector<PlacedBet> bets, const RoundResult& result) {
    lastRound_ = std::move(bets);
    lastResult_ = result;
}

void RoundRecord::NumberDrawn(std::int32_t number) {
    recent_.insert(recent_.begin(), number);
    // The sixth number pushes out the oldest, which sits at the back.
    if (recent_.size() > kRecentNumbers) {
        recent_.pop_back();
    }
}
