#pragma once

#include "QuorvelKit/Telemetry/RunningApplication.h"

#include <QList>

namespace quorvel {

// The running applications of the user's desktop, in a stable order. Called
// from the telemetry executor at most every few seconds; it may read /proc
// and ask the display server but must not wait on anything slow.
class RunningApplicationSource {
public:
    virtual ~RunningApplicationSource() = default;

    virtual QList<RunningApplication> runningApplications() = 0;
};

} // namespace quorvel
