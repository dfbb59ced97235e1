/*
 * Copies a stored row into an independent value and adds up its counters. The breakdown is parsed
 * once, during the copy, so readers of the point never touch the JSON text.
 */
#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"

#include "QuorvelKit/Foundation/DailyNetworkUsage.h"
#include "QuorvelKit/Foundation/Numeric.h"

namespace quorvel {

DailyNetworkUsagePoint DailyNetworkUsagePoint::fromRecord(const DailyNetworkUsage& record)
{
    // Initialization is by position. Neighbouring members share types, so swapping two counters or
    // two device texts would still compile; keep this in declaration order.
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
    // For example, 70 + 30 down and 20 + 5 up give 100 + 25 = 125.
    return saturatingAdd(totalDownloaded(), totalUploaded());
}

} // namespace quorvel
