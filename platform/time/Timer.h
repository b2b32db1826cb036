#pragma once

#include <functional>

namespace platform {

class Scheduler;

// A window timer: while enabled it runs its handler every Interval
// milliseconds. Enabling a running timer does not restart its interval;
// enabling a stopped one starts a fresh interval.
class Timer {
public:
    Timer(Scheduler& scheduler, int intervalMs, std::function<void()> onTimer);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Called by the scheduler when an interval has elapsed.
    void Fire() const { onTimer_(); }

private:
    Scheduler& scheduler_;
    int interval_;
    std::function<void()> onTimer_;
    bool enabled_ = false;
};

} // namespace platform
