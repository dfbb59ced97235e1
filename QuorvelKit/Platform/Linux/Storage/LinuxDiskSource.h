#pragma once

#include "QuorvelKit/Platform/DiskSource.h"
#include "QuorvelKit/Platform/Linux/Storage/BlockDeviceTree.h"

#include <QHash>
#include <QMutex>

#include <functional>
#include <sys/statvfs.h>
#include <memory>

namespace quorvel {

class LinuxDBusClient;

// The disks of a Linux machine:
// - space: statvfs;
// - counters: /proc/diskstats, whole physical disks only (no partitions, loop,
//   RAM, zram, device-mapper or RAID rows, which would count the same bytes
//   again), sectors of 512 bytes;
// - metadata: the mount table, sysfs and the udev database for labels and
//   types; external volumes are the ones on removable or USB disks and those
//   mounted under /media, /run/media or /mnt; drive health support from the
//   drive's kind (NVMe) or UDisks2.
//
// statvfs of a network or FUSE file system can block for as long as its server
// or helper takes, so those run on a thread of their own and the metadata read
// waits only briefly for them; a volume still unanswered keeps its last figures
// (or is left out until it answers).
class LinuxDiskSource final : public DiskSource {
public:
    // statvfs of a path; the default runs the real call.
    using SpaceProbe = std::function<std::optional<VolumeSpace>(const QString& path)>;

    // `root` is "/" on the live machine; tests pass a fixture tree and a probe.
    LinuxDiskSource(QString root, LinuxDBusClient* dbus, SpaceProbe probe = {});
    ~LinuxDiskSource() override;


    std::optional<VolumeSpace> space(const QString& path) override;
    std::optional<DiskCounters> counters() override;
    VolumeMetadata metadata() override;
    // Through UDisks2; false without a bus.
    bool eject(const QString& mountPath) override;

    // Descriptive name of a file-system type ("vfat" gives "FAT").
    static QString formatName(const QString& fsType);
    // statvfs in the figures `df` shows (see the .cpp).
    static std::optional<VolumeSpace> statVolume(const QString& path);
    // The space a statvfs answer describes, in df's figures; absent when it overflows.
    static std::optional<VolumeSpace> spaceOf(const struct statvfs& st);
    // The bytes read and written by the disks of a /proc/diskstats text that
    // `isWholeDisk` accepts; absent when they show no traffic at all.
    static std::optional<DiskCounters> sumDiskStats(QByteArrayView text,
                                                    const std::function<bool(const QString&)>& isWholeDisk);

    // How long a metadata read waits for network and FUSE volumes.
    static constexpr int slowVolumeWaitMs = 25;

private:
    struct SlowProbes;

    std::optional<VolumeSpace> measure(const MountEntry& mount);
    bool smartSupported(const QStringList& disks);

    QString m_root;
    LinuxDBusClient* m_dbus;
    SpaceProbe m_probe;
    BlockDeviceTree m_devices;
    QMutex m_lock;
    QHash<QString, bool> m_smart; // per sorted disk list
    std::shared_ptr<SlowProbes> m_slow;
};

} // namespace quorvel
