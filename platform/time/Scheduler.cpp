/*
 * Drives timers either on Qt's event loop or on a virtual clock moved by hand. Both schedulers
 * find a timer by its address and call Fire() when its interval ends. Ticks repeat until Stop, so
 * a timer must be stopped before it is destroyed.
 */
#include "platform/time/Scheduler.h"

#include "platform/time/Timer.h"

#include <QTimer>
#include <algorithm>

namespace platform {

RealScheduler::RealScheduler() = default;
RealScheduler::~RealScheduler() = default;

void RealScheduler::Start(Timer& timer) {
    auto& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = std::make_unique<QTimer>();
        qtimer->setTimerType(Qt::PreciseTimer);
        qtimer->setInterval(timer.Interval());
        QObject::connect(qtimer.get(), &QTimer::timeout, [&timer] { timer.Fire(); });
    }
    qtimer->start();
}

void RealScheduler::Stop(Timer& timer) {
    if (const auto found = timers_.find(&timer); found != timers_.end()) {
        found->second->stop();
    }
}

void VirtualScheduler::Start(Timer& timer) {
    Stop(timer);
    due_.push_back({&timer, now_ + timer.Interval(), nextOrder_++});
}

void VirtualScheduler::Stop(Timer& timer) {
    std::erase_if(due_, [&timer](const Due& d) { return d.timer == &timer; });
}

// A 400 ms timer started at 0 fires at 400 and 800 during Advance(1000); now_ ends at 1000 and the
// next tick stays due at 1200.
void VirtualScheduler::Advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    for (;;) {
        const auto next = std::min_element(due_.begin(), due_.end(), [](const Due& a, const Due& b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        if (next == due_.end() || next->at > end) {
            break;
        }
        // Set before Fire(), so a timer started by the handler counts from this tick and not from
        // the end of the advance.
        now_ = next->at;
        Timer& timer = *next->timer;
        // The next tick is due one interval on; the handler may stop or
        // restart the timer, which replaces this entry.
        next->at += timer.Interval();
        timer.Fire();
    }
    now_ = end;
}

} // namespace platform
