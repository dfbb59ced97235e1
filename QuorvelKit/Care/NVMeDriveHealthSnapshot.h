#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <optional>

namespace quorvel {

enum class SMARTHealthStatus { verified, warning, critical, unsupported };

template <>
struct EnumTraits<SMARTHealthStatus> {
    static constexpr std::array<EnumCase<SMARTHealthStatus>, 4> cases{{
        {SMARTHealthStatus::verified, "Verified / Healthy"},
        {SMARTHealthStatus::warning, "Degraded / Warning"},
        {SMARTHealthStatus::critical, "Critical Failure Risk"},
        {SMARTHealthStatus::unsupported, "Not Available"},
    }};
};

inline bool isHealthy(SMARTHealthStatus status)
{
    return status == SMARTHealthStatus::verified;
}

// The internal NVMe drive at one fetch. Identity, capacity, session counters,
// the rated endurance and the daily write volume are always there; what only
// the drive's own health log can tell (the bytes written over its life and
// what follows from them, the spare capacity, media errors, its status) is
// absent, and the status "Not Available", unless the log was read.
// Units: terabyte 10^12 bytes, gigabyte 10^9 bytes.
struct NVMeDriveHealthSnapshot {
    QString id;           // the serial number, else "NVMe-Disk0"
    QString deviceModel;  // else "Internal NVMe drive"
    QString serialNumber; // else "System Default"
    QString protocolType; // "PCIe / NVMe"; "NVMe" when the transport is unknown
    quint64 totalCapacityBytes = 0; // the root file system, at least 256 GB
    quint64 sessionBytesWritten = 0;
    quint64 sessionBytesRead = 0;
    std::optional<quint64> totalLifetimeBytesWritten;
    double ratedEnduranceTBW = 0;
    std::optional<double> wearPercentage;                 // 0.1...100
    std::optional<double> healthScorePercentage;          // 0...99.9
    std::optional<double> estimatedRemainingLifespanYears; // 1...50
    double estimatedDailyWriteGB = 0;                      // 8...150
    SMARTHealthStatus smartStatus = SMARTHealthStatus::unsupported;
    std::optional<qint64> availableSparePercentage;
    std::optional<quint64> mediaIntegrityErrors;
    quint64 readOperations = 0;
    quint64 writeOperations = 0;
    // The drive's own wear estimate (percentage used) and temperature, from
    // the health log.
    std::optional<qint64> driveReportedWearPercentage;
    std::optional<double> temperatureCelsius;
    // The controller the figures are of ("nvme0"); absent when the machine
    // has no NVMe drive at all (the session figures are then zero).
    std::optional<QString> controller;

    bool operator==(const NVMeDriveHealthSnapshot&) const = default;

    QJsonObject toJson() const;
    static NVMeDriveHealthSnapshot fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
