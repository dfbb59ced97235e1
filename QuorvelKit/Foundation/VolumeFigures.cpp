/*
 * Computes a volume's used bytes and used share in unsigned 64-bit figures, avoiding wrap-around
 * and division by zero.
 */
#include "QuorvelKit/Foundation/VolumeFigures.h"

#include <cmath>
#include <limits>

namespace quorvel {

quint64 volumeUsedBytes(quint64 total, quint64 free, quint64 reserved)
{
    // Subtracts rather than adding free and reserved, whose sum could wrap. With 100, 60 and 50,
    // 50 exceeds the remaining 40: the result is 0.
    if (free > total || reserved > total - free)
        return 0;
    return total - free - reserved;
}

double volumeUsedFraction(quint64 used, quint64 free)
{
    const long double whole = static_cast<long double>(used) + static_cast<long double>(free);
    return whole == 0 ? 0.0 : static_cast<double>(static_cast<long double>(used) / whole);
}

int volumeUsePercent(quint64 used, quint64 free)
{
    constexpr quint64 largest = std::numeric_limits<quint64>::max();
    if (used == 0 && free == 0)
        return 0;
    // The first bound keeps used * 100 from overflowing, the second used + free.
    if (used <= largest / 100 && free <= largest - used) {
        // In integers, as df does: 100 * used / (used + free), any remainder rounding up.
        const quint64 whole = used + free;
        // For 1 used and 2 free, 100 / 3 is 33 with a remainder, giving 34.
        const quint64 scaled = used * 100;
        return static_cast<int>(scaled / whole + (scaled % whole != 0 ? 1 : 0));
    }
    return static_cast<int>(std::ceil(100.0L * static_cast<long double>(used)
                                      / (static_cast<long double>(used) + static_cast<long double>(free))));
}

} // namespace quorvel
