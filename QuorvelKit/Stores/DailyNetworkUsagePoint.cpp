/*
 * Builds a day's usage point from its usage record and sums the byte counts by direction and
 * overall. The sums stop at the limits of qint64 instead of wrapping, and total adds the two
 * direction sums, so it inherits their capping.
 */
#include "QuorvelKit/Stores/DailyNetworkUsagePoint.h"

#include "QuorvelKit/Stores/DailyNetworkUsage.h"

#include <limits>

namespace quorvel {
namespace {

qint64 saturatingAdd(qint64 a, qint64 b)
{
    // Signed overflow is undefined in C++, so the builtin detects it. Only operands of the same
    // sign can overflow, which is why the sign of a alone picks the limit.
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return a < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return sum;
}

} // namespace

DailyNetworkUsagePoint DailyNetworkUsagePoint::fromRecord(const DailyNetworkUsage& record)
{
    // Passed by position, so this order has to match the one DailyNetworkUsagePoint expects.
    return DailyNetworkUsagePoint{record.id,
                                  record.day,
                                  record.wifiDownloaded,
                                  record.wifiUploaded,
                                  record.cellularDownloaded,
                                  record.cellularUploaded,
                                  record.deviceModel,
                                  record.deviceName,
                                  record.deviceSerial,
                                  record.networkBreakdown()};
}

qint64 DailyNetworkUsagePoint::totalDownloaded() const
{
    return saturatingAdd(wifiDownloaded, cellularDownloaded);
}

qint64 DailyNetworkUsagePoint::totalUploaded() const
{
    return saturatingAdd(wifiUploaded, cellularUploaded);
}

qint64 DailyNetworkUsagePoint::total() const
{
    return saturatingAdd(totalDownloaded(), totalUploaded());
}

} // namespace quorvel
