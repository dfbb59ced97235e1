#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Telemetry/NetworkSessionService.h"

#include <functional>
#include <mutex>
#include <optional>

namespace quorvel {

class NetworkSessionStore;

// Feeds the engine's network samples to a NetworkSessionStore (not owned; the
// process-wide one in the programs). The store counts each rate over the
// seconds its sample covers; the engine hands over only the sample, so this
// adapter measures the time since the previous sample on the engine's clock,
// the same figure the daily usage gets: nothing for the first sample and for
// the first after a flush (sampling was suspended), never below zero.
class NetworkSessionStoreService final : public NetworkSessionService {
public:
    NetworkSessionStoreService(NetworkSessionStore& store, std::function<Date()> clock);

    void recordTelemetry(const NetworkSample& sample) override;
    QFuture<void> flush() override;

private:
    NetworkSessionStore& m_store;
    std::function<Date()> m_clock;
    std::mutex m_mutex; // samples come from the engine, flushes from the suspension chain
    std::optional<Date> m_lastSample;
};

} // namespace quorvel
