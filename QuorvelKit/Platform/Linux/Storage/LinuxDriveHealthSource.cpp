#include "QuorvelKit/Platform/Linux/Storage/LinuxDriveHealthSource.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Storage/MountTable.h"
#include "QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Storage/UDisksObjects.h"
#include "dbus/UDisksDriveAtaProxy.h"
#include "QuorvelKit/Platform/NVMeSource.h"

#include <QRegularExpression>

#include <algorithm>

namespace quorvel {
namespace {

// The warnings with which an NVMe drive declares itself failing; a
// temperature out of range passes and says nothing of the drive's health.
constexpr quint8 nvmeFailingWarnings = NVMeHealthLog::spareBelowThreshold | NVMeHealthLog::reliabilityDegraded
    | NVMeHealthLog::readOnly | NVMeHealthLog::volatileBackupFailed | NVMeHealthLog::persistentMemoryReadOnly;

} // namespace

// What one health check has read: UDisks2's objects and the NVMe health log,
// each asked for once, when the first disk that needs it comes.
struct LinuxDriveHealthSource::Readings {
    std::optional<std::optional<DBusManagedObjects>> udisksObjects;
    std::optional<NVMeDriveReading> nvme;
};

LinuxDriveHealthSource::LinuxDriveHealthSource(QString root, LinuxDBusClient* dbus, std::shared_ptr<NVMeSource> nvme)
    : m_root(std::move(root)),
      m_system(dbus ? std::optional<QDBusConnection>(dbus->connection(DBusBus::system)) : std::nullopt), m_nvme(std::move(nvme)), m_devices(m_root)
{
}

DriveHealthVerdict LinuxDriveHealthSource::ataVerdict(const AtaSmart& ata)
{
    // A drive without SMART, with SMART switched off or never read yet has no
    // reading to go by ("SmartUpdated" is 0 until UDisks2 reads it).
    if (!ata.supported || !ata.enabled || ata.updated == 0)
        return DriveHealthVerdict::unknown;
    return ata.failing ? DriveHealthVerdict::failing : DriveHealthVerdict::good;
}

DriveHealthVerdict LinuxDriveHealthSource::startupDriveHealth()
{
    const auto text = kernelfs::read(kernelfs::path(m_root, QStringLiteral("/proc/self/mountinfo")), 4 * 1024 * 1024);
    const QList<MountEntry> mounts = text ? MountTable::parse(*text) : QList<MountEntry>{};
    // The last mount on "/" is the one in effect.
    const auto rootMount = std::find_if(mounts.crbegin(), mounts.crend(),
                                        [](const MountEntry& m) { return m.mountPoint == QLatin1String("/"); });
    if (rootMount == mounts.crend())
        return DriveHealthVerdict::unknown;
    const auto device = m_devices.deviceOf(*rootMount);
    if (!device)
        return DriveHealthVerdict::unknown;
    const QStringList disks = m_devices.physicalDisks(*device);
    if (disks.isEmpty())
        return DriveHealthVerdict::unknown;
    Readings readings;
    bool allGood = true;
    for (const QString& disk : disks) {
        const DriveHealthVerdict verdict = diskVerdict(disk, readings);
        if (verdict == DriveHealthVerdict::failing)
            return DriveHealthVerdict::failing;
        allGood = allGood && verdict == DriveHealthVerdict::good;
    }
    return allGood ? DriveHealthVerdict::good : DriveHealthVerdict::unknown;
}

DriveHealthVerdict LinuxDriveHealthSource::diskVerdict(const QString& disk, Readings& readings)
{
    return disk.startsWith(QLatin1String("nvme")) ? nvmeDiskVerdict(disk, readings) : ataDiskVerdict(disk, readings);
}

// UDisks2 lists its objects once per check; the block device whose node is
// "/dev/<disk>" names its drive, whose SMART reading decides. Each read is one
// blocking call of at most the usual deadline; one that fails reads as empty.
DriveHealthVerdict LinuxDriveHealthSource::ataDiskVerdict(const QString& disk, Readings& readings)
{
    if (!m_system)
        return DriveHealthVerdict::unknown;
    if (!readings.udisksObjects)
        readings.udisksObjects = udisks::objects(*m_system, LinuxDBusClient::defaultTimeoutMs);
    const std::optional<DBusManagedObjects>& tree = *readings.udisksObjects;
    if (!tree)
        return DriveHealthVerdict::unknown;
    const QString drive = udisks::ataDriveOf(*m_system, *tree, disk, LinuxDBusClient::defaultTimeoutMs);
    if (drive.isEmpty())
        return DriveHealthVerdict::unknown;
    UDisksDriveAtaProxy ata(udisks::service, drive, *m_system);
    ata.setTimeout(LinuxDBusClient::defaultTimeoutMs);
    return ataVerdict({ata.smartSupported(), ata.smartEnabled(), ata.smartUpdated(), ata.smartFailing()});
}

DriveHealthVerdict LinuxDriveHealthSource::nvmeDiskVerdict(const QString& disk, Readings& readings)
{
    if (!m_nvme)
        return DriveHealthVerdict::unknown;
    // "nvme0n1" belongs to controller "nvme0"; the reader knows one controller.
    static const QRegularExpression namespaceName(QStringLiteral("^(nvme\\d+)n\\d+$"));
    const QRegularExpressionMatch match = namespaceName.match(disk);
    if (!match.hasMatch())
        return DriveHealthVerdict::unknown;
    if (!readings.nvme)
        readings.nvme = m_nvme->read();
    const NVMeDriveReading& reading = *readings.nvme;
    if (reading.controller != match.captured(1) || !reading.healthLog)
        return DriveHealthVerdict::unknown;
    const NVMeHealthLog& log = *reading.healthLog;
    if ((log.criticalWarning & nvmeFailingWarnings) || log.availableSparePercent < log.availableSpareThresholdPercent)
        return DriveHealthVerdict::failing;
    return DriveHealthVerdict::good;
}

} // namespace quorvel
