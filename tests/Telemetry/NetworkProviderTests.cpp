// Network counters: per-interface deltas and the sysfs counter source.
#include "QuorvelKit/Platform/InterfaceAddressSource.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxNetworkCounterSource.h"
#include "QuorvelKit/Telemetry/NetworkProvider.h"
#include "tests/Telemetry/FixtureTree.h"

#include <QList>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

using namespace quorvel;

namespace {

// Returns whatever `next` holds, and an empty `next` plays a source that fails. Reading does not
// consume the value, so the same reading comes back until a test replaces it.
class ScriptedCounters final : public NetworkCounterSource {
public:
    std::optional<NetworkCounterReading> read() override { return next; }
    std::optional<NetworkCounterReading> next;
};

// Fields not listed here, such as `isWireless`, keep their defaults, so a test that expects a
// wireless interface sets that flag afterwards.
NetworkInterfaceCounters counters(const char* name, int index, quint64 rx, quint64 tx, bool cellular = false)
{
    return {QString::fromLatin1(name), index, rx, tx, cellular};
}

struct Fixture {
    // Must stay declared before `provider`: members are initialized in declaration order and the
    // provider is built from this pointer. Keeping the pointer lets a test swap the next reading
    // behind the provider's back.
    std::shared_ptr<ScriptedCounters> source = std::make_shared<ScriptedCounters>();
    NetworkProvider provider{source};

    // Scripts one reading and consumes it at once, so each call is one sample at a date the test
    // chooses. No clock is involved, which keeps the expected rates exact.
    std::optional<NetworkSample> readAt(double seconds, QList<NetworkInterfaceCounters> interfaces,
                                        std::optional<QString> ip = std::nullopt)
    {
        source->next = NetworkCounterReading{std::move(interfaces), std::move(ip), std::nullopt};
        return provider.read(Date(seconds));
    }
};

} // namespace

TEST(NetworkProvider, FirstReadSeedsAndTheNextGivesRatesAndTotals)
{
    Fixture f;
    // With no earlier counters to subtract from, the first read can only store a baseline.
    EXPECT_FALSE(f.readAt(100, {counters("eth0", 2, 10'000, 4'000)}).has_value());
    const auto sample = f.readAt(102, {counters("eth0", 2, 14'000, 5'000)}, QStringLiteral("192.168.1.9"));
    ASSERT_TRUE(sample.has_value());
    // 14,000 - 10,000 = 4,000 bytes over 2 s gives 2,000 per second; upload is 1,000 bytes over
    // the same 2 s, so 500.
    EXPECT_DOUBLE_EQ(sample->downloadBytesPerSecond, 2'000);
    EXPECT_DOUBLE_EQ(sample->uploadBytesPerSecond, 500);
    // The interval's own bytes, which the stores add up.
    EXPECT_EQ(sample->receivedBytes, 4'000u);
    EXPECT_EQ(sample->sentBytes, 1'000u);
    // Totals start from the counters found by the first read, not from zero: 10,000 seeded plus
    // 4,000 gained.
    EXPECT_EQ(sample->totalReceived, 14'000u);
    EXPECT_EQ(sample->totalSent, 5'000u);
    EXPECT_EQ(sample->localIPv4Address, QStringLiteral("192.168.1.9"));

    // A reset drops the baseline, so the read one second later seeds again instead of reporting
    // 1,000 bytes per second.
    f.provider.reset();
    EXPECT_FALSE(f.readAt(103, {counters("eth0", 2, 15'000, 5'000)}).has_value());
}

TEST(NetworkProvider, NoSampleWithoutTimeMovingForwardOrWhenTheSourceFails)
{
    Fixture f;
    f.readAt(10, {counters("eth0", 2, 1'000, 0)});
    // No time has passed since the first read, so there is no interval to divide the 2,000 new
    // bytes by.
    EXPECT_FALSE(f.readAt(10, {counters("eth0", 2, 3'000, 0)}).has_value());
    // The same-date read became the baseline, and its bytes stay in the totals.
    auto sample = f.readAt(11, {counters("eth0", 2, 3'500, 0)});
    ASSERT_TRUE(sample.has_value());
    // 3,500 - 3,000 = 500 bytes over 1 s. Measured against the very first read it would be 2,500.
    EXPECT_DOUBLE_EQ(sample->downloadBytesPerSecond, 500);
    EXPECT_EQ(sample->totalReceived, 3'500u);

    // A failed read must leave both the counters and the date of the baseline alone. If only the
    // date moved to 12, the next read would report 1,000 bytes per second instead of 500.
    f.source->next.reset();
    EXPECT_FALSE(f.provider.read(Date(12)).has_value());
    sample = f.readAt(13, {counters("eth0", 2, 4'500, 0)});
    ASSERT_TRUE(sample.has_value());
    EXPECT_DOUBLE_EQ(sample->downloadBytesPerSecond, 500); // 1000 bytes over the 2 s since the last good read
}

TEST(NetworkProvider, CountsEachInterfaceAgainstItsOwnBaseline)
{
    struct Case {
        const char* what;
        QList<NetworkInterfaceCounters> before, after;
        // Serves as both the expected rate and the expected byte count, because the two reads of a
        // case are one second apart.
        double download;
        quint64 totalReceived;
    };
    const quint64 big = 7'000'000'000'000ull; // a phone that shared data for months
    // The totals show what is kept. A new interface's existing bytes are left out (1,000 + 500 =
    // 1,500), while a vanished one's stay in (51,000 + 400 = 51,400). A counter that fell from
    // 90,000 to 10 adds nothing and takes nothing away (91,000 + 300 = 91,300). The reused name
    // keeps its 80,000, and the new index's 200 is only a seed. The last case gains 32 bytes
    // across the 32-bit boundary.
    const Case cases[] = {
        {"new interface seeds, adds nothing",
         {counters("eth0", 2, 1'000, 0)}, {counters("eth0", 2, 1'500, 0), counters("usb0", 9, big, big)}, 500, 1'500},
        {"vanished interface drops out",
         {counters("eth0", 2, 1'000, 0), counters("usb0", 9, 50'000, 0)}, {counters("eth0", 2, 1'400, 0)}, 400, 51'400},
        {"counter going backwards adds nothing",
         {counters("eth0", 2, 1'000, 0), counters("wlan0", 3, 90'000, 0)},
         {counters("eth0", 2, 1'300, 0), counters("wlan0", 3, 10, 0)}, 300, 91'300},
        {"same name with a new index is a new interface",
         {counters("usb0", 9, 80'000, 0)}, {counters("usb0", 12, 200, 0)}, 0, 80'000},
        {"64-bit counters beyond 2^32",
         {counters("eth0", 2, 0xFFFF'FFF0ull, 0)}, {counters("eth0", 2, 0x1'0000'0010ull, 0)}, 32, 0x1'0000'0010ull},
    };
    for (const Case& c : cases) {
        // A fresh provider per case, so no baseline or total carries over from the previous one.
        Fixture f;
        f.readAt(0, c.before);
        const auto sample = f.readAt(1, c.after);
        ASSERT_TRUE(sample.has_value()) << c.what;
        EXPECT_DOUBLE_EQ(sample->downloadBytesPerSecond, c.download) << c.what;
        EXPECT_EQ(double(sample->receivedBytes), c.download) << c.what; // over one second
        EXPECT_EQ(sample->totalReceived, c.totalReceived) << c.what;
    }
}

TEST(NetworkProvider, SplitsOffTheCellularShare)
{
    Fixture f;
    f.readAt(0, {counters("wlan0", 3, 0, 0), counters("wwan0", 7, 0, 0, true)});
    const auto sample = f.readAt(2, {counters("wlan0", 3, 6'000, 2'000), counters("wwan0", 7, 4'000, 1'000, true)});
    ASSERT_TRUE(sample.has_value());
    // Both interfaces count here: 6,000 + 4,000 bytes over 2 s. The cellular figures below are a
    // part of this sum, not an addition to it, and the Wi-Fi rate is what remains: 5,000 - 2,000 =
    // 3,000.
    EXPECT_DOUBLE_EQ(sample->downloadBytesPerSecond, 5'000);
    EXPECT_DOUBLE_EQ(sample->cellularDownloadBytesPerSecond, 2'000);
    EXPECT_DOUBLE_EQ(sample->cellularUploadBytesPerSecond, 500);
    EXPECT_DOUBLE_EQ(sample->wifiDownloadBytesPerSecond(), 3'000);
    EXPECT_EQ(sample->receivedBytes, 10'000u);
    EXPECT_EQ(sample->sentBytes, 3'000u);
    EXPECT_EQ(sample->cellularReceivedBytes, 4'000u);
    EXPECT_EQ(sample->cellularSentBytes, 1'000u);
}

namespace {

class ListedAddresses final : public InterfaceAddressSource {
public:
    // An empty optional means the system call failed; an empty list means it worked and found no
    // addresses. The tests use both.
    std::optional<QList<InterfaceAddress>> read() override { return list; }
    std::optional<QList<InterfaceAddress>> list;
};

InterfaceAddress ipv4(const char* name, const char* text)
{
    InterfaceAddress a;
    a.name = QString::fromLatin1(name);
    a.family = AF_INET;
    // `inet_pton` writes four bytes straight into this buffer for AF_INET, so it must have its
    // full size beforehand.
    a.address = QByteArray(4, '\0');
    ::inet_pton(AF_INET, text, a.address.data());
    return a;
}

} // namespace

TEST(LinuxNetworkCounterSource, CountsPhysicalInterfacesOnly)
{
    // Must outlive the source, which consults it again on later reads: clearing the list further
    // down changes what the same source reports.
    ListedAddresses addresses;
    // docker0 comes first in the system's list but is not counted, so its
    // address is not this machine's IPv4.
    addresses.list = QList<InterfaceAddress>{ipv4("lo", "127.0.0.1"), ipv4("docker0", "172.17.0.1"),
                                             ipv4("wlan0", "192.168.1.20"), ipv4("usb0", "192.168.42.7")};
    LinuxNetworkCounterSource source(test::machineRoot(QStringLiteral("laptop-charge")), addresses,
                                     [](const QString& name) { return name == QLatin1String("usb0"); });
    const auto reading = source.read();
    ASSERT_TRUE(reading.has_value());
    // 5,000,000,000 does not fit in 32 bits, so a narrower parse of the counter file would fail
    // here.
    NetworkInterfaceCounters wlan0 = counters("wlan0", 3, 5'000'000'000ull, 1'200'000);
    wlan0.isWireless = true;
    // The comparison depends on order: interfaces are expected by name, not by index (2, 5, 3).
    // `usb0` is cellular because the predicate passed to the source says so.
    const QList<NetworkInterfaceCounters> expected = {
        counters("eth0", 2, 0, 0),
        counters("usb0", 5, 700'000, 300'000, true),
        wlan0,
    };
    EXPECT_EQ(reading->interfaces, expected);
    // Both `wlan0` and `usb0` are counted and have an address; the one listed first wins.
    EXPECT_EQ(reading->localIPv4, QStringLiteral("192.168.1.20"));
    EXPECT_EQ(reading->localInterface, QStringLiteral("wlan0"));

    addresses.list.reset(); // getifaddrs failing costs the address, not the counters
    EXPECT_FALSE(source.read()->localIPv4.has_value());
    // Without a readable interface folder there is no reading at all, unlike a missing address,
    // which only empties one field.
    EXPECT_FALSE(LinuxNetworkCounterSource(QStringLiteral("/nonexistent-root"), addresses, [](const QString&) { return false; })
                     .read()
                     .has_value());
}

TEST(LinuxNetworkCounterSource, AnAdapterAppearingWithLargeCountersDoesNotSpike)
{
    test::FixtureTree tree(QStringLiteral("desktop"));
    ListedAddresses addresses;
    // An empty list, not a failed lookup: this test is about counters only.
    addresses.list = QList<InterfaceAddress>{};
    NetworkProvider provider(std::make_shared<LinuxNetworkCounterSource>(tree.root(), addresses,
                                                                         [](const QString&) { return false; }));
    EXPECT_FALSE(provider.read(Date(0)).has_value());

    tree.write(QStringLiteral("/sys/class/net/enp3s0/statistics/rx_bytes"), "123456790012\n"); // +1000
    tree.write(QStringLiteral("/sys/class/net/enx00e04c/ifindex"), "9\n");
    // The `device` entry is what marks the adapter as hardware; an interface without one is not
    // counted.
    tree.write(QStringLiteral("/sys/class/net/enx00e04c/device/uevent"), "DRIVER=r8152\n");
    tree.write(QStringLiteral("/sys/class/net/enx00e04c/statistics/rx_bytes"), "900000000000\n");
    tree.write(QStringLiteral("/sys/class/net/enx00e04c/statistics/tx_bytes"), "800000000000\n");
    auto sample = provider.read(Date(1));
    ASSERT_TRUE(sample.has_value());
    // Only the 1,000 bytes of `enp3s0` show up. The adapter's 900,000,000,000 become its baseline
    // and stay out of the total as well.
    EXPECT_DOUBLE_EQ(sample->downloadBytesPerSecond, 1'000);
    EXPECT_EQ(sample->totalReceived, 123'456'790'012ull);

    tree.write(QStringLiteral("/sys/class/net/enx00e04c/statistics/rx_bytes"), "900000002000\n");
    sample = provider.read(Date(2));
    ASSERT_TRUE(sample.has_value());
    // The adapter now has a baseline of its own, so its 2,000 new bytes count from the second time
    // it is seen.
    EXPECT_DOUBLE_EQ(sample->downloadBytesPerSecond, 2'000);

    // Counters going backwards (the driver was reloaded) and the adapter unplugged.
    tree.write(QStringLiteral("/sys/class/net/enp3s0/statistics/rx_bytes"), "5\n");
    tree.remove(QStringLiteral("/sys/class/net/enx00e04c"));
    sample = provider.read(Date(3));
    ASSERT_TRUE(sample.has_value());
    EXPECT_DOUBLE_EQ(sample->downloadBytesPerSecond, 0);
    // The total never shrinks: it stays at 123,456,790,012 + 2,000 although one counter fell to 5
    // and the other interface is gone.
    EXPECT_EQ(sample->totalReceived, 123'456'792'012ull);
}

// The connection is wired when the interface holding this machine's address is
// neither a Wi-Fi radio nor cellular; a tunnel (no device behind it) is never
// counted, so its address never decides.
TEST(LinuxNetworkCounterSource, TellsWiredWirelessAndTunnelLinksApart)
{
    struct Case {
        const char* machine;
        QList<InterfaceAddress> addresses;
        std::optional<QString> localInterface;
        bool wired;
    };
    // The first two rows hold the same addresses in opposite order, so the first counted interface
    // in the list decides. `wg0` is passed over even when it comes first, and when it is alone no
    // interface is named and the link is not wired.
    const Case cases[] = {
        {"laptop-charge", {ipv4("eth0", "192.168.1.30"), ipv4("wlan0", "192.168.1.20")}, QStringLiteral("eth0"), true},
        {"laptop-charge", {ipv4("wlan0", "192.168.1.20"), ipv4("eth0", "192.168.1.30")}, QStringLiteral("wlan0"), false},
        {"desktop", {ipv4("wg0", "10.8.0.2"), ipv4("enp3s0", "192.168.0.10")}, QStringLiteral("enp3s0"), true},
        {"desktop", {ipv4("wg0", "10.8.0.2")}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        ListedAddresses addresses;
        addresses.list = c.addresses;
        auto source = std::make_shared<LinuxNetworkCounterSource>(test::machineRoot(QString::fromLatin1(c.machine)),
                                                                  addresses, [](const QString&) { return false; });
        EXPECT_EQ(source->read()->localInterface, c.localInterface) << c.machine;
        NetworkProvider provider(source);
        // Seeds the baseline. The files do not change before the second read, but a sample still
        // comes back because time has moved on.
        provider.read(Date(0));
        const auto sample = provider.read(Date(1));
        ASSERT_TRUE(sample) << c.machine;
        EXPECT_EQ(sample->isWiredConnection, c.wired) << c.machine << " " << c.localInterface.value_or(QString()).toStdString();
    }
}
