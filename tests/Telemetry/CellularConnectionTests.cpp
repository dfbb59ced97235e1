#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxNetworkPathSource.h"
#include "QuorvelKit/Platform/Linux/Network/MobileBroadbandPresence.h"
#include "QuorvelKit/Platform/Linux/Network/ModemManagerCarrier.h"
#include "QuorvelKit/Telemetry/ActiveNetworkIdentifier.h"
#include "QuorvelKit/Telemetry/ActivePathTracker.h"
#include "QuorvelKit/Telemetry/WiFiInfoTracker.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"

#include "tests/support/FakeObjectManager.h"
#include "tests/support/NetworkManagerOnTheBus.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QMutex>

using namespace quorvel;

namespace {

const QString cellNm = QStringLiteral("org.freedesktop.NetworkManager");
const QString cellMm = QStringLiteral("org.freedesktop.ModemManager1");
// NetworkManager's device state for a link that is up; the presence test below uses 30,
// disconnected, instead.
constexpr uint activated = 100;
// Generous: each answer is one blocking call to the stand-in services.
constexpr int cellTimeoutMs = 30000;

// NetworkManager and ModemManager on a private bus.
struct CellularServices : test::NetworkManagerOnTheBus {
    // Stays null when the bus did not come up, because the constructor returns before setting it.
    // addModem uses it directly, so it needs a bus that is up.
    test::FakeObjectManager* modems = nullptr;

    CellularServices()
    {
        if (!isUp())
            return;
        // The object manager goes on the bus before the service name is claimed, so a client that
        // finds the name can also find the object behind it.
        modems = services.add(QStringLiteral("/org/freedesktop/ModemManager1"), new test::FakeObjectManager);
        services.own(cellMm);
    }

    // A modem ModemManager knows: its registered network's name and its SIM's operator.
    test::FakeModem* addModem(int index, const QString& registered, const std::optional<QString>& simOperator)
    {
        // Tests write this same path into a device's udi, which is how a NetworkManager device is
        // tied to its modem.
        const QString path = QStringLiteral("/org/freedesktop/ModemManager1/Modem/%1").arg(index);
        auto* modem = services.add(path, new test::FakeModem);
        modem->operatorName = registered;
        // No value means no SIM object at all; a value, even an empty one, creates the SIM and
        // points the modem at it.
        if (simOperator) {
            // Modem and SIM share the index, so Modem/1 refers to SIM/1.
            modem->sim = QDBusObjectPath(QStringLiteral("/org/freedesktop/ModemManager1/SIM/%1").arg(index));
            services.add(modem->sim.path(), new test::FakeSim)->operatorName = *simOperator;
        }
        // Adding the object makes it answer at its path; listing it here lets a reader find it
        // without knowing the path. The interface names matter too: the last test lists an object
        // with just the SIM interface, and that is no modem.
        modems->list(path, {QStringLiteral("org.freedesktop.ModemManager1.Modem"),
                            QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp")});
        // Handed back so that a test can change the modem later, as when it registers on a network
        // between two reads.
        return modem;
    }
};

// Gives back the same path on each read, so the tracker can be tested without a bus.
class StaticPathSource final : public NetworkPathSource {
public:
    explicit StaticPathSource(NetworkPath p) : path(std::move(p)) {}
    std::optional<NetworkPath> read() override { return path; }
    NetworkPath path;
};

// Reports no Wi-Fi link, so a Wi-Fi medium in a result comes from the path and not from link
// details.
class NoWiFi final : public WiFiSource {
public:
    std::optional<WiFiLinkInfo> currentInterface(int) override { return std::nullopt; }
};

} // namespace

// The registered network's name comes first, then the SIM's operator, then no name. Anything that
// cannot be looked up also ends as no name.
TEST(ModemManagerCarrier, RegisteredNetworkElseTheSimsOperator)
{
    CellularServices bus;
    if (!bus.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    bus.addModem(0, QStringLiteral("Vodafone.de"), QStringLiteral("congstar"));
    bus.addModem(1, QString(), QStringLiteral("congstar"));
    // Two spaces count as no name, so the lookup goes on to the SIM, and there is none.
    bus.addModem(2, QStringLiteral("  "), std::nullopt);
    const QDBusConnection dbus = bus.services.client;
    const auto name = [&](int index) {
        return ModemManagerCarrier::operatorName(dbus, QStringLiteral("/org/freedesktop/ModemManager1/Modem/%1").arg(index),
                                                 cellTimeoutMs);
    };
    EXPECT_EQ(name(0), QStringLiteral("Vodafone.de"));
    EXPECT_EQ(name(1), QStringLiteral("congstar")); // not registered yet
    EXPECT_EQ(name(2), std::nullopt);               // blank name, no SIM
    EXPECT_EQ(name(7), std::nullopt);               // no such modem
    // A udi need not be a modem path. A sysfs path and the bare modem prefix without an index both
    // give no name; D-Bus does not allow an object path to end in a slash.
    EXPECT_EQ(ModemManagerCarrier::operatorName(dbus, QStringLiteral("/sys/devices/usb1"), cellTimeoutMs), std::nullopt);
    EXPECT_EQ(ModemManagerCarrier::operatorName(dbus, QStringLiteral("/org/freedesktop/ModemManager1/Modem/"),
                                                cellTimeoutMs),
              std::nullopt);
    // Nothing is added to this bus, so no ModemManager is there to answer for a well-formed modem
    // path.
    test::ThreadedServices none;
    EXPECT_EQ(ModemManagerCarrier::operatorName(none.client, QStringLiteral("/org/freedesktop/ModemManager1/Modem/0"),
                                                cellTimeoutMs),
              std::nullopt);
}

TEST(LinuxNetworkPathSource, MobileBroadbandIsCellularWithItsOperatorAndThePrimaryConnectionIsNamed)
{
    CellularServices bus;
    if (!bus.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Modem 3 is named by its network and modem 4 by its SIM, so both sources of a name are
    // followed through to the path.
    bus.addModem(3, QStringLiteral("TIM"), std::nullopt);
    bus.addModem(4, QString(), QStringLiteral("Iliad"));
    // The primary interface is found in steps: the manager names connection 7, connection 7 lists
    // device 3, and device 3 is wwan0.
    bus.manager->primaryConnection = bus.connectionPath(7);
    bus.manager->primaryConnectionType = QStringLiteral("gsm");
    bus.addConnection(7, QStringLiteral("gsm"), {3});
    bus.addConnection(8, QStringLiteral("cdma"), {4});
    // The arguments are index, interface, IP interface, device type and state. The types are
    // NetworkManager's: 1 Ethernet, 2 Wi-Fi, 5 Bluetooth, 8 modem.
    bus.addDevice(1, "enp3s0", "enp3s0", 1, activated);
    bus.addDevice(2, "wlp2s0", "wlp2s0", 2, activated);
    // A modem with its ModemManager object, the primary connection.
    auto* modem = bus.addDevice(3, "wwan0", "wwan0", 8, activated);
    modem->udi = QStringLiteral("/org/freedesktop/ModemManager1/Modem/3");
    modem->activeConnection = bus.connectionPath(7);
    // A phone dialled over Bluetooth: a CDMA connection on a Bluetooth device.
    auto* phone = bus.addDevice(4, "bnep0", "bnep0", 5, activated);
    phone->udi = QStringLiteral("/org/freedesktop/ModemManager1/Modem/4");
    phone->activeConnection = bus.connectionPath(8);
    LinuxDBusClient& dbus = bus.dbus;

    // The root directory does not exist, so files on the test machine cannot add to what the bus
    // says.
    LinuxNetworkPathSource source(dbus, QStringLiteral("/nonexistent-root"));
    const auto path = source.read();
    ASSERT_TRUE(path);
    // The comparison covers order as well: interfaces come in the order of their device indexes.
    // Wired and Wi-Fi entries carry no operator.
    const QList<NetworkPathInterface> expected = {
        {"enp3s0", NetworkInterfaceKind::wiredEthernet},
        {"wlp2s0", NetworkInterfaceKind::wifi},
        {"wwan0", NetworkInterfaceKind::cellular, QStringLiteral("TIM")},
        {"bnep0", NetworkInterfaceKind::cellular, QStringLiteral("Iliad")},
    };
    EXPECT_EQ(path->availableInterfaces, expected);
    EXPECT_EQ(path->primaryInterface, QStringLiteral("wwan0"));
    EXPECT_EQ(path->cellularCarrierName(), QStringLiteral("TIM"));

    // A modem NetworkManager does not name after ModemManager's object: the
    // modem ModemManager lists is taken.
    CellularServices other;
    other.addModem(0, QStringLiteral("Orange F"), std::nullopt);
    // This udi is a sysfs path, so it leads to no modem object and the operator has to come from
    // ModemManager's own list.
    other.addDevice(1, "wwp0s20u4", "wwp0s20u4", 8, activated)->udi = QStringLiteral("/sys/devices/pci0000:00/usb2/2-4");
    const auto fallback = LinuxNetworkPathSource(other.dbus, QStringLiteral("/nonexistent-root")).read();
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->cellularCarrierName(), QStringLiteral("Orange F"));
    // No primary connection was set on this bus, and the operator is found all the same.
    EXPECT_FALSE(fallback->primaryInterface);
}

TEST(LinuxNetworkPathSource, ThePrimaryConnectionIsMeteredWhenNetworkManagerSaysYesOrGuessesYes)
{
    // NMMetered: unknown, yes, no, guess-yes, guess-no.
    test::NetworkManagerOnTheBus bus;
    if (!bus.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    bus.addDevice(1, "wlp2s0", "wlp2s0", 2, activated);
    // Just 1 and 3 count as metered. Unknown (0) is treated like a no, so an unanswered question
    // does not mark the connection as metered.
    const std::pair<uint, bool> cases[] = {{0u, false}, {1u, true}, {2u, false}, {3u, true}, {4u, false}};
    for (const auto& [metered, expected] : cases) {
        bus.manager->metered = metered;
        // A new source for each value, so no reading can lean on the one before it.
        const auto path = LinuxNetworkPathSource(bus.dbus, QStringLiteral("/nonexistent-root")).read();
        ASSERT_TRUE(path);
        EXPECT_EQ(path->metered, expected) << metered;
    }
}

TEST(ActivePathTracker, ThePrimaryConnectionDecidesTheMediumAndCarriesTheOperator)
{
    using K = NetworkInterfaceKind;
    using M = ActiveConnectionMedium;
    struct Case {
        const char* name;
        std::optional<QString> primary;
        M medium;
    };
    // A primary interface of a known kind settles the medium. A tunnel has no medium of its own
    // and wwan1 is not among the interfaces, so both fall back to the fixed order, where Ethernet
    // comes first.
    const Case cases[] = {
        {"no primary: Ethernet first", std::nullopt, M::ethernet},
        {"the modem", QStringLiteral("wwan0"), M::cellular},
        {"the Wi-Fi", QStringLiteral("wlan0"), M::wifi},
        {"a tunnel: the order decides", QStringLiteral("tun0"), M::ethernet},
        {"an interface that is gone", QStringLiteral("wwan1"), M::ethernet},
    };
    for (const Case& c : cases) {
        NetworkPath path;
        path.availableInterfaces = {{"eth0", K::wiredEthernet}, {"wlan0", K::wifi}, {"wwan0", K::cellular, QStringLiteral("Verizon")},
                                    {"tun0", K::other}};
        path.primaryInterface = c.primary;
        NetworkInterfaceTypeMonitor monitor(std::make_shared<StaticPathSource>(path));
        monitor.refreshNow();
        ActivePathTracker tracker(monitor);
        EXPECT_EQ(tracker.preferredMedium(), c.medium) << c.name;
        // The operator belongs to the cellular interface in the list and is reported even when the
        // medium is Ethernet or Wi-Fi.
        EXPECT_EQ(tracker.cellularCarrierName(), QStringLiteral("Verizon")) << c.name;

        // The lookup that returns nothing and the clock fixed at 0 keep the result independent of
        // the machine.
        auto wifi = WiFiInfoTracker::create(std::make_shared<NoWiFi>(), [](double) { return std::nullopt; },
                                               [] { return Date(0); }, WiFiInfoTracker::Options{});
        const ActiveConnectionInfo info = ActiveNetworkIdentifier::currentConnection(tracker, *wifi);
        EXPECT_EQ(info.medium, c.medium) << c.name;
        // The modem case compares the whole record, title, operator and symbol included; the other
        // cases check the medium.
        if (c.medium == M::cellular) {
            EXPECT_EQ(info, (ActiveConnectionInfo{M::cellular, QStringLiteral("Cellular"), QStringLiteral("Verizon"),
                                                  QStringLiteral("antenna.radiowaves.left.and.right")}));
        }
    }
}

TEST(CellularConnectionOnTheBus, NetworkManagerModemAndModemManagerOperator)
{
    // NetworkManager: a wired link, and a modem whose mobile broadband
    // connection is the primary one. ModemManager: the modem is not
    // registered yet; its SIM names the operator.
    CellularServices bus;
    if (!bus.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    test::FakeModem* registration = bus.addModem(0, QString(), QStringLiteral("congstar"));
    bus.addDevice(1, "eth0", "eth0", 1, activated);
    // The control port cdc-wdm0 and the IP interface wwan0 differ here. The path has to use the IP
    // interface, as the expected list shows.
    auto* modem = bus.addDevice(2, "cdc-wdm0", "wwan0", 8, activated, QStringLiteral("qmi_wwan"));
    modem->udi = QStringLiteral("/org/freedesktop/ModemManager1/Modem/0");
    modem->activeConnection = bus.connectionPath(5);
    bus.addConnection(5, QStringLiteral("gsm"), {2});
    bus.manager->primaryConnection = bus.connectionPath(5);
    bus.manager->primaryConnectionType = QStringLiteral("gsm");

    // Shared because the monitor further down reads from this same source.
    auto source = std::make_shared<LinuxNetworkPathSource>(bus.dbus, QStringLiteral("/nonexistent-root"));
    const auto path = source->read();
    ASSERT_TRUE(path);
    const QList<NetworkPathInterface> expected = {
        {"eth0", NetworkInterfaceKind::wiredEthernet},
        {"wwan0", NetworkInterfaceKind::cellular, QStringLiteral("congstar")},
    };
    EXPECT_EQ(path->availableInterfaces, expected);
    EXPECT_EQ(path->primaryInterface, QStringLiteral("wwan0"));

    // Registered on a network now: its name wins over the SIM's.
    registration->operatorName = QStringLiteral("Telekom.de");
    NetworkInterfaceTypeMonitor monitor(source);
    // The first read gave congstar. This one goes through the same source after the change, so
    // Telekom.de in the result shows that the old name was not kept.
    monitor.refreshNow();
    ActivePathTracker tracker(monitor);
    auto wifi = WiFiInfoTracker::create(std::make_shared<NoWiFi>(), [](double) { return std::nullopt; },
                                           [] { return Date(0); }, WiFiInfoTracker::Options{});
    // The wired link is up, but the system routes through the modem.
    EXPECT_EQ(ActiveNetworkIdentifier::currentConnection(tracker, *wifi),
              (ActiveConnectionInfo{ActiveConnectionMedium::cellular, QStringLiteral("Cellular"),
                                    QStringLiteral("Telekom.de"), QStringLiteral("antenna.radiowaves.left.and.right")}));
    EXPECT_TRUE(monitor.isCellular(QStringLiteral("wwan0")));
}

TEST(MobileBroadbandPresence, AModemOfModemManagerOrNetworkManagerCountsConnectedOrNot)
{
    // Gives the devices a state of 30, so a modem has to be counted by its type and not by being
    // connected.
    const auto nmWith = [](CellularServices& bus, QList<uint> types) {
        for (int i = 0; i < types.size(); ++i)
            bus.addDevice(i, "dev", "dev", types[i], 30); // disconnected
    };
    // A bus with neither service on it: the answer is no modem, not an error.
    test::ThreadedServices neither;
    if (!neither.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    LinuxDBusClient neitherClient(neither.client);
    EXPECT_FALSE(MobileBroadbandPresence::hasModem(neitherClient, cellTimeoutMs));

    CellularServices wiredAndWireless;
    // ModemManager is running here but lists nothing, and none of these device types is 8, the
    // modem.
    nmWith(wiredAndWireless, {1, 2, 32});
    EXPECT_FALSE(MobileBroadbandPresence::hasModem(wiredAndWireless.dbus, cellTimeoutMs));

    CellularServices networkManagerModem;
    nmWith(networkManagerModem, {1, 8});
    EXPECT_TRUE(MobileBroadbandPresence::hasModem(networkManagerModem.dbus, cellTimeoutMs));

    CellularServices modemManagerOnly;
    // NetworkManager has no device here, so ModemManager's list is enough by itself.
    modemManagerOnly.addModem(0, QString(), std::nullopt);
    EXPECT_TRUE(MobileBroadbandPresence::hasModem(modemManagerOnly.dbus, cellTimeoutMs));

    // ModemManager running with only a SIM object of no modem: no modem.
    CellularServices simOnly;
    simOnly.services.add(QStringLiteral("/org/freedesktop/ModemManager1/SIM/0"), new test::FakeSim)->operatorName
        = QStringLiteral("TIM");
    simOnly.modems->list(QStringLiteral("/org/freedesktop/ModemManager1/SIM/0"),
                         {QStringLiteral("org.freedesktop.ModemManager1.Sim")});
    EXPECT_FALSE(MobileBroadbandPresence::hasModem(simOnly.dbus, cellTimeoutMs));
}
