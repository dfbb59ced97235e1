#pragma once

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatterySample.h"

#include <QFuture>

#include <optional>

namespace quorvel {

// The persistent device cache as the telemetry engine feeds it. The device
// cache serves it through DeviceCacheStoreService; this base keeps nothing.
//
// Calls come from the engine's executor and return at once; the store works
// on its own executor.
class DeviceCacheService {
public:
    virtual ~DeviceCacheService() = default;

    // The last-seen battery values and the charging bookkeeping; both may be
    // absent (a machine without a battery).
    virtual void updateBatteryState(const std::optional<BatterySample>&, const std::optional<BatteryDiagnostics>&) {}
    // Closes an open charging session and writes the cache's file; the future
    // finishes once it is written.
    virtual QFuture<void> flush() { return QtFuture::makeReadyFuture(); }
};

} // namespace quorvel
