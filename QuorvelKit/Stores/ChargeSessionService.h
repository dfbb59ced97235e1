#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QString>

#include <optional>

namespace quorvel {

// Charge-session tracking as the telemetry engine feeds it. The charge-session
// store serves it through ChargeSessionStoreService; this base tracks
// nothing. Called on the main thread, where the store lives.
class ChargeSessionService {
public:
    virtual ~ChargeSessionService() = default;

    virtual void processUpdate(bool /*isCharging*/, int /*percentage*/, Date /*now*/,
                               const std::optional<QString>& /*deviceModel*/,
                               const std::optional<QString>& /*deviceName*/,
                               const std::optional<QString>& /*osVersion*/)
    {
    }
};

} // namespace quorvel
