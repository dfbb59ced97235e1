/*
 * Pins down number conversions and sums that stop at the limits of the result type where plain C++
 * would overflow, wrap or be undefined. The first test feeds in doubles, the second 64-bit
 * integers at the edge of their range. The tests share no state.
 */
#include "QuorvelKit/Foundation/Numeric.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quorvel;

TEST(Numeric, SaturatingCastHandlesNaNInfinityAndRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(saturatingCast<int>(std::nan("")), 0);
    EXPECT_EQ(saturatingCast<int>(inf), std::numeric_limits<int>::max());
    EXPECT_EQ(saturatingCast<int>(-inf), std::numeric_limits<int>::min());
    EXPECT_EQ(saturatingCast<qint64>(1e30), std::numeric_limits<qint64>::max());
    EXPECT_EQ(saturatingCast<quint64>(-5.0), 0u);
    // This literal is 2^64, one past the largest quint64. That largest value rounds to the same
    // double, so a range check using only > would let it through.
    EXPECT_EQ(saturatingCast<quint64>(1.8446744073709552e19), std::numeric_limits<quint64>::max());
    EXPECT_EQ(saturatingCast<int>(-2.7), -2);
    EXPECT_EQ(saturatingRound<int>(2.5), 3);
    EXPECT_EQ(saturatingRound<int>(-2.5), -3);
    EXPECT_EQ(clampedOrLow(std::nan(""), 0, 1), 0);
    EXPECT_EQ(clampedOrLow(7, 0, 1), 1);
}

TEST(Numeric, SaturatingIntegerSumsStopAtTheLimits)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    EXPECT_EQ(saturatingAdd<qint64>(2, 3), 5);
    EXPECT_EQ(saturatingAdd<qint64>(max, 1), max);
    EXPECT_EQ(saturatingAdd<qint64>(min, -1), min);
    EXPECT_EQ(saturatingSub<qint64>(max, -1), max);
    EXPECT_EQ(saturatingSub<qint64>(min, 1), min);
    // -1 - (2^63 - 1) is -2^63, exactly min: the lowest result that still fits.
    EXPECT_EQ(saturatingSub<qint64>(-1, max), min);
    EXPECT_EQ(saturatingAdd<quint64>(std::numeric_limits<quint64>::max(), 1), std::numeric_limits<quint64>::max());
    EXPECT_EQ(saturatingSub<quint64>(1, 2), 0u);
}
