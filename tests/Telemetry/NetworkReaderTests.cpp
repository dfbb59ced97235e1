/*
 * Checks how the Wi-Fi link and the Bluetooth radio state are put together from sources that may
 * each be missing: D-Bus services, the nl80211 radio interface and files under a sys folder. Fake
 * services answer on a test bus, the code under test reads them through a `LinuxDBusClient`, and a
 * temporary folder takes the place of /sys. Tests that need the bus skip when it is not up. Fake
 * objects are published before their service name is claimed. Several tests then change the fakes
 * or files in place and read again to see the result follow.
 */
#include "QuorvelKit/Platform/Linux/DBus/BluetoothStateProbe.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxWiFiSource.h"
#include "QuorvelKit/Platform/Linux/Network/Nl80211Client.h"

#include "tests/support/FakeNetworkManager.h"
#include "tests/support/FakeObjectManager.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ThreadedServices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace quorvel;
using quorvel::test::writeFile;

namespace {

// Generous: each figure is one blocking call to the stand-in services.
constexpr int wifiTimeoutMs = 30000;

// NetworkManager with a wired and a wireless device and an access point, on a
// private bus; `bus` is what the program reads through.
struct WiFiServices {
    // Declared before `bus`, which is built from its client; destruction runs the other way, so
    // `bus` goes first.
    test::ThreadedServices services;
    // These pointers are null until `start()` runs. They are kept so that a test can alter a fake
    // after it has been published.
    test::FakeNetworkDevice* wired = nullptr;
    test::FakeNetworkDevice* wireless = nullptr;
    test::FakeAccessPoint* accessPoint = nullptr;
    LinuxDBusClient bus{services.client};

    // Call once `services.isUp()` has been checked. In these tests state 100 goes with a connected
    // device and 30 with a disconnected one.
    void start(uint wiredState, uint wifiState, const QString& activeAccessPoint)
    {
        wired = services.add(QStringLiteral("/Devices/1"), new test::FakeNetworkDevice);
        wired->deviceType = 1;
        wired->state = wiredState;
        wired->interfaceName = QStringLiteral("enp3s0");
        wireless = services.add(QStringLiteral("/Devices/2"), new test::FakeNetworkDevice);
        wireless->deviceType = 2;
        wireless->state = wifiState;
        wireless->interfaceName = QStringLiteral("wlp2s0");
        wireless->activeAccessPoint = QDBusObjectPath(activeAccessPoint);
        // In kbit/s: the link reports it as 866.7 Mbit/s when the radio gives no rate.
        wireless->bitrate = 866700;
        accessPoint = services.add(QStringLiteral("/AccessPoint/7"), new test::FakeAccessPoint);
        // An SSID is raw bytes, not text; these decode as UTF-8 to "Café".
        accessPoint->ssid = QByteArray("Caf\xc3\xa9");
        accessPoint->hwAddress = QStringLiteral("a0:b1:c2:d3:e4:f5");
        accessPoint->frequency = 5220;
        auto* manager = services.add(QStringLiteral("/org/freedesktop/NetworkManager"), new test::FakeNetworkManager);
        manager->devices = {QDBusObjectPath(QStringLiteral("/Devices/1")), QDBusObjectPath(QStringLiteral("/Devices/2"))};
        // Claimed last, so a client that finds the service also finds its objects.
        services.own(QStringLiteral("org.freedesktop.NetworkManager"));
    }
};

// Answers for one interface name, as a radio would.
class FakeNl80211 final : public Nl80211Client {
public:
    // All three answers start out empty, which plays a radio that has nothing to say.
    std::optional<Nl80211InterfaceInfo> interface;
    std::optional<Nl80211StationInfo> station;
    std::optional<int> noise;
    // Collects the names passed to the interface and station queries; the noise query does not
    // record its name.
    QStringList asked;

    std::optional<Nl80211InterfaceInfo> interfaceInfo(const QString& name, int) override
    {
        asked.append(name);
        return interface;
    }
    std::optional<Nl80211StationInfo> stationInfo(const QString& name, int) override
    {
        asked.append(name);
        return station;
    }
    std::optional<int> noiseDbm(const QString&, int) override { return noise; }
};

TEST(LinuxWiFiSource, ActiveAccessPointFromNetworkManagerWithRadioFacts)
{
    WiFiServices nm;
    if (!nm.services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    nm.start(30, 100, QStringLiteral("/AccessPoint/7"));
    LinuxDBusClient& bus = nm.bus;
    auto radio = std::make_shared<FakeNl80211>();
    radio->station = Nl80211StationInfo{QStringLiteral("A0:B1:C2:D3:E4:F5"), -61, 1201.0, 6};
    radio->noise = -93;
    // Left empty, so the interface name can only come from NetworkManager.
    QTemporaryDir sys;

    const auto link = LinuxWiFiSource(bus, radio, sys.path()).currentInterface(wifiTimeoutMs);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->interfaceName, QStringLiteral("wlp2s0"));
    EXPECT_EQ(link->ssid, QStringLiteral("Café"));
    EXPECT_EQ(link->bssid, QStringLiteral("A0:B1:C2:D3:E4:F5"));
    EXPECT_EQ(link->frequencyMHz, 5220);
    // Taken from the last field of the station answer. Without a radio it falls back to 0, as does
    // the signal.
    EXPECT_EQ(link->phyMode, 6);
    EXPECT_EQ(link->rssi, -61);
    EXPECT_EQ(link->noise, -93);
    EXPECT_EQ(link->transmitRateMbps, 1201.0); // the radio's current rate wins over the manager's
    EXPECT_TRUE(radio->asked.contains(QStringLiteral("wlp2s0")));

    // Without the radio's answers the manager's own figures remain.
    const auto plain = LinuxWiFiSource(bus, nullptr, sys.path()).currentInterface(wifiTimeoutMs);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->transmitRateMbps, 866.7);
    EXPECT_EQ(plain->phyMode, 0);
    EXPECT_EQ(plain->rssi, 0);
}

TEST(LinuxWiFiSource, DisconnectedDeviceAndLegacyRates)
{
    WiFiServices nm;
    if (!nm.services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    // The wired device is the connected one here, and it must not be reported as the Wi-Fi link.
    // "/" is the D-Bus path NetworkManager gives when there is no access point.
    nm.start(100, 30, QStringLiteral("/"));
    LinuxDBusClient& bus = nm.bus;
    QTemporaryDir sys;
    const auto idle = LinuxWiFiSource(bus, nullptr, sys.path()).currentInterface(wifiTimeoutMs);
    // A disconnected adapter still gives a link with its name; only the network's own fields are
    // absent, as empty optionals and not as empty strings.
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->interfaceName, QStringLiteral("wlp2s0"));
    EXPECT_EQ(idle->ssid, std::nullopt);
    EXPECT_EQ(idle->bssid, std::nullopt);

    // A legacy rate on 2.4 GHz: 802.11b up to 11 Mbit/s, 802.11g above.
    nm.wireless->state = 100;
    nm.wireless->activeAccessPoint = QDBusObjectPath(QStringLiteral("/AccessPoint/7"));
    nm.accessPoint->ssid = QByteArray("Old");
    nm.accessPoint->hwAddress.clear();
    nm.accessPoint->frequency = 2437;
    auto radio = std::make_shared<FakeNl80211>();
    // The station reports mode 0, so the mode has to be derived from rate and band: at 2437 MHz,
    // 11.0 gives 2 and 54.0 gives 3.
    for (const auto& [rate, mode] : {std::pair{11.0, 2}, std::pair{54.0, 3}}) {
        radio->station = Nl80211StationInfo{std::nullopt, -70, rate, 0};
        const auto link = LinuxWiFiSource(bus, radio, sys.path()).currentInterface(wifiTimeoutMs);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->phyMode, mode) << rate;
    }
}

TEST(LinuxWiFiSource, WithoutNetworkManagerTheKernelNamesTheInterface)
{
    test::ThreadedServices services; // no NetworkManager on the bus
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    LinuxDBusClient bus(services.client);
    QTemporaryDir sys;
    QDir().mkpath(sys.path() + QStringLiteral("/class/net/eth0"));
    // The `wireless` folder is what sets this interface apart from `eth0`, which is listed too but
    // must not be chosen.
    QDir().mkpath(sys.path() + QStringLiteral("/class/net/wlan0/wireless"));
    auto radio = std::make_shared<FakeNl80211>();
    // With no manager to ask, the SSID and frequency come from this answer and the BSSID from the
    // station below.
    radio->interface = Nl80211InterfaceInfo{QByteArray("Lab"), 2412};
    radio->station = Nl80211StationInfo{QStringLiteral("00:11:22:33:44:55"), -40, 144.4, 4};

    const auto link = LinuxWiFiSource(bus, radio, sys.path()).currentInterface(wifiTimeoutMs);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->interfaceName, QStringLiteral("wlan0"));
    EXPECT_EQ(link->ssid, QStringLiteral("Lab"));
    EXPECT_EQ(link->bssid, QStringLiteral("00:11:22:33:44:55"));
    EXPECT_EQ(link->frequencyMHz, 2412);

    // The fake radio would still answer, but with only `eth0` left there is no name to ask about,
    // so there is no link.
    QDir(sys.path() + QStringLiteral("/class/net/wlan0")).removeRecursively();
    EXPECT_EQ(LinuxWiFiSource(bus, radio, sys.path()).currentInterface(wifiTimeoutMs), std::nullopt);
}

// ---- Bluetooth

TEST(BluetoothStateProbe, DecisionTable)
{
    using S = BluetoothRadioStatus;
    struct Case {
        // One entry per Bluetooth switch, true when it is blocked. The radio counts as switched
        // off only when no switch is left free.
        QList<bool> rfkill;
        // An empty optional means BlueZ did not answer; an empty list means it answered and has no
        // adapters.
        std::optional<QList<bool>> powered;
        // Whether the kernel lists a Bluetooth adapter. It tells "no radio" from "radio present
        // but state not known" when BlueZ is silent; in the last row an rfkill switch alone is
        // enough evidence of a radio.
        bool kernel;
        S expected;
    };
    const Case cases[] = {
        {{}, QList<bool>{true}, true, S::on},
        {{}, QList<bool>{false, true}, true, S::on},
        {{}, QList<bool>{false}, true, S::off},
        {{true}, QList<bool>{true}, true, S::off},        // switched off by rfkill
        {{true, false}, QList<bool>{true}, true, S::on},  // one of two radios still free
        {{}, QList<bool>{}, false, S::unsupported},       // BlueZ runs, no radio anywhere
        {{}, std::nullopt, false, S::unsupported},
        {{}, std::nullopt, true, S::unknown},             // radio present, BlueZ silent
        {{false}, std::nullopt, false, S::unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BluetoothStateProbe::decide(c.rfkill, c.powered, c.kernel), c.expected);
}

TEST(BluetoothStateProbe, ReadsBlueZAdaptersAndRfkill)
{
    test::ThreadedServices services;
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    LinuxDBusClient bus(services.client);
    QTemporaryDir sys;
    // One probe serves the whole test, so each call has to look at the bus and the files afresh.
    BluetoothStateProbe probe(bus, sys.path());
    EXPECT_EQ(probe.probe(), BluetoothRadioStatus::unsupported);

    // The kernel now shows an adapter, but nothing on the bus can say whether it is powered.
    QDir().mkpath(sys.path() + QStringLiteral("/class/bluetooth/hci0"));
    EXPECT_EQ(probe.probe(), BluetoothRadioStatus::unknown);

    // BlueZ with a powered and a switched-off adapter, and a device.
    auto* blueZ = services.add(QStringLiteral("/"), new test::FakeObjectManager);
    blueZ->list(QStringLiteral("/org/bluez/hci0"), {QStringLiteral("org.bluez.Adapter1")});
    blueZ->list(QStringLiteral("/org/bluez/hci1"), {QStringLiteral("org.bluez.Adapter1")});
    // A paired device sits in the same object list as the adapters and must not be taken for one.
    blueZ->list(QStringLiteral("/org/bluez/hci0/dev_AA"), {QStringLiteral("org.bluez.Device1")});
    auto* adapter = services.add(QStringLiteral("/org/bluez/hci0"), new test::FakeBlueZAdapter);
    services.add(QStringLiteral("/org/bluez/hci1"), new test::FakeBlueZAdapter);
    services.own(QStringLiteral("org.bluez"));
    // Both fake adapters start unpowered; powering one of the two is enough for `on`.
    EXPECT_EQ(probe.probe(), BluetoothRadioStatus::off);
    adapter->powered = true;
    EXPECT_EQ(probe.probe(), BluetoothRadioStatus::on);

    writeFile(sys.path() + QStringLiteral("/class/rfkill/rfkill0/type"), "wlan\n");
    writeFile(sys.path() + QStringLiteral("/class/rfkill/rfkill0/soft"), "1\n");
    writeFile(sys.path() + QStringLiteral("/class/rfkill/rfkill1/type"), "bluetooth\n");
    // A soft block is enough although `hard` reads 0. `hci0` is still powered, so the change to
    // `off` comes from rfkill alone.
    writeFile(sys.path() + QStringLiteral("/class/rfkill/rfkill1/soft"), "1\n");
    writeFile(sys.path() + QStringLiteral("/class/rfkill/rfkill1/hard"), "0\n");
    EXPECT_EQ(probe.probe(), BluetoothRadioStatus::off);
}

} // namespace
