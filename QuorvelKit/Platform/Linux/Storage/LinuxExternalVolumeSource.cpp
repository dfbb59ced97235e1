/*
 * Lists the mount points of external volumes by reading the mount table afresh on each call and
 * checking each entry's device, and passes keep-awake requests on to DriveAliveProbe.
 */
#include "QuorvelKit/Platform/Linux/Storage/LinuxExternalVolumeSource.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Storage/BlockDeviceTree.h"
#include "QuorvelKit/Platform/Linux/Storage/DriveAliveProbe.h"
#include "QuorvelKit/Platform/Linux/Storage/MountTable.h"

#include <QSet>

namespace quorvel {

namespace {

constexpr qsizetype largestMountTableBytes = 4 * 1024 * 1024;

// Only the last folder of the path counts: "/media/u/.x" is hidden, "/media/.x/u" is not.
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
        if (m.mountPoint == QLatin1String("/") || externalVolumeHidden(m.mountPoint)
            || !MountTable::isVisibleVolume(mounts, i))
            continue;
        const auto device = devices.deviceOf(m);
        if (!device || seenDevices.contains(*device))
            continue; // network and virtual file systems have no local device
        // A loop device counts only by where it is mounted, even if its disk reads as removable.
        const bool external = MountTable::isUnderMediaFolder(m.mountPoint)
                              || (devices.isOnRemovableDisk(*device) && !devices.isLoop(*device));
        if (!external)
            continue;
        // Marked only once accepted, so a device first mounted elsewhere can still be listed for a
        // later mount under /media.
        seenDevices.insert(*device);
        out.append(m.mountPoint);
    }
    return out;
}

// The path goes on as given, without m_root in front.
bool LinuxExternalVolumeSource::keepDriveAwake(const QString& mountPoint)
{
    return DriveAliveProbe::touch(mountPoint);
}

} // namespace quorvel
