#pragma once

#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/NetworkSample.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// Daily network usage as the telemetry engine uses it. The network usage
// store serves it through NetworkUsageStoreService; this base counts nothing:
// accumulating and flushing do nothing, the daily totals are empty and
// today's total is an empty day.
//
// Calls come from the engine's executor and return at once: the store does
// the work on its own executor, in the order of the calls.
class NetworkUsageService {
public:
    virtual ~NetworkUsageService() = default;

    // Adds the bytes the sample's interval moved to the open day (in the
    // local calendar), starting a new day when it changed.
    virtual void accumulate(const NetworkSample&, const std::optional<QString>& /*networkName*/, Date /*now*/) {}
    // Writes the open day when its store's flush interval (a minute) passed since its last write.
    virtual void flushIfNeeded(Date) {}
    // Writes the open day now; the future finishes once it is written.
    virtual QFuture<void> flush() { return QtFuture::makeReadyFuture(); }
    virtual QFuture<QList<DailyNetworkUsagePoint>> dailyTotals(int)
    {
        return QtFuture::makeReadyFuture(QList<DailyNetworkUsagePoint>{});
    }
    virtual QFuture<DailyNetworkUsagePoint> todayTotal(Date now)
    {
        DailyNetworkUsagePoint today;
        today.id = QUuid::createUuid();
        today.day = now;
        return QtFuture::makeReadyFuture(today);
    }
};

} // namespace quorvel
