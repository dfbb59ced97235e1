/*
 * Answers questions about block devices by following sysfs links and reading small files below the
 * root folder. Device names are the common currency: deviceOf turns a mount into a name,
 * physicalDisks turns that into the disks beneath it, and the removable and USB checks work on
 * those disks. Labels take another path, through the device number to the udev database. Only the
 * whole-disk cache is shared mutable state, guarded by the mutex; the other answers are read anew
 * on each call.
 */
#include "QuorvelKit/Platform/Linux/Storage/BlockDeviceTree.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>

namespace quorvel {

namespace {

bool isVirtualName(const QString& name)
{
    static const char* const prefixes[] = {"loop", "ram", "zram", "dm-", "md", "nbd", "sr"};
    for (const char* p : prefixes)
        if (name.startsWith(QLatin1String(p)))
            return true;
    return false;
}

// Partition names when sysfs cannot be asked: sda1, vdb2, nvme0n1p3, mmcblk0p1.
bool looksLikePartition(const QString& name)
{
    // The trailing digits decide for sd-style names: "sda1" matches and "sda" does not. Names that
    // already end in a digit need the "p": "nvme0n1p3" matches and "nvme0n1" does not.
    static const QRegularExpression pattern(
        QStringLiteral("^((sd|hd|vd|xvd)[a-z]+[0-9]+|(nvme[0-9]+n[0-9]+|mmcblk[0-9]+)p[0-9]+)$"));
    return pattern.match(name).hasMatch();
}

} // namespace

QString BlockDeviceTree::sys(const QString& relative) const
{
    return kernelfs::path(m_root, relative);
}

std::optional<QString> BlockDeviceTree::canonicalSysPath(const QString& name) const
{
    const QString canonical = QFileInfo(sys(QStringLiteral("/sys/class/block/") + name)).canonicalFilePath();
    if (canonical.isEmpty())
        return std::nullopt;
    return canonical;
}

bool BlockDeviceTree::isWholeDisk(const QString& name)
{
    // Held across the sysfs reads too, so lookup and insert form one step for concurrent callers.
    QMutexLocker lock(&m_lock);
    if (const auto it = m_wholeDisk.constFind(name); it != m_wholeDisk.cend())
        return *it;
    bool whole = false;
    if (isVirtualName(name)) {
        whole = false;
    } else if (kernelfs::exists(sys(QStringLiteral("/sys/block")))) {
        // /sys/block lists whole disks only; virtual ones live under /devices/virtual.
        const QString entry = sys(QStringLiteral("/sys/block/") + name);
        const QString canonical = QFileInfo(entry).canonicalFilePath();
        // A partition such as sda1 has no entry of its own in /sys/block, so the existence test
        // rejects it; the path test catches virtual devices that the name prefixes miss.
        whole = kernelfs::entryExists(entry) && !canonical.contains(QLatin1String("/devices/virtual/"));
    } else {
        whole = !looksLikePartition(name);
    }
    m_wholeDisk.insert(name, whole);
    return whole;
}

std::optional<QString> BlockDeviceTree::deviceOf(const MountEntry& mount) const
{
    // Mounts of block devices carry the device number, except for file systems
    // that report an anonymous one (btrfs): then the source path tells.
    if (mount.major != 0) {
        // For a mount with number 8:17 the link /sys/dev/block/8:17 ends in the kernel name, such
        // as "sdb1".
        const QString link = sys(QStringLiteral("/sys/dev/block/%1:%2").arg(mount.major).arg(mount.minor));
        if (const auto name = kernelfs::linkBaseName(link))
            return name;
    }
    if (!mount.source.startsWith(QLatin1String("/dev/")))
        return std::nullopt;
    // /dev/mapper/vg-root and /dev/disk/by-uuid/... are links to the kernel name.
    const QString device = kernelfs::path(m_root, mount.source);
    // With /dev/mapper/vg-root linked to ../dm-0 this gives "dm-0". If the node does not exist
    // below the root, the last part of the source path is tried instead, and sysfs must know the
    // name either way.
    QString name = QFileInfo(device).canonicalFilePath().section(QLatin1Char('/'), -1);
    if (name.isEmpty())
        name = mount.source.section(QLatin1Char('/'), -1);
    if (name.isEmpty() || !kernelfs::entryExists(sys(QStringLiteral("/sys/class/block/") + name)))
        return std::nullopt;
    return name;
}

QStringList BlockDeviceTree::physicalDisks(const QString& name) const
{
    QStringList out;
    QStringList pending{name};
    int guard = 0;
    // Walks down the layers: a dm-0 with slaves sda2 and sdb1 queues both, and they resolve to sda
    // and sdb. The guard ends the walk after 63 devices.
    while (!pending.isEmpty() && ++guard < 64) {
        const QString current = pending.takeFirst();
        const QStringList slaves = kernelfs::entries(sys(QStringLiteral("/sys/class/block/") + current + QStringLiteral("/slaves")));
        if (!slaves.isEmpty()) {
            pending += slaves;
            continue;
        }
        QString disk = current;
        if (kernelfs::exists(sys(QStringLiteral("/sys/class/block/") + current + QStringLiteral("/partition")))) {
            // A partition sits in its disk's folder: .../block/sda/sda1.
            if (const auto canonical = canonicalSysPath(current))
                disk = canonical->section(QLatin1Char('/'), -2, -2);
        }
        // Two partitions on one disk, or two layers over it, still list that disk once.
        if (!disk.isEmpty() && !out.contains(disk))
            out.append(disk);
    }
    return out;
}

bool BlockDeviceTree::isRemovable(const QString& disk) const
{
    if (kernelfs::readInt64(sys(QStringLiteral("/sys/block/") + disk + QStringLiteral("/removable"))) == 1)
        return true;
    // SD cards report fixed media; eMMC chips soldered on the board say "MMC".
    return disk.startsWith(QLatin1String("mmcblk"))
           && kernelfs::readTrimmed(sys(QStringLiteral("/sys/block/") + disk + QStringLiteral("/device/type"))) == "SD";
}

bool BlockDeviceTree::isOnUsb(const QString& disk) const
{
    // The resolved path spells out the buses a disk hangs on, for instance ".../usb1/1-2/...". A
    // disk that is not there resolves to an empty path and so counts as not on USB.
    const QString canonical = QFileInfo(sys(QStringLiteral("/sys/block/") + disk)).canonicalFilePath();
    return canonical.contains(QLatin1String("/usb"));
}

bool BlockDeviceTree::isOnRemovableDisk(const QString& name) const
{
    // One such disk is enough, so a volume spread over an internal and a USB disk counts as
    // removable.
    const QStringList disks = physicalDisks(name);
    return std::any_of(disks.cbegin(), disks.cend(),
                       [this](const QString& disk) { return isRemovable(disk) || isOnUsb(disk); });
}

QHash<QByteArray, QByteArray> BlockDeviceTree::udevProperties(const QString& name) const
{
    // udev files block devices by number: a dev file holding "8:17" leads to /run/udev/data/b8:17.
    const auto number = kernelfs::readTrimmed(sys(QStringLiteral("/sys/class/block/") + name + QStringLiteral("/dev")));
    if (!number)
        return {};
    const auto data = kernelfs::read(sys(QStringLiteral("/run/udev/data/b") + QString::fromLatin1(*number)));
    if (!data)
        return {};
    QHash<QByteArray, QByteArray> out;
    for (const QByteArray& line : data->split('\n')) {
        if (!line.startsWith("E:"))
            continue;
        const qsizetype eq = line.indexOf('=');
        // In "E:ID_FS_TYPE=ext4" the sign is at 12, so the name is the 10 bytes from 2 and the
        // value starts at 13. Lines without a sign or with an empty name are dropped; further
        // signs stay in the value.
        if (eq > 2)
            out.insert(line.sliced(2, eq - 2), line.sliced(eq + 1));
    }
    return out;
}

std::optional<QString> BlockDeviceTree::label(const QString& name) const
{
    const auto properties = udevProperties(name);
    // The encoded form comes first because it keeps characters that the plain property replaces.
    QByteArray encoded = properties.value("ID_FS_LABEL_ENC");
    if (encoded.isEmpty())
        encoded = properties.value("ID_FS_LABEL");
    if (encoded.isEmpty())
        return std::nullopt;
    QByteArray decoded;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        // In "My\x20Disk" the backslash is at 2, "20" becomes a space, and the index moves on to
        // "D". The length test makes sure both digits are there; a malformed escape is copied as
        // it stands.
        if (encoded[i] == '\\' && i + 3 < encoded.size() && encoded[i + 1] == 'x') {
            bool ok = false;
            const int byte = encoded.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                decoded.append(char(byte));
                i += 3;
                continue;
            }
        }
        decoded.append(encoded[i]);
    }
    // UTF-8 is decoded only after all bytes are restored, since one character may span several
    // escapes. A label of blanks alone counts as none.
    const QString text = QString::fromUtf8(decoded).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace quorvel
