#pragma once

#include "QuorvelKit/Foundation/NetworkSample.h"

#include <QFuture>

namespace quorvel {

// The network session record as the telemetry engine feeds it. The network
// session store serves it through NetworkSessionStoreService; this base
// records nothing.
//
// Calls come from the engine's executor and return at once; the store works
// on its own executor.
class NetworkSessionService {
public:
    virtual ~NetworkSessionService() = default;

    // `elapsedSeconds` is the time the sample covers, the figure the daily
    // usage gets: 0 for the first sample after start or suspension and when
    // the clock went back.
    virtual void recordTelemetry(const NetworkSample&, double /*elapsedSeconds*/) {}
    // Closes the open session and writes the store's file; the future
    // finishes once it is written.
    virtual QFuture<void> flush() { return QtFuture::makeReadyFuture(); }
};

} // namespace quorvel
