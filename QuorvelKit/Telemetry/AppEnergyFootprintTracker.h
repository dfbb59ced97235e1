#pragma once

#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Telemetry/AppEnergyReport.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class DBusClient;

// Measures the program's own process and grades what it costs. Each report
// measures afresh: processor time over a short window and the resident size
// at its end. Reports are computed one at a time on the tracker's queue.
// When the process cannot be measured the report is absent ("unavailable"):
// no figure is ever made up.
class AppEnergyFootprintTracker {
public:
    struct ProcessUsage {
        double cpuSeconds = 0.0; // user + system time so far
        quint64 residentBytes = 0;
    };
    using UsageReader = std::function<std::optional<ProcessUsage>()>;
    using LowPowerReader = std::function<bool()>;

    AppEnergyFootprintTracker(UsageReader usage, LowPowerReader lowPower, int windowMs);

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static AppEnergyFootprintTracker& shared();

    QFuture<std::optional<AppEnergyReport>> calculateReport();

    // Grade and estimated drains for a processor use and resident size.
    static AppEnergyReport makeReport(double cpuUsagePercent, quint64 residentBytes, bool lowPowerMode);
    // Reads <procSelfDir>/stat and /statm. Absent when either cannot be read or parsed.
    static std::optional<ProcessUsage> readProcessUsage(const QString& procSelfDir, long clockTicksPerSecond,
                                                        long pageSize);
    // power-profiles-daemon's active profile is "power-saver".
    static bool isPowerSaverActive(DBusClient& dbus, int timeoutMs = 500);

private:
    std::optional<AppEnergyReport> measure();

    UsageReader m_usage;
    LowPowerReader m_lowPower;
    int m_windowMs;
    std::unique_ptr<SerialExecutor> m_queue;
};

} // namespace quorvel
