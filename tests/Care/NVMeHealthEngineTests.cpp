/*
 * Checks how raw drive readings turn into a health snapshot: endurance from the size, daily writes
 * from the session, and wear, remaining life and status from the drive's health log. Most checks
 * call the engine's static functions with a hand-filled reading, so no device is involved. Figures
 * that need the health log must stay absent without one, also after a trip through JSON. The last
 * test runs the whole path, from a source through the engine's executor to a future.
 */
#include "QuorvelKit/Care/NVMeHealthEngine.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>

using namespace quorvel;

namespace {

// Powers of ten, the units in which drive sizes and endurance are stated. Binary units would shift
// every expected figure.
constexpr quint64 nvmeGB = 1'000'000'000ULL;
constexpr quint64 nvmeTB = 1'000'000'000'000ULL;

// Hands out a copy of the same reading on every call, in place of a source that asks a real drive.
class ScriptedNVMeSource final : public NVMeSource {
public:
    explicit ScriptedNVMeSource(NVMeDriveReading reading) : m_reading(std::move(reading)) {}
    NVMeDriveReading read() override { return m_reading; }

private:
    NVMeDriveReading m_reading;
};

// The division drops any part of a data unit, so the byte count read back can be slightly lower
// than the one passed in. The spare of 100 against a threshold of 10 keeps the log healthy until a
// test changes it.
NVMeHealthLog logWritten(quint64 bytes)
{
    NVMeHealthLog log;
    log.dataUnitsWritten = bytes / NVMeHealthLog::bytesPerDataUnit;
    log.availableSparePercent = 100;
    log.availableSpareThresholdPercent = 10;
    return log;
}

} // namespace

// Endurance goes by size class, so 1000 and 1024 GB both rate 600 TB. A file system of 120 GB is
// treated as the smallest class, 256 GB, in the rating and in the reported capacity.
TEST(NVMeHealthEngine, RatedEnduranceBySize)
{
    const std::pair<quint64, double> cases[] = {
        {120 * nvmeGB, 150}, {256 * nvmeGB, 150}, {494 * nvmeGB, 300},   {1000 * nvmeGB, 600},
        {1024 * nvmeGB, 600}, {2000 * nvmeGB, 1200}, {4000 * nvmeGB, 2400},
    };
    for (const auto& [bytes, rated] : cases) {
        NVMeDriveReading reading;
        reading.rootFileSystemBytes = bytes;
        const auto snapshot = NVMeHealthEngine::snapshotFor(reading);
        EXPECT_EQ(snapshot.ratedEnduranceTBW, rated) << bytes;
        EXPECT_GE(snapshot.totalCapacityBytes, 256 * nvmeGB);
    }
}

// The daily volume is kept between 8 and 150 GB: 10 GB in two days would be 5 and is raised, 2 TB
// in one day is cut.
TEST(NVMeHealthEngine, DailyWriteVolumeIsBounded)
{
    EXPECT_EQ(NVMeHealthEngine::estimatedDailyWriteGB(10 * nvmeGB, 2 * 86400.0), 8.0);
    EXPECT_EQ(NVMeHealthEngine::estimatedDailyWriteGB(2 * nvmeTB, 86400.0), 150.0);
    // A short uptime counts as at least a tenth of a day, so 5 GB gives 5 / 0.1 = 50. Taken
    // literally, ten minutes would give 720. Without an uptime the bytes count as one day's
    // writes.
    EXPECT_DOUBLE_EQ(NVMeHealthEngine::estimatedDailyWriteGB(5 * nvmeGB, 600.0), 50.0);
    EXPECT_DOUBLE_EQ(NVMeHealthEngine::estimatedDailyWriteGB(40 * nvmeGB, std::nullopt), 40.0);
}

TEST(NVMeHealthEngine, WithoutAHealthLogNothingIsInvented)
{
    NVMeDriveReading reading;
    reading.bytesWritten = 50 * nvmeGB;
    reading.bytesRead = 70 * nvmeGB;
    reading.readOperations = 9;
    reading.writeOperations = 4;
    reading.uptimeSeconds = 86400;
    const auto s = NVMeHealthEngine::snapshotFor(reading);
    EXPECT_EQ(s.id, QStringLiteral("NVMe-Disk0"));
    EXPECT_EQ(s.serialNumber, QStringLiteral("System Default"));
    EXPECT_EQ(s.deviceModel, QStringLiteral("Internal NVMe drive"));
    EXPECT_EQ(s.protocolType, QStringLiteral("NVMe"));
    EXPECT_EQ(s.sessionBytesWritten, 50 * nvmeGB);
    EXPECT_EQ(s.sessionBytesRead, 70 * nvmeGB);
    EXPECT_EQ(s.readOperations, 9u);
    EXPECT_EQ(s.estimatedDailyWriteGB, 50.0);
    EXPECT_EQ(s.smartStatus, SMARTHealthStatus::unsupported);
    EXPECT_EQ(rawValue(s.smartStatus), QStringLiteral("Not Available"));
    EXPECT_FALSE(isHealthy(s.smartStatus));
    EXPECT_FALSE(s.totalLifetimeBytesWritten);
    EXPECT_FALSE(s.wearPercentage);
    EXPECT_FALSE(s.healthScorePercentage);
    EXPECT_FALSE(s.estimatedRemainingLifespanYears);
    EXPECT_FALSE(s.availableSparePercentage);
    EXPECT_FALSE(s.mediaIntegrityErrors);
    EXPECT_FALSE(s.controller) << "no controller was found";

    // The absent figures stay absent through the stored form.
    const QJsonObject json = s.toJson();
    EXPECT_FALSE(json.contains(QStringLiteral("wearPercentage")));
    EXPECT_EQ(json.value(QStringLiteral("smartStatus")).toString(), QStringLiteral("Not Available"));
    EXPECT_EQ(NVMeDriveHealthSnapshot::fromJson(json), s);
}

TEST(NVMeHealthEngine, HealthLogGivesLifetimeWearAndStatus)
{
    NVMeDriveReading reading;
    reading.controller = QStringLiteral("nvme0");
    reading.model = QStringLiteral("Fast SSD 1TB");
    reading.serial = QStringLiteral("S123");
    reading.transport = QStringLiteral("pcie");
    reading.rootFileSystemBytes = 1000 * nvmeGB;
    reading.bytesWritten = 20 * nvmeGB;
    reading.uptimeSeconds = 86400;
    reading.healthLog = logWritten(3'500 * nvmeGB);
    // The drive's own wear figure is kept apart from the computed one and must not replace it.
    reading.healthLog->percentageUsed = 1;
    reading.healthLog->compositeTemperatureKelvin = 310;

    const auto fresh = NVMeHealthEngine::snapshotFor(reading);
    EXPECT_EQ(fresh.id, QStringLiteral("S123"));
    EXPECT_EQ(fresh.serialNumber, QStringLiteral("S123"));
    EXPECT_EQ(fresh.protocolType, QStringLiteral("PCIe / NVMe"));
    EXPECT_EQ(fresh.controller, QStringLiteral("nvme0"));
    EXPECT_EQ(NVMeDriveHealthSnapshot::fromJson(fresh.toJson()), fresh);
    EXPECT_EQ(fresh.totalLifetimeBytesWritten, 6'835'937ULL * NVMeHealthLog::bytesPerDataUnit); // whole data units
    // 3.5 TB written of 600 TB rated is 0.5833%, and the health score is the rest of 100.
    EXPECT_NEAR(*fresh.wearPercentage, 0.5833, 1e-3);
    EXPECT_NEAR(*fresh.healthScorePercentage, 99.4167, 1e-3);
    // The 596.5 TB left would last about 82 years at 20 GB a day, so this is the upper limit of 50
    // years.
    EXPECT_EQ(fresh.estimatedRemainingLifespanYears, 50.0);
    EXPECT_EQ(fresh.smartStatus, SMARTHealthStatus::verified);
    EXPECT_EQ(fresh.availableSparePercentage, 100);
    EXPECT_EQ(fresh.mediaIntegrityErrors, 0u);
    EXPECT_EQ(fresh.driveReportedWearPercentage, 1);
    EXPECT_NEAR(*fresh.temperatureCelsius, 36.85, 1e-9);

    // 700 TB exceeds the rated 600, so wear stops at 100 and health at 0, while the remaining life
    // does not fall below one year.
    reading.healthLog = logWritten(700 * nvmeTB);
    const auto wornOut = NVMeHealthEngine::snapshotFor(reading);
    EXPECT_EQ(wornOut.wearPercentage, 100.0);
    EXPECT_EQ(wornOut.healthScorePercentage, 0.0);
    EXPECT_EQ(wornOut.estimatedRemainingLifespanYears, 1.0);

    // The log's own verdicts.
    struct StatusCase {
        quint8 warning;
        quint8 spare;
        quint64 mediaErrors;
        quint8 used;
        SMARTHealthStatus expected;
    };
    // The spare of 9 is critical because it lies under the threshold of 10 that logWritten sets.
    // Heat, media errors or used-up endurance only warn, while degraded reliability and read-only
    // mode are critical.
    const StatusCase cases[] = {
        {0, 100, 0, 5, SMARTHealthStatus::verified},
        {NVMeHealthLog::temperatureOutOfRange, 100, 0, 5, SMARTHealthStatus::warning},
        {0, 100, 3, 5, SMARTHealthStatus::warning},
        {0, 100, 0, 100, SMARTHealthStatus::warning},
        {NVMeHealthLog::reliabilityDegraded, 100, 0, 5, SMARTHealthStatus::critical},
        {NVMeHealthLog::readOnly, 100, 0, 5, SMARTHealthStatus::critical},
        {0, 9, 0, 5, SMARTHealthStatus::critical},
    };
    for (const StatusCase& c : cases) {
        NVMeHealthLog log = logWritten(0);
        log.criticalWarning = c.warning;
        log.availableSparePercent = c.spare;
        log.mediaErrors = c.mediaErrors;
        log.percentageUsed = c.used;
        EXPECT_EQ(NVMeHealthEngine::statusFor(log), c.expected) << int(c.warning) << ' ' << int(c.spare);
    }
}

TEST(NVMeHealthEngine, FetchesOnItsExecutor)
{
    NVMeDriveReading reading;
    reading.serial = QStringLiteral("ABC");
    NVMeHealthEngine engine(std::make_shared<ScriptedNVMeSource>(reading));
    auto future = engine.fetchNVMeHealth();
    future.waitForFinished();
    EXPECT_EQ(future.result().id, QStringLiteral("ABC"));

    // An engine without a source still finishes its future, with the snapshot of an empty reading.
    NVMeHealthEngine noSource(nullptr);
    auto empty = noSource.fetchNVMeHealth();
    empty.waitForFinished();
    EXPECT_EQ(empty.result().smartStatus, SMARTHealthStatus::unsupported);
}
