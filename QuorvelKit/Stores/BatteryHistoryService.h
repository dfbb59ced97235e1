#pragma once

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"
#include "QuorvelKit/Foundation/Date.h"

#include <QFuture>
#include <QList>
#include <QUuid>

namespace quorvel {

// The battery-health history as the telemetry engine uses it. The battery
// history store serves it through BatteryHistoryStoreService; this base keeps
// no history: recording does nothing and reading gives an empty list.
//
// Calls come from the engine's executor and return at once: the store does
// the work on its own executor. Failures of reading and deleting reach the
// caller through the future.
class BatteryHistoryService {
public:
    virtual ~BatteryHistoryService() = default;

    // Adds a point when none exists, a week has passed or the cycle count rose
    // by 10 or more since the newest one.
    virtual void recordIfNeeded(const BatteryDiagnostics&, Date) {}
    // Adds a point regardless of the spacing rules.
    virtual QFuture<void> recordNow(const BatteryDiagnostics&, Date) { return QtFuture::makeReadyFuture(); }
    virtual QFuture<QList<BatteryHistoryPoint>> fetchAll()
    {
        return QtFuture::makeReadyFuture(QList<BatteryHistoryPoint>{});
    }
    virtual QFuture<void> deleteRecord(const QUuid&) { return QtFuture::makeReadyFuture(); }
};

} // namespace quorvel
