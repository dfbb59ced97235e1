#pragma once

#include <QtGlobal>
#include <limits>

namespace quorvel::counters {

// Arithmetic on cumulative 64-bit kernel counters: sums saturate instead of
// wrapping, and a counter that went backwards (a device reset or replaced)
// counts nothing.

constexpr quint64 saturatingAdd(quint64 a, quint64 b) noexcept
{
    return a > std::numeric_limits<quint64>::max() - b ? std::numeric_limits<quint64>::max() : a + b;
}

constexpr quint64 saturatingMultiply(quint64 a, quint64 b) noexcept
{
    return b != 0 && a > std::numeric_limits<quint64>::max() / b ? std::numeric_limits<quint64>::max() : a * b;
}

// current - previous, or 0 when the counter did not grow.
constexpr quint64 delta(quint64 current, quint64 previous) noexcept
{
    return current > previous ? current - previous : 0;
}

} // namespace quorvel::counters
