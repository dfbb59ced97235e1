// Disk provider: throughput, metadata cache, the Linux disk source and ejecting.
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxDiskSource.h"
#include "QuorvelKit/Platform/Linux/Storage/MountTable.h"
#include "QuorvelKit/Telemetry/DiskProvider.h"
#include "QuorvelKit/Foundation/DiskSample.h"
#include "tests/Telemetry/FixtureTree.h"
#include "tests/support/FakeObjectManager.h"
#include "tests/support/ThreadedServices.h"

#include <QMutex>
#include <QSemaphore>

#include <gtest/gtest.h>
#include <sys/statvfs.h>

using namespace quorvel;

namespace {

class ScriptedDisk final : public DiskSource {
public:
    std::optional<VolumeSpace> space(const QString&) override { return spaceNow; }
    std::optional<DiskCounters> counters() override { return countersNow; }
    VolumeMetadata metadata() override
    {
        ++metadataReads;
        return metadataNow;
    }
    bool eject(const QString&) override { return false; }

    std::optional<VolumeSpace> spaceNow = VolumeSpace{500'000'000'000, 200'000'000'000};
    std::optional<DiskCounters> countersNow = DiskCounters{1'000'000, 2'000'000};
    VolumeMetadata metadataNow{QStringLiteral("root"), QStringLiteral("Internal - ext4"), true, {}};
    int metadataReads = 0;
};

ExternalDiskInfo stick(const char* mount)
{
    return {QString::fromLatin1(mount), QStringLiteral("STICK"), 1000, 400, QString::fromLatin1(mount), true,
            QStringLiteral("FAT")};
}

} // namespace

TEST(DiskProvider, ThroughputBetweenReads)
{
    auto source = std::make_shared<ScriptedDisk>();
    DiskProvider disk(QStringLiteral("/"), source);
    auto sample = disk.read(Date(100));
    ASSERT_TRUE(sample.has_value());
    EXPECT_EQ(sample->readBytesPerSecond, 0.0);
    EXPECT_EQ(sample->total, 500'000'000'000u);
    EXPECT_EQ(sample->volumeName, QStringLiteral("root"));
    EXPECT_TRUE(sample->isSMARTSupported);

    source->countersNow = DiskCounters{11'000'000, 2'500'000};
    sample = disk.read(Date(102));
    EXPECT_DOUBLE_EQ(sample->readBytesPerSecond, 5'000'000);
    EXPECT_DOUBLE_EQ(sample->writeBytesPerSecond, 250'000);

    // Counters going backwards (a disk removed) count nothing; a read at the
    // same time stores the counters but reports nothing.
    source->countersNow = DiskCounters{9'000'000, 2'600'000};
    sample = disk.read(Date(103));
    EXPECT_EQ(sample->readBytesPerSecond, 0.0);
    EXPECT_DOUBLE_EQ(sample->writeBytesPerSecond, 100'000);
    source->countersNow = DiskCounters{9'500'000, 2'600'000};
    EXPECT_EQ(disk.read(Date(103))->readBytesPerSecond, 0.0);

    // Without counters the rates are 0 and the baseline stays.
    source->countersNow.reset();
    EXPECT_EQ(disk.read(Date(104))->readBytesPerSecond, 0.0);
    source->countersNow = DiskCounters{10'500'000, 2'600'000};
    EXPECT_DOUBLE_EQ(disk.read(Date(105))->readBytesPerSecond, 500'000);

    disk.reset();
    source->countersNow = DiskCounters{20'000'000, 3'000'000};
    EXPECT_EQ(disk.read(Date(106))->readBytesPerSecond, 0.0);
}

TEST(DiskProvider, SpaceFailuresAndClamping)
{
    auto source = std::make_shared<ScriptedDisk>();
    DiskProvider disk(QStringLiteral("/"), source);
    source->spaceNow = VolumeSpace{1000, 5000};
    EXPECT_EQ(disk.read(Date(1))->free, 1000u);
    source->spaceNow = VolumeSpace{0, 0};
    EXPECT_FALSE(disk.read(Date(2)).has_value());
    source->spaceNow.reset();
    EXPECT_FALSE(disk.read(Date(3)).has_value());
}

TEST(DiskProvider, MetadataIsCachedForFifteenSeconds)
{
    auto source = std::make_shared<ScriptedDisk>();
    DiskProvider disk(QStringLiteral("/"), source);
    source->metadataNow.externalDisks = {stick("/media/a/ONE")};
    EXPECT_EQ(disk.read(Date(0))->externalDisks.size(), 1);

    source->metadataNow.externalDisks = {stick("/media/a/ONE"), stick("/media/a/TWO")};
    EXPECT_EQ(disk.read(Date(5))->externalDisks.size(), 1);
    EXPECT_EQ(disk.read(Date(15))->externalDisks.size(), 2);
    EXPECT_EQ(source->metadataReads, 2);

    disk.reset();
    source->metadataNow.externalDisks = {};
    EXPECT_TRUE(disk.read(Date(16))->externalDisks.isEmpty());
    EXPECT_EQ(source->metadataReads, 3);
}

TEST(MountTable, ParsesMountInfoLines)
{
    const auto mounts = MountTable::parse(
        "36 35 98:0 /mnt1 /mnt/parent\\040dir rw,noatime master:1 - ext3 /dev/root rw,errors=continue\n"
        "37 35 0:45 / /mnt/nas rw,relatime - nfs4 nas.local:/export rw\n"
        "garbage line\n");
    ASSERT_EQ(mounts.size(), 2);
    EXPECT_EQ(mounts[0], (MountEntry{98, 0, "/mnt1", "/mnt/parent dir", "ext3", "/dev/root"}));
    EXPECT_FALSE(mounts[0].mayBlock());
    EXPECT_TRUE(mounts[1].mayBlock());
    EXPECT_EQ(MountTable::unescape("a\\134b\\011c\\"), QStringLiteral("a\\b\tc\\"));
}

namespace {

// Fixed volume sizes by mount point, so fixture trees need no real file systems.
LinuxDiskSource::SpaceProbe fixedSpaces(const QString& root, QHash<QString, VolumeSpace> spaces)
{
    return [root, spaces](const QString& path) -> std::optional<VolumeSpace> {
        QString mount = path.mid(root.size());
        if (mount.isEmpty())
            mount = QStringLiteral("/");
        if (!spaces.contains(mount))
            return std::nullopt;
        return spaces.value(mount);
    };
}

QStringList mountPaths(const VolumeMetadata& meta)
{
    QStringList out;
    for (const auto& d : meta.externalDisks)
        out << d.mountPath;
    return out;
}

} // namespace

TEST(LinuxDiskSource, CountsWholePhysicalDisksOnly)
{
    const struct {
        const char* machine;
        quint64 readSectors, writtenSectors;
    } cases[] = {
        // nvme0n1, the USB stick and the SD card; not partitions, dm-0 or loop0.
        {"laptop-charge", 12473550 + 204800 + 4096, 19937256 + 2048},
        // sda, sdb (formatted whole, no partitions) and sdc; not md0 or zram0.
        {"desktop", 8000 + 4000 + 80, 16000 + 2000},
    };
    for (const auto& c : cases) {
        LinuxDiskSource source(test::machineRoot(QString::fromLatin1(c.machine)), nullptr);
        const auto counters = source.counters();
        ASSERT_TRUE(counters.has_value()) << c.machine;
        EXPECT_EQ(counters->readBytes, c.readSectors * 512) << c.machine;
        EXPECT_EQ(counters->writtenBytes, c.writtenSectors * 512) << c.machine;
    }
    // No disk statistics at all (or only idle disks): no counters.
    EXPECT_FALSE(LinuxDiskSource(test::machineRoot(QStringLiteral("laptop-energy")), nullptr).counters().has_value());
}

TEST(LinuxDiskSource, LaptopVolumes)
{
    const QString root = test::machineRoot(QStringLiteral("laptop-charge"));
    LinuxDiskSource source(root, nullptr,
                           fixedSpaces(root, {{"/", {1'000'000, 400'000}},
                                              {"/boot/efi", {500, 100}},
                                              {"/snap/core22/1380", {100, 0}},
                                              {"/media/alice/KINGSTON", {32'000, 40'000}},
                                              {"/run/media/alice/CAMERA CARD", {64'000, 1'000}}}));
    const VolumeMetadata meta = source.metadata();
    EXPECT_EQ(meta.volumeName, QStringLiteral("fedora root")); // the label of the encrypted root
    EXPECT_EQ(meta.filesystemType, QStringLiteral("Internal - ext4"));
    EXPECT_TRUE(meta.isSMARTSupported); // an NVMe drive under the encryption layer
    const QList<ExternalDiskInfo> expected = {
        {"/media/alice/KINGSTON", "KINGSTON", 32'000, 32'000, "/media/alice/KINGSTON", true, "FAT"},
        {"/run/media/alice/CAMERA CARD", "CAMERA CARD", 64'000, 1'000, "/run/media/alice/CAMERA CARD", true, "exFAT"},
    };
    EXPECT_EQ(meta.externalDisks, expected);
}

TEST(LinuxDiskSource, DesktopVolumesAskUDisksAboutHealthAndNeverWaitLongOnSlowMounts)
{
    const QString root = test::machineRoot(QStringLiteral("desktop"));
    test::ThreadedServices services;
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    auto* objects = services.add(QStringLiteral("/org/freedesktop/UDisks2"), new test::FakeObjectManager);
    objects->list(QStringLiteral("/org/freedesktop/UDisks2/block_devices/sda"), {QStringLiteral("org.freedesktop.UDisks2.Block")});
    objects->list(QStringLiteral("/org/freedesktop/UDisks2/drives/WDC"), {QStringLiteral("org.freedesktop.UDisks2.Drive.Ata")});
    auto* sda = services.add(QStringLiteral("/org/freedesktop/UDisks2/block_devices/sda"), new test::FakeUDisksBlock);
    sda->device = QByteArray("/dev/sda", 9);
    sda->drive = QDBusObjectPath(QStringLiteral("/org/freedesktop/UDisks2/drives/WDC"));
    services.add(QStringLiteral("/org/freedesktop/UDisks2/drives/WDC"), new test::FakeUDisksAta)->smartSupported = true;
    services.own(QStringLiteral("org.freedesktop.UDisks2"));
    LinuxDBusClient dbus(services.client);

    // The NFS share answers slowly; the FUSE one (NTFS on a USB drive) at once.
    // Shared with the probe threads, which may outlive this test.
    auto nfsMayAnswer = std::make_shared<QSemaphore>();
    const auto fixed = fixedSpaces(root, {{"/", {2'000'000, 1'000'000}},
                                          {"/mnt/nas", {8'000'000, 2'000'000}},
                                          {"/media/bob/Backup", {4'000'000, 3'000'000}},
                                          {"/media/bob/bind", {1, 1}}});
    LinuxDiskSource source(root, &dbus, [nfsMayAnswer, fixed, root](const QString& path) {
        if (path == root + QStringLiteral("/mnt/nas"))
            nfsMayAnswer->acquire();
        return fixed(path);
    });

    // Each read waits only briefly for the mounts that may block (a read that
    // waited for the NFS share would never return here); the FUSE one answers
    // within a read or two even on a busy machine.
    VolumeMetadata meta = source.metadata();
    for (int i = 0; i < 200 && meta.externalDisks.isEmpty(); ++i)
        meta = source.metadata();
    EXPECT_EQ(meta.volumeName, QStringLiteral("System Disk")); // btrfs root without a label: named for what it holds
    EXPECT_EQ(meta.filesystemType, QStringLiteral("Internal - Btrfs"));
    EXPECT_TRUE(meta.isSMARTSupported);
    // The internal disk mounted whole (/srv/data), its bind mount, the sshfs mount
    // outside the media folders and the tmpfs are no external volumes; the NFS
    // share has not answered yet.
    ASSERT_EQ(mountPaths(meta), QStringList({"/media/bob/Backup"}));
    EXPECT_EQ(meta.externalDisks[0].name, QStringLiteral("Backup"));
    EXPECT_EQ(meta.externalDisks[0].filesystemType, QStringLiteral("NTFS"));
    EXPECT_TRUE(meta.externalDisks[0].isEjectable);

    nfsMayAnswer->release();
    for (int i = 0; i < 200 && mountPaths(meta).size() < 2; ++i)
        meta = source.metadata();
    ASSERT_EQ(mountPaths(meta), QStringList({"/mnt/nas", "/media/bob/Backup"}));
    EXPECT_EQ(meta.externalDisks[0].filesystemType, QStringLiteral("NFS"));
    EXPECT_FALSE(meta.externalDisks[0].isEjectable);
    nfsMayAnswer->release(1000); // later probes pass straight through

    // Without UDisks2 a SATA drive's health support is unknown: not claimed.
    EXPECT_FALSE(LinuxDiskSource(root, nullptr, fixed).metadata().isSMARTSupported);
}

TEST(LinuxDiskSource, MeasuresTheLiveRootVolume)
{
    const auto space = LinuxDiskSource(QStringLiteral("/"), nullptr).space(QStringLiteral("/"));
    ASSERT_TRUE(space.has_value());
    EXPECT_GT(space->total, 0u);
    EXPECT_LE(space->free, space->total);
    // As df counts: capacity is used + available, leaving out root's reserve.
    struct statvfs st {};
    ASSERT_EQ(::statvfs("/", &st), 0);
    EXPECT_LE(space->total, quint64(st.f_blocks) * st.f_frsize);
    EXPECT_FALSE(LinuxDiskSource::statVolume(QStringLiteral("/nonexistent/path")).has_value());
}

namespace {

// A volume mounted at `mount` (none: not mounted) on `drive`.
test::FakeUDisksBlock* addVolume(test::ThreadedServices& services, test::FakeObjectManager& objects, const char* device,
                                 const char* mount, const QString& drive)
{
    const QString path = QStringLiteral("/org/freedesktop/UDisks2/block_devices/") + QLatin1String(device);
    auto* block = services.add(path, new test::FakeUDisksBlock);
    if (mount)
        block->mountPoints = {QByteArray(mount, qsizetype(strlen(mount) + 1))};
    block->drive = QDBusObjectPath(drive);
    objects.list(path, {QStringLiteral("org.freedesktop.UDisks2.Block"), QStringLiteral("org.freedesktop.UDisks2.Filesystem")});
    return block;
}

} // namespace

TEST(DiskProvider, EjectUnmountsThenPowersOffTheDrive)
{
    test::ThreadedServices services;
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    const QString stickDrive = QStringLiteral("/org/freedesktop/UDisks2/drives/Kingston");
    const QString twoPartDrive = QStringLiteral("/org/freedesktop/UDisks2/drives/Portable");
    auto* objects = services.add(QStringLiteral("/org/freedesktop/UDisks2"), new test::FakeObjectManager);
    auto* stick = addVolume(services, *objects, "sdb1", "/media/a/KINGSTON", stickDrive);
    auto* first = addVolume(services, *objects, "sdc1", "/media/a/P1", twoPartDrive);
    auto* second = addVolume(services, *objects, "sdc2", "/media/a/P2", twoPartDrive);
    QList<test::FakeUDisksDrive*> drives;
    for (const QString& path : {stickDrive, twoPartDrive}) {
        auto* drive = services.add(path, new test::FakeUDisksDrive);
        drive->canPowerOff = true;
        objects->list(path, {QStringLiteral("org.freedesktop.UDisks2.Drive")});
        drives.append(drive);
    }
    services.own(QStringLiteral("org.freedesktop.UDisks2"));
    LinuxDBusClient dbus(services.client);

    EXPECT_TRUE(LinuxDiskSource(QStringLiteral("/"), &dbus).eject(QStringLiteral("/media/a/KINGSTON")));
    EXPECT_EQ(stick->unmounts, 1);
    EXPECT_EQ(drives[0]->calls, QStringList{QStringLiteral("PowerOff")});

    // A drive with another volume still mounted is unmounted but not powered off.
    EXPECT_TRUE(LinuxDiskSource(QStringLiteral("/"), &dbus).eject(QStringLiteral("/media/a/P1")));
    EXPECT_EQ(first->unmounts, 1);
    EXPECT_TRUE(drives[1]->calls.isEmpty());

    EXPECT_FALSE(LinuxDiskSource(QStringLiteral("/"), &dbus).eject(QStringLiteral("/media/a/NOT-MOUNTED")));
    EXPECT_EQ(second->unmounts, 0);
    LinuxDBusClient nobody(QDBusConnection(QStringLiteral("no-udisks")));
    EXPECT_FALSE(LinuxDiskSource(QStringLiteral("/"), &nobody).eject(QStringLiteral("/media/a/KINGSTON")));
}

// The size, used, available and Use% that df shows: on a volume with blocks
// reserved for the superuser the reserve is neither used nor available.
TEST(LinuxDiskSource, SpaceIsWhatDfShows)
{
    struct Case {
        const char* what;
        unsigned long frsize, bsize;
        fsblkcnt_t blocks, bfree, bavail;
        quint64 total, free, reserved, used;
        int usePercent;
    };
    const Case cases[] = {
        {"ext4 with 5 % reserved", 4096, 4096, 1000, 300, 250, 4'096'000, 1'024'000, 204'800, 2'867'200, 74},
        {"nothing reserved", 4096, 4096, 1000, 400, 400, 4'096'000, 1'638'400, 0, 2'457'600, 60},
        {"fragment size 0: the block size counts", 0, 512, 1000, 400, 400, 512'000, 204'800, 0, 307'200, 60},
        {"more available than free (a network file system)", 1024, 1024, 1000, 400, 500, 1'024'000, 512'000, 0,
         512'000, 50},
        {"full to the reserve", 4096, 4096, 1000, 50, 0, 4'096'000, 0, 204'800, 3'891'200, 100},
        {"empty", 4096, 4096, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        struct statvfs st {};
        st.f_frsize = c.frsize;
        st.f_bsize = c.bsize;
        st.f_blocks = c.blocks;
        st.f_bfree = c.bfree;
        st.f_bavail = c.bavail;
        const auto space = LinuxDiskSource::spaceOf(st);
        ASSERT_TRUE(space) << c.what;
        EXPECT_EQ(*space, (VolumeSpace{c.total, c.free, c.reserved})) << c.what;

        DiskSample sample;
        sample.total = space->total;
        sample.free = space->free;
        sample.reserved = space->reserved;
        EXPECT_EQ(sample.used(), c.used) << c.what;
        EXPECT_EQ(sample.usePercent(), c.usePercent) << c.what;
    }
    struct statvfs huge {};
    huge.f_frsize = 4096;
    huge.f_blocks = fsblkcnt_t(1) << 62;
    EXPECT_FALSE(LinuxDiskSource::spaceOf(huge)) << "bytes past 64 bits";

    // The figures df printed on the machine this was written on: a 270.6 GB
    // volume, 82.7 GB used, 20.0 GB available, 81 %; the rest is reserved.
    DiskSample root;
    root.total = 270'553'174'016;
    root.free = 20'027'240'448;
    root.reserved = root.total - root.free - 82'718'040'064;
    EXPECT_EQ(root.used(), 82'718'040'064u);
    EXPECT_EQ(root.usePercent(), 81);
    EXPECT_NEAR(root.usedFraction(), 0.805, 0.001);
}

TEST(DiskProvider, PassesTheReserveThrough)
{
    auto source = std::make_shared<ScriptedDisk>();
    DiskProvider disk(QStringLiteral("/"), source);
    source->spaceNow = VolumeSpace{1000, 200, 50};
    const auto sample = disk.read(Date(1));
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->total, 1000u);
    EXPECT_EQ(sample->free, 200u);
    EXPECT_EQ(sample->used(), 750u);
    source->spaceNow = VolumeSpace{1000, 900, 500}; // a reserve larger than what is left is clamped
    EXPECT_EQ(disk.read(Date(2))->reserved, 100u);
}
