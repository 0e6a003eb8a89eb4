// The interval alarm and the frame clock behind every wait of play.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/FrameClock.h"
#include "game/SchedulerClock.h"
#include "game/Timer.h"

using game::FrameClock;
using game::Timer;

// Tick adds the frame's time and fires only when the sum is greater than the alarm, then starts
// again from zero. In the second case 9.5 + 1.0 = 10.5 fires, and the next tick leaves 0.5.
TEST(Timer, FiresOnlyPastItsAlarmAndDropsTheRestOfTheFrame) {
    struct Case {
        float alarm;
        std::vector<float> ticks;
        std::vector<bool> fired;
        float left; // seconds into the period afterwards
    };
    const Case cases[] = {
        {10.0f, {4.0f, 6.0f}, {false, false}, 10.0f},            // exactly the alarm does not fire
        {10.0f, {9.5f, 1.0f, 0.5f}, {false, true, false}, 0.5f}, // the 0.5 s beyond is dropped
        {10.0f, {25.0f, 1.0f}, {true, false}, 1.0f},             // one alarm at most per frame
    };
    for (const Case& c : cases) {
        Timer timer(c.alarm);
        for (std::size_t i = 0; i < c.ticks.size(); ++i)
            EXPECT_EQ(timer.Tick(c.ticks[i]), c.fired[i]) << "tick " << i;
        EXPECT_FLOAT_EQ(timer.CurrentTime(), c.left);
    }
    // Without the Clear the two ticks would add up to 14 and fire.
    Timer timer(10.0f);
    timer.Tick(7.0f);
    timer.Clear();
    EXPECT_FALSE(timer.Tick(7.0f));
}

// The waits are added out of order on purpose, so the result shows that they are sorted by due
// time and not by when they were queued.
TEST(FrameClock, RunsWaitsWhenDueInDueOrderAndForgetsCancelledOnes) {
    FrameClock clock;
    std::string order;
    clock.After(0.5, [&] { order += "b"; });
    const auto cancelled = clock.After(0.2, [&] { order += "x"; });
    clock.After(0.1, [&] { order += "a"; });
    clock.Cancel(cancelled);
    clock.Advance(0.3);
    EXPECT_EQ(order, "a");
    // The clock now stands at 0.49, just short of the wait at 0.5; the next step takes it to 0.51.
    clock.Advance(0.19);
    EXPECT_EQ(order, "a");
    clock.Advance(0.02);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(clock.Pending(), 0u);
}

TEST(FrameClock, EndOfFrameWorkQueuedWhileTheFrameEndsWaitsForTheNextFrame) {
    FrameClock clock;
    int runs = 0;
    clock.AtEndOfFrame([&] {
        ++runs;
        clock.AtEndOfFrame([&] { ++runs; });
    });
    clock.EndFrame();
    EXPECT_EQ(runs, 1);
    clock.EndFrame();
    EXPECT_EQ(runs, 2);
}

TEST(FrameClock, AnEndOfFrameTaskMayCancelALaterOneAndAFailureKeepsTheRest) {
    FrameClock clock;
    std::string order;
    // Declared ahead of the first task, which captures it by reference and reads the id only when
    // the frame ends, after it has been assigned.
    game::IGameClock::TaskId second = 0;
    clock.AtEndOfFrame([&] {
        order += "1";
        clock.Cancel(second);
    });
    second = clock.AtEndOfFrame([&] { order += "2"; });
    clock.AtEndOfFrame([&] { throw std::runtime_error("boom"); });
    clock.AtEndOfFrame([&] { order += "4"; });
    // The throwing task is used up, while the one behind it stays queued and runs at the next end
    // of frame.
    EXPECT_THROW(clock.EndFrame(), std::runtime_error);
    EXPECT_EQ(order, "1");
    clock.EndFrame();
    EXPECT_EQ(order, "14");
}

TEST(SchedulerClock, WaitsRunOnThePlatformSchedulerAndCanBeStopped) {
    platform::Scheduler scheduler;
    game::SchedulerClock clock(scheduler);
    std::string order;
    clock.After(0.5, [&] { order += "w"; });
    const auto stopped = clock.After(0.2, [&] { order += "x"; });
    clock.AtEndOfFrame([&] { order += "e"; });
    clock.Cancel(stopped);
    // Forty frames of 1/60 s make about 0.67 s, enough for the wait of 0.5 s. The end-of-frame
    // task runs long before it, hence "ew".
    for (int frame = 0; frame < 40; ++frame) {
        scheduler.BeginFrame(1.0 / 60.0);
        scheduler.RunFrameCallbacks();
        scheduler.ResumeRoutines();
    }
    EXPECT_EQ(order, "ew");
}
