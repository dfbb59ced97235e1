#pragma once

#include <QString>

namespace quorvel {

// The charge-limit, fully-charged and low-battery notifications as the
// telemetry engine feeds them. Battery care's charge-limit controller
// implements it; until that controller is part of the kit, this base notifies
// nothing. Called on the main thread, where the controller lives.
class ChargeLimitService {
public:
    virtual ~ChargeLimitService() = default;

    // `id` is "host_local" for this computer.
    virtual void evaluateDevice(const QString& /*id*/, const QString& /*name*/, int /*percentage*/,
                                bool /*isCharging*/)
    {
    }
};

} // namespace quorvel
