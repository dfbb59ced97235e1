#pragma once

#include "QuorvelKit/Foundation/ExternalDiskInfo.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// A volume's space as `df` shows it: its size, the bytes available to an
// unprivileged user, and the bytes reserved for the superuser (5 % of an ext4
// file system by default), which are neither used nor available.
struct VolumeSpace {
    quint64 total = 0;    // bytes
    quint64 free = 0;     // bytes available to an unprivileged user
    quint64 reserved = 0; // bytes only the superuser may fill

    bool operator==(const VolumeSpace&) const = default;
};

// Bytes read from and written to the physical disks since they appeared.
struct DiskCounters {
    quint64 readBytes = 0;
    quint64 writtenBytes = 0;

    bool operator==(const DiskCounters&) const = default;
};

// The slower facts of the startup volume and the external volumes.
struct VolumeMetadata {
    QString volumeName;
    QString filesystemType; // "Internal - ext4"
    bool isSMARTSupported = false;
    QList<ExternalDiskInfo> externalDisks;

    bool operator==(const VolumeMetadata&) const = default;
};

// What the disk provider reads from the machine.
class DiskSource {
public:
    virtual ~DiskSource() = default;

    // Capacity and free space of the volume holding `path`; absent when it
    // cannot be measured.
    virtual std::optional<VolumeSpace> space(const QString& path) = 0;
    // Summed counters of every physical disk; absent when no disk reports any.
    virtual std::optional<DiskCounters> counters() = 0;
    // Metadata of the root volume "/" and the external volumes; texts that
    // cannot be read carry their fallbacks.
    virtual VolumeMetadata metadata() = 0;
    // Unmounts the volume at `mountPath` and ejects (or powers off) its drive
    // when no other volume of it stays mounted. Blocks until the system
    // answers; true when the volume was unmounted.
    virtual bool eject(const QString& mountPath) = 0;
};

} // namespace quorvel
