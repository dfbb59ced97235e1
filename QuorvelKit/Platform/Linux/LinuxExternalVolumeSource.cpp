/*
 * Lists the mount points of external volumes by running the mount table through a series of
 * filters and asking the device tree about the disks behind each mount. Every call reads the table
 * anew; an unreadable one gives an empty list. Paths are taken below a given root.
 */
#include "QuorvelKit/Platform/Linux/LinuxExternalVolumeSource.h"

#include "QuorvelKit/Platform/Linux/BlockDeviceTree.h"
#include "QuorvelKit/Platform/Linux/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/MountTable.h"

#include <QSet>

#include <algorithm>

namespace quorvel {

namespace {

constexpr qsizetype largestMountTableBytes = 4 * 1024 * 1024;

bool externalVolumeMediaFolder(const QString& mountPoint)
{
    // The closing slash means "/mnt/disk" matches but "/mnt" itself does not.
    for (const char* folder : {"/media/", "/run/media/", "/mnt/"})
        if (mountPoint.startsWith(QLatin1String(folder)))
            return true;
    return false;
}

bool externalVolumeHidden(const QString& mountPoint)
{
    return mountPoint.section(QLatin1Char('/'), -1).startsWith(QLatin1Char('.'));
}

} // namespace

LinuxExternalVolumeSource::LinuxExternalVolumeSource(QString root) : m_root(std::move(root))
{
}

QStringList LinuxExternalVolumeSource::writableExternalVolumes()
{
    const auto text = kernelfs::read(kernelfs::path(m_root, QStringLiteral("/proc/self/mountinfo")), largestMountTableBytes);
    if (!text)
        return {};
    const QList<MountEntry> mounts = MountTable::parse(*text);
    const BlockDeviceTree devices(m_root);
    QStringList out;
    QSet<QString> seenDevices;
    for (qsizetype i = 0; i < mounts.size(); ++i) {
        const MountEntry& m = mounts[i];
        if (m.mountPoint == QLatin1String("/") || externalVolumeHidden(m.mountPoint))
            continue;
        if (m.root != QLatin1String("/") && m.fsType != QLatin1String("btrfs"))
            continue; // a bind mount shows part of a volume listed elsewhere
        // A later mount on the same point hides the earlier one, so only the last is considered.
        const bool covered = std::any_of(mounts.cbegin() + i + 1, mounts.cend(),
                                         [&m](const MountEntry& later) { return later.mountPoint == m.mountPoint; });
        if (covered)
            continue;
        const auto device = devices.deviceOf(m);
        if (!device || seenDevices.contains(*device))
            continue; // network and virtual file systems have no local device
        bool removable = false, usb = false;
        // A volume may lie on several disks; one that is removable or on USB is enough.
        for (const QString& disk : devices.physicalDisks(*device)) {
            removable = removable || devices.isRemovable(disk);
            usb = usb || devices.isOnUsb(disk);
        }
        // Under a media folder any local device counts. Elsewhere the disk decides, and loop
        // devices are left out.
        const bool external = externalVolumeMediaFolder(m.mountPoint) || ((removable || usb) && !devices.isLoop(*device));
        if (!external)
            continue;
        // Marked only once accepted, so a mount rejected for its place doesn't block a later one
        // of the same device under a media folder.
        seenDevices.insert(*device);
        out.append(m.mountPoint);
    }
    return out;
}

} // namespace quorvel
