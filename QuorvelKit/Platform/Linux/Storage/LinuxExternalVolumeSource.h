#pragma once

#include "QuorvelKit/Platform/ExternalVolumeSource.h"

#include <QString>

namespace quorvel {

// External volumes from the mount table and sysfs below `root` ("/" on the
// live machine): file systems on a block device of a removable or USB disk,
// or mounted where the desktop mounts the user's drives (/media, /run/media,
// /mnt). Network and virtual file systems have no block device and never
// count; neither do disk images outside those folders, bind mounts, mount
// points hidden under another mount, or hidden mount folders. Each device once.
class LinuxExternalVolumeSource final : public ExternalVolumeSource {
public:
    explicit LinuxExternalVolumeSource(QString root);

    QStringList writableExternalVolumes() override;
    // Through DriveAliveProbe.
    bool keepDriveAwake(const QString& mountPoint) override;

private:
    QString m_root;
};

} // namespace quorvel
