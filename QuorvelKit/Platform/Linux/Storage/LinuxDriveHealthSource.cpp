#include "QuorvelKit/Platform/Linux/Storage/LinuxDriveHealthSource.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Storage/MountTable.h"
#include "QuorvelKit/Platform/Linux/Storage/UDisksObjects.h"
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
    std::optional<std::optional<DBusObjectTree>> udisksObjects;
    std::optional<NVMeDriveReading> nvme;
};

LinuxDriveHealthSource::LinuxDriveHealthSource(QString root, DBusClient* dbus, std::shared_ptr<NVMeSource> nvme)
    : m_root(std::move(root)), m_dbus(dbus), m_nvme(std::move(nvme)), m_devices(m_root)
{
}

DriveHealthVerdict LinuxDriveHealthSource::ataVerdict(const QVariantMap& ata)
{
    // A drive without SMART, with SMART switched off or never read yet has no
    // reading to go by ("SmartUpdated" is 0 until UDisks2 reads it).
    if (!ata.value(QStringLiteral("SmartSupported")).toBool() || !ata.value(QStringLiteral("SmartEnabled")).toBool()
        || ata.value(QStringLiteral("SmartUpdated")).toULongLong() == 0)
        return DriveHealthVerdict::unknown;
    return ata.value(QStringLiteral("SmartFailing")).toBool() ? DriveHealthVerdict::failing : DriveHealthVerdict::good;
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

DriveHealthVerdict LinuxDriveHealthSource::ataDiskVerdict(const QString& disk, Readings& readings)
{
    if (!m_dbus)
        return DriveHealthVerdict::unknown;
    if (!readings.udisksObjects)
        readings.udisksObjects = m_dbus->managedObjects(DBusBus::system, udisks::service, udisks::objectRoot);
    const std::optional<DBusObjectTree>& tree = *readings.udisksObjects;
    if (!tree)
        return DriveHealthVerdict::unknown;
    return ataVerdict(udisks::ataPropertiesOf(*tree, disk));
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
