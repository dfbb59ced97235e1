/*
 * Tests a count of holds that blocks while it is above zero, and a holder object that adds at most
 * one to it. retain and release move the count, reset clears it at once, and whileModal wraps a
 * call in one hold. Since a reset can come before a holder's own release, late releases must leave
 * the count at zero.
 */
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Foundation/PopoverDismissHold.h"

#include <gtest/gtest.h>

#include <stdexcept>

using quorvel::PopoverDismissGuard;
using quorvel::PopoverDismissHold;

TEST(PopoverDismissGuard, CountsHoldsAndNeverGoesBelowZero)
{
    PopoverDismissGuard guard;
    EXPECT_FALSE(guard.isBlocked());
    guard.release(); // unmatched
    EXPECT_EQ(guard.retainCount(), 0);
    guard.retain();
    guard.retain();
    guard.release();
    EXPECT_TRUE(guard.isBlocked());
    guard.release();
    EXPECT_FALSE(guard.isBlocked());

    for (int i = 0; i < 3; ++i)
        guard.retain();
    guard.reset();
    EXPECT_FALSE(guard.isBlocked());
    guard.release(); // a holder from before the reset
    EXPECT_EQ(guard.retainCount(), 0);
}

TEST(PopoverDismissGuard, WhileModalHoldsOnlyAroundTheBody)
{
    PopoverDismissGuard guard;
    const int value = guard.whileModal([&] {
        EXPECT_TRUE(guard.isBlocked());
        return 42;
    });
    EXPECT_EQ(value, 42);
    EXPECT_FALSE(guard.isBlocked());
    // The hold must also end when the body throws, or the guard would stay blocked; the exception
    // still reaches the caller.
    EXPECT_THROW(guard.whileModal([]() -> int { throw std::runtime_error("dialog failed"); }), std::runtime_error);
    EXPECT_FALSE(guard.isBlocked());
}

TEST(PopoverDismissHold, HoldsAtMostOnceAndReleasesWhenItGoesAway)
{
    PopoverDismissGuard guard;
    {
        PopoverDismissHold sheet(guard);
        sheet.setActive(true);
        sheet.setActive(true); // shown again (another item replaced the first): still one hold
        EXPECT_EQ(guard.retainCount(), 1);
        sheet.setActive(false);
        EXPECT_FALSE(guard.isBlocked());
        sheet.setActive(true);
    } // the window went away while shown: released once
    EXPECT_EQ(guard.retainCount(), 0);

    PopoverDismissHold other(guard);
    other.setActive(true);
    guard.reset(); // the popover closed under it
    // The reset already cleared the hold that other took, so turning it off must leave 0, not -1.
    other.setActive(false);
    EXPECT_EQ(guard.retainCount(), 0);
}
