#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

namespace quorvel {

// The stored file behind a path: its device and inode.
struct InodeKey {
    quint64 inode = 0;
    quint64 device = 0;

    bool operator==(const InodeKey&) const = default;
};

inline size_t qHash(const InodeKey& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.inode, key.device);
}

// One copy of a duplicated file, as the scan found it.
struct DuplicateFileEntry {
    QString id; // the file's path
    QUrl url;
    quint64 sizeBytes = 0;
    quint64 inode = 0;
    quint64 deviceID = 0;
    std::optional<Date> createdAt;   // absent when the file system keeps no birth time
    qint64 modifiedNanoseconds = 0;  // the modification time, to tell a file changed since the scan
    bool isSelected = false;         // to be moved to the Trash; the only field callers change

    bool operator==(const DuplicateFileEntry&) const = default;

    InodeKey inodeKey() const { return {inode, deviceID}; }
    // "~/Music/x.mp3" for a path inside `home`, else the whole path.
    QString displayPath(const QString& home) const;
};

// Files with one content, in keep-first order: the first is the copy kept.
struct DuplicateGroup {
    QString id; // the SHA-256 of the content, 64 lower-case hexadecimal digits
    quint64 sizeBytes = 0;
    QList<DuplicateFileEntry> files;
    bool alreadyHardlinked = false; // every path names one stored file

    bool operator==(const DuplicateGroup&) const = default;

    // The stored files that stay: those of the unselected paths, or of the
    // first path when every path is selected (a clean always keeps one copy).
    QSet<InodeKey> keptInodes() const;
    // What moving the selected paths frees: one copy's size for each stored
    // file that is selected and is not one that stays (a hard link to the
    // kept copy frees nothing, two links to one other file free it once).
    quint64 reclaimableBytes() const;
};

} // namespace quorvel
