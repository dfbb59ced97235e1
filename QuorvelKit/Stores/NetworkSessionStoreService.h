#pragma once

#include "QuorvelKit/Telemetry/NetworkSessionService.h"

namespace quorvel {

class NetworkSessionStore;

// Feeds the engine's network samples, with the seconds each covers, to a
// NetworkSessionStore (not owned; the process-wide one in the programs).
class NetworkSessionStoreService final : public NetworkSessionService {
public:
    explicit NetworkSessionStoreService(NetworkSessionStore& store) : m_store(store) {}

    void recordTelemetry(const NetworkSample& sample, double elapsedSeconds) override;
    QFuture<void> flush() override;

private:
    NetworkSessionStore& m_store;
};

} // namespace quorvel
