#pragma once

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <QFuture>

namespace quorvel {

// Where the telemetry engine hands each sampling pass: the application's pass
// recorder (Stores/PassRecorder), which keeps the histories, sessions and
// shared files. The engine only samples; what is recorded, and where the
// recorded histories are read back, is the recorder's business.
//
// Every call comes on the engine's executor, one at a time, and returns at once.
class PassSink {
public:
    virtual ~PassSink() = default;

    // Records one pass's snapshot (taken at its timestamp).
    virtual void recordPass(const TelemetrySnapshot& snapshot) = 0;
    // Sampling is suspended: writes what is kept in memory; the future
    // finishes once it is written.
    virtual QFuture<void> flush() = 0;
    // Records a battery history point from these diagnostics now.
    virtual QFuture<void> recordBatteryDiagnosticsNow(const BatteryDiagnostics& diagnostics, Date now) = 0;
};

} // namespace quorvel
