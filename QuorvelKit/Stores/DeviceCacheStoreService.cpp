#include "QuorvelKit/Stores/DeviceCacheStoreService.h"

#include "QuorvelKit/Stores/PersistentDeviceCache.h"

namespace quorvel {

void DeviceCacheStoreService::updateBatteryState(const std::optional<BatterySample>& battery,
                                                 const std::optional<BatteryDiagnostics>& diagnostics)
{
    m_cache.updateBatteryState(battery, diagnostics);
}

QFuture<void> DeviceCacheStoreService::flush()
{
    return m_cache.flush();
}

} // namespace quorvel
