#pragma once

#include "QuorvelKit/Platform/DriveHealthSource.h"
#include "QuorvelKit/Platform/Linux/Storage/BlockDeviceTree.h"

#include <QVariantMap>

#include <memory>

namespace quorvel {

class DBusClient;
class NVMeSource;

// The health of the physical disks under "/" (through partitions, encryption,
// LVM and RAID):
// - an ATA disk: UDisks2's Drive.Ata reading, which counts only when SMART is
//   supported and enabled and UDisks2 has read it at least once;
// - an NVMe disk: the controller's health log, read through `nvme` (critical
//   warnings fail the drive; a log that cannot be read, usually for want of
//   administrator rights, gives no verdict).
// One failing disk fails the volume; it is good only when every disk is.
class LinuxDriveHealthSource final : public DriveHealthSource {
public:
    // `root` is "/" on the live machine; tests pass a fixture tree.
    LinuxDriveHealthSource(QString root, DBusClient* dbus, std::shared_ptr<NVMeSource> nvme);

    DriveHealthVerdict startupDriveHealth() override;

    // What a Drive.Ata property set says.
    static DriveHealthVerdict ataVerdict(const QVariantMap& ataProperties);

private:
    struct Readings;
    DriveHealthVerdict diskVerdict(const QString& disk, Readings& readings);
    DriveHealthVerdict ataDiskVerdict(const QString& disk, Readings& readings);
    DriveHealthVerdict nvmeDiskVerdict(const QString& disk, Readings& readings);

    QString m_root;
    DBusClient* m_dbus;
    std::shared_ptr<NVMeSource> m_nvme;
    BlockDeviceTree m_devices;
};

} // namespace quorvel
