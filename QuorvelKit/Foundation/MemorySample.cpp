/*
 * Derives memory in use, as bytes and as a share of the total.
 */
#include "QuorvelKit/Foundation/MemorySample.h"

#include <limits>

namespace quorvel {

quint64 MemorySample::used() const
{
    quint64 sum = 0;
    for (const quint64 part : {active, wired, compressed}) {
        if (__builtin_add_overflow(sum, part, &sum))
            return std::numeric_limits<quint64>::max();
    }
    return sum;
}

double MemorySample::usedFraction() const
{
    if (total == 0)
        return 0.0;
    // With 4 GiB used of 16 GiB this gives 0.25.
    return static_cast<double>(used()) / static_cast<double>(total);
}

} // namespace quorvel
