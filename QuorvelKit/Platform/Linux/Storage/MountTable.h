#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace quorvel {

// One line of /proc/self/mountinfo.
struct MountEntry {
    int major = 0;
    int minor = 0;
    QString root;       // the mounted folder of the file system ("/" unless a bind mount)
    QString mountPoint; // unescaped
    QString fsType;     // "ext4", "fuseblk", "nfs4"...
    QString source;     // "/dev/sdb1", "server:/export", ...

    bool operator==(const MountEntry&) const = default;

    // Network file systems and FUSE mounts: statvfs on them may block for as
    // long as the server or the helper process takes.
    bool mayBlock() const;
};

class MountTable {
public:
    MountTable() = delete;

    // The entries in mount order; malformed lines are skipped.
    static QList<MountEntry> parse(QByteArrayView text);
    // Undoes the kernel's octal escapes ("\040" for a space).
    static QString unescape(QByteArrayView field);

    // Whether `mounts[index]` shows a volume of its own: not a bind mount
    // showing part of a volume listed elsewhere (btrfs names its subvolumes
    // the same way, and those are volumes of their own), and not covered by a
    // later mount on the same mount point.
    static bool isVisibleVolume(const QList<MountEntry>& mounts, qsizetype index);
    // A mount point where the desktop mounts the user's drives (/media,
    // /run/media, /mnt).
    static bool isUnderMediaFolder(const QString& mountPoint);
};

} // namespace quorvel
