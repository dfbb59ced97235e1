#pragma once

#include "QuorvelKit/Stores/NetworkSessionService.h"

namespace quorvel {

class NetworkSessionStore;

// Feeds the engine's network samples to a NetworkSessionStore (not owned; the
// application's own).
class NetworkSessionStoreService final : public NetworkSessionService {
public:
    explicit NetworkSessionStoreService(NetworkSessionStore& store) : m_store(store) {}

    void recordTelemetry(const NetworkSample& sample) override;
    QFuture<void> flush() override;

private:
    NetworkSessionStore& m_store;
};

} // namespace quorvel
