#pragma once

#include "QuorvelKit/Telemetry/ActiveConnectionMedium.h"

#include <QMutex>

#include <functional>
#include <memory>

namespace quorvel {

class SerialExecutor;

// Follows the network medium a speed test started on, so that a result
// measured across two different links is never returned. The connection
// counts as lost after two consecutive checks without the medium; a single
// missing check is forgiven. Once lost it stays lost.
//
// The monitor checks at once and then every 300 ms on a thread of its own.
// Readers on any thread ask isLost(); the lock is never held while the
// presence function runs.
class ConnectionWatchdog {
public:
    static constexpr int checkIntervalMs = 300;
    static constexpr int missesBeforeLoss = 2;

    // Whether the given medium is still part of the network path.
    using Presence = std::function<bool(ActiveConnectionMedium)>;

    explicit ConnectionWatchdog(ActiveConnectionMedium medium);
    ~ConnectionWatchdog(); // stops the monitor
    ConnectionWatchdog(const ConnectionWatchdog&) = delete;
    ConnectionWatchdog& operator=(const ConnectionWatchdog&) = delete;

    ActiveConnectionMedium medium() const { return m_medium; }
    bool isLost() const;

    // One check's verdict.
    void record(bool present);

    void startMonitor(Presence presence);
    // Returns once no check runs any more.
    void stopMonitor();

private:
    const ActiveConnectionMedium m_medium;
    mutable QMutex m_lock; // guards the next two
    bool m_isLost = false;
    int m_missCount = 0;
    std::unique_ptr<SerialExecutor> m_monitor;
};

} // namespace quorvel
