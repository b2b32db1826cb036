#pragma once

#include "game/rules/GameState.h"
#include "platform/time/Timer.h"

#include <QChar>
#include <optional>

namespace platform {
class Scheduler;
}

// A number typed on the table leads the keyboard to its field: one digit
// goes there at once (0 to the zero); a second digit within a moment makes
// a number of two (1 then 7: 17), else it starts a new number.
class TypedNumber {
public:
    static constexpr int kMomentMs = 1000;

    explicit TypedNumber(platform::Scheduler& scheduler);

    // The field a typed character leads to; none for a character that is no digit.
    std::optional<BetField> Type(QChar typed);

private:
    platform::Timer moment_;
    std::optional<int> first_; // the digit typed a moment ago, waiting for a second
};
