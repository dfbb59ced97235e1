#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

namespace quorvel {

// Converts a floating-point value to an integer type without undefined behaviour:
// NaN gives 0, values beyond the type's range give its minimum or maximum, and
// everything else is truncated toward zero (as a plain conversion would).
template <std::integral I>
constexpr I saturatingCast(double value) noexcept
{
    if (std::isnan(value))
        return 0;
    constexpr auto lo = std::numeric_limits<I>::min();
    constexpr auto hi = std::numeric_limits<I>::max();
    if (value <= static_cast<double>(lo))
        return lo;
    // static_cast<double>(hi) may round up past hi (2^63 for int64), so compare with >=.
    if (value >= static_cast<double>(hi))
        return hi;
    return static_cast<I>(value);
}

// Rounds to the nearest integer (halves away from zero), then saturates.
template <std::integral I>
constexpr I saturatingRound(double value) noexcept
{
    if (std::isnan(value))
        return 0;
    return saturatingCast<I>(std::round(value));
}

// Clamps a double into [lo, hi]; NaN gives lo.
constexpr double clampedOrLow(double value, double lo, double hi) noexcept
{
    if (std::isnan(value))
        return lo;
    return value < lo ? lo : (value > hi ? hi : value);
}

// Integer sum and difference that stop at the type's limits instead of wrapping.
template <std::integral I>
constexpr I saturatingAdd(I a, I b) noexcept
{
    I sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // Only two values of one sign overflow; two negatives go past the minimum.
    if constexpr (std::is_signed_v<I>)
        return a < 0 ? std::numeric_limits<I>::min() : std::numeric_limits<I>::max();
    else
        return std::numeric_limits<I>::max();
}

template <std::integral I>
constexpr I saturatingSub(I a, I b) noexcept
{
    I difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    // Signed: only values of opposite signs overflow, toward the sign of `a`;
    // unsigned: only a result below zero.
    if constexpr (std::is_signed_v<I>)
        return a < 0 ? std::numeric_limits<I>::min() : std::numeric_limits<I>::max();
    else
        return 0;
}

} // namespace quorvel
