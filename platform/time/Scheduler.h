#pragma once

#include <QObject>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QTimer;

namespace platform {

class Timer;

// Drives the timers. Start begins a fresh interval for the timer; Stop ends it.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual void Start(Timer& timer) = 0;
    virtual void Stop(Timer& timer) = 0;
};

// The program's scheduler: one precise QTimer per running timer, so that the
// 10 ms ball step really comes every 10 ms. A timer whose handler is late
// fires once, never in a burst.
class RealScheduler final : public Scheduler {
public:
    RealScheduler();
    ~RealScheduler() override;
    void Start(Timer& timer) override;
    void Stop(Timer& timer) override;

private:
    std::map<Timer*, std::unique_ptr<QTimer>> timers_;
};

// For tests: time moves only when Advance is called, and every tick that
// falls due meanwhile runs in time order (ties in the order the timers were
// started), with no waiting.
class VirtualScheduler final : public Scheduler {
public:
    void Start(Timer& timer) override;
    void Stop(Timer& timer) override;

    void Advance(std::int64_t ms);
    std::int64_t Now() const { return now_; }

private:
    struct Due {
        Timer* timer;
        std::int64_t at;
        std::uint64_t order;
    };
    std::vector<Due> due_;
    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
};

} // namespace platform
