/*
 * Tells which file system holds a path, whether it copies on write and whether its disk is solid
 * state. mediumOf() takes the first two from the statfs number through fileSystemOf(), then uses
 * the device number from stat to look up the disk's queue through isSolidState().
 */
#include "QuorvelKit/Platform/Linux/Storage/LinuxStorageMediumSource.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QFile>

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

namespace quorvel {
LinuxStorageMediumSource::LinuxStorageMediumSource(QString sysRoot)
    : m_sysRoot(std::move(sysRoot))
{
}

StorageMedium LinuxStorageMediumSource::fileSystemOf(unsigned long magic)
{
    struct Known {
        unsigned long magic;
        const char* name;
        bool copyOnWrite;
    };
    static constexpr Known known[] = {
        {0x9123683EUL, "btrfs", true}, {0x2FC12FC1UL, "zfs", true},   {0xCA451A4EUL, "bcachefs", true},
        {0xF2F52010UL, "f2fs", true},  {0x3434UL, "nilfs2", true},    {0xEF53UL, "ext4", false},
        {0x58465342UL, "xfs", false},  {0x01021994UL, "tmpfs", false}, {0x4D44UL, "vfat", false},
        {0x2011BAB0UL, "exfat", false}, {0x5346544EUL, "ntfs", false}, {0x65735546UL, "fuse", false},
    };
    for (const Known& entry : known) {
        if (entry.magic == magic)
            return StorageMedium{QString::fromLatin1(entry.name), entry.copyOnWrite, false};
    }
    // A number not in the table gives a default StorageMedium, not an error.
    return StorageMedium{};
}

std::optional<bool> LinuxStorageMediumSource::isSolidState(const QString& sysRoot, unsigned int major,
                                                           unsigned int minor)
{
    // The entry is a link, so ".." must be resolved by the kernel: 8:1 may lead to sda/sda1 and
    // from there to sda/queue. Cleaning the path as text would give /dev/block/queue instead.
    const QString device = sysRoot + QStringLiteral("/dev/block/%1:%2").arg(major).arg(minor);
    // A whole disk has its queue; a partition's folder lies inside its disk's.
    for (const QString& queue : {device + QStringLiteral("/queue/rotational"), device + QStringLiteral("/../queue/rotational")}) {
        if (const auto value = kernelfs::readTrimmed(queue)) {
            if (*value == "0")
                return true;
            if (*value == "1")
                return false;
        }
    }
    // Neither file gave a 0 or 1; mediumOf() counts that as not solid state.
    return std::nullopt;
}

std::optional<StorageMedium> LinuxStorageMediumSource::mediumOf(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    struct statfs fileSystem{};
    if (::statfs(bytes.constData(), &fileSystem) != 0)
        return std::nullopt;
    StorageMedium medium = fileSystemOf(static_cast<unsigned long>(fileSystem.f_type));
    // Major 0 marks a file system without a block device number, such as tmpfs, so no queue is
    // looked up.
    struct stat status{};
    if (::stat(bytes.constData(), &status) == 0 && major(status.st_dev) != 0)
        medium.solidState = isSolidState(m_sysRoot, major(status.st_dev), minor(status.st_dev)).value_or(false);
    return medium;
}

} // namespace quorvel
