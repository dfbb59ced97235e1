#include "QuorvelKit/Platform/Linux/DBus/BlueZDevices.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/UPowerAccessoryBatteries.h"
#include "QuorvelKit/Telemetry/AirPodsBatteryProvider.h"
#include "QuorvelKit/Telemetry/BluetoothBatteryProvider.h"
#include "QuorvelKit/Telemetry/SystemProfilerBluetoothReader.h"

#include "tests/support/FakeObjectManager.h"
#include "tests/support/FakeUPower.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ThreadedServices.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace quorvel;
using quorvel::test::dataPath;

namespace {

const QString blueZ = QStringLiteral("org.bluez");
const QString upower = QStringLiteral("org.freedesktop.UPower");

struct BlueZFixtureDevice {
    QString path;
    QString address;
    QString alias;
    QString icon;
    bool paired;
    bool connected;
    std::optional<int> battery;
};

// BlueZ on a private bus: two adapters, their devices, a Battery1 where a level is given.
void serveBlueZ(test::ThreadedServices& services, const QList<BlueZFixtureDevice>& devices)
{
    auto* objects = services.add(QStringLiteral("/"), new test::FakeObjectManager);
    objects->list(QStringLiteral("/org/bluez/hci0"), {QStringLiteral("org.bluez.Adapter1")});
    objects->list(QStringLiteral("/org/bluez/hci1"), {QStringLiteral("org.bluez.Adapter1")});
    for (const auto& d : devices) {
        auto* device = services.add(d.path, new test::FakeBlueZDevice);
        device->address = d.address;
        device->alias = d.alias;
        device->name = d.alias;
        device->icon = d.icon;
        device->paired = d.paired;
        device->connected = d.connected;
        device->percentage = uchar(d.battery.value_or(0));
        objects->list(d.path, d.battery ? QStringList{QStringLiteral("org.bluez.Device1"), QStringLiteral("org.bluez.Battery1")}
                                        : QStringList{QStringLiteral("org.bluez.Device1")});
    }
    services.own(blueZ);
}

// A desk with a pair of earphones known to both adapters, a keyboard, a headset,
// headphones that are off, a speaker with a broken level and an unpaired neighbour.
QList<BlueZFixtureDevice> deskDevices()
{
    return {
        {"/org/bluez/hci0/dev_AA_BB_CC_01_02_03", "AA:BB:CC:01:02:03", "Anna's AirPods Pro", "audio-headphones", true,
         true, 80},
        {"/org/bluez/hci1/dev_AA_BB_CC_01_02_03", "aa-bb-cc-01-02-03", "Anna's AirPods Pro", "audio-headphones", true,
         false, 40},
        {"/org/bluez/hci0/dev_10_00_00_00_00_01", "10:00:00:00:00:01", "MX Keys", "input-keyboard", true, true, 60},
        {"/org/bluez/hci0/dev_10_00_00_00_00_02", "10:00:00:00:00:02", "Jabra Evolve2", "audio-headset", true, true, 45},
        {"/org/bluez/hci0/dev_10_00_00_00_00_03", "10:00:00:00:00:03", "Beats Studio", "audio-headphones", true, false,
         0},
        {"/org/bluez/hci0/dev_10_00_00_00_00_04", "10:00:00:00:00:04", "Boombox", "audio-card", true, true, 255},
        {"/org/bluez/hci0/dev_10_00_00_00_00_05", "10:00:00:00:00:05", "Neighbour's Beats", "audio-headphones", false,
         true, 70},
    };
}

SystemProfilerBluetoothReader::DeviceBattery reportEntry(const QString& address, const QString& name,
                                                         std::optional<int> single, bool connected = true)
{
    return {address, name, std::nullopt, std::nullopt, std::nullopt, single, connected};
}

BluetoothDevice pairedDevice(const QString& address, const QString& name, bool connected, std::optional<int> level)
{
    return {address, name, QStringLiteral("audio-headphones"), true, connected, level};
}

} // namespace

TEST(SystemProfilerBluetoothReader, ReportKeysNormalizedAddressesAndPrefersConnectedListings)
{
    EXPECT_EQ(SystemProfilerBluetoothReader::normalizeAddress("aa-bb-cc-01-02-03"), QStringLiteral("AA:BB:CC:01:02:03"));

    test::ThreadedServices services;
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    serveBlueZ(services, deskDevices());
    LinuxDBusClient bus(services.client);
    BlueZDevices devices(bus);
    const auto report = SystemProfilerBluetoothReader(devices).readAll();

    // The earphones are listed by both adapters; the connected listing stays
    // whichever comes first. A level of 0 counts; 255 is no level.
    EXPECT_EQ(report.value("AA:BB:CC:01:02:03"),
              reportEntry("AA:BB:CC:01:02:03", "Anna's AirPods Pro", 80, true));
    EXPECT_EQ(report.value("10:00:00:00:00:03").single, 0);
    EXPECT_FALSE(report.contains("10:00:00:00:00:04"));
    EXPECT_EQ(report.size(), 4);  // the neighbour's unpaired headphones are not in it

    // Two listings of one address that are both connected: the later one wins.
    const auto twice = SystemProfilerBluetoothReader::mapping(
        {{"AA:00:00:00:00:01", "Old", "", true, true, 10}, {"aa-00-00-00-00-01", "New", "", true, true, 20}});
    EXPECT_EQ(twice.value("AA:00:00:00:00:01").name, QStringLiteral("New"));
}

TEST(AirPodsBatteryProvider, ReportsEachPairOnceWithOnlyTheSingleLevel)
{
    test::ThreadedServices services;
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    serveBlueZ(services, deskDevices());
    LinuxDBusClient bus(services.client);
    BlueZDevices devices(bus);
    const QList<AirPodsBattery> found = AirPodsBatteryProvider(devices).readAll();

    // In BlueZ's object order. Headphones that are off report their last level,
    // 0 included; the neighbour's unpaired pair is not ours.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(0).name, QStringLiteral("Beats Studio"));
    EXPECT_EQ(found.at(0).singlePercentage, 0);
    // Listed by both adapters, reported once.
    EXPECT_EQ(found.at(1).id, QStringLiteral("AA:BB:CC:01:02:03"));
    EXPECT_EQ(found.at(1).name, QStringLiteral("Anna's AirPods Pro"));
    EXPECT_EQ(found.at(1).singlePercentage, 80);
    EXPECT_FALSE(found.at(1).leftPercentage || found.at(1).rightPercentage || found.at(1).casePercentage);
    EXPECT_FALSE(found.at(1).isAnyCharging());
}

TEST(AirPodsBatteryProvider, MergeNamesAndDeduplicatesLikeTheEarphoneRules)
{
    const Date now(1000);
    // The report lists the pair under a generic name: the paired device's own name is used.
    auto merged = AirPodsBatteryProvider::merge({pairedDevice("AA:00:00:00:00:01", "Desk AirPods", true, 55)},
                                                {{"AA:00:00:00:00:01", reportEntry("aa-00-00-00-00-01", "AirPods Pro", 50)}},
                                                now);
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged.at(0).name, QStringLiteral("Desk AirPods"));
    EXPECT_EQ(merged.at(0).singlePercentage, 55);   // connected: the live level first
    EXPECT_EQ(merged.at(0).lastSeen, now);

    // Any other report name is used; a device that is not connected takes the report's level.
    merged = AirPodsBatteryProvider::merge({pairedDevice("AA:00:00:00:00:01", "AirPods", false, 55)},
                                           {{"AA:00:00:00:00:01", reportEntry("AA:00:00:00:00:01", "Studio AirPods Pro", 50)}},
                                           now);
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged.at(0).name, QStringLiteral("Studio AirPods Pro"));
    EXPECT_EQ(merged.at(0).singlePercentage, 50);

    // The report also lists the pair under another address with a matching name: still once.
    merged = AirPodsBatteryProvider::merge(
        {pairedDevice("AA:00:00:00:00:01", "Anna's AirPods", true, 70)},
        {{"AA:00:00:00:00:01", reportEntry("AA:00:00:00:00:01", "Anna's AirPods", 70)},
         {"BB:00:00:00:00:09", reportEntry("BB:00:00:00:00:09", "anna's airpods ", 65)}},
        now);
    EXPECT_EQ(merged.size(), 1);

    // Two paired devices whose names match: the later replaces the earlier only
    // when the earlier's name is shorter.
    const BluetoothDevice shortName = pairedDevice("AA:00:00:00:00:01", "AirPods", true, 30);
    const BluetoothDevice longName = pairedDevice("BB:00:00:00:00:02", "Anna's AirPods", true, 90);
    merged = AirPodsBatteryProvider::merge({shortName, longName}, {}, now);
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged.at(0).singlePercentage, 90);
    merged = AirPodsBatteryProvider::merge({longName, shortName}, {}, now);
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged.at(0).singlePercentage, 90);

    EXPECT_TRUE(AirPodsBatteryProvider::namesMatch(" Anna's AirPods\n", "anna's airpods pro"));
    EXPECT_FALSE(AirPodsBatteryProvider::namesMatch("Pro", "AirPods Pro"));  // contained, but no common word
    EXPECT_FALSE(AirPodsBatteryProvider::namesMatch("", "AirPods"));
}

TEST(BluetoothBatteryProvider, AudioDevicesAreConnectedOtherDevicesWithALevel)
{
    test::ThreadedServices services;
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    serveBlueZ(services, deskDevices());
    LinuxDBusClient bus(services.client);
    BlueZDevices devices(bus);
    LinuxDBusClient noUPower(QDBusConnection(QStringLiteral("not-connected")));
    UPowerAccessoryBatteries accessories(noUPower, QStringLiteral("/nonexistent"));
    const auto audio = BluetoothBatteryProvider(accessories, devices).readAudioDevices();
    // Not the earphones, not the keyboard (an input device), not the speaker
    // with a level beyond 100, not the unpaired neighbour.
    ASSERT_EQ(audio.size(), 1);
    EXPECT_EQ(audio.at(0).id, QStringLiteral("10:00:00:00:00:02"));
    EXPECT_EQ(audio.at(0).name, QStringLiteral("Jabra Evolve2"));
    EXPECT_EQ(audio.at(0).percentage, 45);
}

TEST(BluetoothBatteryProvider, InputDevicesFromUPowerWithLevelsInRange)
{
    test::ThreadedServices services;
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    const QString devicesPath = QStringLiteral("/org/freedesktop/UPower/devices/");
    const auto device = [&](const char* name, uint type, double percentage, const char* model, const char* nativePath = "",
                            const char* serial = "") {
        auto* d = new test::FakeUPowerDevice;
        d->type = type;
        d->percentage = percentage;
        d->model = QString::fromUtf8(model);
        d->nativePath = QString::fromUtf8(nativePath);
        d->serial = QString::fromUtf8(serial);
        services.add(devicesPath + QString::fromLatin1(name), d);
    };
    device("battery_BAT0", 2, 77.0, "5B10W13930");
    device("keyboard_dev_1", 6, 64.6, "MX Keys", "/org/bluez/hci0/dev_10_00_00_00_00_01");
    device("mouse_hidpp_battery_0", 5, 30.0, "", "hidpp_battery_0", "4082-a1-b2");
    device("mouse_bad", 5, 180.0, "Broken Mouse");
    auto* daemon = new test::FakeUPower;
    for (const char* name : {"battery_BAT0", "keyboard_dev_1", "mouse_hidpp_battery_0", "mouse_bad", "touchpad_gone"})
        daemon->devices.append(QDBusObjectPath(devicesPath + QString::fromLatin1(name)));
    services.add(QStringLiteral("/org/freedesktop/UPower"), daemon);
    services.own(upower);

    LinuxDBusClient bus(QDBusConnection(QStringLiteral("no-bluez"))); // no bus: no BlueZ
    BlueZDevices devices(bus);
    LinuxDBusClient system(services.client);
    UPowerAccessoryBatteries accessories(system, QStringLiteral("/nonexistent"));
    const auto found = BluetoothBatteryProvider(accessories, devices).readAll();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(0).id, QStringLiteral("10:00:00:00:00:01"));
    EXPECT_EQ(found.at(0).name, QStringLiteral("MX Keys"));
    EXPECT_EQ(found.at(0).percentage, 65);
    // No name and no address: "Bluetooth Device" is both.
    EXPECT_EQ(found.at(1).name, QStringLiteral("Bluetooth Device"));
    EXPECT_EQ(found.at(1).id, QStringLiteral("Bluetooth Device"));
}

TEST(BluetoothBatteryProvider, InputDevicesFromKernelPowerSuppliesWithoutUPower)
{
    LinuxDBusClient bus(QDBusConnection(QStringLiteral("no-bluez"))); // no bus: no BlueZ
    BlueZDevices devices(bus);
    LinuxDBusClient noUPower(QDBusConnection(QStringLiteral("not-connected")));
    UPowerAccessoryBatteries accessories(noUPower, dataPath(QStringLiteral("Telemetry/devices/hid")));
    const auto found = BluetoothBatteryProvider(accessories, devices).readAll();
    // hid-...-battery supplies only; one without a capacity and one beyond 100 are skipped.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(0).id, QStringLiteral("Bluetooth Device"));
    EXPECT_EQ(found.at(0).percentage, 15);
    EXPECT_EQ(found.at(1).id, QStringLiteral("E4:50:EB:00:11:22"));
    EXPECT_EQ(found.at(1).name, QStringLiteral("Magic Trackpad"));
    EXPECT_EQ(found.at(1).percentage, 90);
}

TEST(BluetoothBatteryReaders, AnswerNothingWithoutAdapterOrServices)
{
    LinuxDBusClient bus(QDBusConnection(QStringLiteral("no-bluez"))); // no bus: no BlueZ
    QTemporaryDir emptyRoot;
    BlueZDevices devices(bus);
    LinuxDBusClient noUPower(QDBusConnection(QStringLiteral("not-connected")));
    UPowerAccessoryBatteries accessories(noUPower, emptyRoot.path());
    EXPECT_TRUE(AirPodsBatteryProvider(devices).readAll().isEmpty());
    BluetoothBatteryProvider provider(accessories, devices);
    EXPECT_TRUE(provider.readAll().isEmpty());
    EXPECT_TRUE(provider.readAudioDevices().isEmpty());
    EXPECT_TRUE(SystemProfilerBluetoothReader(devices).readAll().isEmpty());
}
