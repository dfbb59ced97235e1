/*
 * Builds small copies of the Linux system folders in a temporary place and checks what the readers
 * for NVMe drives, USB and Thunderbolt devices, processor temperature and the system's name make
 * of them. A reader is given the root of such a tree and looks for its usual absolute paths below
 * it, so the results do not depend on the machine's own hardware. The parsers for the health log,
 * the id list and os-release are also fed bytes or text directly. Tests build their own trees and
 * share nothing but the helpers, so they can run in any order.
 */
#include "tests/support/TestSupport.h"
#include "QuorvelKit/Platform/Linux/Storage/SysfsNVMeDrive.h"
#include "QuorvelKit/Platform/Linux/Sysfs/HwmonProcessorTemperature.h"
#include "QuorvelKit/Platform/Linux/Sysfs/OsRelease.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsBusDevices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// A fixture tree below a temporary folder.
struct SysTree {
    // Removes the whole tree when the fixture goes out of scope, so a reader must not be used
    // after its tree.
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
    // `relative` has to begin with a slash, as it is simply appended to the root. The line break
    // added at the end is what sysfs attributes carry too, so the readers have to strip it.
    void file(const QString& relative, const QByteArray& content) { test::writeFile(root() + relative, content + '\n'); }
    void folder(const QString& relative) { QDir().mkpath(root() + relative); }
    // A link at `relative` to `target` (relative to the root).
    void link(const QString& relative, const QString& target)
    {
        QDir().mkpath(QFileInfo(root() + relative).absolutePath());
        // Both ends get the root in front, so links stay inside the tree. A failed assertion
        // leaves only this helper; the test is marked as failed but goes on.
        ASSERT_TRUE(QFile::link(root() + target, root() + relative)) << relative.toStdString();
    }
};

// A health log page of 512 bytes with a different value in each field the test reads, so mixed-up
// offsets would show. Numbers of several bytes have the lowest byte first: 0x3F and 0x01 make
// 0x013F, which is 319.
QByteArray healthPage()
{
    QByteArray page(512, '\0');
    page[0] = char(0x02);          // temperature warning
    page[1] = char(0x3F);          // 319 K
    page[2] = char(0x01);
    page[3] = char(97);            // spare
    page[4] = char(10);            // threshold
    page[5] = char(3);             // percentage used
    page[48] = char(0x40);         // data units written: 0x0F4240 = 1,000,000
    page[49] = char(0x42);
    page[50] = char(0x0F);
    page[160] = char(2);           // media errors
    page[128] = char(0x10);        // power-on hours
    return page;
}

} // namespace

// Two controllers are present and the first is read, with the counters of its namespaces added up.
// The function that fetches the health log is passed in, so no real device is needed for it.
TEST(SysfsNVMeDrive, FirstControllerItsNamespacesAndTheHealthLog)
{
    SysTree tree;
    for (const char* name : {"nvme10", "nvme1"}) {
        const QString folder = QStringLiteral("/sys/class/nvme/") + QLatin1String(name);
        // The spaces at the end stand for the padding of the model name and must be gone in the
        // reading.
        tree.file(folder + "/model", QByteArray("Drive of ") + name + "   ");
        tree.file(folder + "/serial", QByteArray("S") + name);
        tree.file(folder + "/transport", "pcie");
    }
    // Fields: reads, merged, sectors read, ticks, writes, merged, sectors written, ...
    tree.file("/sys/block/nvme1n1/stat", "  100 0 2000 0   50 0 4000 0 0 0 0");
    // Added to the first namespace this gives 110 reads, 2200 sectors read, 55 writes and 4400
    // sectors written.
    tree.file("/sys/block/nvme1n2/stat", "   10 0  200 0    5 0  400 0 0 0 0");
    // This name also begins with "nvme1" but belongs to the other controller. Comparing only the
    // beginning of the name would add its 99999 to the sums.
    tree.file("/sys/block/nvme10n1/stat", "99999 0 99999 0 99999 0 99999 0 0 0 0");
    // A namespace with unreadable counters adds nothing and does not spoil the sums of the others.
    tree.file("/sys/block/nvme1n3/stat", "garbage");
    // The first number is the time since start in seconds; the second is idle time and must not be
    // taken.
    tree.file("/proc/uptime", "172800.25 300000.00");

    QStringList asked;
    // Notes which device is asked for, so the test can check the path as well as the number of
    // requests.
    SysfsNVMeDrive drive(tree.root(), [&asked](const QString& device) -> std::optional<QByteArray> {
        asked.append(device);
        return healthPage();
    });
    const NVMeDriveReading reading = drive.read();
    EXPECT_EQ(reading.controller, QStringLiteral("nvme1"));
    EXPECT_EQ(reading.model, QStringLiteral("Drive of nvme1"));
    EXPECT_EQ(reading.serial, QStringLiteral("Snvme1"));
    EXPECT_EQ(reading.transport, QStringLiteral("pcie"));
    EXPECT_EQ(reading.readOperations, 110u);
    // The kernel counts these sectors in units of 512 bytes, whatever the drive's own block size:
    // 2200 * 512 = 1,126,400 bytes.
    EXPECT_EQ(reading.bytesRead, 2200u * 512);
    EXPECT_EQ(reading.writeOperations, 55u);
    EXPECT_EQ(reading.bytesWritten, 4400u * 512);
    EXPECT_EQ(reading.uptimeSeconds, 172800.25);
    // The size depends on the machine, so the test can only ask that there is one above zero.
    EXPECT_TRUE(reading.rootFileSystemBytes && *reading.rootFileSystemBytes > 0);
    // Asked once, and for the controller's node rather than that of a namespace.
    EXPECT_EQ(asked, QStringList{tree.root() + QStringLiteral("/dev/nvme1")});
    ASSERT_TRUE(reading.healthLog);
    EXPECT_EQ(reading.healthLog->criticalWarning, 0x02);
    EXPECT_EQ(reading.healthLog->compositeTemperatureKelvin, 319);
    EXPECT_EQ(reading.healthLog->availableSparePercent, 97);
    EXPECT_EQ(reading.healthLog->availableSpareThresholdPercent, 10);
    EXPECT_EQ(reading.healthLog->percentageUsed, 3);
    EXPECT_EQ(reading.healthLog->dataUnitsWritten, 1'000'000u);
    // A data unit is 1000 blocks of 512 bytes, so 1,000,000 units are 512,000 bytes each, or 512
    // GB in all.
    EXPECT_EQ(reading.healthLog->bytesWritten(), 512'000'000'000u);
    EXPECT_EQ(reading.healthLog->mediaErrors, 2u);
    EXPECT_EQ(reading.healthLog->powerOnHours, 16u);

    // A refused or short log is no log; no controller is no drive.
    SysfsNVMeDrive refused(tree.root(), [](const QString&) { return std::optional<QByteArray>(); });
    EXPECT_FALSE(refused.read().healthLog);
    // 100 bytes are less than a full page. Reading the later fields from it would run past its
    // end, so it counts as no log at all.
    SysfsNVMeDrive shortLog(tree.root(), [](const QString&) { return std::optional(QByteArray(100, '\0')); });
    EXPECT_FALSE(shortLog.read().healthLog);
    SysTree empty;
    const NVMeDriveReading none = SysfsNVMeDrive(empty.root(), SysfsNVMeDrive::adminCommandLog).read();
    EXPECT_FALSE(none.controller);
    EXPECT_FALSE(none.healthLog);
    // Without a drive the counters are zero, while the controller and the log are absent.
    EXPECT_EQ(none.bytesWritten, 0u);
    // The live ioctl on something that is no NVMe device answers absent.
    EXPECT_FALSE(SysfsNVMeDrive::adminCommandLog(QStringLiteral("/dev/null")));
    EXPECT_FALSE(SysfsNVMeDrive::adminCommandLog(empty.root() + QStringLiteral("/dev/nvme0")));
}

// The log's counters have 128 bits but are kept in 64, so larger values must stop at the maximum
// instead of wrapping round to a small number.
TEST(NVMeHealthLog, WideCountersSaturate)
{
    QByteArray page(512, '\0');
    // Byte 8 of the counter is the first one beyond 64 bits, so this stands for 2^64 units.
    // Dropping the upper half would read it as 0.
    page[48 + 8] = char(1); // data units written above 2^64
    page[32] = char(0xFF);  // 255 units read
    const auto log = NVMeHealthLog::parse(page);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->dataUnitsWritten, std::numeric_limits<quint64>::max());
    // The conversion to bytes multiplies by 512,000 and has to stop at the maximum too.
    EXPECT_EQ(log->bytesWritten(), std::numeric_limits<quint64>::max());
    EXPECT_EQ(log->bytesRead(), 255u * 512'000);
    // The temperature bytes are zero here. That is taken as no reading and not as 0 kelvin, or
    // -273 degrees.
    EXPECT_FALSE(log->temperatureCelsius());
}

// Builds two USB buses with a hub, a keyboard, a stick and an SSD, and follows the stick from its
// place in the tree to the folder its partition is mounted on.
TEST(SysfsBusDevices, UsbTreeNamesSpeedsStorageAndMounts)
{
    SysTree tree;
    const QString pci = QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0");
    // As in real sysfs, the attributes lie in nested folders below /sys/devices and the bus folder
    // holds only links to them. The device name gives the position: 1-2.1 is port 1 of the hub on
    // port 2 of bus 1.
    const auto usb = [&](const QString& name, const QString& devicePath,
                         std::initializer_list<std::pair<const char*, QByteArray>> attributes) {
        for (const auto& [key, value] : attributes)
            tree.file(pci + devicePath + QLatin1Char('/') + QLatin1String(key), value);
        tree.link(QStringLiteral("/sys/bus/usb/devices/") + name, pci + devicePath);
    };
    usb("usb1", "/usb1", {{"product", "xHCI Host Controller"}, {"speed", "480"}, {"bDeviceClass", "09"}});
    usb("1-2", "/usb1/1-2", {{"product", "USB2.0 Hub"}, {"speed", "480"}, {"bDeviceClass", "09"}});
    // No name of its own: the id list names it.
    usb("1-2.1", "/usb1/1-2/1-2.1", {{"idVendor", "0781"}, {"idProduct", "5581"}, {"speed", "480"},
                                     {"bMaxPower", "224mA"}});
    // This is an interface of the stick and not a device of its own. The class 08 for mass storage
    // stands here, as the stick itself gives no device class.
    usb("1-2.1:1.0", "/usb1/1-2/1-2.1/1-2.1:1.0", {{"bInterfaceClass", "08"}});
    usb("1-1", "/usb1/1-1", {{"product", "Keyboard"}, {"manufacturer", "ACME"}, {"speed", "1.5"},
                             {"bMaxPower", "100mA"}});
    usb("usb2", "/usb2", {{"product", "xHCI Host Controller"}, {"speed", "10000"}});
    usb("2-1", "/usb2/2-1", {{"product", "Portable SSD"}, {"speed", "10000"}});

    // The stick's disk and its mounted partition.
    const QString disk = pci + QStringLiteral("/usb1/1-2/1-2.1/1-2.1:1.0/host0/target0:0:0/0:0:0:0/block/sdb");
    // The disk's folder lies below the stick's interface, which is what ties sdb to that stick.
    // The partition file marks sdb1 as a partition of the disk.
    tree.file(disk + "/sdb1/partition", "1");
    tree.link(QStringLiteral("/sys/block/sdb"), disk);
    tree.link(QStringLiteral("/sys/class/block/sdb"), disk);
    tree.link(QStringLiteral("/sys/class/block/sdb1"), disk + QStringLiteral("/sdb1"));
    // The mount point is the fifth field and the device comes after the dash. The first line
    // mounts sda2, which belongs to none of these devices and must not appear at the stick.
    tree.file("/proc/self/mountinfo",
              "22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
              "40 22 0:0 / /media/user/STICK rw,nosuid - vfat /dev/sdb1 rw\n");
    // Vendors start at the margin and their products are indented by one tab. Product 5581 appears
    // under two vendors, so the search has to stay within the block of 0781 and end at the next
    // vendor.
    tree.file("/usb.ids", "# comment\n"
                          "0781  SanDisk Corp.\n"
                          "\t5580  SDCZ80 Flash Drive\n"
                          "\t5581  Ultra\n"
                          "\t\t0001  an interface line\n"
                          "0782  Another Vendor\n"
                          "\t5581  Not this one\n"
                          "C 08  Mass Storage\n");

    const BusTopology topology = SysfsBusDevices(tree.root(), tree.root() + QStringLiteral("/usb.ids")).read();
    ASSERT_EQ(topology.usbRootHubs.size(), 2);
    const UsbDeviceReading& hub1 = topology.usbRootHubs[0];
    EXPECT_TRUE(hub1.isRootHub);
    ASSERT_EQ(hub1.children.size(), 2);
    // 1-2 was created before 1-1, so the children are sorted and not left in the order found.
    EXPECT_EQ(hub1.children[0].busPath, QStringLiteral("1-1"));
    EXPECT_EQ(hub1.children[0].speed, QStringLiteral("1.5"));
    EXPECT_EQ(hub1.children[0].manufacturer, QStringLiteral("ACME"));
    const UsbDeviceReading& hub = hub1.children[1];
    EXPECT_TRUE(hub.isHub);
    ASSERT_EQ(hub.children.size(), 1);
    const UsbDeviceReading& stick = hub.children[0];
    // The stick has no product or manufacturer file, so both names come from the id list by 0781
    // and 5581.
    EXPECT_EQ(stick.product, QStringLiteral("Ultra"));
    EXPECT_EQ(stick.manufacturer, QStringLiteral("SanDisk Corp."));
    EXPECT_EQ(stick.maxPower, QStringLiteral("224mA"));
    EXPECT_TRUE(stick.hasMassStorage);
    EXPECT_EQ(stick.mountPoints, QStringList{QStringLiteral("/media/user/STICK")});
    EXPECT_EQ(topology.usbRootHubs[1].children.size(), 1);
    // The SSD has neither a storage interface nor a disk in this tree; its product name alone does
    // not make it storage.
    EXPECT_FALSE(topology.usbRootHubs[1].children[0].hasMassStorage);
    // A missing Thunderbolt folder gives an empty list and no error.
    EXPECT_TRUE(topology.thunderboltDomains.isEmpty());

    // Ids the list does not hold leave the names absent.
    const auto names = SysfsBusDevices::lookUpIds("0781  SanDisk Corp.\n\t5580  X\n", "0781", "9999");
    // Vendor and product are looked up separately: a known vendor keeps its name even when the
    // product is not listed.
    EXPECT_EQ(names.vendor, QStringLiteral("SanDisk Corp."));
    EXPECT_FALSE(names.product);
    EXPECT_FALSE(SysfsBusDevices::lookUpIds("", "0781", "5581").vendor);
}

// Checks one Thunderbolt domain with three ports and two devices in a chain, with the ports
// matched to the devices plugged into them.
TEST(SysfsBusDevices, ThunderboltDomainsPortsAndChains)
{
    SysTree tree;
    const QString tb = QStringLiteral("/sys/bus/thunderbolt/devices");
    tree.folder(tb + "/domain0");
    // 0-0 is the host's own router. It supplies the generation and the ports but is not listed
    // among the devices.
    tree.file(tb + "/0-0/generation", "4");
    tree.file(tb + "/0-0/usb4_port1/link", "usb4");
    tree.file(tb + "/0-0/usb4_port2/link", "none");
    // A port without a link file counts as not connected, just like one that says "none".
    tree.folder(tb + "/0-0/usb4_port3");
    tree.file(tb + "/0-1/device_name", "Dock");
    tree.file(tb + "/0-1/vendor_name", "ACME");
    tree.file(tb + "/0-1/rx_speed", "20.0 Gb/s");
    tree.file(tb + "/0-1/rx_lanes", "2");
    // The part after the dash is the route in hexadecimal, one byte per step, with the first step
    // in the lowest byte. 301 therefore means port 1 of the host, then port 3 of the device there,
    // which puts the display behind the dock at 0-1.
    tree.file(tb + "/0-301/device_name", "Display");
    tree.file(tb + "/0-301/rx_speed", "10 Gb/s");
    tree.folder(tb + "/0-0:1.1"); // a retimer

    const BusTopology topology = SysfsBusDevices(tree.root(), QString()).read();
    ASSERT_EQ(topology.thunderboltDomains.size(), 1);
    const ThunderboltDomainReading& domain = topology.thunderboltDomains[0];
    EXPECT_EQ(domain.name, QStringLiteral("domain0"));
    EXPECT_EQ(domain.generation, 4);
    ASSERT_EQ(domain.ports.size(), 3);
    EXPECT_TRUE(domain.ports[0].isConnected);
    // Port 1 is matched with the device on route 1, the dock. The display further down the chain
    // is not named here.
    EXPECT_EQ(domain.ports[0].connectedDeviceName, QStringLiteral("Dock"));
    EXPECT_FALSE(domain.ports[1].isConnected);
    EXPECT_FALSE(domain.ports[2].isConnected);
    // Only the dock hangs directly on the host. The display is counted as its child, and the
    // retimer is no device.
    ASSERT_EQ(domain.devices.size(), 1);
    EXPECT_EQ(domain.devices[0].route, QStringLiteral("0-1"));
    EXPECT_EQ(domain.devices[0].rxLanes, 2);
    ASSERT_EQ(domain.devices[0].children.size(), 1);
    EXPECT_EQ(domain.devices[0].children[0].deviceName, QStringLiteral("Display"));
    EXPECT_TRUE(topology.usbRootHubs.isEmpty());
}

// Each case builds a tree and names the temperature expected from it, or none. Sensor drivers
// known for processors come first, then the thermal zones.
TEST(HwmonProcessorTemperature, SensorDriversThenThermalZones)
{
    struct Case {
        const char* name;
        std::function<void(SysTree&)> build;
        std::optional<double> expected;
    };
    // Sensors are numbered from 1 in the order given, as hwmon does. An empty label writes no
    // label file, like drivers that give none. Values are thousandths of a degree: 71000 is 71.0.
    const auto hwmon = [](SysTree& t, const char* index, const char* driver,
                          std::initializer_list<std::pair<const char*, const char*>> temps) {
        const QString folder = QStringLiteral("/sys/class/hwmon/hwmon") + QLatin1String(index);
        t.file(folder + "/name", driver);
        int i = 1;
        for (const auto& [label, milli] : temps) {
            if (*label)
                t.file(folder + QStringLiteral("/temp%1_label").arg(i), label);
            t.file(folder + QStringLiteral("/temp%1_input").arg(i), milli);
            ++i;
        }
    };
    const auto zone = [](SysTree& t, int index, const char* type, const char* milli) {
        t.file(QStringLiteral("/sys/class/thermal/thermal_zone%1/type").arg(index), type);
        t.file(QStringLiteral("/sys/class/thermal/thermal_zone%1/temp").arg(index), milli);
    };
    // A package sensor beats a hotter core, 71 against 90. With cores alone the hotter one counts,
    // 64.5 against 60. For k10temp Tdie goes before Tctl, and Tctl before the 60 of Tccd1. A value
    // of -5000 is dropped as implausible, and the sensor of an NVMe drive is not used for the
    // processor.
    const Case cases[] = {
        {"coretemp package", [&](SysTree& t) {
             // This sensor is found first by number but does not belong to a processor driver, so
             // it must lose to coretemp.
             hwmon(t, "0", "acpitz", {{"", "30000"}});
             hwmon(t, "1", "coretemp", {{"Package id 0", "71000"}, {"Core 0", "90000"}});
         }, 71.0},
        {"coretemp cores only", [&](SysTree& t) { hwmon(t, "0", "coretemp", {{"Core 0", "60000"}, {"Core 1", "64500"}}); },
         64.5},
        {"k10temp prefers Tdie", [&](SysTree& t) { hwmon(t, "3", "k10temp", {{"Tctl", "80000"}, {"Tdie", "70000"}}); },
         70.0},
        {"k10temp Tctl", [&](SysTree& t) { hwmon(t, "3", "k10temp", {{"Tctl", "55250"}, {"Tccd1", "60000"}}); }, 55.25},
        {"zenpower", [&](SysTree& t) { hwmon(t, "2", "zenpower", {{"Tdie", "48000"}}); }, 48.0},
        {"ARM board", [&](SysTree& t) { hwmon(t, "0", "cpu_thermal", {{"", "52000"}}); }, 52.0},
        {"package zone before acpitz", [&](SysTree& t) {
             // The lower zone number does not decide: x86_pkg_temp measures the processor package
             // and wins with 66, while acpitz serves only when nothing better is there, as in the
             // next case.
             zone(t, 0, "acpitz", "40000");
             zone(t, 1, "x86_pkg_temp", "66000");
         }, 66.0},
        {"acpitz alone", [&](SysTree& t) { zone(t, 0, "acpitz", "41000"); }, 41.0},
        {"implausible readings", [&](SysTree& t) { hwmon(t, "0", "coretemp", {{"Package id 0", "-5000"}}); }, {}},
        {"no sensor", [&](SysTree& t) { hwmon(t, "0", "nvme", {{"Composite", "35000"}}); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, so no sensor of an earlier case is left to be found.
        SysTree tree;
        c.build(tree);
        HwmonProcessorTemperature sensor(tree.root());
        EXPECT_EQ(sensor.processorCelsius(), c.expected);
    }

    // The chosen files are read again on every call.
    SysTree tree;
    hwmon(tree, "0", "coretemp", {{"Package id 0", "50000"}});
    HwmonProcessorTemperature sensor(tree.root());
    EXPECT_EQ(sensor.processorCelsius(), 50.0);
    // Changes the file under the same sensor object. A value remembered from the first call would
    // still give 50.
    tree.file("/sys/class/hwmon/hwmon0/temp1_input", "93000");
    EXPECT_EQ(sensor.processorCelsius(), 93.0);
}

// Checks how a single key is read from os-release text, then which of the two files is used and
// what is shown when both are missing.
TEST(OsRelease, NameFromEtcThenUsrLib)
{
    // PRETTY_NAME stands first and ends in NAME, so the key has to match from the start of the
    // line.
    EXPECT_EQ(osrelease::value("PRETTY_NAME=\"Debian GNU/Linux 12\"\nNAME=\"Debian GNU/Linux\"\n", "NAME"),
              QStringLiteral("Debian GNU/Linux"));
    EXPECT_EQ(osrelease::value("NAME=Fedora\n", "NAME"), QStringLiteral("Fedora"));
    // Single quotes are removed like double ones, and a backslash before a quote keeps that quote
    // in the value.
    EXPECT_EQ(osrelease::value("NAME='Arch \\'Linux\\''\n", "NAME"), QStringLiteral("Arch 'Linux'"));
    // The key must also match up to the equals sign; an unknown key gives an empty string.
    EXPECT_EQ(osrelease::value("NAMES=x\n", "NAME"), QString());

    SysTree tree;
    // The tree is still empty, so the plain fallback is expected.
    EXPECT_EQ(osrelease::systemName(tree.root()), QStringLiteral("Linux"));
    tree.file("/usr/lib/os-release", "NAME=\"openSUSE Tumbleweed\"");
    EXPECT_EQ(osrelease::systemName(tree.root()), QStringLiteral("openSUSE Tumbleweed"));
    // Both files exist now, and the one in /etc wins over the one in /usr/lib.
    tree.file("/etc/os-release", "ID=debian\nNAME=\"Debian GNU/Linux\"");
    EXPECT_EQ(osrelease::systemName(tree.root()), QStringLiteral("Debian GNU/Linux"));
    // The name shown with its version: PRETTY_NAME, else the name.
    EXPECT_EQ(osrelease::prettyName(tree.root()), QStringLiteral("Debian GNU/Linux"));
    tree.file("/etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"");
    EXPECT_EQ(osrelease::prettyName(tree.root()), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
}
