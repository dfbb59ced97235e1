#pragma once

#include "QuorvelKit/Stores/BatteryHistoryService.h"

#include <functional>
#include <memory>
#include <mutex>

namespace quorvel {

class BatteryHistoryStore;

// The engine's battery history, served by a BatteryHistoryStore that this
// adapter owns and makes on first use (opening the database waits for the
// store's executor, so nothing opens it before a pass or a screen needs it).
class BatteryHistoryStoreService final : public BatteryHistoryService {
public:
    using Factory = std::function<std::unique_ptr<BatteryHistoryStore>()>;

    explicit BatteryHistoryStoreService(Factory factory);
    ~BatteryHistoryStoreService() override;

    void recordIfNeeded(const BatteryDiagnostics& diagnostics, Date now) override;
    QFuture<void> recordNow(const BatteryDiagnostics& diagnostics, Date now) override;
    QFuture<QList<BatteryHistoryPoint>> fetchAll() override;
    QFuture<void> deleteRecord(const QUuid& id) override;

private:
    BatteryHistoryStore& store();

    Factory m_factory;
    std::once_flag m_made;
    std::unique_ptr<BatteryHistoryStore> m_store;
};

} // namespace quorvel
