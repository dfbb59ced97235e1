#include "QuorvelKit/Stores/NetworkSessionStoreService.h"

#include "QuorvelKit/Stores/NetworkSessionStore.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

NetworkSessionStoreService::NetworkSessionStoreService(NetworkSessionStore& store, std::function<Date()> clock)
    : m_store(store), m_clock(clock ? std::move(clock) : std::function<Date()>([] { return Date::now(); }))
{
}

void NetworkSessionStoreService::recordTelemetry(const NetworkSample& sample)
{
    double elapsed = 0.0;
    {
        std::lock_guard lock(m_mutex);
        const Date now = m_clock();
        if (m_lastSample) {
            const double seconds = now.secondsSince(*m_lastSample);
            elapsed = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
        }
        m_lastSample = now;
        // Handed over under the lock so the store sees samples in clock order.
        m_store.recordTelemetry(sample, elapsed);
    }
}

QFuture<void> NetworkSessionStoreService::flush()
{
    std::lock_guard lock(m_mutex);
    m_lastSample.reset();
    return m_store.flush();
}

} // namespace quorvel
