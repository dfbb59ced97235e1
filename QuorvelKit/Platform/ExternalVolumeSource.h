#pragma once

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
};

} // namespace quorvel
