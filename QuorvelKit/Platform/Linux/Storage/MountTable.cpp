/*
 * Turns the text of /proc/self/mountinfo into mount entries and answers questions about them.
 * parse() splits each line and passes the text fields through unescape(). The predicates work on
 * the parsed values alone and make no system call, so they can be asked before touching a mount
 * that might hang. isVisibleVolume() depends on the list keeping the order of the lines.
 */
#include "QuorvelKit/Platform/Linux/Storage/MountTable.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <algorithm>

namespace quorvel {

bool MountEntry::mayBlock() const
{
    static const char* const network[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "9p", "ceph", "glusterfs",
                                          "afs", "davfs", "ncpfs", "lustre", "gfs2", "ocfs2"};
    // The dot matters: "fuse.sshfs" is caught, while "fusectl" is not.
    if (fsType == QLatin1String("fuse") || fsType.startsWith(QLatin1String("fuse.")) || fsType == QLatin1String("fuseblk"))
        return true;
    for (const char* name : network)
        if (fsType == QLatin1String(name))
            return true;
    return false;
}

bool MountTable::isVisibleVolume(const QList<MountEntry>& mounts, qsizetype index)
{
    const MountEntry& m = mounts[index];
    if (m.root != QLatin1String("/") && m.fsType != QLatin1String("btrfs"))
        return false;
    // The search starts one past `index`, as the entry would otherwise match its own mount point
    // and hide itself. `index` must be a valid position.
    return std::none_of(mounts.cbegin() + index + 1, mounts.cend(),
                        [&m](const MountEntry& later) { return later.mountPoint == m.mountPoint; });
}

bool MountTable::isUnderMediaFolder(const QString& mountPoint)
{
    // The trailing slashes keep out the folders themselves and lookalikes: "/mnt/usb" counts,
    // "/mnt" and "/media2/usb" do not.
    for (const char* folder : {"/media/", "/run/media/", "/mnt/"})
        if (mountPoint.startsWith(QLatin1String(folder)))
            return true;
    return false;
}

QString MountTable::unescape(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArrayView digits = field.sliced(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                // For "\040" this gives 0 << 6 | 4 << 3 | 0 = 32, a space.
                out.append(char(((digits[0] - '0') << 6) | ((digits[1] - '0') << 3) | (digits[2] - '0')));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    // Decoded only once the bytes are back together, because one UTF-8 character may arrive as
    // several escapes.
    return QString::fromUtf8(out);
}

QList<MountEntry> MountTable::parse(QByteArrayView text)
{
    QList<MountEntry> out;
    kernelfs::forEachLine(text, [&out](QByteArrayView lineView) {
        const QByteArray line = lineView.toByteArray();
        // id parent major:minor root mountpoint options [optional fields...] - fstype source superoptions
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf(QByteArray("-"));
        // In "25 1 8:2 / /data rw shared:1 - ext4 /dev/sda2 rw" the dash is field 7; without
        // optional fields it is field 6, the lowest position accepted.
        if (fields.size() < 6 || dash < 6 || dash + 2 >= fields.size())
            return;
        const qsizetype colon = fields[2].indexOf(':');
        const auto major = colon > 0 ? kernelfs::parseInt64(fields[2].first(colon)) : std::nullopt;
        const auto minor = colon > 0 ? kernelfs::parseInt64(fields[2].sliced(colon + 1)) : std::nullopt;
        if (!major || !minor)
            return;
        MountEntry entry;
        entry.major = int(*major);
        entry.minor = int(*minor);
        entry.root = unescape(fields[3]);
        entry.mountPoint = unescape(fields[4]);
        entry.fsType = unescape(fields[dash + 1]);
        entry.source = unescape(fields[dash + 2]);
        out.append(std::move(entry));
    });
    return out;
}

} // namespace quorvel
