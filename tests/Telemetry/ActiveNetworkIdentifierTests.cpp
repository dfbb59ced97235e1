/*
 * Checks how the active connection is described, how the Wi-Fi name is cached and refreshed, which
 * links count as VPN tunnels and how carrier names are shortened. Fake path and link sources
 * replace the system, so a test first changes a source and then refreshes the monitor or tracker
 * before it looks at the result. Time comes from a clock moved by hand, and the slow name lookup
 * waits on semaphores, which lets the tests look at a half-finished lookup without sleeping. The
 * tunnel and carrier tests work on plain tables and a temporary sysfs tree instead.
 */
#include "QuorvelKit/Platform/Linux/Network/SysfsNetworkLinks.h"
#include "QuorvelKit/Telemetry/ActiveNetworkIdentifier.h"
#include "QuorvelKit/Telemetry/ActivePathTracker.h"
#include "QuorvelKit/Telemetry/WiFiInfoTracker.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHostAddress>
#include <QtEndian>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QTemporaryDir>

#include <sys/socket.h>

#include <atomic>

using namespace quorvel;
using quorvel::test::writeFile;

namespace {

// Hands out whatever the test set last. The mutex lets a reader on another thread overlap with
// set(); an empty optional plays a read that failed.
class FakePathSource final : public NetworkPathSource {
public:
    std::optional<NetworkPath> read() override
    {
        QMutexLocker lock(&mutex);
        return path;
    }
    void set(std::optional<NetworkPath> p)
    {
        QMutexLocker lock(&mutex);
        path = std::move(p);
    }

private:
    QMutex mutex;
    std::optional<NetworkPath> path;
};

class FakeWiFiSource final : public WiFiSource {
public:
    // Ignores its argument and answers at once, so a link refresh can't time out here.
    std::optional<WiFiLinkInfo> currentInterface(int) override
    {
        QMutexLocker lock(&mutex);
        ++reads;
        return link;
    }
    void set(std::optional<WiFiLinkInfo> l)
    {
        QMutexLocker lock(&mutex);
        link = std::move(l);
    }
    int reads = 0;

private:
    QMutex mutex;
    std::optional<WiFiLinkInfo> link;
};

// A clock the test moves by hand.
struct ManualClock {
    // Shared and atomic because the tracker keeps its own copy of the clock function and may call
    // it from a worker thread; advance() then reaches every copy.
    std::shared_ptr<std::atomic<double>> seconds = std::make_shared<std::atomic<double>>(1000.0);
    WiFiInfoTracker::Clock clock() const
    {
        // Captures the shared value rather than this, so the function stays usable after the
        // ManualClock is gone.
        return [s = seconds] { return Date(s->load()); };
    }
    // Load and store are two separate steps, so two threads must not advance the clock at the same
    // time.
    void advance(double by) { *seconds = seconds->load() + by; }
};

// A fallback read that blocks until the test releases it with a result.
struct GatedFallback {
    // Held by shared pointer in the read function as well, so a read still blocked when its
    // tracker or fixture goes away keeps valid semaphores.
    struct State {
        // Gains one permit per read that has started; waitEntered() takes them.
        QSemaphore entered;
        // Gains one permit per open(); a gated read takes one before it answers.
        QSemaphore release;
        QMutex mutex;
        std::optional<QString> answer;
        std::atomic<int> calls{0};
        bool gated = true;
    };
    std::shared_ptr<State> state = std::make_shared<State>();

    WiFiInfoTracker::FallbackRead read() const
    {
        return [s = state](double) {
            // Counted before entered is released, so once waitEntered() returns the count already
            // includes that read.
            ++s->calls;
            s->entered.release();
            bool gated = false;
            {
                // The flag is copied and the mutex let go before blocking. Waiting for the permit
                // with the mutex held would lock out gate() and answerAtOnce().
                QMutexLocker lock(&s->mutex);
                gated = s->gated;
            }
            if (gated)
                s->release.acquire();
            // The answer is picked up after the gate opens, so it is the one set at that moment,
            // not the one set when the read began.
            QMutexLocker lock(&s->mutex);
            return s->answer;
        };
    }
    // Applies to reads that start afterwards; one already blocked still needs open().
    void answerAtOnce(std::optional<QString> answer)
    {
        QMutexLocker lock(&state->mutex);
        state->gated = false;
        state->answer = std::move(answer);
    }
    // Must come before the call that starts the read, or that read may see the earlier gate
    // setting.
    void gate(std::optional<QString> answer)
    {
        QMutexLocker lock(&state->mutex);
        state->gated = true;
        state->answer = std::move(answer);
    }
    // Uses up one entry and gives up after 5000 ms, so a read that never starts shows as a failure
    // and not as an endless wait here.
    void waitEntered() { ASSERT_TRUE(state->entered.tryAcquire(1, 5000)); }
    // Lets exactly one gated read through. A permit given early is kept for the next read.
    void open() { state->release.release(); }
};

// Wires the trackers to the fakes. The members are built in the order they are declared: monitor
// needs pathSource, path needs monitor, and wifi needs its source, the fallback and the clock, so
// moving them around would use parts not yet built. The fallback starts gated with no answer.
struct Fixture {
    std::shared_ptr<FakePathSource> pathSource = std::make_shared<FakePathSource>();
    std::shared_ptr<FakeWiFiSource> wifiSource = std::make_shared<FakeWiFiSource>();
    ManualClock clock;
    GatedFallback fallback;
    NetworkInterfaceTypeMonitor monitor{pathSource};
    ActivePathTracker path{monitor};
    std::shared_ptr<WiFiInfoTracker> wifi
        = WiFiInfoTracker::create(wifiSource, fallback.read(), clock.clock(), WiFiInfoTracker::Options{});

    // Names the interfaces if0, if1 and so on, from the list size before each append. An empty
    // list still makes a reading, one without interfaces, which differs from a failed read. The
    // refresh brings the new path to the monitor before the test goes on.
    void setPath(const QList<NetworkInterfaceKind>& kinds)
    {
        NetworkPath p;
        for (const NetworkInterfaceKind kind : kinds)
            p.availableInterfaces.append({QStringLiteral("if%1").arg(p.availableInterfaces.size()), kind});
        pathSource->set(p);
        monitor.refreshNow();
    }
    void setLink(std::optional<WiFiLinkInfo> link)
    {
        wifiSource->set(std::move(link));
        // Without the wait the next check could still see the link from before.
        wifi->refreshLink().waitForFinished();
    }
};

// The defaults match the texts expected below: 5220 MHz is channel (5220 - 5000) / 5 = 44 in the 5
// GHz band, and phy mode 5 is shown as Wi-Fi 5 (802.11ac).
WiFiLinkInfo link(std::optional<QString> ssid, int frequency = 5220, int phy = 5, int rssi = -60)
{
    WiFiLinkInfo l;
    l.interfaceName = QStringLiteral("wlan0");
    l.ssid = std::move(ssid);
    l.bssid = QStringLiteral("A0:B1:C2:D3:E4:F5");
    l.frequencyMHz = frequency;
    l.phyMode = phy;
    l.rssi = rssi;
    return l;
}

// ---- path tracker

TEST(ActivePathTracker, PreferredMediumFromTheAvailableInterfaces)
{
    using K = NetworkInterfaceKind;
    using M = ActiveConnectionMedium;
    // Ethernet goes before Wi-Fi and Wi-Fi before cellular, whatever their place in the list: the
    // first and third rows put the losing kind first.
    const std::pair<QList<K>, M> cases[] = {
        {{K::wifi, K::wiredEthernet}, M::ethernet},
        {{K::wifi}, M::wifi},
        {{K::cellular, K::wifi}, M::wifi},
        {{K::cellular}, M::cellular},
        {{K::loopback, K::other}, M::other}, // nothing of the three: not connected
        {{}, M::other},
    };
    // One fixture serves all rows, so a medium left over from the row before would show, as when
    // {loopback, other} follows {cellular}.
    Fixture f;
    for (const auto& [kinds, medium] : cases) {
        f.setPath(kinds);
        EXPECT_EQ(f.path.preferredMedium(), medium);
    }
    // Wi-Fi counts as connected while Ethernet is the medium shown.
    f.setPath({K::wiredEthernet, K::wifi});
    EXPECT_TRUE(f.path.flags().isWiFi);
}

TEST(ActivePathTracker, BeforeAnyReadingAndAfterAFailedOneNothingIsGuessed)
{
    auto source = std::make_shared<FakePathSource>(); // answers nothing
    NetworkInterfaceTypeMonitor monitor(source);
    monitor.refreshNow();
    ActivePathTracker tracker(monitor);
    // hasReading() is what separates "not known yet" from "not connected", since preferredMedium()
    // gives other for both.
    EXPECT_FALSE(tracker.hasReading());
    EXPECT_EQ(tracker.preferredMedium(), ActiveConnectionMedium::other);

    source->set(NetworkPath{{{QStringLiteral("eth0"), NetworkInterfaceKind::wiredEthernet}}});
    monitor.refreshNow();
    source->set(std::nullopt); // a read that times out keeps the last known state
    monitor.refreshNow();
    EXPECT_TRUE(tracker.hasReading());
    EXPECT_EQ(tracker.preferredMedium(), ActiveConnectionMedium::ethernet);
}

// ---- connection descriptions

TEST(ActiveNetworkIdentifier, DescribesEachMedium)
{
    Fixture f;
    // The name is known before the first path is set, so the Ethernet case also shows that a known
    // Wi-Fi name doesn't leak into a wired description.
    f.setLink(link(QStringLiteral("Home")));

    f.setPath({NetworkInterfaceKind::wiredEthernet, NetworkInterfaceKind::wifi});
    EXPECT_EQ(ActiveNetworkIdentifier::currentConnection(f.path, *f.wifi),
              (ActiveConnectionInfo{ActiveConnectionMedium::ethernet, QStringLiteral("Ethernet (LAN)"),
                                    QStringLiteral("Ethernet"), QStringLiteral("cable.connector")}));

    f.setPath({NetworkInterfaceKind::wifi});
    EXPECT_EQ(ActiveNetworkIdentifier::currentConnection(f.path, *f.wifi),
              (ActiveConnectionInfo{ActiveConnectionMedium::wifi, QStringLiteral("Wi-Fi: Home"),
                                    QStringLiteral("Home (Wi-Fi 5 (802.11ac) · 5 GHz · Ch 44 · -60 dBm)"),
                                    QStringLiteral("wifi")}));

    f.setPath({});
    const auto none = ActiveNetworkIdentifier::currentConnection(f.path, *f.wifi);
    EXPECT_EQ(none.medium, ActiveConnectionMedium::other);
    EXPECT_EQ(none.displayName, QStringLiteral("Not Connected"));
    // Leaves the exact icon open and rules out just the one that would suggest a Wi-Fi connection.
    EXPECT_NE(none.iconName, QStringLiteral("wifi"));

    f.setPath({NetworkInterfaceKind::cellular});
    EXPECT_EQ(ActiveNetworkIdentifier::currentConnection(f.path, *f.wifi).medium, ActiveConnectionMedium::cellular);
}

TEST(ActiveNetworkIdentifier, WiFiWithoutANameShowsTheRadio)
{
    Fixture f;
    f.setPath({NetworkInterfaceKind::wifi});
    // The fixture's fallback is gated by default; a read started here would wait for a permit this
    // test doesn't give.
    f.fallback.answerAtOnce(std::nullopt);
    // 2437 MHz is channel (2437 - 2407) / 5 = 6. Phy mode 0 and signal 0 count as unknown, so
    // neither the standard nor a dBm figure appears in the detail text.
    f.setLink(link(std::nullopt, 2437, 0, 0));
    EXPECT_EQ(ActiveNetworkIdentifier::currentConnection(f.path, *f.wifi),
              (ActiveConnectionInfo{ActiveConnectionMedium::wifi, QStringLiteral("Wi-Fi (2.4 GHz)"),
                                    QStringLiteral("2.4 GHz · Ch 6"), QStringLiteral("wifi")}));

    f.setLink(std::nullopt); // no Wi-Fi interface at all
    // Radio details follow the link and are gone with it, unlike the name, which outlives a link
    // that withholds it.
    EXPECT_EQ(f.wifi->currentRadioDetails(), WiFiRadioDetails::empty());
    EXPECT_EQ(ActiveNetworkIdentifier::currentConnection(f.path, *f.wifi),
              (ActiveConnectionInfo{ActiveConnectionMedium::wifi, QStringLiteral("Wi-Fi"),
                                    QStringLiteral("Connected Wi-Fi"), QStringLiteral("wifi")}));
}

TEST(ActiveNetworkIdentifier, ResolvedConnectionWaitsForTheName)
{
    Fixture f;
    f.setPath({NetworkInterfaceKind::wifi});
    f.setLink(link(std::nullopt));
    f.fallback.gate(QStringLiteral("Office"));

    auto resolved = ActiveNetworkIdentifier::resolvedConnection(f.path, *f.wifi);
    f.fallback.waitEntered();
    // Can't race: the read has been entered and is waiting for its permit, so the name can't have
    // arrived yet.
    EXPECT_FALSE(resolved.isFinished());
    f.fallback.open();
    resolved.waitForFinished();
    EXPECT_EQ(resolved.result().displayName, QStringLiteral("Wi-Fi: Office"));
    EXPECT_EQ(resolved.result().detailName, QStringLiteral("Office (Wi-Fi 5 (802.11ac) · 5 GHz · Ch 44 · -60 dBm)"));

    f.setPath({NetworkInterfaceKind::wiredEthernet});
    // result() waits by itself until the future has an answer.
    EXPECT_EQ(ActiveNetworkIdentifier::resolvedConnection(f.path, *f.wifi).result().medium,
              ActiveConnectionMedium::ethernet);
}

// ---- network name cache

TEST(WiFiInfoTracker, LiveNameIsCachedAndKeptWhenWithheld)
{
    // The clock stands still in this test, so the name's age stays 0 throughout.
    Fixture f;
    f.setLink(link(QStringLiteral("Home")));
    EXPECT_EQ(f.wifi->currentSSID(), QStringLiteral("Home"));

    // The live answer loses the name; the cache still has it and it is fresh.
    f.setLink(link(std::nullopt));
    EXPECT_EQ(f.wifi->currentSSID(), QStringLiteral("Home"));
    // A fresh cached name is enough; the fallback is not asked at all.
    EXPECT_EQ(f.fallback.state->calls.load(), 0);
    EXPECT_EQ(f.wifi->currentRadioDetails().ssid, QStringLiteral("Home"));
}

TEST(WiFiInfoTracker, StaleNameIsServedAtOnceWhileOneReadRefreshesIt)
{
    Fixture f;
    f.setLink(link(QStringLiteral("Home")));
    ASSERT_EQ(f.wifi->currentSSID(), QStringLiteral("Home"));
    f.setLink(link(std::nullopt));

    // The name was stored at 1000 s and is now 20 s old, which is past the default freshness
    // limit.
    f.clock.advance(20);
    f.setLink(link(std::nullopt)); // keep the live snapshot young, still without a name
    f.fallback.gate(std::nullopt);
    // Returns although the gate is closed, so the caller is not held up by the refresh it sets
    // off.
    EXPECT_EQ(f.wifi->currentSSID(), QStringLiteral("Home"));
    f.fallback.waitEntered();
    EXPECT_EQ(f.wifi->currentSSID(), QStringLiteral("Home")); // a read is in flight: no second one
    EXPECT_EQ(f.fallback.state->calls.load(), 1);

    // The read finds nothing: the old name stays and counts as fresh again.
    f.fallback.open();
    // The read may or may not have ended by now. Either way no second one may start: the gate is
    // still on and the single permit is spoken for.
    auto fetched = f.wifi->fetchSSID();
    fetched.waitForFinished();
    EXPECT_EQ(fetched.result(), QStringLiteral("Home"));
    // It is now 1030 s. Counted from the first sighting the name would be 30 s old and stale;
    // counted from the empty read at 1020 s it is 10 s old, so the call count stays at 1.
    f.clock.advance(10);
    f.setLink(link(std::nullopt));
    EXPECT_EQ(f.wifi->currentSSID(), QStringLiteral("Home"));
    EXPECT_EQ(f.fallback.state->calls.load(), 1);
}

TEST(WiFiInfoTracker, ConcurrentFetchesShareOneReadAndEachIsAnsweredOnce)
{
    Fixture f;
    f.setLink(link(std::nullopt));
    f.fallback.gate(QStringLiteral("Cafe"));

    QList<QFuture<std::optional<QString>>> futures;
    for (int i = 0; i < 3; ++i)
        futures.append(f.wifi->fetchSSID());
    f.fallback.waitEntered();
    for (const auto& future : futures)
        EXPECT_FALSE(future.isFinished());
    // One permit is enough for three callers because they share the read. A second read would stay
    // blocked and leave its caller without an answer.
    f.fallback.open();
    for (auto& future : futures) {
        future.waitForFinished();
        // Guards against a future being given a result twice, once by the shared read and once by
        // some other path.
        EXPECT_EQ(future.resultCount(), 1);
        EXPECT_EQ(future.result(), QStringLiteral("Cafe"));
    }
    EXPECT_EQ(f.fallback.state->calls.load(), 1);
    // A name found by the fallback goes into the cache too, not just to the waiting callers.
    EXPECT_EQ(f.wifi->cachedSSID(), QStringLiteral("Cafe"));
}

TEST(WiFiInfoTracker, WaitersAreAnsweredWhenTheTrackerGoesFirst)
{
    GatedFallback fallback;
    auto source = std::make_shared<FakeWiFiSource>();
    ManualClock clock;
    auto tracker = WiFiInfoTracker::create(source, fallback.read(), clock.clock(), {});
    tracker->refreshLink().waitForFinished();
    fallback.gate(QStringLiteral("Late"));
    auto pending = tracker->fetchSSID();
    fallback.waitEntered();
    // The read is still blocked at this point. If destroying the tracker waited for it, this line
    // would hang, because open() comes later.
    tracker.reset();
    pending.waitForFinished();
    EXPECT_EQ(pending.result(), std::nullopt);
    fallback.open(); // the read ends after its tracker: its result is dropped
}

// ---- VPN tunnels

TEST(VPNInterfaces, RecognisedByLinkTypeKindAndName)
{
    using Facts = SysfsNetworkLinks::LinkFacts;
    struct Case {
        const char* name;
        Facts facts;
        bool tunnel;
    };
    // The link type alone doesn't decide: 65534 belongs to tunnels such as corpvpn and also to
    // wwan0, which isn't one. The other facts settle such rows, and the name decides for ipsec0,
    // where no type is known.
    const Case cases[] = {
        {"tun0", {65534, {}, true, false}, true},
        {"corpvpn", {65534, {}, true, false}, true},       // tun device under any name
        {"office", {65534, QStringLiteral("wireguard"), false, false}, true},
        {"ppp0", {512, {}, false, false}, true},
        {"vti1", {768, {}, false, false}, true},
        {"ipsec0", {std::nullopt, {}, false, false}, true}, // by name alone
        {"tailscale0", {65534, {}, true, false}, true},
        {"eth0", {1, {}, false, true}, false},
        {"wwan0", {65534, QStringLiteral("wwan"), false, true}, false}, // raw-IP modem
        {"docker0", {1, QStringLiteral("bridge"), false, false}, false},
        {"sit0", {776, {}, false, false}, false},
        {"wlan0", {1, QStringLiteral("wlan"), false, true}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SysfsNetworkLinks::isTunnel(QString::fromLatin1(c.name), c.facts), c.tunnel) << c.name;
}

TEST(VPNInterfaces, OnlyUpTunnelsWithARoutableAddressOnceEachSorted)
{
    QTemporaryDir sys;
    for (const char* name : {"tun2", "tun10", "wg0", "tun5", "utun3"}) {
        writeFile(sys.path() + QStringLiteral("/class/net/") + QLatin1String(name) + QStringLiteral("/type"), "65534\n");
    }
    writeFile(sys.path() + QStringLiteral("/class/net/eth0/type"), "1\n");
    // eth0 differs from the tunnels in type and device folder. Its address below is up and
    // running, so it must be left out because of the link itself.
    QDir().mkpath(sys.path() + QStringLiteral("/class/net/eth0/device"));

    // live includes the up bit: 1 & 1 and 3 & 1 are both non-zero, so both count as up, but only 3
    // equals live and counts as running.
    enum Flags { up = 1, live = 3 };
    auto entry = [](const char* name, const char* text, int flags) {
        const QHostAddress address{QString::fromLatin1(text)};
        InterfaceAddress out;
        out.name = QString::fromLatin1(name);
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            out.family = AF_INET;
            const quint32 v4 = address.toIPv4Address();
            out.address = QByteArray(4, '\0');
            qToBigEndian(v4, out.address.data());
        } else {
            out.family = AF_INET6;
            const Q_IPV6ADDR v6 = address.toIPv6Address();
            // These bytes are already in network order. The length is given because addresses
            // contain zero bytes, and fe80::1 would otherwise be cut after its second byte.
            out.address = QByteArray(reinterpret_cast<const char*>(v6.c), 16);
        }
        out.isUp = flags & up;
        out.isRunning = flags == live;
        return out;
    };
    const QList<InterfaceAddress> addresses{
        entry("eth0", "192.168.1.20", live),
        entry("tun2", "10.8.0.2", live),
        entry("wg0", "10.0.0.2", live),
        entry("wg0", "fd00::2", live),             // several addresses: listed once
        entry("utun3", "fe80::1", live),           // only link-local: not a VPN in use
        entry("tun5", "10.9.0.2", up),         // not running
        entry("tun10", "2001:db8::5", live),
    };
    const SysfsNetworkLinks links(sys.path());
    // Names are sorted as text, so tun10 comes before tun2. The private addresses of tun2 and wg0
    // count as routable here; link-local ones do not.
    EXPECT_EQ(ActiveNetworkIdentifier::activeVPNInterfaces(addresses, [&links](const QString& name) { return links.isTunnel(name); }),
              (QStringList{QStringLiteral("tun10"), QStringLiteral("tun2"), QStringLiteral("wg0")}));
}

// ---- carrier names

TEST(CarrierNames, BrandsByWholeWordsThenGenericCleaning)
{
    // Brands are matched first: "Deutsche Telekom AG" and "Turk Telekom" share a word but lead to
    // different brands. Otherwise endings come off one after another, so "AS64500 Example Telecom
    // Ltd." loses its leading number, then "Ltd." and "Telecom", and leaves "Example".
    const std::pair<const char*, const char*> cases[] = {
        {"Vodafone TR", "Vodafone"},
        {"Deutsche Telekom AG", "T-Mobile"},
        {"Turk Telekom", "Türk Telekom"},
        {"TIM", "TIM"},
        {"Telecom Italia Mobile", "TIM"},
        {"AT&T Mobility", "AT&T"},
        {"T-Mobile US", "T-Mobile"},
        {"Mobile", "Mobile"},                     // a suffix covering the whole name stays
        {"PrimeCo", "PrimeCo"},                   // "Co" follows a letter
        {"AS64500", "AS64500"},                   // a single word is not dropped
        {"AS64500 Example Telecom Ltd.", "Example"},
        {"  Acme Networks, Inc.  ", "Acme"},
        {"Optimum", "Optimum"},                   // holds "tim", but not as a word
        {"Matthews Broadband", "Matthews Broadband"}, // holds "att"
        {"Timber Cellular", "Timber"},
        {"Scattered Wireless LLC", "Scattered"},
        {"Orange S.A.", "Orange"},
        {"Example GmbH", "Example"},
    };
    // Both sides are read as UTF-8 because "Türk Telekom" is not plain ASCII.
    for (const auto& [raw, expected] : cases)
        EXPECT_EQ(ActiveNetworkIdentifier::cleanCarrierName(QString::fromUtf8(raw)), QString::fromUtf8(expected)) << raw;
}

} // namespace
