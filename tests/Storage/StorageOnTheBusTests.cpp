// Ejecting through a stand-in UDisks2 on a private bus, the whole way the
// disks screen does it: the model asks the action queue, whose ejector talks
// to the service off the main thread. Also the startup drive's health from
// UDisks2's ATA readings and an NVMe drive's own log.
#include "tests/Storage/DisksTabFixture.h"
#include "tests/Telemetry/FixtureTree.h"
#include "tests/support/FakeObjectManager.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ThreadedServices.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxDriveHealthSource.h"
#include "QuorvelKit/Platform/Linux/Storage/UDisksVolumeEjector.h"
#include "QuorvelKit/Platform/NVMeSource.h"
#include "QuorvelKit/Telemetry/StorageActionQueue.h"

#include <QDBusConnection>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

const QString storageUDisks = QStringLiteral("org.freedesktop.UDisks2");

// A stand-in UDisks2 on a private bus, answering on a thread of its own: its
// object manager lists the drives and volumes added to it, and what they are
// asked to do is written to `journal`. `dbus` is what the program reads through.
struct UDisksOnTheBus {
    UDisksOnTheBus()
    {
        if (!services.isUp())
            return;
        objects = services.add(QStringLiteral("/org/freedesktop/UDisks2"), new FakeObjectManager);
        services.own(storageUDisks);
    }
    bool isUp() const { return objects != nullptr; }

    static QString drivePath(const QString& name) { return QStringLiteral("/org/freedesktop/UDisks2/drives/") + name; }
    static QString blockPath(const QString& name) { return QStringLiteral("/org/freedesktop/UDisks2/block_devices/") + name; }
    static QByteArray byteString(const QString& text) { return text.toUtf8() + '\0'; }

    FakeUDisksDrive* addDrive(const QString& name, bool removable, bool ejectable, bool canPowerOff, const QString& bus)
    {
        auto* drive = services.add(drivePath(name), new FakeUDisksDrive);
        drive->removable = removable;
        drive->ejectable = ejectable;
        drive->canPowerOff = canPowerOff;
        drive->connectionBus = bus;
        drive->name = name;
        drive->journal = &journal;
        objects->list(drivePath(name), {QStringLiteral("org.freedesktop.UDisks2.Drive")});
        return drive;
    }
    // A file system mounted at `mount` on the drive named `drive` (empty: none).
    FakeUDisksBlock* addVolume(const QString& name, const QString& mount, const QString& drive)
    {
        auto* block = services.add(blockPath(name), new FakeUDisksBlock);
        setUp(*block, name, drive);
        block->mountPoints = {byteString(mount)};
        objects->list(blockPath(name), {QStringLiteral("org.freedesktop.UDisks2.Block"),
                                        QStringLiteral("org.freedesktop.UDisks2.Filesystem")});
        return block;
    }
    // An unlocked encrypted partition on the drive named `drive`.
    FakeUDisksEncrypted* addEncrypted(const QString& name, const QString& drive)
    {
        auto* block = services.add(blockPath(name), new FakeUDisksEncrypted);
        setUp(*block, name, drive);
        objects->list(blockPath(name), {QStringLiteral("org.freedesktop.UDisks2.Block"),
                                        QStringLiteral("org.freedesktop.UDisks2.Encrypted")});
        return block;
    }

    ThreadedServices services;
    FakeObjectManager* objects = nullptr;
    UDisksJournal journal;
    LinuxDBusClient dbus{services.client};

private:
    void setUp(FakeUDisksBlock& block, const QString& name, const QString& drive)
    {
        block.device = byteString(QStringLiteral("/dev/") + name);
        block.drive = QDBusObjectPath(drive.isEmpty() ? QStringLiteral("/") : drivePath(drive));
        block.name = name;
        block.journal = &journal;
    }
};

ExternalDiskInfo busVolume(const char* name)
{
    return disksVolume(QString::fromLatin1(name), 16, 4);
}

} // namespace

TEST(StorageOnTheBus, EjectOutcomesReachTheRowWhileTheMainThreadRuns)
{
    UDisksOnTheBus udisks;
    if (!udisks.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Each volume on a drive of its own that can be powered off; sdc1 is
    // busy, and sdd1 answers only long after the ejector stopped waiting.
    QHash<QString, FakeUDisksBlock*> volumes;
    for (const QString& name : {QStringLiteral("sdb1"), QStringLiteral("sdc1"), QStringLiteral("sdd1")}) {
        udisks.addDrive(name, false, false, true, QString());
        volumes.insert(name, udisks.addVolume(name, QStringLiteral("/media/alice/") + name, name));
    }
    volumes[QStringLiteral("sdc1")]->unmountError = QStringLiteral("org.freedesktop.UDisks2.Error.DeviceBusy");
    volumes[QStringLiteral("sdc1")]->unmountMessage = QStringLiteral("Error unmounting /dev/sdc1: target is busy");
    volumes[QStringLiteral("sdd1")]->unmountSilent = true;
    LinuxDBusClient& client = udisks.dbus;

    UDisksVolumeEjector::Timeouts timeouts;
    timeouts.unmountMs = 1500;
    StorageActionQueue queue(std::make_shared<UDisksVolumeEjector>(client, timeouts), nullptr);
    DisksTabFixture f;
    DisksTabServices services = f.services();
    services.eject = [&queue](const QString& path) { return queue.eject(path); };
    const ExternalDiskInfo ok = busVolume("sdb1");
    const ExternalDiskInfo busy = busVolume("sdc1");
    const ExternalDiskInfo silent = busVolume("sdd1");
    DisksTabModel model(services, disksSample(40, 500, 0, 0, {ok, busy, silent}));

    // A probe on the main thread: it must keep firing while ejects wait.
    int ticks = 0;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&ticks] { ++ticks; });
    probe.start();

    struct Case {
        const ExternalDiskInfo* volume;
        EjectOutcome expected;
    };
    const Case cases[] = {
        {&ok, {EjectOutcome::Kind::safeToRemove, {}}},
        {&busy, {EjectOutcome::Kind::failed, QStringLiteral("Error unmounting /dev/sdc1: target is busy")}},
        {&silent, {EjectOutcome::Kind::failed, QStringLiteral("UDisks2 did not answer.")}},
    };
    for (const Case& c : cases) {
        const int ticksBefore = ticks;
        model.ejectVolume(*c.volume);
        EXPECT_TRUE(model.ejectState(c.volume->mountPath).ejecting);
        ASSERT_TRUE(waitUntil([&] { return model.ejectState(c.volume->mountPath).outcome.has_value(); }, 60000))
            << c.volume->name.toStdString();
        EXPECT_EQ(*model.ejectState(c.volume->mountPath).outcome, c.expected) << c.volume->name.toStdString();
        EXPECT_FALSE(model.ejectState(c.volume->mountPath).ejecting);
        if (c.volume == &silent) { // waited 1.5 s for nothing, and the main thread went on meanwhile
            EXPECT_GT(ticks - ticksBefore, 3);
        }
    }

    // A volume UDisks2 does not list, and a service that went away.
    EXPECT_EQ(UDisksVolumeEjector(client).eject(QStringLiteral("/media/alice/NOPE")).kind, EjectOutcome::Kind::failed);
    LinuxDBusClient nobody(QDBusConnection(QStringLiteral("quorvel-no-such-connection")));
    EXPECT_EQ(UDisksVolumeEjector(nobody).eject(ok.mountPath),
              (EjectOutcome{EjectOutcome::Kind::failed, QStringLiteral("UDisks2 is not running, so volumes cannot be ejected.")}));
}

namespace {

// Drives for an "eject all": a USB stick, a system drive mounted where the
// user's drives go, a busy card, and a USB disk whose file system sits on an
// unlocked encrypted partition.
void addEjectAllDrives(UDisksOnTheBus& udisks)
{
    udisks.addDrive(QStringLiteral("stick"), true, false, true, QStringLiteral("usb"));
    udisks.addVolume(QStringLiteral("sdb1"), QStringLiteral("/media/alice/STICK"), QStringLiteral("stick"));
    udisks.addDrive(QStringLiteral("system"), false, false, false, QString());
    udisks.addVolume(QStringLiteral("nvme0n1p3"), QStringLiteral("/mnt/data"), QStringLiteral("system"))->hintSystem = true;
    udisks.addDrive(QStringLiteral("card"), true, true, false, QStringLiteral("sdio"));
    FakeUDisksBlock* card = udisks.addVolume(QStringLiteral("mmcblk0p1"), QStringLiteral("/media/alice/CARD"), QStringLiteral("card"));
    card->unmountError = QStringLiteral("org.freedesktop.UDisks2.Error.DeviceBusy");
    card->unmountMessage = QStringLiteral("Error unmounting /dev/mmcblk0p1: target is busy");
    udisks.addDrive(QStringLiteral("vault"), false, false, true, QStringLiteral("usb"));
    udisks.addEncrypted(QStringLiteral("sdc1"), QStringLiteral("vault"));
    udisks.addVolume(QStringLiteral("dm_0"), QStringLiteral("/media/alice/VAULT"), QString())->cryptoBackingDevice
        = QDBusObjectPath(UDisksOnTheBus::blockPath(QStringLiteral("sdc1")));
}

} // namespace

TEST(StorageOnTheBus, EjectAllTakesOnlyRemovableDrivesAndLocksAnEncryptedOne)
{
    UDisksOnTheBus udisks;
    if (!udisks.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    addEjectAllDrives(udisks);
    LinuxDBusClient& client = udisks.dbus;

    UDisksVolumeEjector ejector(client);
    struct Case {
        const char* mount;
        EjectOutcome expected;
        QStringList calls;
    };
    const Case cases[] = {
        {"/media/alice/STICK", {EjectOutcome::Kind::safeToRemove, {}}, {QStringLiteral("unmount sdb1"), QStringLiteral("poweroff stick")}},
        // The system's own drive stays mounted, untouched.
        {"/mnt/data", {EjectOutcome::Kind::failed, QStringLiteral("not a removable drive")}, {}},
        // A refused unmount goes no further.
        {"/media/alice/CARD",
         {EjectOutcome::Kind::failed, QStringLiteral("Error unmounting /dev/mmcblk0p1: target is busy")},
         {QStringLiteral("unmount mmcblk0p1")}},
        // The encrypted partition is locked before its USB disk is switched off.
        {"/media/alice/VAULT", {EjectOutcome::Kind::safeToRemove, {}},
         {QStringLiteral("unmount dm_0"), QStringLiteral("lock sdc1"), QStringLiteral("poweroff vault")}},
    };
    for (const Case& c : cases) {
        udisks.journal.clear();
        EXPECT_EQ(ejector.eject(QLatin1String(c.mount), EjectScope::removableOnly), c.expected) << c.mount;
        EXPECT_EQ(udisks.journal, c.calls) << c.mount;
    }
    // The disks screen may still unmount a drive the user picked there.
    udisks.journal.clear();
    EXPECT_TRUE(ejector.eject(QStringLiteral("/mnt/data")).isUnmounted());
    EXPECT_EQ(udisks.journal, QStringList{QStringLiteral("unmount nvme0n1p3")});
}

namespace {

// An NVMe reader that answers one reading.
class CannedNVMe final : public NVMeSource {
public:
    explicit CannedNVMe(NVMeDriveReading reading) : m_reading(std::move(reading)) {}
    NVMeDriveReading read() override { return m_reading; }

private:
    NVMeDriveReading m_reading;
};

} // namespace

TEST(DriveHealth, AtaReadingsCountOnlyWhenSmartWasRead)
{
    using Ata = LinuxDriveHealthSource::AtaSmart;
    struct Case {
        std::optional<Ata> ata; // none: the drive has no ATA interface (a USB bridge)
        DriveHealthVerdict verdict;
    };
    const Case cases[] = {
        {Ata{true, true, 1700000000, false}, DriveHealthVerdict::good},
        {Ata{true, true, 1700000000, true}, DriveHealthVerdict::failing},
        {Ata{true, true, 0, true}, DriveHealthVerdict::unknown},           // never read yet
        {Ata{true, false, 1700000000, false}, DriveHealthVerdict::unknown}, // switched off
        {Ata{false, false, 0, false}, DriveHealthVerdict::unknown},
        {std::nullopt, DriveHealthVerdict::unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinuxDriveHealthSource::ataVerdict(c.ata.value_or(Ata{})), c.verdict) << c.ata.value_or(Ata{}).updated;

    // The desktop's root lives on sda: its drive's reading decides, each time
    // the stand-in UDisks2 is asked anew.
    ThreadedServices services;
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    LinuxDBusClient dbus(services.client);
    LinuxDriveHealthSource desktop(machine("desktop"), &dbus, nullptr);
    EXPECT_EQ(desktop.startupDriveHealth(), DriveHealthVerdict::unknown); // no UDisks2
    const QString drive = QStringLiteral("/org/freedesktop/UDisks2/drives/WDC");
    auto* objects = services.add(QStringLiteral("/org/freedesktop/UDisks2"), new FakeObjectManager);
    objects->list(QStringLiteral("/org/freedesktop/UDisks2/block_devices/sdb"), {QStringLiteral("org.freedesktop.UDisks2.Block")});
    objects->list(QStringLiteral("/org/freedesktop/UDisks2/block_devices/sda"), {QStringLiteral("org.freedesktop.UDisks2.Block")});
    auto* other = services.add(QStringLiteral("/org/freedesktop/UDisks2/block_devices/sdb"), new FakeUDisksBlock);
    other->device = QByteArray("/dev/sdb", 9);
    auto* block = services.add(QStringLiteral("/org/freedesktop/UDisks2/block_devices/sda"), new FakeUDisksBlock);
    block->device = QByteArray("/dev/sda", 9);
    block->drive = QDBusObjectPath(drive);
    auto* ata = services.add(drive, new FakeUDisksAta);
    services.own(storageUDisks);
    for (const Case& c : cases) {
        objects->objects.remove(QDBusObjectPath(drive));
        objects->list(drive, c.ata ? QStringList{QStringLiteral("org.freedesktop.UDisks2.Drive"),
                                                 QStringLiteral("org.freedesktop.UDisks2.Drive.Ata")}
                                   : QStringList{QStringLiteral("org.freedesktop.UDisks2.Drive")});
        const Ata reading = c.ata.value_or(Ata{true, true, 1700000000, true});
        ata->smartSupported = reading.supported;
        ata->smartEnabled = reading.enabled;
        ata->smartUpdated = reading.updated;
        ata->smartFailing = reading.failing;
        EXPECT_EQ(desktop.startupDriveHealth(), c.verdict) << reading.updated;
    }
}

TEST(DriveHealth, AnNVMeRootFollowsItsControllersLog)
{
    // A root file system on nvme0n1p2.
    FixtureTree tree(QStringLiteral("desktop"));
    tree.write(QStringLiteral("/proc/self/mountinfo"),
               "28 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw\n");
    tree.link(QStringLiteral("/sys/dev/block/259:2"), QStringLiteral("../../devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1/nvme0n1p2"));
    tree.write(QStringLiteral("/sys/devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1/nvme0n1p2/partition"), "2\n");
    tree.write(QStringLiteral("/sys/devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1/nvme0n1p2/dev"), "259:2\n");
    tree.write(QStringLiteral("/sys/devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1/dev"), "259:0\n");
    tree.link(QStringLiteral("/sys/class/block/nvme0n1p2"), QStringLiteral("../../devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1/nvme0n1p2"));
    tree.link(QStringLiteral("/sys/class/block/nvme0n1"), QStringLiteral("../../devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1"));
    tree.link(QStringLiteral("/sys/block/nvme0n1"), QStringLiteral("../devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1"));

    struct Case {
        std::optional<QString> controller;
        std::optional<NVMeHealthLog> log;
        DriveHealthVerdict verdict;
    };
    NVMeHealthLog healthy;
    healthy.availableSparePercent = 100;
    healthy.availableSpareThresholdPercent = 10;
    NVMeHealthLog hot = healthy;
    hot.criticalWarning = NVMeHealthLog::temperatureOutOfRange;
    NVMeHealthLog readOnly = healthy;
    readOnly.criticalWarning = NVMeHealthLog::readOnly;
    NVMeHealthLog spent = healthy;
    spent.availableSparePercent = 5;
    const Case cases[] = {
        {QStringLiteral("nvme0"), healthy, DriveHealthVerdict::good},
        {QStringLiteral("nvme0"), hot, DriveHealthVerdict::good},
        {QStringLiteral("nvme0"), readOnly, DriveHealthVerdict::failing},
        {QStringLiteral("nvme0"), spent, DriveHealthVerdict::failing},
        {QStringLiteral("nvme0"), std::nullopt, DriveHealthVerdict::unknown}, // the log needs administrator rights
        {QStringLiteral("nvme1"), readOnly, DriveHealthVerdict::unknown},     // another drive's log says nothing of this one
    };
    for (const Case& c : cases) {
        NVMeDriveReading reading;
        reading.controller = c.controller;
        reading.healthLog = c.log;
        LinuxDriveHealthSource source(tree.root(), nullptr, std::make_shared<CannedNVMe>(reading));
        EXPECT_EQ(source.startupDriveHealth(), c.verdict) << c.controller->toStdString() << " " << c.log.has_value();
    }
}
