// Ejecting through a stand-in UDisks2 on a private bus, the whole way the
// disks screen does it: the model asks the action queue, whose ejector talks
// to the service off the main thread. Also the startup drive's health from
// UDisks2's ATA readings and an NVMe drive's own log.
#include "tests/Storage/DisksTabFixture.h"
#include "tests/Telemetry/FixtureTree.h"
#include "tests/support/DBusMock.h"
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

// A stand-in UDisks2 (an object manager from python3-dbusmock) for the guard's life.
class FakeUDisks {
public:
    explicit FakeUDisks(const QString& address)
        : m_address(address),
          m_service(address, {QStringLiteral("-m"), storageUDisks, QStringLiteral("/org/freedesktop/UDisks2"),
                              QStringLiteral("org.freedesktop.UDisks2.Manager")})
    {
    }

    // A partition mounted at /media/alice/<name> on a drive of its own that
    // can be powered off; its Unmount runs `unmountCode` (Python).
    bool addVolume(const QString& name, const QString& unmountCode) const
    {
        return runPythonOnBus(m_address, QStringLiteral(R"(
UD = 'org.freedesktop.UDisks2'
name = '%1'
block = '/org/freedesktop/UDisks2/block_devices/' + name
drive = '/org/freedesktop/UDisks2/drives/' + name
mock = dbus.Interface(bus.get_object(UD, '/org/freedesktop/UDisks2'), 'org.freedesktop.DBus.Mock')
mock.AddObject(drive, UD + '.Drive', {'Ejectable': False, 'CanPowerOff': True},
               [('PowerOff', 'a{sv}', '', ''), ('Eject', 'a{sv}', '', '')])
mount = dbus.ByteArray(('/media/alice/' + name + '\0').encode())
mock.AddObject(block, UD + '.Filesystem', {'MountPoints': dbus.Array([mount], signature='ay')},
               [('Unmount', 'a{sv}', '', '''%2''')])
dbus.Interface(bus.get_object(UD, block), 'org.freedesktop.DBus.Mock').AddProperties(
    UD + '.Block', {'Drive': dbus.ObjectPath(drive), 'Device': dbus.ByteArray(('/dev/' + name + '\0').encode())})
)")
                       .arg(name, unmountCode));
    }

private:
    QString m_address;
    DBusMockService m_service;
};

ExternalDiskInfo busVolume(const char* name)
{
    return disksVolume(QString::fromLatin1(name), 16, 4);
}

} // namespace

TEST(StorageOnTheBus, EjectOutcomesReachTheRowWhileTheMainThreadRuns)
{
    if (!hasDBusMock())
        GTEST_SKIP() << "python3-dbusmock is not installed";
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";

    LinuxDBusClient client(QDBusConnection::connectToBus(bus.address(), QStringLiteral("quorvel-storage-test")));
    FakeUDisks udisks(bus.address());
    ASSERT_TRUE(waitUntil([&] { return client.isServiceRegistered(DBusBus::system, storageUDisks); }, 60000));
    ASSERT_TRUE(udisks.addVolume(QStringLiteral("sdb1"), QString()));
    ASSERT_TRUE(udisks.addVolume(
        QStringLiteral("sdc1"),
        QStringLiteral("raise dbus.exceptions.DBusException('Error unmounting /dev/sdc1: target is busy', "
                       "name='org.freedesktop.UDisks2.Error.DeviceBusy')")));
    // This one answers long after the ejector stopped waiting.
    ASSERT_TRUE(udisks.addVolume(QStringLiteral("sdd1"), QStringLiteral("import time; time.sleep(4)")));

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
    QDBusConnection::disconnectFromBus(QStringLiteral("quorvel-storage-test"));
}

namespace {

// Drives for an "eject all": a USB stick, a system drive mounted where the
// user's drives go, a busy card, and a USB disk whose file system sits on an
// unlocked encrypted partition. Every call the ejector makes is written to `log`.
bool addEjectAllDrives(const QString& address, const QString& log)
{
    return runPythonOnBus(address, QStringLiteral(R"PY(
UD = 'org.freedesktop.UDisks2'
LOG = '%1'
root = dbus.Interface(bus.get_object(UD, '/org/freedesktop/UDisks2'), 'org.freedesktop.DBus.Mock')
def logged(what):
    return "open('%s', 'a').write('%s ' + chr(10))" % (LOG, what)
def drive(name, props):
    path = '/org/freedesktop/UDisks2/drives/' + name
    root.AddObject(path, UD + '.Drive', props,
                   [('PowerOff', 'a{sv}', '', logged('poweroff ' + name)), ('Eject', 'a{sv}', '', logged('eject ' + name))])
    return path
def volume(name, mount, drive_path, block_props, unmount=''):
    path = '/org/freedesktop/UDisks2/block_devices/' + name
    point = dbus.ByteArray((mount + '\0').encode())
    root.AddObject(path, UD + '.Filesystem', {'MountPoints': dbus.Array([point], signature='ay')},
                   [('Unmount', 'a{sv}', '', unmount or logged('unmount ' + name))])
    props = {'Drive': dbus.ObjectPath(drive_path), 'Device': dbus.ByteArray(('/dev/' + name + '\0').encode()),
             'HintSystem': False, 'HintIgnore': False, 'CryptoBackingDevice': dbus.ObjectPath('/')}
    props.update(block_props)
    dbus.Interface(bus.get_object(UD, path), 'org.freedesktop.DBus.Mock').AddProperties(UD + '.Block', props)
    return path
stick = drive('stick', {'Removable': True, 'Ejectable': False, 'CanPowerOff': True, 'ConnectionBus': 'usb'})
volume('sdb1', '/media/alice/STICK', stick, {})
system = drive('system', {'Removable': False, 'Ejectable': False, 'CanPowerOff': False, 'ConnectionBus': ''})
volume('nvme0n1p3', '/mnt/data', system, {'HintSystem': True})
card = drive('card', {'Removable': True, 'Ejectable': True, 'CanPowerOff': False, 'ConnectionBus': 'sdio'})
volume('mmcblk0p1', '/media/alice/CARD', card, {},
       "raise dbus.exceptions.DBusException('Error unmounting /dev/mmcblk0p1: target is busy', name='org.freedesktop.UDisks2.Error.DeviceBusy')")
vault = drive('vault', {'Removable': False, 'Ejectable': False, 'CanPowerOff': True, 'ConnectionBus': 'usb'})
backing = '/org/freedesktop/UDisks2/block_devices/sdc1'
root.AddObject(backing, UD + '.Encrypted', {}, [('Lock', 'a{sv}', '', logged('lock sdc1'))])
dbus.Interface(bus.get_object(UD, backing), 'org.freedesktop.DBus.Mock').AddProperties(
    UD + '.Block', {'Drive': dbus.ObjectPath(vault), 'HintSystem': False, 'HintIgnore': False,
                    'CryptoBackingDevice': dbus.ObjectPath('/')})
volume('dm_0', '/media/alice/VAULT', '/', {'CryptoBackingDevice': dbus.ObjectPath(backing)})
)PY").arg(log));
}

} // namespace

TEST(StorageOnTheBus, EjectAllTakesOnlyRemovableDrivesAndLocksAnEncryptedOne)
{
    if (!hasDBusMock())
        GTEST_SKIP() << "python3-dbusmock is not installed";
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("calls.log"));
    LinuxDBusClient client(QDBusConnection::connectToBus(bus.address(), QStringLiteral("quorvel-eject-all-test")));
    FakeUDisks udisks(bus.address());
    ASSERT_TRUE(waitUntil([&] { return client.isServiceRegistered(DBusBus::system, storageUDisks); }, 60000));
    ASSERT_TRUE(addEjectAllDrives(bus.address(), log));
    const auto calls = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                              : QStringList{};
    };

    UDisksVolumeEjector ejector(client);
    struct Case {
        const char* mount;
        EjectOutcome expected;
        QStringList calls;
    };
    const Case cases[] = {
        {"/media/alice/STICK", {EjectOutcome::Kind::safeToRemove, {}}, {QStringLiteral("unmount sdb1 "), QStringLiteral("poweroff stick ")}},
        // The system's own drive stays mounted, untouched.
        {"/mnt/data", {EjectOutcome::Kind::failed, QStringLiteral("not a removable drive")}, {}},
        {"/media/alice/CARD", {EjectOutcome::Kind::failed, QStringLiteral("Error unmounting /dev/mmcblk0p1: target is busy")}, {}},
        // The encrypted partition is locked before its USB disk is switched off.
        {"/media/alice/VAULT", {EjectOutcome::Kind::safeToRemove, {}},
         {QStringLiteral("unmount dm_0 "), QStringLiteral("lock sdc1 "), QStringLiteral("poweroff vault ")}},
    };
    for (const Case& c : cases) {
        QFile::remove(log);
        EXPECT_EQ(ejector.eject(QLatin1String(c.mount), EjectScope::removableOnly), c.expected) << c.mount;
        EXPECT_EQ(calls(), c.calls) << c.mount;
    }
    // The disks screen may still unmount a drive the user picked there.
    QFile::remove(log);
    EXPECT_TRUE(ejector.eject(QStringLiteral("/mnt/data")).isUnmounted());
    EXPECT_EQ(calls(), QStringList{QStringLiteral("unmount nvme0n1p3 ")});
    QDBusConnection::disconnectFromBus(QStringLiteral("quorvel-eject-all-test"));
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
