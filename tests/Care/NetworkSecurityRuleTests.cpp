/*
 * Checks which alerts the network rule sends when tunnels come and go or the public address
 * changes. The test controls the clock, the tunnel list and the answers to address lookups. An
 * evaluation compares the tunnels with those last seen and may start a lookup, whose answer is
 * compared with the last known address when it arrives. The rule carries this memory from one
 * evaluation to the next, so the order of steps within a test matters.
 */
#include "QuorvelKit/Care/NetworkSecurityRule.h"

#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "tests/Care/AlertsTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>

using namespace quorvel;
using Transition = NetworkSecurityRule::NetworkAlertTransition;

namespace {

// One alert as handed to the relay. The date passed along with it is not kept.
struct HandedSecurityAlert {
    EcosystemSecurityAlertKind kind;
    QString title;
    QString detail;
};

// A rule over a recording notifier, a tunnel list the test sets and a lookup
// whose answers the test gives, one per started lookup.
struct NetworkRuleBench : test::AlertsBench {
    // Read anew on each query, so a change made by the test takes effect at the rule's next
    // evaluation.
    QStringList tunnels;
    // Grows by one for each lookup the rule starts, so its size also serves as the count of
    // lookups.
    QList<std::shared_ptr<QPromise<std::optional<QString>>>> lookups;
    QList<HandedSecurityAlert> handed;

    // The callbacks hold a pointer to this bench, so the bench must outlive the rule. The tests
    // declare it first, which destroys it last.
    std::unique_ptr<NetworkSecurityRule> makeRule()
    {
        NetworkSecurityRule::Dependencies d;
        d.notifier = notifier;
        d.vpnInterfaces = [this] { return tunnels; };
        d.publicAddress = [this] {
            // Held by shared pointer because a QPromise can only be moved. The future stays open
            // until the test calls answer, so a lookup can be left pending for as long as a case
            // needs.
            auto promise = std::make_shared<QPromise<std::optional<QString>>>();
            promise->start();
            lookups.append(promise);
            return promise->future();
        };
        d.publishSecurityAlert = [this](EcosystemSecurityAlertKind kind, const QString& title, const QString& detail,
                                        Date) { handed.append({kind, title, detail}); };
        d.clock = clock();
        return std::make_unique<NetworkSecurityRule>(*settings, std::move(d));
    }
    // The result goes in before finish(), since a finished promise accepts no more results. Each
    // lookup can therefore be answered once.
    void answer(int lookup, std::optional<QString> address)
    {
        lookups[lookup]->addResult(std::move(address));
        lookups[lookup]->finish();
        deliverAnswers();
    }
    // Whole seconds, the form in which the rule's notification identifiers end.
    QString seconds() const { return QString::number(qint64(now.unixSeconds())); }
};

} // namespace

// An absent previous list means the tunnels were never looked at and announces nothing, while an
// empty list means none were up. A tunnel coming or going hides an address change in the same
// step. Swapping one tunnel for another is no transition, so the address is compared then. An
// empty or missing address on either side gives no alert.
TEST(NetworkSecurityRuleTest, DetectsTunnelsBeforeAddresses)
{
    const QString changed = QStringLiteral("198.51.100.2 \u2192 203.0.113.7");
    const std::optional<QString> a = QStringLiteral("198.51.100.2");
    const std::optional<QString> b = QStringLiteral("203.0.113.7");
    const struct {
        std::optional<QStringList> previous;
        QStringList current;
        std::optional<QString> previousIP;
        std::optional<QString> currentIP;
        std::optional<Transition> expected;
    } cases[] = {
        {std::nullopt, {"utun3"}, std::nullopt, std::nullopt, std::nullopt},
        {QStringList{}, {"utun3"}, std::nullopt, std::nullopt,
         Transition{"VPN Tunnel Connected", "Encrypted tunnel active via utun3."}},
        {QStringList{}, {"tun0", "wg0"}, a, b, Transition{"VPN Tunnel Connected", "Encrypted tunnel active via tun0, wg0."}},
        {QStringList{"ipsec0", "utun2"}, {}, std::nullopt, std::nullopt,
         Transition{"VPN Tunnel Disconnected", "Active VPN interface (ipsec0, utun2) dropped."}},
        {QStringList{"utun2"}, {"utun4"}, std::nullopt, std::nullopt, std::nullopt},
        {std::nullopt, {}, a, b, Transition{"Public IP Changed", changed}},
        {QStringList{"utun0"}, {"utun1"}, a, b, Transition{"Public IP Changed", changed}},
        {QStringList{}, {}, a, b, Transition{"Public IP Changed", changed}},
        {std::nullopt, {}, a, a, std::nullopt},
        {std::nullopt, {}, QString(), b, std::nullopt},
        {std::nullopt, {}, a, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetworkSecurityRule::detectNetworkTransition(c.previous, c.current, c.previousIP, c.currentIP),
                  c.expected)
            << c.current.join(',').toStdString() << " " << c.currentIP.value_or("-").toStdString();
}

// No lookup is answered here, which shows that the wait of a minute runs from the start of the
// last lookup and not from its answer.
TEST(NetworkSecurityRuleTest, AnnouncesTunnelsComingAndGoingAndLooksUpAtOnceOnAFlip)
{
    NetworkRuleBench bench;
    auto rule = bench.makeRule();

    // First evaluation: only records, and starts a lookup at once.
    bench.tunnels = {"utun3"};
    // The rule was never switched on: this call evaluates regardless, whereas evaluate() respects
    // the switch.
    rule->evaluateNetworkSecurity(bench.now);
    EXPECT_TRUE(bench.notifier->delivered.isEmpty());
    EXPECT_EQ(bench.lookups.size(), 1);

    // Ten seconds later the tunnel drops: alert, relay hand-off, and a lookup
    // although the last one started only ten seconds ago.
    bench.now = bench.now.addingSeconds(10);
    bench.tunnels = {};
    rule->evaluateNetworkSecurity(bench.now);
    ASSERT_EQ(bench.notifier->delivered.size(), 1);
    const UserNotificationRequest dropped = bench.notifier->delivered.last();
    EXPECT_EQ(dropped.identifier, "quorvel.rule.vpn." + bench.seconds());
    EXPECT_EQ(dropped.title, "VPN Tunnel Disconnected");
    EXPECT_EQ(dropped.body, "Active VPN interface (utun3) dropped.");
    ASSERT_EQ(bench.handed.size(), 1);
    EXPECT_EQ(bench.handed[0].kind, EcosystemSecurityAlertKind::vpnDisconnected);
    EXPECT_EQ(bench.handed[0].title, dropped.title);
    EXPECT_EQ(bench.handed[0].detail, dropped.body);
    EXPECT_EQ(bench.lookups.size(), 2);

    // No change within the minute: nothing, no lookup.
    bench.now = bench.now.addingSeconds(30);
    rule->evaluateNetworkSecurity(bench.now);
    EXPECT_EQ(bench.lookups.size(), 2);

    // A tunnel comes up: announced and looked up, but not handed to the relay.
    bench.now = bench.now.addingSeconds(5);
    bench.tunnels = {"tun0", "wg0"};
    rule->evaluateNetworkSecurity(bench.now);
    ASSERT_EQ(bench.notifier->delivered.size(), 2);
    EXPECT_EQ(bench.notifier->delivered.last().title, "VPN Tunnel Connected");
    EXPECT_EQ(bench.notifier->delivered.last().body, "Encrypted tunnel active via tun0, wg0.");
    EXPECT_EQ(bench.handed.size(), 1);
    EXPECT_EQ(bench.lookups.size(), 3);

    // One set of tunnels to another is no flip; a minute after the last
    // lookup started the next one is due.
    bench.now = bench.now.addingSeconds(5);
    bench.tunnels = {"wg0"};
    rule->evaluateNetworkSecurity(bench.now);
    EXPECT_EQ(bench.notifier->delivered.size(), 2);
    EXPECT_EQ(bench.lookups.size(), 3);
    // The last lookup started when the tunnels came up, five seconds before the swap. 5 + 54.999
    // is just short of 60 seconds, and the added 0.001 reaches it, so exactly a minute is enough.
    bench.now = bench.now.addingSeconds(54.999);
    rule->evaluateNetworkSecurity(bench.now);
    EXPECT_EQ(bench.lookups.size(), 3);
    bench.now = bench.now.addingSeconds(0.001);
    rule->evaluateNetworkSecurity(bench.now);
    EXPECT_EQ(bench.lookups.size(), 4);
}

TEST(NetworkSecurityRuleTest, AnnouncesAnAddressChangeOnlyAgainstAKnownAddress)
{
    NetworkRuleBench bench;
    auto rule = bench.makeRule();
    // Moves on a full minute first, so that a lookup is due each time and the newest entry is the
    // one to answer.
    const auto lookUp = [&](const std::optional<QString>& address) {
        bench.now = bench.now.addingSeconds(60);
        rule->evaluateNetworkSecurity(bench.now);
        bench.answer(int(bench.lookups.size()) - 1, address);
    };

    lookUp(QStringLiteral("198.51.100.2")); // first answer only records
    EXPECT_TRUE(bench.notifier->delivered.isEmpty());
    lookUp(std::nullopt); // no address changes nothing
    EXPECT_EQ(rule->lastKnownPublicIP(), "198.51.100.2");
    lookUp(QStringLiteral("198.51.100.2"));
    EXPECT_TRUE(bench.notifier->delivered.isEmpty());

    // Starting and answering are done by hand here, so that time can pass between them.
    bench.now = bench.now.addingSeconds(60);
    rule->evaluateNetworkSecurity(bench.now);
    // The identifier takes the time the answer is applied.
    bench.now = bench.now.addingSeconds(3);
    bench.answer(int(bench.lookups.size()) - 1, QStringLiteral("203.0.113.7"));
    ASSERT_EQ(bench.notifier->delivered.size(), 1);
    EXPECT_EQ(bench.notifier->delivered[0].identifier, "quorvel.rule.publicip." + bench.seconds());
    EXPECT_EQ(bench.notifier->delivered[0].title, "Public IP Changed");
    EXPECT_EQ(bench.notifier->delivered[0].body, QStringLiteral("198.51.100.2 \u2192 203.0.113.7"));
    EXPECT_TRUE(bench.handed.isEmpty());

    // An empty answer is recorded but never announced, nor compared with.
    lookUp(QString());
    // The empty answer has replaced the known address, so this one has nothing to be compared with
    // and is only recorded.
    lookUp(QStringLiteral("192.0.2.1"));
    EXPECT_EQ(bench.notifier->delivered.size(), 1);
}

TEST(NetworkSecurityRuleTest, SwitchingOffForgetsWhatWasSeen)
{
    NetworkRuleBench bench;
    QStringList posted;
    QObject context;
    // Registered before the rule is made, so a notice sent by its construction would be counted
    // too.
    NotificationCenter::shared().observe(QString::fromLatin1(NetworkSecurityRule::telemetryNeedsChangedNotification),
                                         &context, [&](const QVariantMap&) { posted.append("needs"); });
    auto rule = bench.makeRule();
    EXPECT_FALSE(rule->isEnabled());

    rule->setEnabled(true);
    EXPECT_EQ(bench.notifier->authorizationRequests.size(), 1);
    EXPECT_EQ(bench.settings->boolValue(NetworkSecurityRule::enabledKey), true);
    bench.tunnels = {"tun0"};
    rule->evaluate(bench.now);
    bench.answer(0, QStringLiteral("198.51.100.2"));
    EXPECT_EQ(rule->lastKnownPublicIP(), "198.51.100.2");

    rule->setEnabled(false);
    EXPECT_EQ(rule->lastKnownVPNInterfaces(), std::nullopt);
    EXPECT_EQ(rule->lastKnownPublicIP(), std::nullopt);
    // With the last check in the distant past, the next evaluation finds a lookup due at once.
    EXPECT_EQ(rule->lastPublicIPCheckDate(), Date::distantPast());
    EXPECT_EQ(bench.settings->boolValue(NetworkSecurityRule::enabledKey), false);
    // Switched off, an evaluation does nothing.
    bench.tunnels = {};
    // The tunnel is gone, but the rule is off: no drop is announced and the count of lookups stays
    // at one.
    rule->evaluate(bench.now.addingSeconds(1));
    EXPECT_EQ(bench.lookups.size(), 1);

    // On again: no tunnel change and no address change are announced, and a
    // lookup starts at once.
    rule->setEnabled(true);
    rule->evaluate(bench.now.addingSeconds(2));
    EXPECT_EQ(bench.lookups.size(), 2);
    // The address differs from the one seen before switching off, yet no alert may follow because
    // that one was forgotten.
    bench.answer(1, QStringLiteral("203.0.113.7"));
    EXPECT_TRUE(bench.notifier->delivered.isEmpty());
    // One notice for each of the three calls to setEnabled: on, off and on again.
    EXPECT_EQ(posted.size(), 3);

    // The switch is read back by the next rule made over the same settings.
    EXPECT_TRUE(bench.makeRule()->isEnabled());
}

// The bench still holds the promise after the rule is destroyed, so the answer really is
// delivered. Whatever the rule attached to the future must then not touch the destroyed object.
TEST(NetworkSecurityRuleTest, AnAnswerArrivingAfterTheRuleIsGoneIsDropped)
{
    NetworkRuleBench bench;
    auto rule = bench.makeRule();
    rule->evaluateNetworkSecurity(bench.now);
    ASSERT_EQ(bench.lookups.size(), 1);
    rule.reset();
    bench.answer(0, QStringLiteral("198.51.100.2"));
    EXPECT_TRUE(bench.notifier->delivered.isEmpty());
}
