/*
 * Divides the bytes left in a plan by the recent daily average to estimate the days it lasts.
 */
#include "QuorvelKit/Stores/DataPlanProjection.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <cmath>
#include <limits>

namespace quorvel::DataPlanProjection {

std::optional<qint64> daysUntilLimit(qint64 usedBytes, qint64 limitBytes, double recentDailyAverageBytes)
{
    if (!(recentDailyAverageBytes > 0))
        return std::nullopt;
    qint64 remaining = 0;
    // Overflow needs operands of opposite sign, so a negative usedBytes means the remainder is too
    // large, otherwise too small.
    if (__builtin_sub_overflow(limitBytes, usedBytes, &remaining))
        remaining = usedBytes < 0 ? std::numeric_limits<qint64>::max() : 0;
    if (remaining < 1)
        return 0;
    // 10 bytes left at 3 a day give 3.33, so 4 days.
    return saturatingCast<qint64>(std::ceil(static_cast<double>(remaining) / recentDailyAverageBytes));
}

} // namespace quorvel::DataPlanProjection
