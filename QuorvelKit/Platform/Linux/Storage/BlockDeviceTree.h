#pragma once

#include "QuorvelKit/Platform/Linux/Storage/MountTable.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// What sysfs and the udev database say about block devices, below a root
// folder. Whole-disk answers are cached per device name (they only change when
// a device is replaced, which brings a new name or a new sysfs entry).
class BlockDeviceTree {
public:
    explicit BlockDeviceTree(QString root = QStringLiteral("/")) : m_root(std::move(root)) {}

    // A physical whole disk: not a partition and not a virtual device (loop,
    // RAM disks, zram, device-mapper, software RAID, network block devices).
    bool isWholeDisk(const QString& name);

    // The kernel name of the block device behind a mount ("sdb1", "dm-0"), or
    // absent for a mount without one (network, tmpfs...).
    std::optional<QString> deviceOf(const MountEntry& mount) const;
    // The physical disks holding a device: a partition's disk, the disks below a
    // device-mapper or RAID device, or the disk itself.
    QStringList physicalDisks(const QString& name) const;

    bool isLoop(const QString& name) const { return name.startsWith(QLatin1String("loop")); }
    // The disk reports removable media (card readers, most USB sticks) or is an SD card.
    bool isRemovable(const QString& disk) const;
    // The disk hangs off a USB bus (sticks, external drives and card readers).
    bool isOnUsb(const QString& disk) const;
    // Some physical disk holding `name` is removable or on USB: a drive the user may pull.
    bool isOnRemovableDisk(const QString& name) const;

    // The udev database entry of a device ("ID_FS_LABEL", "ID_FS_TYPE", ...).
    QHash<QByteArray, QByteArray> udevProperties(const QString& name) const;
    // The file-system label udev recorded, undoing its \xNN escapes.
    std::optional<QString> label(const QString& name) const;

private:
    QString sys(const QString& relative) const;
    std::optional<QString> canonicalSysPath(const QString& name) const;

    QString m_root;
    QMutex m_lock;
    QHash<QString, bool> m_wholeDisk;
};

} // namespace quorvel
