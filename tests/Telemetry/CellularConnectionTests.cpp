#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxNetworkPathSource.h"
#include "QuorvelKit/Platform/Linux/Network/MobileBroadbandPresence.h"
#include "QuorvelKit/Platform/Linux/Network/ModemManagerCarrier.h"
#include "QuorvelKit/Telemetry/ActiveNetworkIdentifier.h"
#include "QuorvelKit/Telemetry/ActivePathTracker.h"
#include "QuorvelKit/Telemetry/WiFiInfoTracker.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"

#include "tests/support/DBusMock.h"
#include "tests/support/FakeDBusClient.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QMutex>

using namespace quorvel;

namespace {

const QString cellNm = QStringLiteral("org.freedesktop.NetworkManager");
const QString cellNmPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString cellNmDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString cellNmActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString cellMm = QStringLiteral("org.freedesktop.ModemManager1");
const QString cellModem = QStringLiteral("org.freedesktop.ModemManager1.Modem");
const QString cell3gpp = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp");
const QString cellSim = QStringLiteral("org.freedesktop.ModemManager1.Sim");
const QString cellDevices = QStringLiteral("/org/freedesktop/NetworkManager/Devices/");

QVariantMap cellDevice(const char* iface, uint type, const QString& udi = {}, const QString& active = QStringLiteral("/"))
{
    return {{"Interface", QString::fromLatin1(iface)}, {"IpInterface", QString::fromLatin1(iface)}, {"DeviceType", type},
            {"State", 100u}, {"Driver", QString()}, {"Udi", udi}, {"ActiveConnection", active}};
}

// A modem ModemManager knows: its registered network's name and its SIM's operator.
void addModem(FakeDBusClient& dbus, int index, const QString& registered, const std::optional<QString>& simOperator)
{
    const QString path = QStringLiteral("/org/freedesktop/ModemManager1/Modem/%1").arg(index);
    const QString sim = simOperator ? QStringLiteral("/org/freedesktop/ModemManager1/SIM/%1").arg(index) : QStringLiteral("/");
    dbus.setProperties(DBusBus::system, cellMm, path, cellModem, {{"Sim", sim}});
    dbus.setProperties(DBusBus::system, cellMm, path, cell3gpp, {{"OperatorName", registered}});
    if (simOperator)
        dbus.setProperties(DBusBus::system, cellMm, sim, cellSim, {{"OperatorName", *simOperator}});
}

class StaticPathSource final : public NetworkPathSource {
public:
    explicit StaticPathSource(NetworkPath p) : path(std::move(p)) {}
    std::optional<NetworkPath> read() override { return path; }
    NetworkPath path;
};

class NoWiFi final : public WiFiSource {
public:
    std::optional<WiFiLinkInfo> currentInterface(int) override { return std::nullopt; }
};

} // namespace

TEST(ModemManagerCarrier, RegisteredNetworkElseTheSimsOperator)
{
    FakeDBusClient dbus;
    addModem(dbus, 0, QStringLiteral("Vodafone.de"), QStringLiteral("congstar"));
    addModem(dbus, 1, QString(), QStringLiteral("congstar"));
    addModem(dbus, 2, QStringLiteral("  "), std::nullopt);
    const auto name = [&](int index) {
        return ModemManagerCarrier::operatorName(dbus, QStringLiteral("/org/freedesktop/ModemManager1/Modem/%1").arg(index), 200);
    };
    EXPECT_EQ(name(0), QStringLiteral("Vodafone.de"));
    EXPECT_EQ(name(1), QStringLiteral("congstar")); // not registered yet
    EXPECT_EQ(name(2), std::nullopt);               // blank name, no SIM
    EXPECT_EQ(name(7), std::nullopt);               // no such modem
    EXPECT_EQ(ModemManagerCarrier::operatorName(dbus, QStringLiteral("/sys/devices/usb1"), 200), std::nullopt);
    EXPECT_EQ(ModemManagerCarrier::operatorName(dbus, QStringLiteral("/org/freedesktop/ModemManager1/Modem/"), 200),
              std::nullopt);
    FakeDBusClient none;
    EXPECT_EQ(ModemManagerCarrier::operatorName(none, QStringLiteral("/org/freedesktop/ModemManager1/Modem/0"), 200),
              std::nullopt);
}

TEST(LinuxNetworkPathSource, MobileBroadbandIsCellularWithItsOperatorAndThePrimaryConnectionIsNamed)
{
    FakeDBusClient dbus;
    addModem(dbus, 3, QStringLiteral("TIM"), std::nullopt);
    addModem(dbus, 4, QString(), QStringLiteral("Iliad"));
    dbus.setProperties(DBusBus::system, cellNm, cellNmPath, cellNm,
                       {{"Devices", QStringList{cellDevices + "1", cellDevices + "2", cellDevices + "3", cellDevices + "4"}},
                        {"PrimaryConnection", QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/7")},
                        {"PrimaryConnectionType", QStringLiteral("gsm")}});
    dbus.setProperties(DBusBus::system, cellNm, QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/7"),
                       cellNmActive, {{"Devices", QStringList{cellDevices + "3"}}, {"Type", QStringLiteral("gsm")}});
    dbus.setProperties(DBusBus::system, cellNm, QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/8"),
                       cellNmActive, {{"Devices", QStringList{cellDevices + "4"}}, {"Type", QStringLiteral("cdma")}});
    dbus.setProperties(DBusBus::system, cellNm, cellDevices + "1", cellNmDevice, cellDevice("enp3s0", 1));
    dbus.setProperties(DBusBus::system, cellNm, cellDevices + "2", cellNmDevice, cellDevice("wlp2s0", 2));
    // A modem with its ModemManager object, the primary connection.
    dbus.setProperties(DBusBus::system, cellNm, cellDevices + "3", cellNmDevice,
                       cellDevice("wwan0", 8, QStringLiteral("/org/freedesktop/ModemManager1/Modem/3"),
                                  QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/7")));
    // A phone dialled over Bluetooth: a CDMA connection on a Bluetooth device.
    dbus.setProperties(DBusBus::system, cellNm, cellDevices + "4", cellNmDevice,
                       cellDevice("bnep0", 5, QStringLiteral("/org/freedesktop/ModemManager1/Modem/4"),
                                  QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/8")));

    LinuxNetworkPathSource source(dbus, QStringLiteral("/nonexistent-root"));
    const auto path = source.read();
    ASSERT_TRUE(path);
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
    FakeDBusClient other;
    addModem(other, 0, QStringLiteral("Orange F"), std::nullopt);
    other.setProperties(DBusBus::system, cellNm, cellNmPath, cellNm, {{"Devices", QStringList{cellDevices + "1"}}});
    other.setProperties(DBusBus::system, cellNm, cellDevices + "1", cellNmDevice,
                        cellDevice("wwp0s20u4", 8, QStringLiteral("/sys/devices/pci0000:00/usb2/2-4")));
    const auto fallback = LinuxNetworkPathSource(other, QStringLiteral("/nonexistent-root")).read();
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->cellularCarrierName(), QStringLiteral("Orange F"));
    EXPECT_FALSE(fallback->primaryInterface);
}

TEST(LinuxNetworkPathSource, ThePrimaryConnectionIsMeteredWhenNetworkManagerSaysYesOrGuessesYes)
{
    // NMMetered: unknown, yes, no, guess-yes, guess-no; absent on old versions.
    const std::pair<std::optional<uint>, bool> cases[] = {{std::nullopt, false}, {0u, false}, {1u, true},
                                                          {2u, false},          {3u, true},  {4u, false}};
    for (const auto& [metered, expected] : cases) {
        FakeDBusClient dbus;
        QVariantMap manager{{"Devices", QStringList{cellDevices + "1"}}};
        if (metered)
            manager.insert(QStringLiteral("Metered"), *metered);
        dbus.setProperties(DBusBus::system, cellNm, cellNmPath, cellNm, manager);
        dbus.setProperties(DBusBus::system, cellNm, cellDevices + "1", cellNmDevice, cellDevice("wlp2s0", 2));
        const auto path = LinuxNetworkPathSource(dbus, QStringLiteral("/nonexistent-root")).read();
        ASSERT_TRUE(path);
        EXPECT_EQ(path->metered, expected) << metered.value_or(99);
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
        EXPECT_EQ(tracker.cellularCarrierName(), QStringLiteral("Verizon")) << c.name;

        auto wifi = WiFiInfoTracker::create(std::make_shared<NoWiFi>(), [](double) { return std::nullopt; },
                                               [] { return Date(0); }, WiFiInfoTracker::Options{});
        const ActiveConnectionInfo info = ActiveNetworkIdentifier::currentConnection(tracker, *wifi);
        EXPECT_EQ(info.medium, c.medium) << c.name;
        if (c.medium == M::cellular) {
            EXPECT_EQ(info, (ActiveConnectionInfo{M::cellular, QStringLiteral("Cellular"), QStringLiteral("Verizon"),
                                                  QStringLiteral("antenna.radiowaves.left.and.right")}));
        }
    }
}

TEST(CellularConnectionOnTheBus, NetworkManagerModemAndModemManagerOperator)
{
    if (!test::hasDBusMock())
        GTEST_SKIP() << "python3-dbusmock is not installed";
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";

    const QString connectionName = QStringLiteral("quorvel-cellular-test");
    LinuxDBusClient client(QDBusConnection::connectToBus(bus.address(), connectionName));
    test::DBusMockService networkManager(bus.address(), {QStringLiteral("--template"), QStringLiteral("networkmanager")});
    test::DBusMockService modemManager(bus.address(), {QStringLiteral("-m"), QStringLiteral("org.freedesktop.ModemManager1"),
                                             QStringLiteral("/org/freedesktop/ModemManager1"),
                                             QStringLiteral("org.freedesktop.ModemManager1")});
    ASSERT_TRUE(test::waitUntil(
        [&] {
            return client.isServiceRegistered(DBusBus::system, cellNm)
                && client.isServiceRegistered(DBusBus::system, cellMm);
        },
        60000));

    // NetworkManager: a wired link, and a modem whose mobile broadband
    // connection is the primary one.
    ASSERT_TRUE(test::runPythonOnBus(bus.address(), QStringLiteral(R"(
NM = 'org.freedesktop.NetworkManager'
root = '/org/freedesktop/NetworkManager'
mock = dbus.Interface(bus.get_object(NM, root), 'org.freedesktop.DBus.Mock')
mock.AddEthernetDevice('eth0', 'eth0', 100)
modem = root + '/Devices/wwan0'
active = root + '/ActiveConnection/gsm'
mock.AddObject(modem, NM + '.Device', {
    'DeviceType': dbus.UInt32(8), 'State': dbus.UInt32(100), 'Interface': 'cdc-wdm0', 'IpInterface': 'wwan0',
    'Driver': 'qmi_wwan', 'Udi': '/org/freedesktop/ModemManager1/Modem/0',
    'ActiveConnection': dbus.ObjectPath(active)}, dbus.Array([], signature='(ssss)'))
mock.AddObject(active, NM + '.Connection.Active', {
    'Type': 'gsm', 'Devices': dbus.Array([dbus.ObjectPath(modem)], signature='o')}, dbus.Array([], signature='(ssss)'))
devices = dbus.Interface(bus.get_object(NM, root), 'org.freedesktop.DBus.Properties').Get(NM, 'Devices')
mock.UpdateProperties(NM, {'Devices': dbus.Array(list(devices) + [dbus.ObjectPath(modem)], signature='o')})
mock.AddProperty(NM, 'PrimaryConnection', dbus.ObjectPath(active))
mock.AddProperty(NM, 'PrimaryConnectionType', 'gsm')
)")));
    // ModemManager: the modem is not registered yet; its SIM names the operator.
    ASSERT_TRUE(test::runPythonOnBus(bus.address(), QStringLiteral(R"(
MM = 'org.freedesktop.ModemManager1'
root = '/org/freedesktop/ModemManager1'
mock = dbus.Interface(bus.get_object(MM, root), 'org.freedesktop.DBus.Mock')
mock.AddObject(root + '/Modem/0', MM + '.Modem', {'Sim': dbus.ObjectPath(root + '/SIM/0')}, dbus.Array([], signature='(ssss)'))
dbus.Interface(bus.get_object(MM, root + '/Modem/0'), 'org.freedesktop.DBus.Mock').AddProperties(
    MM + '.Modem.Modem3gpp', {'OperatorName': ''})
mock.AddObject(root + '/SIM/0', MM + '.Sim', {'OperatorName': 'congstar'}, dbus.Array([], signature='(ssss)'))
)")));

    auto source = std::make_shared<LinuxNetworkPathSource>(client, QStringLiteral("/nonexistent-root"));
    const auto path = source->read();
    ASSERT_TRUE(path);
    const QList<NetworkPathInterface> expected = {
        {"eth0", NetworkInterfaceKind::wiredEthernet},
        {"wwan0", NetworkInterfaceKind::cellular, QStringLiteral("congstar")},
    };
    EXPECT_EQ(path->availableInterfaces, expected);
    EXPECT_EQ(path->primaryInterface, QStringLiteral("wwan0"));

    // Registered on a network now: its name wins over the SIM's.
    ASSERT_TRUE(test::runPythonOnBus(bus.address(), QStringLiteral(R"(
dbus.Interface(bus.get_object('org.freedesktop.ModemManager1', '/org/freedesktop/ModemManager1/Modem/0'),
               'org.freedesktop.DBus.Mock').UpdateProperties(
    'org.freedesktop.ModemManager1.Modem.Modem3gpp', {'OperatorName': 'Telekom.de'})
)")));
    NetworkInterfaceTypeMonitor monitor(source);
    monitor.refreshNow();
    ActivePathTracker tracker(monitor);
    auto wifi = WiFiInfoTracker::create(std::make_shared<NoWiFi>(), [](double) { return std::nullopt; },
                                           [] { return Date(0); }, WiFiInfoTracker::Options{});
    // The wired link is up, but the system routes through the modem.
    EXPECT_EQ(ActiveNetworkIdentifier::currentConnection(tracker, *wifi),
              (ActiveConnectionInfo{ActiveConnectionMedium::cellular, QStringLiteral("Cellular"),
                                    QStringLiteral("Telekom.de"), QStringLiteral("antenna.radiowaves.left.and.right")}));
    EXPECT_TRUE(monitor.isCellular(QStringLiteral("wwan0")));

    QDBusConnection::disconnectFromBus(connectionName);
}

TEST(MobileBroadbandPresence, AModemOfModemManagerOrNetworkManagerCountsConnectedOrNot)
{
    const auto nmWith = [](FakeDBusClient& dbus, QList<uint> types) {
        QStringList devices;
        for (int i = 0; i < types.size(); ++i) {
            devices.append(cellDevices + QString::number(i));
            QVariantMap device = cellDevice("dev", types[i]);
            device[QStringLiteral("State")] = 30u; // disconnected
            dbus.setProperties(DBusBus::system, cellNm, devices.last(), cellNmDevice, device);
        }
        dbus.setProperties(DBusBus::system, cellNm, cellNmPath, cellNm, {{"Devices", devices}});
    };
    FakeDBusClient neither;
    EXPECT_FALSE(MobileBroadbandPresence::hasModem(neither, 200));

    FakeDBusClient wiredAndWireless;
    nmWith(wiredAndWireless, {1, 2, 32});
    EXPECT_FALSE(MobileBroadbandPresence::hasModem(wiredAndWireless, 200));

    FakeDBusClient networkManagerModem;
    nmWith(networkManagerModem, {1, 8});
    EXPECT_TRUE(MobileBroadbandPresence::hasModem(networkManagerModem, 200));

    FakeDBusClient modemManagerOnly;
    addModem(modemManagerOnly, 0, QString(), std::nullopt);
    EXPECT_TRUE(MobileBroadbandPresence::hasModem(modemManagerOnly, 200));

    // ModemManager running with only a SIM object of no modem: no modem.
    FakeDBusClient simOnly;
    simOnly.setProperties(DBusBus::system, cellMm, QStringLiteral("/org/freedesktop/ModemManager1/SIM/0"), cellSim,
                          {{"OperatorName", QStringLiteral("TIM")}});
    EXPECT_FALSE(MobileBroadbandPresence::hasModem(simOnly, 200));
}
