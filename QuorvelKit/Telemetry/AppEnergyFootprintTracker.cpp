#include "QuorvelKit/Telemetry/AppEnergyFootprintTracker.h"

#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace quorvel {

AppEnergyFootprintTracker::AppEnergyFootprintTracker(UsageReader usage, LowPowerReader lowPower, int windowMs)
    : m_usage(std::move(usage)), m_lowPower(std::move(lowPower)), m_windowMs(windowMs),
      m_queue(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.app-energy-footprint"), "app-energy"))
{
}

AppEnergyFootprintTracker& AppEnergyFootprintTracker::shared()
{
    return SharedInstance<AppEnergyFootprintTracker>::get("AppEnergyFootprintTracker::shared()");
}

QFuture<std::optional<AppEnergyReport>> AppEnergyFootprintTracker::calculateReport()
{
    return m_queue->submit([this] { return measure(); });
}

std::optional<AppEnergyReport> AppEnergyFootprintTracker::measure()
{
    const auto before = m_usage();
    QElapsedTimer clock;
    clock.start();
    if (!before)
        return std::nullopt;
    QThread::msleep(static_cast<unsigned long>(std::max(1, m_windowMs)));
    const auto after = m_usage();
    const double elapsed = clock.nsecsElapsed() / 1e9;
    if (!after || elapsed <= 0)
        return std::nullopt;
    // A counter that went backwards says nothing about this window.
    const double cpu = std::max(0.0, after->cpuSeconds - before->cpuSeconds) / elapsed * 100.0;
    return makeReport(cpu, after->residentBytes, m_lowPower ? m_lowPower() : false);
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
    const double daily = std::min(hourly * 24.0, 2.0);
    return {QStringLiteral("Quorvel"), cpu, residentBytes, hourly, daily, grade, lowPowerMode};
}

} // namespace quorvel
