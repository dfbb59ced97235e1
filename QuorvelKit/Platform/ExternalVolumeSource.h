#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// Mounted volumes on external drives (removable or USB disks) that are local,
// not hidden and not mounted read-only. May be called on any thread; reads
// only local facts, never a network file system.
class ExternalVolumeSource {
public:
    virtual ~ExternalVolumeSource() = default;

    // Their mount points, in mount order.
    virtual QStringList writableExternalVolumes() = 0;
    // Keeps the drive of the volume at `mountPoint` from idling: writes a
    // tiny file of its own there, flushes it to the drive and removes it.
    // False when the volume refused any step (nothing of its own is left).
    virtual bool keepDriveAwake(const QString& mountPoint) = 0;
};

} // namespace quorvel
