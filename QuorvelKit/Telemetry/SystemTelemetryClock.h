#pragma once

#include "QuorvelKit/Telemetry/TelemetryClock.h"

namespace quorvel {

// The wall clock and Qt timers on the calling thread. A leeway of 100 ms or
// less asks for a precise timer; larger ones let Qt coalesce wake-ups.
class SystemTelemetryClock final : public TelemetryClock {
public:
    Date now() const override;
    std::unique_ptr<Timer> scheduleRepeating(std::chrono::milliseconds interval, std::chrono::milliseconds leeway,
                                             std::function<void()> fire) override;
};

} // namespace quorvel
