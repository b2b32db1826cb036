/*
 * Reads the time of day from the system's UTC clock, or from a settable counter that wraps at
 * midnight.
 */
#include "platform/time/Clock.h"

#include <QDateTime>
#include <QTime>

namespace platform {

namespace {
constexpr int kMillisecondsPerDay = 86'400'000;
}

int SystemClock::MillisecondsOfDayUtc() const {
    return QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
}

int ManualClock::MillisecondsOfDayUtc() const {
    const int reading = now_;
    // A step of 2 from 86,399,999 gives 1.
    now_ = (now_ + step_) % kMillisecondsPerDay;
    ++readings_;
    return reading;
}

} // namespace platform
