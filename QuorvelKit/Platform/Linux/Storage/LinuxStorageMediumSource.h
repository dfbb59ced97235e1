#pragma once

#include "QuorvelKit/Platform/StorageMediumSource.h"

namespace quorvel {

// The file system from statfs(), and whether the block device below rotates
// from sysfs (/sys/dev/block/MAJ:MIN, a partition asking its disk). A file
// system without a block device of its own (btrfs over several disks, a
// network share) reports no solid-state fact.
class LinuxStorageMediumSource final : public StorageMediumSource {
public:
    explicit LinuxStorageMediumSource(QString sysRoot = QStringLiteral("/sys"));

    std::optional<StorageMedium> mediumOf(const QString& path) override;

    // The name and copy-on-write nature of a statfs() magic number.
    static StorageMedium fileSystemOf(unsigned long magic);
    // Whether the device MAJ:MIN does not rotate, read below `sysRoot`; absent when unknown.
    static std::optional<bool> isSolidState(const QString& sysRoot, unsigned int major, unsigned int minor);

private:
    QString m_sysRoot;
};

} // namespace quorvel
