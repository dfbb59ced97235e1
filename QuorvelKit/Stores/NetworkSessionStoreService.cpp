/*
 * Hands calls on to the store; the future of a recorded sample is dropped, so nobody waits for it.
 */
#include "QuorvelKit/Stores/NetworkSessionStoreService.h"

#include "QuorvelKit/Stores/NetworkSessionStore.h"

namespace quorvel {

void NetworkSessionStoreService::recordTelemetry(const NetworkSample& sample)
{
    m_store.recordTelemetry(sample);
}

QFuture<void> NetworkSessionStoreService::flush()
{
    return m_store.flush();
}

} // namespace quorvel
