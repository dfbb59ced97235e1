// Interface inventory, network path sources and the interface type monitor.
#include "tests/support/NetworkManagerOnTheBus.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxNetworkPathSource.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxInterfaceAddressSource.h"
#include "QuorvelKit/Platform/Linux/Network/RtnetlinkChangeWatch.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceInventory.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"
#include "tests/Telemetry/FixtureTree.h"

#include <QMutex>
#include <atomic>
#include <QSignalSpy>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

using namespace quorvel;

namespace {

QByteArray raw(int family, const char* text)
{
    QByteArray bytes(family == AF_INET ? 4 : 16, '\0');
    if (::inet_pton(family, text, bytes.data()) != 1)
        throw std::runtime_error(text);
    return bytes;
}

// Builds an IPv4 address as the system would list it. A null netmask gives an empty one, and a
// name that starts with lo is marked as loopback, which would also cover lo1.
InterfaceAddress v4(const char* name, const char* address, bool up = true, bool running = true,
                    const char* netmask = "255.255.255.0")
{
    InterfaceAddress a;
    a.name = QString::fromLatin1(name);
    a.family = AF_INET;
    a.address = raw(AF_INET, address);
    a.netmask = netmask ? raw(AF_INET, netmask) : QByteArray();
    a.isUp = up;
    a.isRunning = running;
    a.supportsMulticast = true;
    a.isLoopback = a.name.startsWith(QLatin1String("lo"));
    return a;
}

// Starts from v4 to share the flags, then replaces what depends on the family. The null netmask
// skips an IPv4 mask, and the mask set here is a 64-bit prefix.
InterfaceAddress v6(const char* name, const char* address, bool up = true, bool running = true)
{
    InterfaceAddress a = v4(name, "0.0.0.0", up, running, nullptr);
    a.family = AF_INET6;
    a.address = raw(AF_INET6, address);
    a.netmask = raw(AF_INET6, "ffff:ffff:ffff:ffff::");
    return a;
}

// An AF_PACKET entry that is up and running but has no address; the inventory is expected to make
// no row from it.
InterfaceAddress linkLayer(const char* name)
{
    InterfaceAddress a;
    a.name = QString::fromLatin1(name);
    a.family = AF_PACKET;
    a.isUp = a.isRunning = true;
    return a;
}

QStringList ids(const QList<NetworkInterfaceEntry>& entries)
{
    QStringList out;
    for (const auto& e : entries)
        out << e.id;
    return out;
}

} // namespace

TEST(NetworkInterfaceInventory, SortsActiveFirstByNameThenFamilyAndLoopbackLast)
{
    const QList<InterfaceAddress> list = {
        v4("lo0", "127.0.0.1"),
        linkLayer("en0"),
        v6("en0", "fe80::1"),
        v4("en5", "10.0.5.2", true, false), // up but not running
        v6("en0", "2001:db8::7"),
        v4("en0", "192.168.1.20"),
        v4("utun3", "10.8.0.2"),
        v4("en2", "10.0.2.2"),
        v4("en10", "10.0.10.2"),
    };
    // Nine addresses give eight rows, as en0's link-layer one is dropped. Names compare as text,
    // so en10 comes before en2. en5 is not running and follows the active utun3, while lo0 comes
    // last although it is active. Within en0 the IPv4 row leads, and the two IPv6 rows keep the
    // order of the input, fe80::1 before 2001:db8::7.
    EXPECT_EQ(ids(NetworkInterfaceInventory::entries(list)),
              QStringList({"en0#192.168.1.20", "en0#fe80::1", "en0#2001:db8::7", "en10#10.0.10.2", "en2#10.0.2.2",
                           "utun3#10.8.0.2", "en5#10.0.5.2", "lo0#127.0.0.1"}));
}

TEST(NetworkInterfaceInventory, FillsEveryFieldAndDropsWhatCannotBeFormatted)
{
    InterfaceAddress broken = v4("eth1", "10.1.1.1");
    // Three bytes are left, neither an IPv4 nor an IPv6 length, so the whole row goes.
    broken.address.chop(1); // not an IPv4 address any more
    InterfaceAddress badMask = v4("eth2", "10.2.2.2");
    // A mask of the wrong length costs the row its netmask, not its place.
    badMask.netmask = QByteArray(3, '\xff');
    const auto entries = NetworkInterfaceInventory::entries({broken, badMask, v4("eth0", "192.168.7.9", true, true, "255.255.252.0")});
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0], NetworkInterfaceEntry(QStringLiteral("eth0"), QStringLiteral("Ethernet interface"),
                                                QStringLiteral("192.168.7.9"), QStringLiteral("255.255.252.0"),
                                                NetworkAddressFamily::ipv4, false, true, true, true));
    EXPECT_EQ(entries[0].id, QStringLiteral("eth0#192.168.7.9"));
    EXPECT_EQ(entries[1].name, QStringLiteral("eth2"));
    EXPECT_FALSE(entries[1].netmask.has_value());
}

TEST(NetworkInterfaceInventory, PurposeByName)
{
    // Some names match whole and others by how they begin: lo and lo0 are loopback but lo1 is not,
    // and en0 and en1 have texts of their own while enp3s0, eno1, ens33 and enx00e04c68 share the
    // Ethernet one. The last row shows the answer for an unknown name.
    const std::pair<const char*, const char*> cases[] = {
        {"lo0", "The local loopback interface (localhost)"},
        {"lo", "The local loopback interface (localhost)"},
        {"lo1", "Network interface"},
        {"en0", "Primary network interface (typically Wi-Fi)"},
        {"en1", "Secondary network interface (Wi-Fi or Ethernet)"},
        {"enp3s0", "Ethernet interface"},
        {"eno1", "Ethernet interface"},
        {"ens33", "Ethernet interface"},
        {"enx00e04c68", "Ethernet interface"},
        {"pdp_ip0", "Cellular data (PDP context)"},
        {"awdl0", "Apple Wireless Direct Link (AirDrop / AirPlay)"},
        {"llw0", "Low-latency WLAN"},
        {"utun3", "VPN / system tunnel"},
        {"ipsec0", "VPN / system tunnel"},
        {"ap1", "Personal Hotspot"},
        {"bridge0", "Bridge interface"},
        {"anpi0", "Internal co-processor link"},
        {"gif0", "IPv6-in-IPv4 tunnel"},
        {"stf0", "IPv6-in-IPv4 tunnel"},
        {"wlan0", "Wi-Fi interface"},
        {"wlp2s0", "Wi-Fi interface"},
        {"eth0", "Ethernet interface"},
        {"wwan0", "Cellular data (mobile broadband)"},
        {"usb0", "USB tethering"},
        {"wg0", "VPN / system tunnel"},
        {"tun0", "VPN / system tunnel"},
        {"tailscale0", "VPN / system tunnel"},
        {"docker0", "Bridge interface"},
        {"br-5f3a9c", "Bridge interface"},
        {"virbr0", "Bridge interface"},
        {"veth9d1e", "Virtual Ethernet (container link)"},
        {"xyz0", "Network interface"},
    };
    for (const auto& [name, purpose] : cases)
        EXPECT_EQ(NetworkInterfaceInventory::purpose(QString::fromLatin1(name)), QString::fromLatin1(purpose)) << name;
}

TEST(NetworkInterfaceInventory, LiveMachineListsLoopbackLast)
{
    LinuxInterfaceAddressSource addresses;
    const auto entries = NetworkInterfaceInventory::current(addresses);
    const auto loopback = std::find_if(entries.cbegin(), entries.cend(),
                                       [](const NetworkInterfaceEntry& e) { return e.address == QLatin1String("127.0.0.1"); });
    ASSERT_NE(loopback, entries.cend());
    EXPECT_TRUE(loopback->isLoopback);
    EXPECT_TRUE(std::all_of(loopback, entries.cend(), [](const NetworkInterfaceEntry& e) { return e.isLoopback; }));
}

// Asking the kernel for one interface's address gives what the whole list
// gives first for it, on every interface of this machine; the first of
// several names that has an address answers.
TEST(LinuxInterfaceAddressSource, OneInterfacesAddressMatchesTheWholeList)
{
    LinuxInterfaceAddressSource addresses;
    const auto all = addresses.read();
    ASSERT_TRUE(all.has_value());
    QStringList names;
    for (const InterfaceAddress& a : *all)
        if (!names.contains(a.name))
            names.append(a.name);
    ASSERT_TRUE(names.contains(QStringLiteral("lo")));
    for (const QString& name : names) {
        // Stays empty for an interface without an IPv4 address; firstIPv4 must then return nothing
        // as well.
        std::optional<QByteArray> listed;
        for (const InterfaceAddress& a : *all)
            if (!listed && a.name == name && a.family == AF_INET && a.address.size() == 4)
                listed = a.address;
        const auto asked = addresses.firstIPv4({name});
        EXPECT_EQ(asked ? std::optional<QByteArray>(asked->address) : std::nullopt, listed) << qPrintable(name);
    }
    // Linux link names hold at most 15 characters, so this one cannot exist.
    const QString tooLong = QStringLiteral("a-name-longer-than-a-link-name-may-be");
    // An empty, an overlong and an unknown name are passed over without ending the search, so lo
    // answers.
    const auto loopback = addresses.firstIPv4({QString(), tooLong, QStringLiteral("no-such-link0"), QStringLiteral("lo")});
    ASSERT_TRUE(loopback.has_value());
    EXPECT_EQ(loopback->name, QStringLiteral("lo"));
    EXPECT_EQ(loopback->family, AF_INET);
    EXPECT_EQ(loopback->address, raw(AF_INET, "127.0.0.1"));
    EXPECT_FALSE(addresses.firstIPv4({QString(), tooLong, QStringLiteral("no-such-link0")}).has_value());
}

namespace {

// NetworkManager's device state for an active connection; devices in another state, such as 30 or
// 10 below, must not count as available.
constexpr uint activated = 100;

} // namespace

TEST(LinuxNetworkPathSource, TakesActivatedNetworkManagerDevicesWithTheirKinds)
{
    test::NetworkManagerOnTheBus nm;
    if (!nm.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    nm.addDevice(1, "lo", "lo", 32, activated);
    nm.addDevice(2, "wlp2s0", "wlp2s0", 2, activated, "iwlwifi");
    // The modem's control port is cdc-wdm0, but the path must name wwan0, which carries the
    // traffic.
    nm.addDevice(3, "cdc-wdm0", "wwan0", 8, activated, "qmi_wwan");
    // Type 1 is wired, yet the ipheth driver marks a tethered phone, so the link counts as
    // cellular.
    nm.addDevice(4, "enp0s20u2", "enp0s20u2", 1, activated, "ipheth");
    nm.addDevice(5, "enp3s0", "", 1, 30, "r8169"); // disconnected
    // With no second name the first one is used, and a type without a kind of its own becomes
    // other.
    nm.addDevice(6, "wg0", "", 29, activated);

    // The fixture has its own sysfs links, such as docker0 and usb0; none may appear while
    // NetworkManager has an answer.
    LinuxNetworkPathSource source(nm.dbus, test::machineRoot(QStringLiteral("laptop-charge")));
    const auto path = source.read();
    ASSERT_TRUE(path.has_value());
    const QList<NetworkPathInterface> expected = {
        {"lo", NetworkInterfaceKind::loopback},
        {"wlp2s0", NetworkInterfaceKind::wifi},
        {"wwan0", NetworkInterfaceKind::cellular},
        {"enp0s20u2", NetworkInterfaceKind::cellular},
        {"wg0", NetworkInterfaceKind::other},
    };
    EXPECT_EQ(path->availableInterfaces, expected);
    EXPECT_EQ(path->names(NetworkInterfaceKind::cellular), QSet<QString>({"wwan0", "enp0s20u2"}));
}

TEST(LinuxNetworkPathSource, FallsBackToSysfsWithoutNetworkManager)
{
    test::ThreadedServices services; // no NetworkManager on the bus
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    LinuxDBusClient dbus(services.client);
    LinuxNetworkPathSource source(dbus, test::machineRoot(QStringLiteral("laptop-charge")));
    const auto path = source.read();
    ASSERT_TRUE(path.has_value());
    // eth0 is down; docker0 has no device behind it.
    const QList<NetworkPathInterface> expected = {
        {"docker0", NetworkInterfaceKind::other},
        {"lo", NetworkInterfaceKind::loopback},
        {"usb0", NetworkInterfaceKind::cellular},
        {"wlan0", NetworkInterfaceKind::wifi},
    };
    EXPECT_EQ(path->availableInterfaces, expected);

    const auto desktop = LinuxNetworkPathSource(dbus, test::machineRoot(QStringLiteral("desktop"))).read();
    ASSERT_TRUE(desktop.has_value());
    EXPECT_EQ(desktop->names(NetworkInterfaceKind::wiredEthernet), QSet<QString>({"enp3s0"}));
    EXPECT_TRUE(desktop->names(NetworkInterfaceKind::cellular).isEmpty());

    // Neither NetworkManager nor a sysfs folder can answer, so there is no path at all, as opposed
    // to an empty one.
    EXPECT_FALSE(LinuxNetworkPathSource(dbus, QStringLiteral("/nonexistent-root")).read().has_value());
}

TEST(LinuxNetworkPathSource, LinksNetworkManagerDoesNotManageComeFromSysfs)
{
    // NetworkManager runs but activated nothing (the desktop's wired link is
    // configured by another tool): the kernel's view answers.
    test::NetworkManagerOnTheBus nm;
    if (!nm.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    // An activated loopback alone must not count as an answer, or the wired link would go missing.
    nm.addDevice(1, "lo", "lo", 32, activated);
    nm.addDevice(2, "enp3s0", "", 1, 10, "r8169"); // unmanaged
    LinuxDBusClient& dbus = nm.dbus;
    const auto desktop = LinuxNetworkPathSource(dbus, test::machineRoot(QStringLiteral("desktop"))).read();
    ASSERT_TRUE(desktop.has_value());
    EXPECT_EQ(desktop->names(NetworkInterfaceKind::wiredEthernet), QSet<QString>({"enp3s0"}));

    // Without a kernel view either, NetworkManager's answer (loopback only) stands.
    const auto nothing = LinuxNetworkPathSource(dbus, QStringLiteral("/nonexistent-root")).read();
    ASSERT_TRUE(nothing.has_value());
    EXPECT_TRUE(nothing->names(NetworkInterfaceKind::wiredEthernet).isEmpty());
}

namespace {

// Returns whatever path was last set and counts the reads. The mutex guards both, so the path can
// be exchanged while a monitor reads from another thread.
class ScriptedPathSource final : public NetworkPathSource {
public:
    std::optional<NetworkPath> read() override
    {
        QMutexLocker lock(&mutex);
        ++reads;
        return next;
    }
    void set(std::optional<NetworkPath> path)
    {
        QMutexLocker lock(&mutex);
        next = std::move(path);
    }

    QMutex mutex;
    std::optional<NetworkPath> next;
    int reads = 0;
};

} // namespace

TEST(NetworkInterfaceTypeMonitor, KeepsTheCellularNamesOfTheLastPathRead)
{
    auto source = std::make_shared<ScriptedPathSource>();
    source->set(NetworkPath{{{"wlan0", NetworkInterfaceKind::wifi}, {"wwan0", NetworkInterfaceKind::cellular}}});
    NetworkInterfaceTypeMonitor monitor(source);
    monitor.refreshNow();
    // Created after the first refresh, so that the change from no path to the first one is not
    // counted.
    QSignalSpy changed(&monitor, &NetworkInterfaceTypeMonitor::pathChanged);
    EXPECT_EQ(monitor.cellularNames(), QSet<QString>({"wwan0"}));
    EXPECT_TRUE(monitor.isCellular(QStringLiteral("wwan0")));
    EXPECT_FALSE(monitor.isCellular(QStringLiteral("wlan0")));

    // A failed read keeps what was known; the same path again is no change.
    source->set(std::nullopt);
    monitor.refreshNow();
    EXPECT_TRUE(monitor.isCellular(QStringLiteral("wwan0")));
    source->set(NetworkPath{{{"wlan0", NetworkInterfaceKind::wifi}, {"wwan0", NetworkInterfaceKind::cellular}}});
    monitor.refreshNow();
    // Two refreshes since the spy was made: the failed read and the equal path must both stay
    // silent.
    EXPECT_EQ(changed.count(), 0);

    source->set(NetworkPath{{{"wlan0", NetworkInterfaceKind::wifi}}});
    monitor.refreshNow();
    EXPECT_TRUE(monitor.cellularNames().isEmpty());
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(monitor.currentPath().has_value());
    EXPECT_FALSE(monitor.currentPath()->uses(NetworkInterfaceKind::cellular));
}

TEST(NetworkInterfaceTypeMonitor, WatchesKernelEventsAndShutsDownCleanly)
{
    auto source = std::make_shared<ScriptedPathSource>();
    // An empty path still counts as a value, so currentPath is set after the refresh; nullopt
    // would mean a failed read.
    source->set(NetworkPath{});
    {
        NetworkInterfaceTypeMonitor monitor(source, &RtnetlinkChangeWatch::start);
        monitor.refreshNow();
        EXPECT_TRUE(monitor.currentPath().has_value());
    }
    EXPECT_GE(source->reads, 1);
}

// A monitor ended right after it was made (a command-line action that answers
// at once) still has its watch's start queued: that start must run before the
// queue is gone, not through a queue already let go.
TEST(NetworkInterfaceTypeMonitor, EndsCleanlyWithItsWatchStillQueued)
{
    auto source = std::make_shared<ScriptedPathSource>();
    source->set(NetworkPath{});
    // Atomic because the watch may be started on another thread than the one running this loop.
    std::atomic<int> started = 0;
    // Each round destroys the monitor at the end of the body, possibly before the queued start has
    // run; many rounds make an unlucky timing more likely to show.
    for (int i = 0; i < 200; ++i) {
        NetworkInterfaceTypeMonitor monitor(source, [&started](QObject* parent) {
            ++started;
            return new NetworkChangeWatch(parent);
        });
    }
    // Exactly one start per monitor: a smaller count would mean one was dropped on shutdown.
    EXPECT_EQ(started.load(), 200);
}
