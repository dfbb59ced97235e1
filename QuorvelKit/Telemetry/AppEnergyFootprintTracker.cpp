/*
 * Measures the process's own CPU use over a timed window and turns it into a grade and drain
 * estimates. A request is queued, waits out the settling pause, reads usage and clock, waits out
 * the window, reads both again, and passes the share on to the report. The stop flag is the one
 * thing shared between the queue's work and the destructor, and each pause checks it.
 */
#include "QuorvelKit/Telemetry/AppEnergyFootprintTracker.h"

#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace quorvel {

AppEnergyFootprintTracker::Clock AppEnergyFootprintTracker::Clock::steady()
{
    // The timer is shared so that it lives as long as any copy of the returned clock's function.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return {[timer] { return double(timer->nsecsElapsed()) / 1e9; },
            [](int milliseconds) { QThread::msleep(static_cast<unsigned long>(std::max(0, milliseconds))); }};
}

AppEnergyFootprintTracker::AppEnergyFootprintTracker(UsageReader usage, LowPowerReader lowPower, int windowMs,
                                                     int settleMs, Clock clock)
    : m_usage(std::move(usage)), m_lowPower(std::move(lowPower)), m_windowMs(std::max(windowMs, minimumWindowMs)),
      m_settleMs(std::max(settleMs, 0)), m_clock(std::move(clock)),
      m_queue(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.app-energy-footprint"), "app-energy"))
{
}

AppEnergyFootprintTracker::~AppEnergyFootprintTracker()
{
    // The flag must be set before the queue is torn down, so that a measurement in a pause gives
    // up at its next slice.
    m_stopping = true;
    m_queue.reset();
}

bool AppEnergyFootprintTracker::pause(int milliseconds)
{
    // 120 ms is slept as 50, 50 and 20; zero or less sleeps not at all.
    for (int left = milliseconds; left > 0; left -= pauseSliceMs) {
        if (m_stopping)
            return false;
        m_clock.sleep(std::min(left, pauseSliceMs));
    }
    // Catches a stop that came during the last slice.
    return !m_stopping;
}

AppEnergyFootprintTracker& AppEnergyFootprintTracker::shared()
{
    return SharedInstance<AppEnergyFootprintTracker>::get("AppEnergyFootprintTracker::shared()");
}

QFuture<std::optional<AppEnergyReport>> AppEnergyFootprintTracker::calculateReport()
{
    return m_queue->submit([this] { return measure(); });
}

std::optional<double> AppEnergyFootprintTracker::cpuShare(double cpuSecondsBefore, double cpuSecondsAfter,
                                                         double elapsedSeconds)
{
    if (!std::isfinite(cpuSecondsBefore) || !std::isfinite(cpuSecondsAfter) || !std::isfinite(elapsedSeconds))
        return std::nullopt;
    if (elapsedSeconds < minimumWindowMs / 1000.0 || cpuSecondsAfter < cpuSecondsBefore)
        return std::nullopt;
    // 0.03 s of CPU time over 2 s gives 1.5 percent; work on several cores can exceed 100.
    return (cpuSecondsAfter - cpuSecondsBefore) / elapsedSeconds * 100.0;
}

std::optional<AppEnergyReport> AppEnergyFootprintTracker::measure()
{
    if (!pause(m_settleMs))
        return std::nullopt;
    const auto before = m_usage();
    // The clock is read right after the usage at both ends, so the elapsed time spans the same
    // stretch as the CPU time.
    const double openedAt = m_clock.seconds();
    if (!before)
        return std::nullopt;
    if (!pause(m_windowMs))
        return std::nullopt;
    const auto after = m_usage();
    const double closedAt = m_clock.seconds();
    if (!after)
        return std::nullopt;
    const auto cpu = cpuShare(before->cpuSeconds, after->cpuSeconds, closedAt - openedAt);
    if (!cpu)
        return std::nullopt;
    // Without a low-power reader, low-power mode counts as off.
    return makeReport(*cpu, after->residentBytes, m_lowPower ? m_lowPower() : false);
}

AppEnergyReport AppEnergyFootprintTracker::makeReport(double cpuUsagePercent, quint64 residentBytes, bool lowPowerMode)
{
    const double cpu = std::max(cpuUsagePercent, 0.05);
    QString grade;
    if (cpu < 0.5)
        grade = QStringLiteral("A+ (Ultra-Low)");
    else if (cpu < 1.5)
        grade = QStringLiteral("A (Very Efficient)");
    else
        grade = QStringLiteral("B (Moderate)");
    double hourly = std::max(cpu * 0.25, 0.01);
    if (lowPowerMode)
        hourly /= 2.0;
    // The cap applies after the halving. A use of 0.2 percent gives 0.05 an hour and 1.2 a day,
    // while 1 percent gives 0.25 an hour and 6 a day, capped to 2.
    const double daily = std::min(hourly * 24.0, 2.0);
    return {QStringLiteral("Quorvel"), cpu, residentBytes, hourly, daily, grade, lowPowerMode};
}

} // namespace quorvel
