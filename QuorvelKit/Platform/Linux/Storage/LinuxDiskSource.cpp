#include "QuorvelKit/Platform/Linux/Storage/LinuxDiskSource.h"

#include "QuorvelKit/Foundation/CounterMath.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Storage/UDisksObjects.h"
#include "QuorvelKit/Platform/Linux/Storage/UDisksVolumeEjector.h"
#include "dbus/UDisksDriveAtaProxy.h"

#include <QFile>
#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QSet>
#include <QWaitCondition>

#include <algorithm>
#include <limits>
#include <sys/statvfs.h>
#include <thread>

namespace quorvel {

namespace {

constexpr quint64 sectorBytes = 512; // /proc/diskstats counts 512-byte sectors whatever the disk's own size

using counters::saturatingAdd;

quint64 timesSector(quint64 sectors)
{
    return counters::saturatingMultiply(sectors, sectorBytes);
}

QString fallbackVolumeName()
{
    // Stored as the English key; screens localize it when they show it.
    return QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "System Disk"));
}

} // namespace

// Results of statvfs calls that may block, shared with the threads running them
// (a thread stuck on a dead server outlives the source harmlessly).
struct LinuxDiskSource::SlowProbes {
    QMutex lock;
    QWaitCondition answered;
    QHash<QString, std::optional<VolumeSpace>> results;
    QSet<QString> running;
};

LinuxDiskSource::LinuxDiskSource(QString root, LinuxDBusClient* dbus, SpaceProbe probe)
    : m_root(std::move(root)), m_dbus(dbus), m_probe(std::move(probe)), m_devices(m_root),
      m_slow(std::make_shared<SlowProbes>())
{
    if (!m_probe)
        m_probe = [](const QString& path) { return statVolume(path); };
}

LinuxDiskSource::~LinuxDiskSource() = default;

std::optional<VolumeSpace> LinuxDiskSource::statVolume(const QString& path)
{
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return spaceOf(st);
}

std::optional<VolumeSpace> LinuxDiskSource::spaceOf(const struct statvfs& st)
{
    // The figures `df` shows: the size is every block (in fragment-size
    // units), available is what an unprivileged user may still fill, and the
    // blocks reserved for the superuser (free but not available) are neither
    // used nor available.
    const quint64 block = st.f_frsize ? st.f_frsize : st.f_bsize;
    const quint64 blocks = st.f_blocks;
    const quint64 freeBlocks = std::min<quint64>(st.f_bfree, blocks);
    // A file system may report more available than free (some network file
    // systems do): nothing is reserved then.
    const quint64 available = std::min<quint64>(st.f_bavail, blocks);
    const quint64 reserved = freeBlocks > available ? freeBlocks - available : 0;
    if (block == 0 || blocks > std::numeric_limits<quint64>::max() / block)
        return std::nullopt;
    VolumeSpace space;
    space.total = blocks * block;
    space.free = available * block;
    space.reserved = reserved * block;
    return space;
}

std::optional<VolumeSpace> LinuxDiskSource::space(const QString& path)
{
    return m_probe(kernelfs::path(m_root, path));
}

std::optional<DiskCounters> LinuxDiskSource::counters()
{
    const auto text = kernelfs::read(kernelfs::path(m_root, QStringLiteral("/proc/diskstats")), 1024 * 1024);
    if (!text)
        return std::nullopt;
    return sumDiskStats(*text, [this](const QString& name) { return m_devices.isWholeDisk(name); });
}

std::optional<DiskCounters> LinuxDiskSource::sumDiskStats(QByteArrayView text,
                                                          const std::function<bool(const QString&)>& isWholeDisk)
{
    DiskCounters sums;
    bool any = false;
    for (const QByteArray& line : text.toByteArray().split('\n')) {
        // major minor name reads merged sectors-read ms writes merged sectors-written ...
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 10 || !isWholeDisk(QString::fromUtf8(f[2])))
            continue;
        const auto read = kernelfs::parseUInt64(f[5]);
        const auto written = kernelfs::parseUInt64(f[9]);
        if (!read || !written)
            continue;
        sums.readBytes = saturatingAdd(sums.readBytes, timesSector(*read));
        sums.writtenBytes = saturatingAdd(sums.writtenBytes, timesSector(*written));
        any = any || *read > 0 || *written > 0;
    }
    if (!any)
        return std::nullopt;
    return sums;
}

QString LinuxDiskSource::formatName(const QString& fsType)
{
    static const std::pair<const char*, const char*> names[] = {
        {"btrfs", "Btrfs"},   {"xfs", "XFS"},     {"vfat", "FAT"},          {"msdos", "FAT"},
        {"exfat", "exFAT"},   {"ntfs", "NTFS"},   {"ntfs3", "NTFS"},        {"f2fs", "F2FS"},
        {"zfs", "ZFS"},       {"iso9660", "ISO 9660"}, {"udf", "UDF"},      {"hfsplus", "Mac OS Extended"},
        {"hfs", "Mac OS Standard"}, {"apfs", "APFS"}, {"nfs", "NFS"},       {"nfs4", "NFS"},
        {"cifs", "SMB"},      {"smb3", "SMB"},    {"fuse.sshfs", "SSHFS"},  {"bcachefs", "bcachefs"},
    };
    for (const auto& [type, name] : names)
        if (fsType == QLatin1String(type))
            return QString::fromLatin1(name);
    return fsType;
}

std::optional<VolumeSpace> LinuxDiskSource::measure(const MountEntry& mount)
{
    const QString path = kernelfs::path(m_root, mount.mountPoint);
    if (!mount.mayBlock())
        return m_probe(path);

    std::shared_ptr<SlowProbes> slow = m_slow;
    QMutexLocker lock(&slow->lock);
    if (!slow->running.contains(path)) {
        slow->running.insert(path);
        std::thread([slow, path, probe = m_probe] {
            const auto result = probe(path);
            QMutexLocker inner(&slow->lock);
            slow->results.insert(path, result);
            slow->running.remove(path);
            slow->answered.wakeAll();
        }).detach();
    }
    QDeadlineTimer deadline(slowVolumeWaitMs);
    while (slow->running.contains(path) && !deadline.hasExpired())
        slow->answered.wait(&slow->lock, deadline);
    return slow->results.value(path);
}

bool LinuxDiskSource::smartSupported(const QStringList& disks)
{
    QStringList key = disks;
    key.sort();
    const QString cacheKey = key.join(QLatin1Char(','));
    {
        QMutexLocker lock(&m_lock);
        if (const auto it = m_smart.constFind(cacheKey); it != m_smart.cend())
            return *it;
    }
    // NVMe drives always keep a health log; for the others ask UDisks2, which
    // knows whether an ATA drive implements SMART.
    bool supported = std::any_of(disks.cbegin(), disks.cend(),
                                 [](const QString& d) { return d.startsWith(QLatin1String("nvme")); });
    if (!supported && m_dbus && !disks.isEmpty()) {
        const QDBusConnection system = m_dbus->connection(DBusBus::system);
        if (const auto tree = udisks::objects(system, LinuxDBusClient::defaultTimeoutMs))
            supported = std::any_of(disks.cbegin(), disks.cend(), [&](const QString& d) {
                const QString drive = udisks::ataDriveOf(system, *tree, d, LinuxDBusClient::defaultTimeoutMs);
                if (drive.isEmpty())
                    return false;
                UDisksDriveAtaProxy ata(udisks::service, drive, system);
                ata.setTimeout(LinuxDBusClient::defaultTimeoutMs);
                return ata.smartSupported();
            });
    }
    QMutexLocker lock(&m_lock);
    m_smart.insert(cacheKey, supported);
    return supported;
}

VolumeMetadata LinuxDiskSource::metadata()
{
    VolumeMetadata meta;
    meta.volumeName = fallbackVolumeName();
    meta.filesystemType = QStringLiteral("Internal");

    const auto text = kernelfs::read(kernelfs::path(m_root, QStringLiteral("/proc/self/mountinfo")), 4 * 1024 * 1024);
    const QList<MountEntry> mounts = text ? MountTable::parse(*text) : QList<MountEntry>{};

    // The root volume: the last mount on "/" is the one in effect.
    const auto rootMount = std::find_if(mounts.crbegin(), mounts.crend(),
                                        [](const MountEntry& m) { return m.mountPoint == QLatin1String("/"); });
    if (rootMount != mounts.crend()) {
        const auto device = m_devices.deviceOf(*rootMount);
        QString type = rootMount->fsType;
        if (device) {
            if (const auto label = m_devices.label(*device))
                meta.volumeName = *label;
            meta.isSMARTSupported = smartSupported(m_devices.physicalDisks(*device));
        }
        if (!type.isEmpty())
            meta.filesystemType = QStringLiteral("Internal - ") + formatName(type);
    }

    // External volumes, in mount order; the same device mounted twice (bind
    // mounts) is listed once, and a mount point covered by a later mount is not
    // listed at all.
    QSet<QString> seenDevices;
    for (qsizetype i = 0; i < mounts.size(); ++i) {
        const MountEntry& m = mounts[i];
        if (m.mountPoint == QLatin1String("/") || !MountTable::isVisibleVolume(mounts, i))
            continue;
        const auto device = m_devices.deviceOf(m);
        const bool loop = device && m_devices.isLoop(*device);
        const bool removable = device && m_devices.isOnRemovableDisk(*device);
        // Disk images (loop devices) count only when mounted where the user's
        // volumes go, so snap packages and the like stay out.
        const bool external = MountTable::isUnderMediaFolder(m.mountPoint) || (removable && !loop);
        if (!external || (!device && !m.mayBlock()))
            continue;
        if (device && seenDevices.contains(*device))
            continue;
        const auto space = measure(m);
        if (!space || space->total == 0)
            continue;
        if (device)
            seenDevices.insert(*device);

        QString type = m.fsType;
        if (device && (type == QLatin1String("fuseblk") || type.isEmpty())) {
            const QByteArray udevType = m_devices.udevProperties(*device).value("ID_FS_TYPE");
            type = udevType.isEmpty() ? QString() : QString::fromUtf8(udevType);
        }
        ExternalDiskInfo disk;
        disk.id = m.mountPoint;
        disk.name = (device ? m_devices.label(*device) : std::nullopt).value_or(m.mountPoint.section(QLatin1Char('/'), -1));
        disk.total = space->total;
        disk.free = qMin(space->free, space->total);
        disk.reserved = qMin(space->reserved, disk.total - disk.free);
        disk.mountPath = m.mountPoint;
        disk.isEjectable = removable || loop;
        disk.filesystemType = type.isEmpty() ? QStringLiteral("External") : formatName(type);
        meta.externalDisks.append(std::move(disk));
    }
    return meta;
}

bool LinuxDiskSource::eject(const QString& mountPath)
{
    if (!m_dbus)
        return false;
    return UDisksVolumeEjector(*m_dbus).eject(mountPath).isUnmounted();
}

} // namespace quorvel
