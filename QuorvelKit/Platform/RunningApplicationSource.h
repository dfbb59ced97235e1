#pragma once

#include "QuorvelKit/Platform/ProcessIdentity.h"
#include "QuorvelKit/Platform/RunningApplication.h"

#include <QList>

namespace quorvel {

// The running applications of the user's desktop, in a stable order. Called
// from the telemetry executor at most every few seconds with the processes
// the sampler just walked, so the source need not walk /proc again; it must
// not wait on anything slow.
class RunningApplicationSource {
public:
    virtual ~RunningApplicationSource() = default;

    virtual QList<RunningApplication> runningApplications(const QList<ProcessIdentity>& processes) = 0;
};

} // namespace quorvel
