/*
 * Runs an action at once, then uses a repeating timer to merge further requests into one run per
 * interval.
 */
#include "platform/time/Pacer.h"

#include <utility>

namespace platform {

Pacer::Pacer(Scheduler& scheduler, int intervalMs, std::function<void()> action)
    : interval_(scheduler, intervalMs, [this] { IntervalEnded(); }), action_(std::move(action)) {}

void Pacer::Request() {
    if (interval_.Enabled()) {
        waiting_ = true;
        return;
    }
    // Started before the action, so a request made from inside action_ waits instead of recursing.
    interval_.SetEnabled(true);
    action_();
}

void Pacer::Flush() {
    if (std::exchange(waiting_, false)) {
        action_();
    }
}

void Pacer::IntervalEnded() {
    if (!std::exchange(waiting_, false)) {
        interval_.SetEnabled(false);
        return;
    }
    action_();
}

} // namespace platform
