#pragma once

#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/ProcessUsage.h"
#include "QuorvelKit/Telemetry/AppEnergyReport.h"

#include <QFuture>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// Measures the program's own process and grades what it costs. Each report
// measures afresh over a steady window, the way top does: the growth of the
// process's CPU time between two readings at least a second apart, divided by
// the time between them, and the resident size at the end.
//
// A report is usually asked for as a screen comes up, and building and first
// drawing that screen is a burst of work that says nothing about what the
// program costs while it runs. So the window opens only after a settling
// pause: the caller's own burst is never counted.
//
// Reports are computed one at a time on the tracker's queue. When the process
// cannot be measured the report is absent ("unavailable"): no figure is ever
// made up.
class AppEnergyFootprintTracker {
public:
    using ProcessUsage = quorvel::ProcessUsage;
    using UsageReader = std::function<std::optional<ProcessUsage>()>;
    using LowPowerReader = std::function<bool()>;

    // A monotonic clock and a way to let time pass on the tracker's queue.
    struct Clock {
        std::function<double()> seconds;
        std::function<void(int milliseconds)> sleep;

        // The steady clock of this machine and a real sleep.
        static Clock steady();
    };

    // The shortest window: /proc counts CPU time in clock ticks (10 ms), so a
    // shorter one cannot tell a share to within one point.
    static constexpr int minimumWindowMs = 1000;

    // `windowMs` is raised to minimumWindowMs; `settleMs` is the pause before
    // the window opens.
    AppEnergyFootprintTracker(UsageReader usage, LowPowerReader lowPower, int windowMs, int settleMs, Clock clock);
    // A measurement under way ends within a pause slice, without a report:
    // quitting never waits out a whole window.
    ~AppEnergyFootprintTracker();

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static AppEnergyFootprintTracker& shared();

    QFuture<std::optional<AppEnergyReport>> calculateReport();

    // The processor share in percent of one core between two readings of the
    // process's CPU time taken `elapsedSeconds` apart. Absent when they are
    // less than a second apart, when a figure is not a number, or when the
    // CPU time went backwards (a reading that says nothing about the window).
    static std::optional<double> cpuShare(double cpuSecondsBefore, double cpuSecondsAfter, double elapsedSeconds);

    // Grade and estimated drains for a processor use and resident size.
    static AppEnergyReport makeReport(double cpuUsagePercent, quint64 residentBytes, bool lowPowerMode);

private:
    // Pauses are slept in slices this long so that a quit is noticed soon.
    static constexpr int pauseSliceMs = 50;

    std::optional<AppEnergyReport> measure();
    // Lets `milliseconds` pass; false when the tracker is going away.
    bool pause(int milliseconds);

    UsageReader m_usage;
    LowPowerReader m_lowPower;
    int m_windowMs;
    int m_settleMs;
    Clock m_clock;
    std::atomic_bool m_stopping = false;
    std::unique_ptr<SerialExecutor> m_queue;
};

} // namespace quorvel
