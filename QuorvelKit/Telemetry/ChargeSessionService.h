#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QString>

#include <optional>

namespace quorvel {

// Charge-session tracking as the telemetry engine feeds it. The charge-session
// store implements it; until that store is part of the kit, this base tracks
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
