#pragma once

#include "QuorvelKit/Foundation/DiskSample.h"

namespace quorvel {

// The low-disk-space alert as the telemetry engine feeds it. Battery care's
// disk alert controller implements it; until that controller is part of the
// kit, this base alerts nothing. Called on the main thread, where the
// controller lives.
class DiskAlertService {
public:
    virtual ~DiskAlertService() = default;

    virtual void evaluateDiskSample(const DiskSample&) {}
};

} // namespace quorvel
