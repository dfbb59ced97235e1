/*
 * Forwards each call to a store built on first use.
 */
#include "QuorvelKit/Stores/BatteryHistoryStoreService.h"

#include "QuorvelKit/Stores/BatteryHistoryStore.h"

namespace quorvel {

BatteryHistoryStoreService::BatteryHistoryStoreService(Factory factory) : m_factory(std::move(factory)) {}

BatteryHistoryStoreService::~BatteryHistoryStoreService() = default;

BatteryHistoryStore& BatteryHistoryStoreService::store()
{
    // Concurrent first callers wait for one construction. If the factory throws, the next call
    // tries again; it must not return null, as the result is dereferenced.
    std::call_once(m_made, [this] { m_store = m_factory(); });
    return *m_store;
}

void BatteryHistoryStoreService::recordIfNeeded(const BatteryDiagnostics& diagnostics, Date now)
{
    // The future is dropped, so callers neither wait nor learn of a failure.
    store().recordIfNeeded(diagnostics, now);
}

QFuture<void> BatteryHistoryStoreService::recordNow(const BatteryDiagnostics& diagnostics, Date now)
{
    return store().recordNow(diagnostics, now);
}

QFuture<QList<BatteryHistoryPoint>> BatteryHistoryStoreService::fetchAll()
{
    return store().fetchAll();
}

QFuture<void> BatteryHistoryStoreService::deleteRecord(const QUuid& id)
{
    return store().deleteID(id);
}

} // namespace quorvel
