#include "QuorvelKit/Control/RepeatingTimer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(RepeatingTimer, TicksUntilDroppedEvenFromItsOwnTick)
{
    const RepeatingTimerFactory timers = qtRepeatingTimers();
    int ticks = 0;
    std::unique_ptr<RepeatingTimer> timer;
    timer = timers(std::chrono::milliseconds(1), [&] {
        if (++ticks == 3)
            timer.reset(); // as a countdown does when it ends its session
    });
    ASSERT_TRUE(test::waitUntil([&] { return !timer; }));
    // Another timer proves the event loop ran on; the dropped one stays silent.
    int later = 0;
    auto witness = timers(std::chrono::milliseconds(1), [&] { ++later; });
    ASSERT_TRUE(test::waitUntil([&] { return later >= 3; }));
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace quorvel
