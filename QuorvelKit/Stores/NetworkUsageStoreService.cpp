/*
 * Passes each call on to one store, built by the factory on the first call that needs it, and
 * supplies the time zone for the calls that sort bytes into days. Counting and reading build the
 * store; flushing alone does not.
 */
#include "QuorvelKit/Stores/NetworkUsageStoreService.h"

#include "QuorvelKit/Stores/NetworkUsageStore.h"

namespace quorvel {

NetworkUsageStoreService::NetworkUsageStoreService(Factory factory, std::optional<QTimeZone> calendar)
    : m_factory(std::move(factory)), m_calendar(std::move(calendar))
{
}

NetworkUsageStoreService::~NetworkUsageStoreService() = default;

NetworkUsageStore& NetworkUsageStoreService::store()
{
    // The lock covers both the check and the factory call, so two threads arriving together cannot
    // build two stores. The reference stays good after the lock is released because m_store is not
    // replaced once set.
    std::lock_guard lock(m_mutex);
    if (!m_store)
        m_store = m_factory();
    return *m_store;
}

NetworkUsageStore* NetworkUsageStoreService::storeIfMade()
{
    std::lock_guard lock(m_mutex);
    return m_store.get();
}

QTimeZone NetworkUsageStoreService::calendar() const
{
    return m_calendar ? *m_calendar : QTimeZone::systemTimeZone();
}

void NetworkUsageStoreService::accumulate(const NetworkSample& sample, const std::optional<QString>& networkName,
                                          Date now)
{
    store().accumulate(sample, networkName, now, calendar());
}

void NetworkUsageStoreService::flushIfNeeded(Date now)
{
    store().flushIfNeeded(now);
}

QFuture<void> NetworkUsageStoreService::flush()
{
    if (NetworkUsageStore* made = storeIfMade())
        return made->flush();
    // A finished future lets callers chain on flush() in the same way whether or not a store
    // exists.
    return QtFuture::makeReadyFuture();
}

QFuture<QList<DailyNetworkUsagePoint>> NetworkUsageStoreService::dailyTotals(int days)
{
    return store().dailyTotals(days);
}

QFuture<DailyNetworkUsagePoint> NetworkUsageStoreService::todayTotal(Date now)
{
    return store().todayTotal(now, calendar());
}

} // namespace quorvel
