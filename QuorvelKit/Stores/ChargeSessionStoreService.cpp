/*
 * Passes each battery reading on to the charge-session store with its arguments in the same order,
 * and keeps no state beyond the pointer to that store.
 */
#include "QuorvelKit/Stores/ChargeSessionStoreService.h"

#include "QuorvelKit/Stores/BatteryChargeSessionStore.h"

namespace quorvel {

ChargeSessionStoreService::ChargeSessionStoreService(BatteryChargeSessionStore& store) : m_store(&store) {}

void ChargeSessionStoreService::processUpdate(bool isCharging, int percentage, Date now,
                                              const std::optional<QString>& deviceModel,
                                              const std::optional<QString>& deviceName,
                                              const std::optional<QString>& osVersion)
{
    // QPointer turns null when its object is destroyed, so later readings are dropped.
    if (m_store)
        m_store->processUpdate(isCharging, percentage, now, deviceModel, deviceName, osVersion);
}

} // namespace quorvel
