/*
 * Computes a health snapshot from one reading of the drive. A fetch runs the read and the
 * calculation together on the engine's executor; the calculation itself is static and uses only
 * the reading. Capacity sets the rated endurance, session writes and uptime set the daily volume,
 * and both feed the lifespan once a health log supplies the lifetime writes.
 */
#include "QuorvelKit/Care/NVMeHealthEngine.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>

namespace quorvel {
namespace {

QString nvmeProtocolName(const std::optional<QString>& transport)
{
    static const std::pair<const char*, const char*> names[] = {
        {"pcie", "PCIe / NVMe"}, {"tcp", "TCP / NVMe"},  {"rdma", "RDMA / NVMe"},
        {"fc", "Fibre Channel / NVMe"}, {"loop", "Loop / NVMe"},
    };
    if (transport)
        for (const auto& [kernel, shown] : names)
            if (transport->compare(QLatin1String(kernel), Qt::CaseInsensitive) == 0)
                return QLatin1String(shown);
    // An unknown transport ends up here just like an absent one.
    return QStringLiteral("NVMe");
}

} // namespace

NVMeHealthEngine::NVMeHealthEngine(std::shared_ptr<NVMeSource> source)
    : m_source(std::move(source)),
      m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.nvme-health"), QThread::LowPriority))
{
    // A read each time the disks screen shows; it leaves nothing on the thread.
    m_executor->endThreadWhenIdle();
}

QFuture<NVMeDriveHealthSnapshot> NVMeHealthEngine::fetchNVMeHealth()
{
    // The task holds its own reference to the source and does not capture the engine, so it
    // depends on no member while it runs.
    return m_executor->submit([source = m_source] {
        return snapshotFor(source ? source->read() : NVMeDriveReading{});
    });
}

double NVMeHealthEngine::calculateRatedTBW(double capacityGB)
{
    // Each bound is inclusive: 256 GB rates 150, while 257 GB already rates 300.
    if (capacityGB <= 256)
        return 150;
    if (capacityGB <= 512)
        return 300;
    if (capacityGB <= 1024)
        return 600;
    if (capacityGB <= 2048)
        return 1200;
    return 2400;
}

double NVMeHealthEngine::estimatedDailyWriteGB(quint64 sessionBytesWritten, std::optional<double> uptimeSeconds)
{
    const double uptime = uptimeSeconds.value_or(86400.0);
    // The floor keeps a recent start from inflating the rate. 20 GB written in the first hour
    // counts as 20 / 0.1 = 200 GB a day, which the limit below then cuts to 150.
    const double days = std::max(uptime / 86400.0, 0.1);
    return clampedOrLow(double(sessionBytesWritten) / bytesPerGB / days, 8.0, 150.0);
}

SMARTHealthStatus NVMeHealthEngine::statusFor(const NVMeHealthLog& log)
{
    constexpr quint8 failing = NVMeHealthLog::spareBelowThreshold | NVMeHealthLog::reliabilityDegraded
        | NVMeHealthLog::readOnly | NVMeHealthLog::volatileBackupFailed | NVMeHealthLog::persistentMemoryReadOnly;
    // Tested before the warnings, so a drive with both low spare and media errors is critical.
    // Spare exactly at its threshold still passes.
    if ((log.criticalWarning & failing) || log.availableSparePercent < log.availableSpareThresholdPercent)
        return SMARTHealthStatus::critical;
    if ((log.criticalWarning & NVMeHealthLog::temperatureOutOfRange) || log.mediaErrors > 0 || log.percentageUsed >= 100)
        return SMARTHealthStatus::warning;
    return SMARTHealthStatus::verified;
}

NVMeDriveHealthSnapshot NVMeHealthEngine::snapshotFor(const NVMeDriveReading& reading)
{
    NVMeDriveHealthSnapshot s;
    const QString serial = reading.serial.value_or(QString());
    s.id = serial.isEmpty() ? QStringLiteral("NVMe-Disk0") : serial;
    s.serialNumber = serial.isEmpty() ? QStringLiteral("System Default") : serial;
    s.deviceModel = reading.model && !reading.model->isEmpty() ? *reading.model : QStringLiteral("Internal NVMe drive");
    s.protocolType = nvmeProtocolName(reading.transport);
    s.totalCapacityBytes = std::max(reading.rootFileSystemBytes.value_or(0), minimumCapacityBytes);
    s.sessionBytesWritten = reading.bytesWritten;
    s.sessionBytesRead = reading.bytesRead;
    s.readOperations = reading.readOperations;
    s.writeOperations = reading.writeOperations;
    // Must follow the capacity, whose minimum of 256 GB gives a rating of 150 and so a divisor
    // above zero for the wear.
    s.ratedEnduranceTBW = calculateRatedTBW(double(s.totalCapacityBytes) / bytesPerGB);
    s.estimatedDailyWriteGB = estimatedDailyWriteGB(reading.bytesWritten, reading.uptimeSeconds);
    s.controller = reading.controller;

    if (!reading.healthLog)
        return s;
    const NVMeHealthLog& log = *reading.healthLog;
    const quint64 lifetime = log.bytesWritten();
    s.totalLifetimeBytesWritten = lifetime;
    const double lifetimeTB = double(lifetime) / bytesPerTB;
    // Wear from bytes written against the rating, kept apart from the drive's own percentage: 150
    // TB on a 1000 GB drive rated 600 gives wear 25 and score 75.
    const double wear = clampedOrLow(lifetimeTB / s.ratedEnduranceTBW * 100.0, 0.1, 100.0);
    s.wearPercentage = wear;
    s.healthScorePercentage = 100.0 - wear;
    const double remainingTB = s.ratedEnduranceTBW - lifetimeTB;
    // Terabytes become gigabytes, then days, then years: 450 TB left at 50 GB a day is 9000 days,
    // about 24.6 years. A drive written past its rating has 0 left, which the limit below raises
    // to 1 year.
    const double years = (remainingTB >= 0 ? remainingTB * 1000.0 : 0.0) / std::max(s.estimatedDailyWriteGB, 1.0) / 365.25;
    s.estimatedRemainingLifespanYears = clampedOrLow(years, 1.0, 50.0);
    s.smartStatus = statusFor(log);
    s.availableSparePercentage = log.availableSparePercent;
    s.mediaIntegrityErrors = log.mediaErrors;
    s.driveReportedWearPercentage = log.percentageUsed;
    s.temperatureCelsius = log.temperatureCelsius();
    return s;
}

} // namespace quorvel
