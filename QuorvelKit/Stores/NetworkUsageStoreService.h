#pragma once

#include "QuorvelKit/Stores/NetworkUsageService.h"

#include <QTimeZone>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace quorvel {

class NetworkUsageStore;

// The engine's daily network usage, served by a NetworkUsageStore that this
// adapter owns and makes on first use. Days follow `calendar`, or the
// system's time zone at each call when none is given.
class NetworkUsageStoreService final : public NetworkUsageService {
public:
    using Factory = std::function<std::unique_ptr<NetworkUsageStore>()>;

    explicit NetworkUsageStoreService(Factory factory, std::optional<QTimeZone> calendar = std::nullopt);
    ~NetworkUsageStoreService() override;

    void accumulate(const NetworkSample& sample, const std::optional<QString>& networkName, Date now) override;
    void flushIfNeeded(Date now) override;
    // Nothing to write while no pass has counted anything: the database stays closed.
    QFuture<void> flush() override;
    QFuture<QList<DailyNetworkUsagePoint>> dailyTotals(int days) override;
    QFuture<DailyNetworkUsagePoint> todayTotal(Date now) override;

private:
    NetworkUsageStore& store();
    NetworkUsageStore* storeIfMade();
    QTimeZone calendar() const;

    Factory m_factory;
    std::optional<QTimeZone> m_calendar;
    std::mutex m_mutex;
    std::unique_ptr<NetworkUsageStore> m_store;
};

} // namespace quorvel
