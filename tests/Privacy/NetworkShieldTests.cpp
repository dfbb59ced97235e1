/*
 * Tests the engine that reads the current network, judges its trust and switches a firewall, first
 * against scripted doubles and then through the firewalld control on a private D-Bus. ShieldRig
 * holds the settings, network reading and firewall, and make() builds an engine over them, so
 * stored settings must be written before that call. A request shows in isShieldActive() at once
 * while the firewall's answer arrives later, which is why settle() stands between a request and
 * the checks on its outcome. runSteps plays a table of updates on a fresh rig. The last two tests
 * leave the engine out and call FirewalldZoneControl directly.
 */
#include "QuorvelKit/Privacy/StealthSecurityShieldEngine.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/FirewallControl.h"
#include "QuorvelKit/Platform/Linux/Network/FirewalldZoneControl.h"
#include "QuorvelKit/Platform/Settings.h"
#include "tests/support/FakeFirewalld.h"
#include "tests/support/FakeNetworkManager.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ThreadedServices.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>

#include <atomic>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using Kind = NetworkTrustState::Kind;
constexpr auto wifi = ActiveConnectionMedium::wifi;

// A firewall that answers as scripted; with `gated` each command waits until
// the test lets it go, as a slow firewall or a pending authentication would.
class FakeFirewall final : public FirewallControl {
public:
    // The timeout is ignored here and in restore(), so a gated command waits for as long as the
    // test holds it. A test that sets the gate must release every command that starts, or settle()
    // never sees the engine idle.
    FirewallChange engageStealth(std::chrono::milliseconds) override { return run(true); }
    FirewallChange restore(std::chrono::milliseconds) override { return run(false); }

    // Returns a copy made under the lock, because commands append from another thread while the
    // test reads.
    QList<bool> calls() const
    {
        QMutexLocker locker(&m_lock);
        return m_calls;
    }
    // Permits add up, so release(2) frees the command now waiting and also the next one, without
    // the test having to catch that second one at the gate.
    void release(int commands = 1) { m_gate.release(commands); }
    // Commands that have begun (a gated one waits after beginning).
    std::atomic<int> started = 0;

    // Tests set this field and answer only while no command runs, since they write both without
    // taking the lock.
    bool gated = false;
    // Applied with no failure text by default; the same answer serves engage and restore until a
    // test replaces it.
    FirewallChange answer{true, {}};

private:
    // Counts the start before waiting and records the call after it, so started can run ahead of
    // calls(): with the first command held at the gate, started is 1 and calls() is still empty.
    FirewallChange run(bool engage)
    {
        ++started;
        if (gated)
            m_gate.acquire();
        // Taken only after the gate. Holding it while waiting would block calls() on the test
        // thread.
        QMutexLocker locker(&m_lock);
        m_calls.append(engage);
        return answer;
    }

    // Guards m_calls; mutable so that the const calls() can lock it.
    mutable QMutex m_lock;
    QList<bool> m_calls;
    QSemaphore m_gate;
};

// The engine over a settings file of its own, a scripted network and the fake firewall.
struct ShieldRig {
    // Field order matters. The settings file lives in this directory, and engine is declared last
    // so that it is destroyed first, while the settings, the firewall and the fields its callbacks
    // use still exist.
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    FakeFirewall firewall;
    // An untrusted Wi-Fi by default, so an engine with auto-guard on engages by itself during the
    // first settle(). Tests that need a quiet start turn auto-guard off or change this first.
    ShieldNetworkReading network{wifi, QStringLiteral("Cafe")};
    // Counts how often the engine asked for the network, which shows whether a call led to a
    // check.
    int reads = 0;
    // Counts subscriptions to network changes, not changes seen.
    int watches = 0;
    // Every value given to the LAN pause callback, in order: true on engaging, false on releasing.
    QList<bool> lanPauses;
    std::unique_ptr<StealthSecurityShieldEngine> engine;

    // The callbacks capture this, so the rig must not move while the engine lives.
    StealthSecurityShieldEngine& make()
    {
        engine = std::make_unique<StealthSecurityShieldEngine>(StealthSecurityShieldEngine::Dependencies{
            settings, firewall,
            [this] {
                ++reads;
                // Hands over the field's value at the time of the call as an already finished
                // future, so a test can change network between two checks.
                return QtFuture::makeReadyFuture(network);
            },
            [this](QObject*, std::function<void()>) {
                // The change callback is dropped and an empty connection returned, so no change is
                // ever signalled here. Tests call updateNetworkState() or evaluateCurrentNetwork()
                // instead.
                ++watches;
                return QMetaObject::Connection();
            },
            [this](bool paused) { lanPauses.append(paused); }});
        return *engine;
    }
    // Lets queued checks run and waits for every firewall command to finish.
    void settle()
    {
        // Queued checks must run before the wait. Otherwise the engine could look idle simply
        // because a check had not yet started its firewall command.
        QCoreApplication::processEvents();
        // A failed assertion here leaves only settle(); the test that called it carries on.
        ASSERT_TRUE(test::waitUntil([&] { return !engine->isApplyingProtections(); }));
        // Delivers whatever the finished commands left in the event queue.
        QCoreApplication::processEvents();
    }
    QStringList titles() const
    {
        QStringList out;
        for (const SecurityShieldEvent& event : engine->recentEvents())
            out.append(event.title);
        return out;
    }
};

TEST(NetworkShield, StartsWithDefaultsAndLooksAtTheNetworkAtOnce)
{
    ShieldRig rig;
    rig.network = {ActiveConnectionMedium::ethernet, QStringLiteral("Wired")};
    auto& engine = rig.make();
    EXPECT_TRUE(engine.isAutoGuardEnabled());
    EXPECT_EQ(engine.checkMode(), ShieldCheckMode::onNetworkChange);
    EXPECT_TRUE(engine.trustedSSIDs().isEmpty());
    EXPECT_TRUE(engine.recentEvents().isEmpty());
    // Already true when make() returns, whereas the first reading is waited for below.
    EXPECT_EQ(rig.watches, 1);
    EXPECT_FALSE(engine.isCheckingPeriodically());
    ASSERT_TRUE(test::waitUntil([&] { return rig.reads == 1; }));
    rig.settle();
    // A wired network has a trust kind of its own, and auto-guard, though on, leaves the shield
    // released there.
    EXPECT_EQ(engine.currentNetworkTrust(), NetworkTrustState::ethernet(QStringLiteral("Wired")));
    EXPECT_FALSE(engine.isShieldActive());
}

TEST(NetworkShield, StoredSettingsAreReadAndDamagedLogStartsEmpty)
{
    ShieldRig rig;
    rig.settings.setValue(QString::fromLatin1(StealthSecurityShieldEngine::autoGuardKey), false);
    rig.settings.setValue(QString::fromLatin1(StealthSecurityShieldEngine::checkModeKey), QStringLiteral("30s"));
    rig.settings.setValue(QString::fromLatin1(StealthSecurityShieldEngine::trustedSSIDsKey),
                          QStringList{QStringLiteral("Home")});
    // JSON cut off inside its first record. It cannot be parsed, and the log comes up empty
    // without disturbing the other settings.
    rig.settings.setValue(QString::fromLatin1(StealthSecurityShieldEngine::eventsKey), QByteArray("[{\"id\":"));
    auto& engine = rig.make();
    EXPECT_FALSE(engine.isAutoGuardEnabled());
    EXPECT_EQ(engine.checkMode(), ShieldCheckMode::periodic30s);
    EXPECT_TRUE(engine.isTrusted(QStringLiteral("Home")));
    EXPECT_TRUE(engine.recentEvents().isEmpty());
    // With auto-guard off neither the subscription nor the timer starts, even though a periodic
    // mode is stored.
    EXPECT_EQ(rig.watches, 0);
    EXPECT_FALSE(engine.isCheckingPeriodically());

    // A mode chosen while auto-guard is off is stored and used once it is on.
    engine.setCheckMode(ShieldCheckMode::periodic15s);
    EXPECT_FALSE(engine.isCheckingPeriodically());
    engine.setAutoGuardEnabled(true);
    EXPECT_TRUE(engine.isCheckingPeriodically());
    // A periodic mode checks by timer instead of subscribing, so switching auto-guard on adds no
    // watch.
    EXPECT_EQ(rig.watches, 0);

    ShieldRig again;
    // An interval that is not one of the known modes falls back to the mode used when nothing is
    // stored.
    again.settings.setValue(QString::fromLatin1(StealthSecurityShieldEngine::checkModeKey), QStringLiteral("5s"));
    EXPECT_EQ(again.make().checkMode(), ShieldCheckMode::onNetworkChange);
}

TEST(NetworkShield, TrustedListTrimsLogsAndChecks)
{
    ShieldRig rig;
    // Keeps the default "Cafe" from engaging the shield, whose records would mix with the ones
    // counted below.
    rig.settings.setValue(QString::fromLatin1(StealthSecurityShieldEngine::autoGuardKey), false);
    auto& engine = rig.make();
    QCoreApplication::processEvents();
    // Taken after pending events have run, so a check left from construction is not counted
    // against the calls below.
    const int readsBefore = rig.reads;

    // Trims to nothing, so the call ends without a record, a stored list or a new check.
    engine.addTrustedSSID(QStringLiteral(" \n\t "));
    QCoreApplication::processEvents();
    EXPECT_TRUE(engine.recentEvents().isEmpty());
    EXPECT_FALSE(rig.settings.hasStoredValue(QString::fromLatin1(StealthSecurityShieldEngine::trustedSSIDsKey)));
    EXPECT_EQ(rig.reads, readsBefore);

    engine.addTrustedSSID(QStringLiteral("  Home Net \n"));
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.settings.stringList(QString::fromLatin1(StealthSecurityShieldEngine::trustedSSIDsKey)),
              QStringList{QStringLiteral("Home Net")});
    EXPECT_EQ(rig.reads, readsBefore + 1);

    // Removing a name that was never in the list is still logged and still starts a check, hence
    // two titles and two reads since the baseline.
    engine.removeTrustedSSID(QStringLiteral("Never Added"));
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.titles(), (QStringList{QStringLiteral("Network Removed from Trusted List"),
                                         QStringLiteral("Network Added to Trusted List")}));
    EXPECT_EQ(engine.recentEvents().first().detail, QStringLiteral("\"Never Added\" is no longer trusted."));
    EXPECT_EQ(rig.reads, readsBefore + 2);

    // The log keeps the newest 25, newest first, and its stored form reads back.
    for (int i = 0; i < 30; ++i)
        engine.addTrustedSSID(QStringLiteral("Net %1").arg(i));
    // The 2 earlier records and 30 additions make 32. With room for 25, the oldest 7 are gone: the
    // first two and "Net 0" to "Net 4", leaving "Net 29" down to "Net 5".
    ASSERT_EQ(engine.recentEvents().size(), StealthSecurityShieldEngine::maxEvents);
    EXPECT_EQ(engine.recentEvents().first().detail,
              QStringLiteral("\"Net 29\" is marked as a trusted home/office network."));
    const auto stored = rig.settings.data(QString::fromLatin1(StealthSecurityShieldEngine::eventsKey));
    ASSERT_TRUE(stored);
    // The stored copy is cut to the same length as the one in memory, in the same order.
    EXPECT_EQ(json::fromBytes<QList<SecurityShieldEvent>>(*stored), engine.recentEvents());

    engine.clearAllEvents();
    EXPECT_TRUE(engine.recentEvents().isEmpty());
    // Clearing removes the key instead of storing an empty list.
    EXPECT_FALSE(rig.settings.hasStoredValue(QString::fromLatin1(StealthSecurityShieldEngine::eventsKey)));
}

// One network update after another, with the shield state and trust each leaves.
struct Step {
    // The first five words are compared in runSteps; its final else takes "engage".
    const char* action; // "wifi", "cellular", "ethernet", "other", "release", "engage"
    // Passed on with network updates; "release" and "engage" do not use it.
    const char* name;
    bool shieldAfter;
    Kind trustAfter;
    // Compared together with trustAfter as one NetworkTrustState, so kind and name must both
    // match.
    const char* trustNameAfter;
};

// Each call builds its own rig, so a manual release or trusted name in one table cannot affect the
// next. The start on "other" without a name leaves the shield released and the trust disconnected
// before the first step.
void runSteps(const QList<Step>& steps, const QStringList& trusted = {})
{
    ShieldRig rig;
    rig.network = {ActiveConnectionMedium::other, {}};
    auto& engine = rig.make();
    rig.settle();
    for (const QString& name : trusted)
        engine.addTrustedSSID(name);
    // Adding a trusted name queues a check. It must finish here, or its reading of "other" could
    // arrive after the first step and overwrite the trust that step set.
    rig.settle();
    int index = 0;
    for (const Step& step : steps) {
        const QString action = QString::fromLatin1(step.action);
        const QString name = QString::fromUtf8(step.name);
        if (action == QLatin1String("wifi"))
            engine.updateNetworkState(name, wifi);
        else if (action == QLatin1String("cellular"))
            engine.updateNetworkState(name, ActiveConnectionMedium::cellular);
        else if (action == QLatin1String("ethernet"))
            engine.updateNetworkState(name, ActiveConnectionMedium::ethernet);
        else if (action == QLatin1String("other"))
            engine.updateNetworkState(name, ActiveConnectionMedium::other);
        else if (action == QLatin1String("release"))
            engine.disableShield();
        else
            engine.enableShield();
        // Letting each step finish keeps overlapping commands out of these tables; they have a
        // test of their own below.
        rig.settle();
        EXPECT_EQ(engine.isShieldActive(), step.shieldAfter) << "step " << index << " " << step.action << " " << step.name;
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(engine.currentNetworkTrust(), (NetworkTrustState{step.trustAfter, QString::fromUtf8(step.trustNameAfter)}))
            << "step " << index << " " << step.action << " " << step.name;
        ++index;
    }
}

// Rows depend on those before them: "Cafe" engages when first seen but stays released when
// reported again after a manual release. When no name is known at the release, the shield stays
// off on "Cafe", the first Wi-Fi seen, and engages on "Airport", the next. Wired and "other"
// updates change the trust yet leave a manually engaged shield on.
TEST(NetworkShield, AutoGuardTrustAndManualReleaseRules)
{
    // An unnamed Wi-Fi is untrusted under the name "Wi-Fi".
    runSteps({{"wifi", "", true, Kind::untrustedPublic, "Wi-Fi"}});
    // A network really called "Wi-Fi" ends in the same state as the unnamed one.
    runSteps({{"wifi", "Wi-Fi", true, Kind::untrustedPublic, "Wi-Fi"}});
    // A release with no network name known records "Wi-Fi", which keeps
    // auto-guard off every untrusted Wi-Fi until it is cleared.
    runSteps({{"release", "", false, Kind::disconnected, ""},
              {"wifi", "Cafe", false, Kind::untrustedPublic, "Cafe"},
              {"wifi", "Airport", true, Kind::untrustedPublic, "Airport"}});
    // A release on one network holds there; another known name engages again.
    runSteps({{"wifi", "Cafe", true, Kind::untrustedPublic, "Cafe"},
              {"release", "", false, Kind::untrustedPublic, "Cafe"},
              {"wifi", "Cafe", false, Kind::untrustedPublic, "Cafe"},
              {"wifi", "Airport", true, Kind::untrustedPublic, "Airport"}});
    // Trusted Wi-Fi releases an engaged shield; cellular and wired touch nothing.
    runSteps({{"wifi", "Cafe", true, Kind::untrustedPublic, "Cafe"},
              {"wifi", "Home", false, Kind::trusted, "Home"},
              {"cellular", "Carrier", false, Kind::trusted, "Carrier"},
              {"engage", "", true, Kind::trusted, "Carrier"},
              {"ethernet", "Wired", true, Kind::ethernet, "Wired"},
              {"other", "", true, Kind::disconnected, ""}},
             {QStringLiteral("Home")});
    // A cellular update clears a manual release.
    runSteps({{"wifi", "Cafe", true, Kind::untrustedPublic, "Cafe"},
              {"release", "", false, Kind::untrustedPublic, "Cafe"},
              {"cellular", "Carrier", false, Kind::trusted, "Carrier"},
              {"wifi", "Cafe", true, Kind::untrustedPublic, "Cafe"}});
}

TEST(NetworkShield, TrustedWiFiWithShieldReleasedLogsNothing)
{
    ShieldRig rig;
    rig.network = {wifi, QStringLiteral("Home")};
    // Stored before make(), so the very first check already finds "Home" trusted and auto-guard
    // never engages.
    rig.settings.setValue(QString::fromLatin1(StealthSecurityShieldEngine::trustedSSIDsKey),
                          QStringList{QStringLiteral("Home")});
    auto& engine = rig.make();
    rig.settle();
    EXPECT_EQ(engine.currentNetworkTrust(), NetworkTrustState::trusted(QStringLiteral("Home")));
    EXPECT_TRUE(engine.recentEvents().isEmpty());
    // A trusted network causes a restore only when the shield is engaged, so the firewall is not
    // called at all.
    EXPECT_TRUE(rig.firewall.calls().isEmpty());
}

TEST(NetworkShield, AutoGuardAssignmentsRunTheirFollowUpsEvenUnchanged)
{
    ShieldRig rig;
    auto& engine = rig.make();
    rig.settle(); // "Cafe": engaged by auto-guard
    ASSERT_TRUE(engine.isShieldActive());
    engine.disableShield();
    rig.settle();
    // The release remembers the network's name, which is what holds auto-guard back on "Cafe".
    ASSERT_EQ(engine.manualDisengagedSSID(), QStringLiteral("Cafe"));

    const int watchesBefore = rig.watches;
    const int readsBefore = rig.reads;
    // Assigning the same value still forgets the manual release, subscribes once more and checks
    // the network again. Returning early for an unchanged value would leave the shield off on
    // "Cafe".
    engine.setAutoGuardEnabled(true); // already on
    EXPECT_FALSE(engine.manualDisengagedSSID());
    EXPECT_EQ(rig.watches, watchesBefore + 1);
    rig.settle();
    // Only growth is required, since the number of checks behind one assignment is not part of the
    // rule.
    EXPECT_GT(rig.reads, readsBefore);
    EXPECT_TRUE(engine.isShieldActive()); // the check re-engaged on "Cafe"

    engine.setAutoGuardEnabled(false);
    rig.settle();
    EXPECT_FALSE(engine.isShieldActive());
    // With auto-guard off this is a purely manual engagement. The assignment that follows does not
    // wait for its command, and the release must win either way.
    engine.enableShield();
    engine.setAutoGuardEnabled(false); // already off: still releases
    rig.settle();
    EXPECT_FALSE(engine.isShieldActive());
    // Only the reason is compared; what follows the bullet tells how the firewall answered.
    EXPECT_TRUE(engine.recentEvents().first().detail.startsWith(QStringLiteral("Auto-Guard disabled by user • ")));
}

TEST(NetworkShield, WiFiTrustFollowsTheNetworkNameNotItsRadioDetails)
{
    ActiveConnectionInfo info{wifi, QStringLiteral("Wi-Fi: Home"), QStringLiteral("Home (-52 dBm, 5 GHz)"),
                              QStringLiteral("wifi")};
    // For Wi-Fi the name comes from the second argument, not from the texts in info, which carry a
    // signal level that changes.
    EXPECT_EQ(shieldReadingFor(info, QStringLiteral("Home")), (ShieldNetworkReading{wifi, QStringLiteral("Home")}));
    // Without a known name the reading stays empty instead of borrowing the "Wi-Fi: Home" text.
    EXPECT_EQ(shieldReadingFor(info, std::nullopt), (ShieldNetworkReading{wifi, QString()}));
    info = {ActiveConnectionMedium::ethernet, QStringLiteral("Ethernet"), QStringLiteral("1 Gb/s"),
            QStringLiteral("cable.connector")};
    // For a wired connection the second argument is ignored and the title "Ethernet" is used.
    EXPECT_EQ(shieldReadingFor(info, QStringLiteral("Home")),
              (ShieldNetworkReading{ActiveConnectionMedium::ethernet, QStringLiteral("Ethernet")}));

    // Trusting the current network keeps it trusted while the signal changes.
    ShieldRig rig;
    rig.network = shieldReadingFor({wifi, {}, QStringLiteral("Home (-52 dBm)"), {}}, QStringLiteral("Home"));
    auto& engine = rig.make();
    rig.settle();
    // The settled check has set currentSSID(), so it can be dereferenced here. Trusting that name
    // also releases the shield that auto-guard engaged on it.
    engine.addTrustedSSID(*engine.currentSSID());
    rig.settle();
    // Only the signal text differs, from -52 to -71 dBm. If it were part of the name, the trusted
    // entry would no longer match and the shield would engage again.
    rig.network = shieldReadingFor({wifi, {}, QStringLiteral("Home (-71 dBm)"), {}}, QStringLiteral("Home"));
    engine.evaluateCurrentNetwork();
    rig.settle();
    EXPECT_EQ(engine.currentNetworkTrust(), NetworkTrustState::trusted(QStringLiteral("Home")));
    EXPECT_FALSE(engine.isShieldActive());
}

TEST(NetworkShield, FlagsAndLogReportWhatTheFirewallDid)
{
    ShieldRig rig;
    // Otherwise the default "Cafe" would engage the shield itself and add its own record and
    // firewall call.
    rig.settings.setValue(QString::fromLatin1(StealthSecurityShieldEngine::autoGuardKey), false);
    auto& engine = rig.make();
    engine.enableShield();
    // Reports what was asked for, before the firewall has answered.
    EXPECT_TRUE(engine.isShieldActive());
    EXPECT_FALSE(engine.isStealthFirewallActive()); // not before the firewall says so
    rig.settle();
    EXPECT_TRUE(engine.isStealthFirewallActive());
    EXPECT_TRUE(engine.isFileSharingBlocked());
    EXPECT_TRUE(engine.isScreenSharingBlocked());
    // Stays false even with the firewall applied, unlike the two sharing flags.
    EXPECT_FALSE(engine.isAirDropBlocked());
    EXPECT_EQ(engine.recentEvents().first().detail,
              QStringLiteral("Manual activation • Stealth Firewall ON, Sharing ports locked."));
    EXPECT_TRUE(engine.recentEvents().first().isShieldEngagement);
    EXPECT_EQ(rig.lanPauses, QList<bool>{true});

    // Engaging again runs the command again and logs again.
    engine.enableShield();
    rig.settle();
    EXPECT_EQ(rig.firewall.calls(), (QList<bool>{true, true}));
    EXPECT_EQ(rig.titles(), (QStringList{QStringLiteral("Stealth Shield Engaged"), QStringLiteral("Stealth Shield Engaged")}));

    engine.disableShield();
    rig.settle();
    EXPECT_FALSE(engine.isStealthFirewallActive());
    EXPECT_EQ(engine.recentEvents().first().detail,
              QStringLiteral("Manual deactivation • Standard home/office settings restored."));
    EXPECT_EQ(engine.recentEvents().first().icon, QStringLiteral("shield.slash.fill"));
    EXPECT_EQ(rig.lanPauses.last(), false);

    // A firewall that cannot be switched is named, and nothing claims to be locked.
    rig.firewall.answer = {false, QStringLiteral("firewalld is not running")};
    // The shield is released at this point, so toggling engages it and gives the toggle as the
    // reason.
    engine.toggleShield();
    rig.settle();
    // The request stands although the firewall refused it; the flags below follow the firewall
    // instead.
    EXPECT_TRUE(engine.isShieldActive());
    EXPECT_FALSE(engine.isStealthFirewallActive());
    EXPECT_FALSE(engine.isFileSharingBlocked());
    const QString detail = engine.recentEvents().first().detail;
    EXPECT_TRUE(detail.startsWith(QStringLiteral("User toggled shield on • ")));
    EXPECT_TRUE(detail.contains(QStringLiteral("firewalld is not running")));
    EXPECT_FALSE(detail.contains(QStringLiteral("Sharing ports locked")));
}

TEST(NetworkShield, CommandsRunOneAtATimeAndTheLatestRequestWins)
{
    ShieldRig rig;
    rig.settings.setValue(QString::fromLatin1(StealthSecurityShieldEngine::autoGuardKey), false);
    auto& engine = rig.make();
    rig.firewall.gated = true;

    // Engage and release in quick succession on a slow firewall: ends released.
    engine.enableShield();
    // The first command must have begun before the release is requested. A command still waiting
    // could be replaced, and calls() would then lack the leading true.
    ASSERT_TRUE(test::waitUntil([&] { return rig.firewall.started == 1; }));
    engine.disableShield();
    rig.firewall.release(2);
    rig.settle();
    EXPECT_EQ(rig.firewall.calls(), (QList<bool>{true, false}));
    EXPECT_FALSE(engine.isShieldActive());
    EXPECT_FALSE(engine.isStealthFirewallActive());

    // While one command runs, a newer request replaces the one waiting.
    engine.enableShield();
    // started counts from the beginning of the test: two commands above and this one make 3.
    ASSERT_TRUE(test::waitUntil([&] { return rig.firewall.started == 3; }));
    engine.disableShield();
    engine.enableShield();
    // One permit for the engage already running and one for the last engage. The release between
    // them never starts, so it needs none.
    rig.firewall.release(2);
    rig.settle();
    EXPECT_EQ(rig.firewall.calls(), (QList<bool>{true, false, true, true}));
    EXPECT_TRUE(engine.isShieldActive());
    EXPECT_TRUE(engine.isStealthFirewallActive());
    // Records are written when a request ends, not when it is made. The replaced release ends
    // while the engage before it still runs, so the log reads, newest first: last engage, earlier
    // engage, replaced release at index 2.
    EXPECT_TRUE(engine.recentEvents().at(2).detail.endsWith(QStringLiteral("Not applied: a later request replaced it.")));
}

// ---- firewalld over stand-in services

// NetworkManager with a primary Wi-Fi connection on wlp2s0.
void addPrimaryWiFi(test::ThreadedServices& services)
{
    const QString root = QStringLiteral("/org/freedesktop/NetworkManager");
    auto* device = new test::FakeNetworkDevice;
    device->interfaceName = QStringLiteral("wlan0");
    // The two names differ, so a control that used interfaceName would look for wlan0 and miss the
    // zone entered under wlp2s0.
    device->ipInterface = QStringLiteral("wlp2s0");
    services.add(root + QStringLiteral("/Devices/1"), device);
    auto* active = new test::FakeActiveConnection;
    active->type = QStringLiteral("802-11-wireless");
    active->devices = {QDBusObjectPath(root + QStringLiteral("/Devices/1"))};
    services.add(root + QStringLiteral("/ActiveConnection/shield"), active);
    auto* manager = new test::FakeNetworkManager;
    // The control can reach the device by following the paths from manager to active connection to
    // device, so each must match the path its object was added under.
    manager->primaryConnection = QDBusObjectPath(root + QStringLiteral("/ActiveConnection/shield"));
    services.add(root, manager);
    // Claimed after all three objects are in place, so a client that sees the name can already
    // reach them.
    services.own(QStringLiteral("org.freedesktop.NetworkManager"));
}

TEST(FirewalldZoneControlOnTheBus, MovesThePrimaryInterfaceToDropAndBack)
{
    test::ThreadedServices services;
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Created before any service is on the bus, yet it must find those added later, so
    // availability cannot be settled once at construction.
    FirewalldZoneControl control(services.client);
    addPrimaryWiFi(services);

    // Without firewalld there is nothing to switch, and it says so.
    FirewallChange change = control.engageStealth(10s);
    EXPECT_FALSE(change.applied);
    EXPECT_EQ(change.failure, QStringLiteral("firewalld is not running"));

    auto* firewalld = services.add(QStringLiteral("/org/fedoraproject/FirewallD1"), new test::FakeFirewalld);
    // The zone that restore() must bring back.
    firewalld->zones.insert(QStringLiteral("wlp2s0"), QStringLiteral("public"));
    services.own(QStringLiteral("org.fedoraproject.FirewallD1"));

    change = control.engageStealth(10s);
    EXPECT_TRUE(change.applied) << change.failure.toStdString();
    EXPECT_EQ(firewalld->zones.value(QStringLiteral("wlp2s0")), QStringLiteral("drop"));
    // The change may ask for an administrator's consent.
    EXPECT_TRUE(firewalld->askedInteractively);
    // Engaging twice keeps the zone it had first.
    EXPECT_TRUE(control.engageStealth(10s).applied);
    // Had the second engage recorded the zone it found, that would have been "drop", and this call
    // would leave the interface there.
    change = control.restore(10s);
    EXPECT_TRUE(change.applied) << change.failure.toStdString();
    EXPECT_EQ(firewalld->zones.value(QStringLiteral("wlp2s0")), QStringLiteral("public"));
    // Nothing left to restore.
    EXPECT_TRUE(control.restore(10s).applied);

    // A refused change is reported as such and leaves the zone alone.
    firewalld->refuse = true;
    change = control.engageStealth(10s);
    EXPECT_FALSE(change.applied);
    EXPECT_EQ(change.failure, QStringLiteral("not authorized"));
    EXPECT_EQ(firewalld->zones.value(QStringLiteral("wlp2s0")), QStringLiteral("public"));
}

TEST(FirewalldZoneControlOnTheBus, NamesWhatIsMissing)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Qt keeps connections by name for the whole process, so the name must differ from others in
    // use.
    FirewalldZoneControl control(QDBusConnection::connectToBus(bus.address(), QStringLiteral("quorvel-shield-empty")));
    const FirewallChange change = control.engageStealth(10s);
    EXPECT_FALSE(change.applied);
    // Neither service is on this bus, and the failure names NetworkManager. With it present and
    // firewalld absent, the test above gets firewalld's name.
    EXPECT_EQ(change.failure, QStringLiteral("NetworkManager is not running"));
    // Nothing was engaged, so restoring succeeds without needing either service.
    EXPECT_TRUE(control.restore(10s).applied);
}

} // namespace
} // namespace quorvel
