#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <optional>

namespace quorvel {

// Battery milestones published to the user's other devices, as the telemetry
// engine feeds them. The cross-device milestone relay implements it; until
// that relay is part of the kit, this base publishes nothing. Called on the
// main thread, where the relay lives; the engine does not use what fired.
class BatteryMilestoneService {
public:
    virtual ~BatteryMilestoneService() = default;

    virtual void recordLocalState(int /*percentage*/, bool /*isCharging*/, std::optional<int> /*chargeTarget*/,
                                  std::optional<int> /*lowThreshold*/, Date /*now*/)
    {
    }
};

} // namespace quorvel
