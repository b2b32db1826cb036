/*
 * Keeps the enabled state of a repeating timer and tells its scheduler only of changes; the
 * destructor disables it, so the scheduler must outlive the timer.
 */
#include "platform/time/Timer.h"

#include "platform/time/Scheduler.h"

namespace platform {

Timer::Timer(Scheduler& scheduler, int intervalMs, std::function<void()> onTimer)
    : scheduler_(scheduler), interval_(intervalMs), onTimer_(std::move(onTimer)) {}

Timer::~Timer() {
    SetEnabled(false);
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled) {
        scheduler_.Start(*this);
    } else {
        scheduler_.Stop(*this);
    }
}

} // namespace platform
