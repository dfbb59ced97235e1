#pragma once

#include "QuorvelKit/Platform/DriveHealthSource.h"
#include "QuorvelKit/Platform/Linux/Storage/BlockDeviceTree.h"

#include <QDBusConnection>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace quorvel {

class LinuxDBusClient;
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
    // `dbus` may be null: no UDisks2, so no verdict for an ATA disk.
    LinuxDriveHealthSource(QString root, LinuxDBusClient* dbus, std::shared_ptr<NVMeSource> nvme);

    DriveHealthVerdict startupDriveHealth() override;

    // UDisks2's SMART reading of an ATA drive (Drive.Ata); all false and 0
    // for a drive without that interface.
    struct AtaSmart {
        bool supported = false;
        bool enabled = false;
        quint64 updated = 0; // when UDisks2 last read it; 0: never
        bool failing = false;
    };
    // What a reading says.
    static DriveHealthVerdict ataVerdict(const AtaSmart& ata);

private:
    struct Readings;
    DriveHealthVerdict diskVerdict(const QString& disk, Readings& readings);
    DriveHealthVerdict ataDiskVerdict(const QString& disk, Readings& readings);
    DriveHealthVerdict nvmeDiskVerdict(const QString& disk, Readings& readings);

    QString m_root;
    std::optional<QDBusConnection> m_system;
    std::shared_ptr<NVMeSource> m_nvme;
    BlockDeviceTree m_devices;
};

} // namespace quorvel
