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

    // Adds the bytes the sample's interval moved, as the daily usage does.
    virtual void recordTelemetry(const NetworkSample&) {}
    // Closes the open session and writes the store's file; the future
    // finishes once it is written.
    virtual QFuture<void> flush() { return QtFuture::makeReadyFuture(); }
};

} // namespace quorvel
