#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// What kind of storage holds a path, as far as overwriting in place goes.
struct StorageMedium {
    QString fileSystem;        // the file system's usual name ("btrfs", "ext4"); empty when unknown
    bool copyOnWrite = false;  // writes go to new blocks (btrfs, ZFS, bcachefs) or a log (F2FS, NILFS)
    bool solidState = false;   // the block device below does not rotate (SSD, NVMe, flash)

    bool operator==(const StorageMedium&) const = default;
};

class StorageMediumSource {
public:
    virtual ~StorageMediumSource() = default;
    // Absent when the path cannot be examined.
    virtual std::optional<StorageMedium> mediumOf(const QString& path) = 0;
};

} // namespace quorvel
