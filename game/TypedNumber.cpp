/*
 * Holds a typed digit until the timer's callback drops it or the next digit replaces or joins it.
 */
#include "game/TypedNumber.h"

TypedNumber::TypedNumber(platform::Scheduler& scheduler)
    : moment_(scheduler, kMomentMs, [this] {
          first_.reset();
          moment_.SetEnabled(false);
      }) {}

std::optional<BetField> TypedNumber::Type(QChar typed) {
    if (!typed.isDigit()) {
        return std::nullopt;
    }
    const int digit = typed.digitValue();
    moment_.SetEnabled(false);
    // After a 3, a 7 would make 37, so it starts anew as 7; a leading 0 joins nothing.
    if (first_ && *first_ >= 1 && *first_ * 10 + digit <= 36) {
        const int number = *first_ * 10 + digit;
        first_.reset();
        return FieldOfNumber(number);
    }
    first_ = digit;
    moment_.SetEnabled(true);
    return digit == 0 ? ZeroField : FieldOfNumber(digit);
}
