#pragma once

#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"
#include "QuorvelKit/Stores/NetworkUsageRollup.h"

#include <optional>

namespace quorvel {

// Where this computer's telemetry summary goes for the user's other devices:
// the cross-device sync manager serves it. Main thread only.
class CrossDevicePublisher {
public:
    virtual ~CrossDevicePublisher() = default;

    // At least the configured interval has passed since this computer's last
    // summary was written.
    virtual bool isDueForCrossDevicePublish() const = 0;
    // Writes the summary when the publisher's own rules say so (forced, due,
    // or a battery change large enough) and records the time of each write.
    virtual void publishLocalTelemetry(const TelemetrySnapshot& snapshot, const SystemInfo& systemInfo,
                                       const std::optional<NetworkUsageRollup>& networkRollup, bool force) = 0;
};

} // namespace quorvel
