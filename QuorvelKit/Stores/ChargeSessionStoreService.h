#pragma once

#include "QuorvelKit/Stores/ChargeSessionService.h"

#include <QPointer>

namespace quorvel {

class BatteryChargeSessionStore;

// Feeds the engine's battery readings to a BatteryChargeSessionStore (not
// owned; the process-wide one in the application). Called on the main thread,
// where the store lives; a store already gone is skipped.
class ChargeSessionStoreService final : public ChargeSessionService {
public:
    explicit ChargeSessionStoreService(BatteryChargeSessionStore& store);

    void processUpdate(bool isCharging, int percentage, Date now, const std::optional<QString>& deviceModel,
                       const std::optional<QString>& deviceName, const std::optional<QString>& osVersion) override;

private:
    QPointer<BatteryChargeSessionStore> m_store;
};

} // namespace quorvel
