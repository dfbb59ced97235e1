#pragma once

#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/ProcessUsage.h"
#include "QuorvelKit/Telemetry/AppEnergyReport.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// Measures the program's own process and grades what it costs. Each report
// measures afresh: processor time over a short window and the resident size
// at its end. Reports are computed one at a time on the tracker's queue.
// When the process cannot be measured the report is absent ("unavailable"):
// no figure is ever made up.
class AppEnergyFootprintTracker {
public:
    using ProcessUsage = quorvel::ProcessUsage;
    using UsageReader = std::function<std::optional<ProcessUsage>()>;
    using LowPowerReader = std::function<bool()>;

    AppEnergyFootprintTracker(UsageReader usage, LowPowerReader lowPower, int windowMs);

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static AppEnergyFootprintTracker& shared();

    QFuture<std::optional<AppEnergyReport>> calculateReport();

    // Grade and estimated drains for a processor use and resident size.
    static AppEnergyReport makeReport(double cpuUsagePercent, quint64 residentBytes, bool lowPowerMode);

private:
    std::optional<AppEnergyReport> measure();

    UsageReader m_usage;
    LowPowerReader m_lowPower;
    int m_windowMs;
    std::unique_ptr<SerialExecutor> m_queue;
};

} // namespace quorvel
