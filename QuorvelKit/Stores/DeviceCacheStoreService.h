#pragma once

#include "QuorvelKit/Telemetry/DeviceCacheService.h"

namespace quorvel {

class PersistentDeviceCache;

// Feeds the engine's battery readings to a PersistentDeviceCache (not owned;
// the process-wide one in the programs).
class DeviceCacheStoreService final : public DeviceCacheService {
public:
    explicit DeviceCacheStoreService(PersistentDeviceCache& cache) : m_cache(cache) {}

    void updateBatteryState(const std::optional<BatterySample>& battery,
                            const std::optional<BatteryDiagnostics>& diagnostics) override;
    QFuture<void> flush() override;

private:
    PersistentDeviceCache& m_cache;
};

} // namespace quorvel
