// The push bridge over an in-memory record store: activation, publishing,
// deadlines, the catch-up at start and the dispatch of pushes.
#include "../Platform/CloudTestSupport.h"
#include "../support/FakeCloudRecordStore.h"
#include "../support/TestSupport.h"
#include "RelayTestSupport.h"

#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Platform/NullCloudRecordStore.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/BatteryMilestonePushBridge.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

using namespace quorvel;
using Bridge = BatteryMilestonePushBridge;
using Code = CloudRecordError::Code;

namespace {

// The bridge keeps its subscription IDs as plain character constants. They are converted once
// here, so that tests can use them as keys into the store and as the first field of a push.
const QString milestoneSub = QString::fromLatin1(Bridge::milestoneSubscriptionID);
const QString alertSub = QString::fromLatin1(Bridge::securityAlertSubscriptionID);
const QString commandSub = QString::fromLatin1(Bridge::remoteCommandSubscriptionID);
const QString signalSub = QString::fromLatin1(Bridge::deviceSignalSubscriptionID);

// One program's bridge over a fake store, with what reached the receivers.
struct BridgeRig {
    // The order of the members matters. The settings file lies in this directory, so the directory
    // must exist first, and the bridge comes after the settings, clock, store and timers it is
    // built from, so it is destroyed before them.
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    test::ManualClock clock;
    FakeCloudRecordStore store;
    test::DeadlineTimers timers;
    // Held by pointer so that a test can reset it and build another over the same store and
    // settings, which is how a restart of the program is played.
    std::unique_ptr<Bridge> bridge;
    QList<BatteryMilestoneEvent> milestones;
    QList<EcosystemSecurityAlertEvent> alerts;
    QList<RemoteCommandEnvelope> commands;

    // With manual deadlines a timer fires only when the test calls timers.fire(). Otherwise the
    // bridge is given an empty scheduler.
    explicit BridgeRig(bool manualDeadlines = false)
    {
        // Store and bridge read the same clock, which moves only when a test moves it. Times can
        // therefore be compared exactly.
        store.setClock([this] { return clock.now(); });
        makeBridge(manualDeadlines);
    }

    void makeBridge(bool manualDeadlines = false)
    {
        // The functions handed over capture this, so the rig has to stay at its address for as
        // long as the bridge lives.
        bridge = std::make_unique<Bridge>(Bridge::Dependencies{
            store, settings, [this] { return clock.now(); }, manualDeadlines ? timers.scheduler() : Bridge::Scheduler{}});
        // Every new bridge needs its receivers again, and before activation, because the catch-up
        // can already deliver events. They append to the rig's lists, which outlive a reset of the
        // bridge.
        bridge->setReceivers({[this](const BatteryMilestoneEvent& e, Date) { milestones.append(e); },
                              [this](const EcosystemSecurityAlertEvent& e, Date) { alerts.append(e); },
                              [this](const RemoteCommandEnvelope& e) { commands.append(e); }});
    }

    // Empty when no breadcrumb of that name was written, which lets a test tell silence from a
    // recorded outcome.
    std::optional<QString> breadcrumb(const char* name) const
    {
        return settings.string(QStringLiteral("quorvel.diag.") + QLatin1String(name));
    }

    // Activates and waits for both ends of the start: the launch signal's breadcrumb and the end
    // of the catch-up. The breadcrumb records failures too, so a true result does not mean that
    // the requests succeeded. One left in the settings by an earlier bridge also meets the first
    // condition.
    bool activateAndWait()
    {
        // The spy must be connected before activate(), or an early signal would go uncounted.
        QSignalSpy caughtUp(bridge.get(), &Bridge::caughtUp);
        bridge->activate();
        return test::waitUntil([&] { return breadcrumb("chargingCheckPublish").has_value() && caughtUp.size() > 0; });
    }

    // Gives queued completions a chance to run.
    static void settle()
    {
        // One completion can queue the next, hence several rounds. This runs only what is already
        // due and does not wait for time to pass, so it belongs after a wait and before a check
        // that nothing more happened.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

CloudRecord milestoneRecordOf(const BatteryMilestoneEvent& event)
{
    return Bridge::milestoneRecord(event);
}

} // namespace

TEST(PushBridge, ActivationEnsuresThreeSubscriptionsOnceAndWritesTheLaunchSignal)
{
    BridgeRig rig;
    // Connected before the activation, so that the count below covers every change of the flag.
    QSignalSpy ready(rig.bridge.get(), &Bridge::subscriptionReadyChanged);
    ASSERT_TRUE(rig.activateAndWait());
    ASSERT_TRUE(test::waitUntil([&] { return rig.bridge->isSubscriptionReady(); }));
    // Readiness follows the milestone subscription alone, so three subscriptions still give a
    // single change.
    EXPECT_EQ(ready.size(), 1);
    EXPECT_FALSE(rig.bridge->lastErrorDescription());

    const auto& subs = rig.store.subscriptions();
    ASSERT_EQ(subs.size(), 3) << "the device-signal subscription is made only on request";
    // The record types are spelled out as text, so a changed name in the bridge makes this test
    // fail.
    for (const auto& [id, type] : {std::pair{milestoneSub, "QuorvelBatteryMilestone"},
                                   std::pair{alertSub, "QuorvelSecurityAlert"},
                                   std::pair{commandSub, "QuorvelRemoteCommand"}}) {
        ASSERT_TRUE(subs.contains(id)) << id.toStdString();
        EXPECT_EQ(subs[id].recordType, QLatin1String(type));
        // Both triggers are needed because a device keeps one record per kind: its first
        // publication creates the record and later ones update it.
        EXPECT_TRUE(subs[id].firesOnCreation && subs[id].firesOnUpdate);
    }
    ASSERT_EQ(rig.store.savedRecords().size(), 1);
    const CloudRecord launch = rig.store.savedRecords().first();
    EXPECT_EQ(launch.recordType, QStringLiteral("QuorvelDeviceSignal"));
    EXPECT_EQ(launch.recordName, QStringLiteral("signal-chargingCheck"));
    EXPECT_EQ(launch.string(QStringLiteral("kind")), QStringLiteral("chargingCheck"));
    // The launch signal carries this fixed word where a charging check carries the name of a
    // device, which is how the two are told apart.
    EXPECT_EQ(launch.string(QStringLiteral("sourceDeviceName")), QStringLiteral("launch"));
    // A breadcrumb is the ISO time, a space and the outcome. The clock has not moved since the
    // activation, so the whole text can be compared.
    EXPECT_EQ(rig.breadcrumb("chargingCheckPublish"), rig.clock.now().toIso8601() + QStringLiteral(" ok (launch)"));

    // A second activation does nothing; a charging check only writes its signal.
    rig.bridge->activate();
    // Moves the time so that the charging check's breadcrumb differs from the launch one in its
    // timestamp as well.
    rig.clock.advance(5);
    rig.bridge->publishChargingCheck(QStringLiteral("Desk"));
    // Two saves are the launch signal and the charging check. Had the second activate() written
    // another launch signal, the count after settle() would be 3.
    ASSERT_TRUE(test::waitUntil([&] { return rig.store.savedRecords().size() == 2; }));
    BridgeRig::settle();
    EXPECT_EQ(rig.store.savedRecords().size(), 2);
    EXPECT_EQ(rig.store.savedRecords().last().string(QStringLiteral("sourceDeviceName")), QStringLiteral("Desk"));
    // The record appears in the store before the completion writes the breadcrumb, so the text
    // needs its own wait. The launch text ends in "Z ok (launch)" and cannot satisfy this ending.
    ASSERT_TRUE(test::waitUntil([&] { return rig.breadcrumb("chargingCheckPublish")->endsWith(QLatin1String("Z ok")); }));
    EXPECT_EQ(rig.breadcrumb("chargingCheckPublish"), rig.clock.now().toIso8601() + QStringLiteral(" ok"))
        << "a breadcrumb replaces the earlier text of its name";
    EXPECT_EQ(rig.store.subscriptions().size(), 3);

    rig.bridge->ensureDeviceSignalSubscription();
    ASSERT_TRUE(test::waitUntil([&] { return rig.bridge->deviceSignalSubscribed(); }));
    EXPECT_EQ(rig.store.subscriptions().value(signalSub).recordType, QStringLiteral("QuorvelDeviceSignal"));
    EXPECT_TRUE(rig.breadcrumb("deviceSignalSubscription")->endsWith(QLatin1String(" ok")));
}

// What the store answers to the milestone subscription's fetch and save, and
// what the activation makes of it.
TEST(PushBridge, SubscriptionOutcomesFollowTheUnknownItemAndRejectedRules)
{
    // One row is one activation. The two flags are separate because the bridge can count as ready
    // without having saved the subscription itself, as the second row shows.
    struct Case {
        const char* name;
        // An empty entry lets the request succeed. The entries are used up one per request, and
        // later requests are answered normally.
        QList<std::optional<Code>> answers; // fetch, then save (when it comes to one)
        bool ready;
        bool milestoneSubscriptionSaved;
    };
    // Only unknownItem on the fetch leads to a save. A rejection means different things by step:
    // after the save it is taken as "already there" and the bridge is ready, while on the fetch it
    // is an error like any other.
    const Case cases[] = {
        {"unknown, then saved", {Code::unknownItem, std::nullopt}, true, true},
        {"unknown, then rejected as existing", {Code::unknownItem, Code::serverRejectedRequest}, true, false},
        {"unknown, then failed", {Code::unknownItem, Code::internalError}, false, false},
        {"fetch failed otherwise: nothing is made", {Code::internalError}, false, false},
        {"fetch failed as rejected: nothing is made", {Code::serverRejectedRequest}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BridgeRig rig;
        // Has to come before the activation, whose first request is the milestone subscription's
        // fetch. The answers would otherwise hit the wrong requests.
        rig.store.failNextRequests(c.answers);
        ASSERT_TRUE(rig.activateAndWait());
        BridgeRig::settle();
        EXPECT_EQ(rig.bridge->isSubscriptionReady(), c.ready);
        EXPECT_EQ(rig.store.subscriptions().contains(milestoneSub), c.milestoneSubscriptionSaved);
        if (c.ready) {
            EXPECT_FALSE(rig.bridge->lastErrorDescription());
        } else {
            ASSERT_TRUE(rig.bridge->lastErrorDescription());
            // The text ends in the number of the last injected code. It also shows that the later
            // success of the other two subscriptions does not clear the error. Rows that are not
            // ready end in a real code, so the dereference holds.
            EXPECT_EQ(*rig.bridge->lastErrorDescription(), QStringLiteral("injected failure %1").arg(
                                                              static_cast<int>(*c.answers.last())));
        }
        // The other two subscriptions do not depend on the first.
        EXPECT_TRUE(rig.store.subscriptions().contains(alertSub));
        EXPECT_TRUE(rig.store.subscriptions().contains(commandSub));
    }

    // An existing subscription is taken as it is, other settings and all.
    BridgeRig rig;
    // Saved with the update trigger off. If the bridge wrote its own version over it,
    // firesOnUpdate would read true below.
    rig.store.saveSubscription({milestoneSub, QStringLiteral("QuorvelBatteryMilestone"), true, false});
    ASSERT_TRUE(rig.activateAndWait());
    EXPECT_TRUE(rig.bridge->isSubscriptionReady());
    EXPECT_FALSE(rig.store.subscriptions().value(milestoneSub).firesOnUpdate);
}

TEST(PushBridge, TheActivationsRequestsRaceTheirDeadlines)
{
    BridgeRig rig(true);
    // With a store that never answers, nothing but a fired deadline can move the activation on, so
    // each step can be checked in turn.
    rig.store.setHanging(true);
    const QString cancelled = CancellationError().description();

    // Activation: three subscription fetches in turn at 2.5 s, then the
    // catch-up and the launch signal at 6 s.
    rig.bridge->activate();
    for (int step = 0; step < 3; ++step) {
        // Exactly one waiting timer means that the next fetch starts only when the one before has
        // ended. A fetch that timed out is not followed by a save, which would bring a timer of
        // its own.
        ASSERT_EQ(rig.timers.waiting(), QList<int>{Bridge::shortDeadlineMs}) << step;
        rig.timers.fire(Bridge::shortDeadlineMs);
    }
    // Both timers wait at once: the catch-up and the launch signal run side by side. The extra
    // parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(rig.timers.waiting(), (QList<int>{Bridge::catchUpDeadlineMs, Bridge::longDeadlineMs}));
    rig.timers.fire(Bridge::longDeadlineMs);
    EXPECT_EQ(rig.breadcrumb("chargingCheckPublish"), rig.clock.now().toIso8601() + QStringLiteral(" error (launch): ") + cancelled);
    EXPECT_FALSE(rig.bridge->isSubscriptionReady());
    EXPECT_EQ(rig.bridge->lastErrorDescription(), cancelled);
    rig.timers.fire(Bridge::catchUpDeadlineMs);
    // No timer is left, so a request that timed out is not tried again.
    EXPECT_TRUE(rig.timers.waiting().isEmpty());

    // This request works the same after a failed activation. Its outcome goes to a breadcrumb of
    // its own.
    rig.bridge->ensureDeviceSignalSubscription();
    ASSERT_EQ(rig.timers.waiting(), QList<int>{Bridge::shortDeadlineMs});
    rig.timers.fire(Bridge::shortDeadlineMs);
    EXPECT_FALSE(rig.bridge->deviceSignalSubscribed());
    EXPECT_EQ(rig.breadcrumb("deviceSignalSubscription"), rig.clock.now().toIso8601() + QStringLiteral(" error: ") + cancelled);
}

// A store slower than the deadline: the answer that comes after it changes nothing.
TEST(PushBridge, AnAnswerAfterTheDeadlineIsDropped)
{
    BridgeRig rig(true);
    // The answers take real time while the deadlines are fired by hand, so the test decides which
    // of the two comes first.
    rig.store.setLatencyMs(30);
    QSignalSpy caughtUp(rig.bridge.get(), &Bridge::caughtUp);
    rig.bridge->activate();
    // Fired before any event is processed, so the fetch cannot have been answered yet. The return
    // value confirms that one timer was hit.
    ASSERT_EQ(rig.timers.fire(Bridge::shortDeadlineMs), 1); // the milestone subscription's fetch gives up
    // The next fetch answers in time; the late answer of the first must not start a second chain.
    ASSERT_TRUE(test::waitUntil([&] { return rig.store.subscriptions().contains(alertSub); }));
    ASSERT_TRUE(test::waitUntil([&] { return rig.store.subscriptions().contains(commandSub); }));
    ASSERT_TRUE(test::waitUntil([&] { return caughtUp.size() == 1 && rig.breadcrumb("chargingCheckPublish").has_value(); }));
    // Every request took the same time, so the first one's late answer came before the last one's.
    BridgeRig::settle();
    // A second chain started by the late answer would end in a second caughtUp and a second launch
    // signal.
    EXPECT_EQ(caughtUp.size(), 1);
    EXPECT_EQ(rig.store.savedRecords().size(), 1) << "one launch signal";
    // The store was empty, so the late answer was that the item is unknown. Acting on it would
    // have saved this subscription.
    EXPECT_FALSE(rig.store.subscriptions().contains(milestoneSub));
    EXPECT_FALSE(rig.bridge->isSubscriptionReady());
    // The timeout stays the last error although every later request succeeded.
    EXPECT_EQ(rig.bridge->lastErrorDescription(), CancellationError().description());
}

// Each publication and each push's fetch, on an activated bridge whose store
// then stops answering.
TEST(PushBridge, PublicationsAndFetchesRunIntoTheirOwnDeadlines)
{
    const QString cancelled = CancellationError().description();
    const Date at(700000000);
    struct Case {
        const char* name;
        // Takes the bridge as an argument because each row runs on a new rig.
        std::function<void(Bridge&)> act;
        int deadlineMs;
    };
    // A push's fetch has the same limit as the publication of its kind: short for milestones and
    // alerts, long for commands. There is no row for a device-signal push because it fetches
    // nothing.
    const Case cases[] = {
        {"milestone", [&](Bridge& b) { b.publish(test::milestoneEvent("E1", "D1", "Laptop", BatteryMilestoneKind::lowBattery, at)); },
         Bridge::shortDeadlineMs},
        {"security alert", [&](Bridge& b) { b.publishSecurityAlert(test::securityEvent("E2", "D1", "Laptop", at)); },
         Bridge::shortDeadlineMs},
        {"charging check", [](Bridge& b) { b.publishChargingCheck(QStringLiteral("Laptop")); }, Bridge::longDeadlineMs},
        {"remote command", [](Bridge& b) { b.publishRemoteCommand(RemoteCommandEnvelope{}); }, Bridge::longDeadlineMs},
        {"milestone push", [](Bridge& b) { b.handleRemoteNotification({milestoneSub, {}, QStringLiteral("milestone-D2"), {}, {}}); },
         Bridge::shortDeadlineMs},
        {"security push", [](Bridge& b) { b.handleRemoteNotification({alertSub, {}, QStringLiteral("security-D2"), {}, {}}); },
         Bridge::shortDeadlineMs},
        {"remote command push",
         [](Bridge& b) { b.handleRemoteNotification({commandSub, {}, QStringLiteral("remotecmd-D1"), {}, {}}); },
         Bridge::longDeadlineMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BridgeRig rig(true);
        // The store still answers here, so the activation completes even though no deadline fires
        // by itself.
        ASSERT_TRUE(rig.activateAndWait());
        // The activation's requests all answered: their timers fire into nothing.
        for (int delay : rig.timers.waiting())
            rig.timers.fire(delay);
        // Fired timers of finished requests must not leave an error. This also makes sure that the
        // cancellation found below comes from the row's own action.
        ASSERT_FALSE(rig.bridge->lastErrorDescription());
        // Only now, or the activation itself would hang.
        rig.store.setHanging(true);
        c.act(*rig.bridge);
        // One timer with the expected delay shows that the action made one request under its own
        // limit.
        ASSERT_EQ(rig.timers.waiting(), QList<int>{c.deadlineMs});
        rig.timers.fire(c.deadlineMs);
        EXPECT_EQ(rig.bridge->lastErrorDescription(), cancelled);
        EXPECT_TRUE(rig.milestones.isEmpty() && rig.alerts.isEmpty() && rig.commands.isEmpty());
    }
}

TEST(PushBridge, PublishingBeforeActivationWritesNothingAndOneDeviceKeepsOneRecord)
{
    BridgeRig rig;
    const Date at(700000000);
    // Publishing on a bridge that is not activated is dropped silently: it leaves neither a record
    // nor an error, and nothing is queued for later, as the count of 3 further down shows.
    rig.bridge->publish(test::milestoneEvent("E0", "D1", "Laptop", BatteryMilestoneKind::lowBattery, at));
    rig.bridge->publishSecurityAlert(test::securityEvent("S0", "D1", "Laptop", at));
    BridgeRig::settle();
    EXPECT_TRUE(rig.store.savedRecords().isEmpty());
    EXPECT_FALSE(rig.bridge->lastErrorDescription());

    ASSERT_TRUE(rig.activateAndWait());
    const BatteryMilestoneEvent first = test::milestoneEvent("E1", "D1", "Laptop", BatteryMilestoneKind::lowBattery, at);
    // Differs from the first event in id, kind, time and threshold, so anything left over from the
    // first would show when the record is read back.
    BatteryMilestoneEvent later = test::milestoneEvent("E2", "D1", "Laptop", BatteryMilestoneKind::criticallyLow, at.addingSeconds(60), 9);
    later.threshold = 10;
    rig.bridge->publish(first);
    rig.bridge->publish(later);
    // Three saves: the launch signal and two milestones. Both milestones go to the name
    // milestone-D1, so records() holds just the later one.
    ASSERT_TRUE(test::waitUntil([&] { return rig.store.savedRecords().size() == 3; }));
    const auto& records = rig.store.records();
    ASSERT_TRUE(records.contains(QStringLiteral("milestone-D1")));
    EXPECT_EQ(Bridge::milestoneFromRecord(records[QStringLiteral("milestone-D1")]), later)
        << "the later event replaces the earlier one, every field read back as written";

    const EcosystemSecurityAlertEvent alert = test::securityEvent("S1", "D1", "Laptop", at);
    rig.bridge->publishSecurityAlert(alert);
    ASSERT_TRUE(test::waitUntil([&] { return rig.store.records().contains(QStringLiteral("security-D1")); }));
    EXPECT_EQ(Bridge::securityAlertFromRecord(rig.store.records()[QStringLiteral("security-D1")]), alert);
}

// One push of each kind, with the record the store holds for it.
TEST(PushBridge, DispatchHandsEachSubscriptionsRecordToItsReceiver)
{
    const Date at(700000000);
    const BatteryMilestoneEvent milestone = test::milestoneEvent("E1", "D2", "Desk", BatteryMilestoneKind::fullyCharged, at, 100);
    // Each variant starts from a valid record and spoils one thing, so a refusal can have no other
    // cause. This one is the exception: it lacks two optional fields and must still be accepted.
    CloudRecord sparse = milestoneRecordOf(milestone);
    sparse.fields.remove(QStringLiteral("deviceType"));
    sparse.fields.remove(QStringLiteral("threshold"));
    // Set to 97 instead of the event's 100, so that the threshold filled in for the missing field
    // can be traced to the percentage in the record.
    sparse.fields.insert(QStringLiteral("percentage"), QVariant::fromValue<qint64>(97));
    CloudRecord badKind = milestoneRecordOf(milestone);
    badKind.fields.insert(QStringLiteral("kind"), QStringLiteral("halfway"));
    CloudRecord textPercentage = milestoneRecordOf(milestone);
    // A number given as text is refused, even when it could be converted.
    textPercentage.fields.insert(QStringLiteral("percentage"), QStringLiteral("100"));
    CloudRecord noEventID = milestoneRecordOf(milestone);
    noEventID.fields.remove(QStringLiteral("eventID"));

    const EcosystemSecurityAlertEvent alert = test::securityEvent("S1", "D2", "Desk", at);
    CloudRecord noDetail = Bridge::securityAlertRecord(alert);
    noDetail.fields.remove(QStringLiteral("detail"));
    CloudRecord badAlertKind = Bridge::securityAlertRecord(alert);
    badAlertKind.fields.insert(QStringLiteral("kind"), QStringLiteral("fire"));

    RemoteCommandEnvelope envelope;
    envelope.commandID = QUuid::createUuid();
    envelope.targetDeviceID = QStringLiteral("D1");
    envelope.issuedAt = at;
    // An invalid variant leaves the field out altogether, so commandRecord({}) gives a record
    // without a payload.
    const auto commandRecord = [](const QVariant& payload) {
        CloudRecord record{QStringLiteral("QuorvelRemoteCommand"), QStringLiteral("remotecmd-D1"), {}, {}, {}};
        if (payload.isValid())
            record.fields.insert(QStringLiteral("payload"), payload);
        return record;
    };

    const QString milestoneError = QString::fromLatin1(Bridge::milestoneRecordInvalid);
    const QString alertError = QString::fromLatin1(Bridge::securityAlertRecordInvalid);
    const QString commandError = QString::fromLatin1(Bridge::remoteCommandRecordInvalid);

    // The counts default to zero and stand last, in the order milestones, alerts, commands. A row
    // ending in "0, 1" therefore expects one alert.
    struct Case {
        const char* name;
        QString subscription;
        QString recordName;
        std::optional<CloudRecord> stored;
        // The return value of handleRemoteNotification(). It says that the push was taken on, not
        // that its record was good: rows with an invalid or absent record expect true as well.
        bool handled;
        std::optional<QString> lastPush; // absent: no breadcrumb
        std::optional<QString> error;    // after the fetch
        int milestones = 0, alerts = 0, commands = 0;
    };
    const QString json = QString::fromUtf8(QJsonDocument(envelope.toJson()).toJson());
    // Milestone and alert pushes leave no lastPush breadcrumb, while commands, device signals and
    // unmatched subscriptions do. A push without a subscription is noted as "nil", and a milestone
    // push without a record name leaves nothing.
    const Case cases[] = {
        {"milestone", milestoneSub, "milestone-D2", milestoneRecordOf(milestone), true, {}, {}, 1},
        {"milestone without type and threshold", milestoneSub, "milestone-D2", sparse, true, {}, {}, 1},
        {"milestone of an unknown kind", milestoneSub, "milestone-D2", badKind, true, {}, milestoneError},
        {"milestone with a text percentage", milestoneSub, "milestone-D2", textPercentage, true, {}, milestoneError},
        {"milestone without an event id", milestoneSub, "milestone-D2", noEventID, true, {}, milestoneError},
        {"milestone record gone", milestoneSub, "milestone-D2", std::nullopt, true, {}, QStringLiteral("no record milestone-D2")},
        {"security alert", alertSub, "security-D2", Bridge::securityAlertRecord(alert), true, {}, {}, 0, 1},
        {"security alert without detail", alertSub, "security-D2", noDetail, true, {}, alertError},
        {"security alert of an unknown kind", alertSub, "security-D2", badAlertKind, true, {}, alertError},
        {"remote command", commandSub, "remotecmd-D1", commandRecord(json), true, commandSub, {}, 0, 0, 1},
        {"remote command not JSON", commandSub, "remotecmd-D1", commandRecord(QStringLiteral("{not json")), true, commandSub, commandError},
        {"remote command without payload", commandSub, "remotecmd-D1", commandRecord({}), true, commandSub, commandError},
        {"remote command payload of another type", commandSub, "remotecmd-D1", commandRecord(42), true, commandSub, commandError},
        {"device signal: nothing fetched", signalSub, "signal-chargingCheck", std::nullopt, true, signalSub, {}},
        {"unknown subscription", "quorvel-other-v1", "x-1", std::nullopt, false, QStringLiteral("quorvel-other-v1"), {}},
        {"no subscription", "", "milestone-D2", milestoneRecordOf(milestone), false, QStringLiteral("nil"), {}},
        {"no record name", milestoneSub, "", milestoneRecordOf(milestone), false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bridge is not activated, so dispatch works without it, and no catch-up can add to
        // the counts.
        BridgeRig rig;
        if (c.stored)
            rig.store.receiveRemoteSave(*c.stored);
        QSignalSpy handled(rig.bridge.get(), &Bridge::pushHandled);
        // A device signal is handled without a fetch and gives no pushHandled, so waiting for one
        // would fail.
        const bool fetches = c.handled && c.subscription != signalSub;
        // The result is known at once, while the record and any error arrive with the fetch's
        // answer.
        EXPECT_EQ(rig.bridge->handleRemoteNotification({c.subscription, {}, c.recordName, {}, {}}), c.handled);
        if (fetches)
            ASSERT_TRUE(test::waitUntil([&] { return handled.size() == 1; }));
        BridgeRig::settle();
        EXPECT_EQ(handled.size(), fetches ? 1 : 0);
        const auto lastPush = rig.breadcrumb("lastPush");
        EXPECT_EQ(lastPush.has_value(), c.lastPush.has_value());
        // Drops the time in front: from "<time> quorvel-other-v1" the part after the first space
        // remains.
        if (c.lastPush && lastPush)
            EXPECT_EQ(lastPush->section(QLatin1Char(' '), 1), *c.lastPush);
        EXPECT_EQ(rig.bridge->lastErrorDescription(), c.error);
        EXPECT_EQ(rig.milestones.size(), c.milestones);
        EXPECT_EQ(rig.alerts.size(), c.alerts);
        EXPECT_EQ(rig.commands.size(), c.commands);
        // These extra checks are tied to the row's name, so the name has to be changed in both
        // places.
        if (QLatin1String(c.name) == QLatin1String("milestone without type and threshold") && !rig.milestones.isEmpty()) {
            // The value used when the record has no device type.
            EXPECT_EQ(rig.milestones[0].deviceType, QStringLiteral("mac"));
            EXPECT_EQ(rig.milestones[0].threshold, 97);
        }
        if (QLatin1String(c.name) == QLatin1String("remote command") && !rig.commands.isEmpty())
            EXPECT_EQ(rig.commands[0], envelope);
    }
}

TEST(PushBridge, AHandledPushClearsTheLastError)
{
    BridgeRig rig;
    // Without an activation the push's fetch is the next request, so it is the one that fails.
    rig.store.failNextRequest(Code::internalError);
    QSignalSpy handled(rig.bridge.get(), &Bridge::pushHandled);
    rig.bridge->handleRemoteNotification({milestoneSub, {}, QStringLiteral("milestone-D2"), {}, {}});
    // pushHandled is also sent for a push that failed. It marks the end of the handling, so the
    // count reaches 1 here and 2 after the good push.
    ASSERT_TRUE(test::waitUntil([&] { return handled.size() == 1; }));
    EXPECT_EQ(rig.bridge->lastErrorDescription(), QStringLiteral("injected failure 1"));
    // The record now exists, so the same push succeeds the second time and its success clears the
    // error.
    rig.store.receiveRemoteSave(Bridge::milestoneRecord(
        test::milestoneEvent("E1", "D2", "Desk", BatteryMilestoneKind::lowBattery, Date(700000000))));
    rig.bridge->handleRemoteNotification({milestoneSub, {}, QStringLiteral("milestone-D2"), {}, {}});
    ASSERT_TRUE(test::waitUntil([&] { return handled.size() == 2; }));
    EXPECT_FALSE(rig.bridge->lastErrorDescription());
}

TEST(PushBridge, TheNullStoreMakesABridgeThatDoesNothing)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.ini")));
    NullCloudRecordStore store;
    Bridge bridge({store, settings, {}, {}});
    EXPECT_FALSE(bridge.isEnabled());
    bridge.activate();
    bridge.publishChargingCheck(QStringLiteral("Laptop"));
    bridge.ensureDeviceSignalSubscription();
    // activate() was called above, but a disabled bridge does not even count it as started.
    EXPECT_FALSE(bridge.activationStarted());
    // With a working store this push returns true and writes lastPush without any fetch, so false
    // here comes from the bridge being disabled.
    EXPECT_FALSE(bridge.handleRemoteNotification({signalSub, {}, QStringLiteral("signal-chargingCheck"), {}, {}}));
    BridgeRig::settle();
    EXPECT_FALSE(settings.hasStoredValue(QStringLiteral("quorvel.diag.chargingCheckPublish")));
    EXPECT_FALSE(settings.hasStoredValue(QStringLiteral("quorvel.diag.lastPush")));
    EXPECT_FALSE(bridge.lastErrorDescription());
}

// Nothing wakes a program that is not running: the start catches up on what
// other machines saved since the last record it heard of, once.
TEST(PushBridge, TheStartCatchesUpOnRecordsSavedWhileTheProgramWasOff)
{
    BridgeRig rig;
    rig.bridge.reset(); // the program is not running yet
    // Subscriptions made by an earlier run of this program.
    for (const auto& [id, type] : {std::pair{milestoneSub, "QuorvelBatteryMilestone"}, std::pair{alertSub, "QuorvelSecurityAlert"}})
        rig.store.saveSubscription({id, QString::fromLatin1(type)});
    // Kept because the clock is set back below to give the records their age, and the expected
    // times are worked out from it.
    const Date start = rig.clock.now();
    // One saved long before (outside every age window), two recently.
    rig.clock.seconds = start.addingSeconds(-7200).secondsSinceReferenceDate();
    // The clock is set before the save because both the event and the store take their time from
    // it.
    rig.store.receiveRemoteSave(Bridge::milestoneRecord(
        test::milestoneEvent("OLD", "D3", "Old", BatteryMilestoneKind::lowBattery, rig.clock.now())));
    rig.clock.seconds = start.addingSeconds(-600).secondsSinceReferenceDate();
    rig.store.receiveRemoteSave(Bridge::milestoneRecord(
        test::milestoneEvent("E1", "D2", "Desk", BatteryMilestoneKind::lowBattery, rig.clock.now())));
    rig.store.receiveRemoteSave(Bridge::securityAlertRecord(test::securityEvent("S1", "D2", "Desk", rig.clock.now())));
    // Back to the present before the new bridge is made, so that the ages come out as 7200 and 600
    // seconds.
    rig.clock.seconds = start.secondsSinceReferenceDate();

    rig.makeBridge();
    ASSERT_TRUE(rig.activateAndWait());
    ASSERT_TRUE(test::waitUntil([&] { return rig.milestones.size() == 1 && rig.alerts.size() == 1; }));
    BridgeRig::settle();
    // No last-seen time is stored at this first start, so it is age alone that keeps OLD out.
    EXPECT_EQ(rig.milestones.size(), 1);
    EXPECT_EQ(rig.milestones[0].id, QStringLiteral("E1"));
    EXPECT_EQ(rig.alerts[0].id, QStringLiteral("S1"));
    // The mark is the time of the newest record heard of, start minus 600 s, and not the time of
    // the catch-up. A record saved in between but not yet seen would otherwise be skipped next
    // time.
    EXPECT_DOUBLE_EQ(Settings::toDouble(rig.settings.object(QString::fromLatin1(Bridge::lastSeenKey))),
                     start.addingSeconds(-600).secondsSinceReferenceDate());

    // The next start hears only what was saved after.
    rig.bridge.reset();
    // The lists belong to the rig and survive the bridge, so they are emptied to show only what
    // the second start delivers.
    rig.milestones.clear();
    rig.alerts.clear();
    rig.clock.advance(60);
    // Saved at start plus 60 s, after the stored mark of start minus 600 s. E1 and S1 lie on the
    // mark itself and must not be delivered again.
    rig.store.receiveRemoteSave(Bridge::securityAlertRecord(test::securityEvent("S2", "D2", "Desk", rig.clock.now())));
    rig.makeBridge();
    ASSERT_TRUE(rig.activateAndWait());
    ASSERT_TRUE(test::waitUntil([&] { return rig.alerts.size() == 1; }));
    BridgeRig::settle();
    EXPECT_TRUE(rig.milestones.isEmpty());
    EXPECT_EQ(rig.alerts[0].id, QStringLiteral("S2"));
}
