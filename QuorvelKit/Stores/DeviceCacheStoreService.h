#pragma once

#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Stores/DeviceCacheService.h"

#include <optional>

namespace quorvel {

class PersistentDeviceCache;

// Feeds the engine's battery readings to a PersistentDeviceCache (not owned;
// the process-wide one in the programs), and this machine's facts (model,
// processor, cores, memory, system version): with the first pass, and again
// with every flush, so the cache keeps the time since boot at the last
// suspension or quit. Called only from the engine's executor.
class DeviceCacheStoreService final : public DeviceCacheService {
public:
    explicit DeviceCacheStoreService(PersistentDeviceCache& cache, std::optional<SystemInfo> machine = std::nullopt)
        : m_cache(cache), m_machine(std::move(machine))
    {
    }

    void updateBatteryState(const std::optional<BatterySample>& battery,
                            const std::optional<BatteryDiagnostics>& diagnostics) override;
    QFuture<void> flush() override;

private:
    PersistentDeviceCache& m_cache;
    const std::optional<SystemInfo> m_machine;
    bool m_machineWritten = false;
};

} // namespace quorvel
