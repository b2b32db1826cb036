#pragma once

#include "platform/time/Timer.h"

#include <functional>

namespace platform {

class Scheduler;

// Lets an action happen at once when asked, and then at most once in each
// interval after it: all that is asked for within an interval happens once,
// at its end. An interval in which nothing was asked for ends the pacing, so
// the next request acts at once again. On a scheduler, so a test moves the
// time.
class Pacer {
public:
    Pacer(Scheduler& scheduler, int intervalMs, std::function<void()> action);

    void Request();
    // Does now what waits for the interval's end, if anything does.
    void Flush();

private:
    void IntervalEnded();

    Timer interval_;
    std::function<void()> action_;
    bool waiting_ = false;
};

} // namespace platform
