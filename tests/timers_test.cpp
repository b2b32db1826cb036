/*
 * Checks timers on a virtual clock that moves only through Advance, which runs the handlers
 * falling due, so tick times can be compared exactly. One test waits on the real Qt event loop
 * instead and therefore checks bounds rather than exact counts. The last tests pass throwing
 * handlers to Dispatch and read the message boxes it recorded.
 */
#include "platform/Dispatch.h"
#include "platform/Error.h"
#include "platform/MessageBoxes.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Timer.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

using platform::Timer;
using platform::VirtualScheduler;

namespace {

TEST(VirtualSchedulerTest, RunsEveryDueTickInTimeOrder) {
    VirtualScheduler scheduler;
    std::vector<std::pair<std::int64_t, char>> ticks;
    Timer fast(scheduler, 400, [&] { ticks.push_back({scheduler.Now(), 'f'}); });
    Timer slow(scheduler, 1000, [&] { ticks.push_back({scheduler.Now(), 's'}); });
    fast.SetEnabled(true);
    slow.SetEnabled(true);

    // Within a handler Now() gives the tick's own due time, not the 2000 being advanced to. Both
    // timers fall due at 2000, and the one created and enabled first goes first.
    scheduler.Advance(2000);
    const std::vector<std::pair<std::int64_t, char>> expected{
        {400, 'f'}, {800, 'f'}, {1000, 's'}, {1200, 'f'}, {1600, 'f'}, {2000, 'f'}, {2000, 's'}};
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(scheduler.Now(), 2000);
}

TEST(VirtualSchedulerTest, EnablingARunningTimerKeepsItsIntervalAndAStoppedOneStartsAfresh) {
    VirtualScheduler scheduler;
    std::vector<std::int64_t> ticks;
    Timer timer(scheduler, 1000, [&] { ticks.push_back(scheduler.Now()); });
    timer.SetEnabled(true);
    scheduler.Advance(700);
    timer.SetEnabled(true); // already running: no restart
    // 700 + 300 reaches the first due time, 1000; a restart at 700 would have put it off to 1700.
    scheduler.Advance(300);
    EXPECT_EQ(ticks, std::vector<std::int64_t>{1000});

    scheduler.Advance(200);
    timer.SetEnabled(false);
    timer.SetEnabled(false); // disabling a disabled timer does nothing
    timer.SetEnabled(true);  // fresh interval from 1200
    // This runs to 2700: the fresh interval ends at 1200 + 1000 = 2200, while the old rhythm would
    // have ticked at 2000.
    scheduler.Advance(1500);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 2200}));
}

TEST(VirtualSchedulerTest, AHandlerCanStopItsOwnOrAnotherTimer) {
    VirtualScheduler scheduler;
    int aTicks = 0;
    int bTicks = 0;
    Timer b(scheduler, 100, [&] { ++bTicks; });
    Timer a(scheduler, 250, [&] {
        ++aTicks;
        b.SetEnabled(false);
    });
    a.SetEnabled(true);
    b.SetEnabled(true);
    // b ticks at 100 and 200, then a stops it at 250, before 300. a ticks at 250, 500, 750 and
    // 1000, the end of the advance included.
    scheduler.Advance(1000);
    EXPECT_EQ(aTicks, 4);
    EXPECT_EQ(bTicks, 2);
}

TEST(RealSchedulerTest, ALateTimerFiresOnceNotInABurst) {
    platform::RealScheduler scheduler;
    int ticks = 0;
    Timer timer(scheduler, 10, [&] { ++ticks; });
    timer.SetEnabled(true);
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 100) {
        // Keep the event loop from running for ten intervals.
    }
    QCoreApplication::processEvents();
    EXPECT_LE(ticks, 1);
    // Room for about five intervals of 10 ms; asking for only three ticks in total leaves slack
    // for a slow machine.
    QTest::qWait(55);
    EXPECT_GE(ticks, 3) << "the timer goes on ticking after being late";
    timer.SetEnabled(false);
    const int stopped = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);
}

TEST(DispatchTest, AnErrorIsShownOnceWithAPeriodAndTheRestOfTheHandlerIsSkipped) {
    platform::RecordingMessageBoxes boxes;
    bool after = false;
    platform::Dispatch(boxes, [&] {
        throw platform::FileError(2, "File not found");
        after = true;
    });
    EXPECT_FALSE(after);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], (platform::RecordingMessageBoxes::Shown{"File not found.", true}));

    platform::Dispatch(boxes, [] { throw platform::ConversionError("'' is not a valid integer value"); });
    EXPECT_EQ(boxes.shown.back().text, "'' is not a valid integer value.");
}

TEST(DispatchTest, TimersGoOnAfterAHandlerFails) {
    VirtualScheduler scheduler;
    platform::RecordingMessageBoxes boxes;
    int ticks = 0;
    Timer failing(scheduler, 100, [&] {
        // Dispatch stands inside the timer's handler, so the exception ends there instead of
        // unwinding through Advance, and each tick adds one box.
        platform::Dispatch(boxes, [&] {
            ++ticks;
            throw platform::Error("I/O error 5");
        });
    });
    failing.SetEnabled(true);
    scheduler.Advance(300);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(boxes.shown.size(), 3u);
    EXPECT_TRUE(failing.Enabled());
}

} // namespace
