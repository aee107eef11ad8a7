/*
 * Checks that timers follow the program's own clock. A stopped clock moves when advance or wait is
 * called, and timers due on the way fire at their own times; a running clock lets real time pass.
 */
#include "platform/desktop/clock.h"

#include <gtest/gtest.h>

namespace nb {
namespace {

using namespace std::chrono_literals;

TEST(Clock, AdvancingFiresTimersInOrderAtTheirOwnTimes) {
    Clock clock;
    clock.stopAt(QDateTime({2024, 3, 1}, {10, 0}));
    QStringList ticks;
    Timer beat(clock, [&] { ticks << "beat " + clock.now().toString("ss"); });
    Timer once(clock, [&] { ticks << "once " + clock.now().toString("ss"); });
    beat.start(2s);
    once.startOnce(3s);

    clock.advance(7s);

    EXPECT_EQ(ticks.join(", ").toStdString(), "beat 02, once 03, beat 04, beat 06");
    EXPECT_EQ(clock.now().time(), QTime(10, 0, 7));
    EXPECT_FALSE(once.isActive());
}

TEST(Clock, ATimerDoesNotTickInsideItsOwnHandlerWhichMayDestroyIt) {
    Clock clock;
    clock.stopAt(QDateTime({2024, 3, 1}, {10, 0}));
    int ticks = 0;
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(clock, [&] {
        ++ticks;
        // Five beats fall due during this wait; none may re-enter the handler, so the count stays
        // 1. The handler then destroys its own timer while the clock is still advancing.
        clock.wait(5s);
        timer.reset();
    });
    timer->start(1s);

    clock.advance(20s);

    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(clock.hasActiveTimers());
}

TEST(Clock, TimersFireWhileARunningClockWaits) {
    Clock clock;
    bool fired = false;
    Timer timer(clock, [&] { fired = true; });
    timer.startOnce(1ms);
    clock.wait(10ms);
    EXPECT_TRUE(fired);
}

} // namespace
} // namespace nb
