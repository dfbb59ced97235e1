#include "QuorvelKit/Stores/DeviceCacheStoreService.h"

#include "QuorvelKit/Stores/PersistentDeviceCache.h"

namespace quorvel {

void DeviceCacheStoreService::updateBatteryState(const std::optional<BatterySample>& battery,
                                                 const std::optional<BatteryDiagnostics>& diagnostics)
{
    if (m_machine && !m_machineWritten) {
        m_cache.updateHardwareInfo(*m_machine);
        m_machineWritten = true;
    }
    m_cache.updateBatteryState(battery, diagnostics);
}

QFuture<void> DeviceCacheStoreService::flush()
{
    // The cache's executor runs the two in order: the facts, then the flush.
    if (m_machine)
        m_cache.updateHardwareInfo(*m_machine);
    return m_cache.flush();
}

} // namespace quorvel
