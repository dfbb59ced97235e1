#pragma once

#include "QuorvelKit/Telemetry/Cadence.h"

#include <QFuture>

namespace quorvel {

// What drives the sampling speed: the telemetry engine. Returns at once; the
// future finishes once the cadence is in force (after the suspension flush
// when it suspends).
class CadenceControl {
public:
    virtual ~CadenceControl() = default;

    virtual QFuture<void> setCadence(Cadence cadence) = 0;
};

} // namespace quorvel
