// The battery milestone relay: milestones of this computer's readings, and the
// other machines' milestones taken in once each.
#include "../support/FakeCloudRecordStore.h"
#include "../support/FakeUserNotifier.h"
#include "../support/TestSupport.h"
#include "RelayTestSupport.h"

#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/BatteryMilestonePushBridge.h"
#include "QuorvelKit/Sync/BatteryMilestoneRelay.h"
#include "QuorvelKit/Sync/BatteryMilestoneTransport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUuid>

using namespace quorvel;
using Kind = BatteryMilestoneKind;

namespace {

// The one fixed time that the rig's clock returns and the tests pass in, so an event's age is
// exact: a timestamp of relayNow minus 1800 s is 1800 s old however slowly the test runs.
const Date relayNow(700000000);

// Holds a relay together with what it depends on. The order of the members matters: dir comes
// before settings, whose path is built from it, and relay comes last so that it is destroyed
// first, while the transport, the settings and the fields its callbacks read still exist.
struct MilestoneRig {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    InMemoryMilestoneTransport transport;
    std::shared_ptr<FakeUserNotifier> notifier = std::make_shared<FakeUserNotifier>();
    int target = 80;
    int low = 20;
    int batteryReads = 0;
    std::optional<BatterySample> battery;
    std::unique_ptr<BatteryMilestoneRelay> relay;

    MilestoneRig() { make(); }

    // Builds a new relay over the same settings, transport and notifier, so calling it again acts
    // as a restart: stored values survive, while what the old relay held only in memory is gone.
    void make(BatteryMilestonePushBridge* bridge = nullptr)
    {
        BatteryMilestoneRelay::Dependencies deps{transport, settings, QStringLiteral("LOCAL-ID"), QStringLiteral("Laptop")};
        deps.bridge = bridge;
        deps.notifier = notifier;
        // The callbacks read the rig's fields when they are called, so a test can change target or
        // battery after the relay has been built. They capture this, so the rig must stay where it
        // was constructed.
        deps.chargeTarget = [this] { return target; };
        deps.lowThreshold = [this] { return low; };
        // Counts the reads and answers with a future that is already finished. An empty battery
        // stands for a machine without one.
        deps.readBattery = [this] {
            ++batteryReads;
            return QtFuture::makeReadyFuture(battery);
        };
        deps.clock = [] { return relayNow; };
        relay = std::make_unique<BatteryMilestoneRelay>(std::move(deps));
    }
};

// One step of a sequence. An empty reported means that no event may come out; threshold is
// compared only when one does, so silent steps leave it at 0.
struct Reading {
    int percentage;
    bool charging;
    std::optional<Kind> reported;
    qint64 threshold = 0;
};

} // namespace

// Sequences of readings with a charge target of 80 and a low threshold of 20
// unless the case says otherwise.
TEST(MilestoneRelay, ReadingsReportEachCrossingOnceWithHysteresisAndPrecedence)
{
    struct Case {
        const char* name;
        QList<Reading> readings;
        int target = 80;
    };
    // In the first case 50 is the baseline and 20 reports; 21 and the next 20 are silent, because
    // low is re-armed only at 20 + 3 = 23, after which 20 reports again. Critical follows the same
    // rule from 10: 12 is not enough, 13 re-arms it. In the case with target 30, 40 would already
    // qualify as the baseline if 30 were used; the report at 50 shows the raised value. In the
    // last case, 101 as a baseline would make the following 20 report at once.
    const Case cases[] = {
        {"low, jitter, re-armed at low + 3",
         {{50, false, {}}, {20, false, Kind::lowBattery, 20}, {21, false, {}}, {20, false, {}}, {23, false, {}},
          {20, false, Kind::lowBattery, 20}}},
        {"critical wins over low and disarms it",
         {{50, false, {}}, {9, false, Kind::criticallyLow, 10}, {12, false, {}}, {15, false, {}}, {20, false, {}},
          {13, false, {}}, {10, false, Kind::criticallyLow, 10}}},
        {"a first reading that already qualifies is only the baseline",
         {{5, false, {}}, {4, false, {}}, {12, false, {}}, {13, false, {}}, {10, false, Kind::criticallyLow, 10}}},
        {"charging re-arms low",
         {{15, false, {}}, {16, true, {}}, {15, false, Kind::lowBattery, 20}}},
        {"target, then full; target stays disarmed while charging above 77",
         {{50, true, {}}, {79, true, {}}, {80, true, Kind::targetReached, 80}, {100, true, Kind::fullyCharged, 100},
          {99, true, {}}, {100, true, {}}, {78, true, {}}, {80, true, {}}, {77, true, {}}, {80, true, Kind::targetReached, 80}}},
        {"unplugging re-arms target and full",
         {{50, true, {}}, {100, true, Kind::fullyCharged, 100}, {100, false, {}}, {100, true, Kind::fullyCharged, 100}}},
        {"a target of 100 leaves only fully charged", {{50, true, {}}, {99, true, {}}, {100, true, Kind::fullyCharged, 100}}, 100},
        {"a target below 50 counts as 50", {{40, true, {}}, {50, true, Kind::targetReached, 50}}, 30},
        {"out-of-range readings change nothing, not even the baseline",
         {{101, false, {}}, {-1, false, {}}, {20, false, {}}, {23, false, {}}, {20, false, Kind::lowBattery, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh relay, since the baseline and the armed state carry over from
        // one reading to the next.
        MilestoneRig rig;
        rig.target = c.target;
        for (const Reading& r : c.readings) {
            SCOPED_TRACE(r.percentage);
            // With both optional arguments empty, the relay asks the rig's callbacks for the
            // target and the low threshold.
            const auto event = rig.relay->recordLocalReading(r.percentage, r.charging, std::nullopt, std::nullopt, relayNow);
            // A mismatch ends the test here: later steps depend on the state this one left, and
            // the comparisons below dereference reported.
            ASSERT_EQ(event.has_value(), r.reported.has_value());
            if (event) {
                EXPECT_EQ(event->kind, *r.reported);
                EXPECT_EQ(event->threshold, r.threshold);
                EXPECT_EQ(event->percentage, r.percentage);
            }
        }
    }
}

TEST(MilestoneRelay, APublishedEventGoesToTheStoreAndTheBridgeAndNeverComesBack)
{
    MilestoneRig rig;
    test::ManualClock clock;
    FakeCloudRecordStore store;
    BatteryMilestonePushBridge bridge({store, rig.settings, [&] { return clock.now(); }, {}});
    bridge.activate();
    rig.make(&bridge);
    // The arguments win over the controller's values.
    rig.relay->recordLocalReading(50, false, 90, 30, relayNow);
    // 30 counts as low only because 30 is passed as the threshold; against the rig's own 20 this
    // reading would report nothing.
    const auto event = rig.relay->recordLocalReading(30, false, 90, 30, relayNow);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->threshold, 30);
    EXPECT_EQ(event->deviceID, QStringLiteral("LOCAL-ID"));
    EXPECT_EQ(event->deviceName, QStringLiteral("Laptop"));
    EXPECT_EQ(event->deviceType, QStringLiteral("mac"));
    EXPECT_EQ(event->timestamp, relayNow);
    // The id has to be an upper-case UUID; the line below checks that it parses as one.
    EXPECT_EQ(event->id, event->id.toUpper());
    EXPECT_FALSE(QUuid::fromString(event->id).isNull());
    EXPECT_EQ(rig.relay->lastPublishedEvent(), event);

    const QString stored = rig.transport.storage.value(QStringLiteral("battery_milestone_LOCAL-ID"));
    EXPECT_EQ(BatteryMilestoneEvent::fromJson(QJsonDocument::fromJson(stored.toUtf8()).object()), *event);
    // The record may arrive after recordLocalReading has returned, so the test waits for it before
    // reading it back.
    ASSERT_TRUE(test::waitUntil([&] { return store.records().contains(QStringLiteral("milestone-LOCAL-ID")); }));
    EXPECT_EQ(BatteryMilestonePushBridge::milestoneFromRecord(store.records()[QStringLiteral("milestone-LOCAL-ID")]), *event);

    // Its own event, even stored under another key, is refused as seen.
    rig.transport.storage.insert(QStringLiteral("battery_milestone_OTHER"), stored);
    // With a foreign device ID, a fresh timestamp and both notice switches on, only the remembered
    // event id is left as a ground for refusal.
    BatteryMilestoneEvent relabelled = *event;
    relabelled.deviceID = QStringLiteral("OTHER");
    EXPECT_FALSE(rig.relay->ingest(relabelled, relayNow));
    EXPECT_TRUE(rig.notifier->delivered.isEmpty());
}

// Each case varies one condition against an event that would otherwise be accepted, and expects
// the return value, the notification and lastReceivedEvent to agree.
TEST(MilestoneRelay, IngestFiltersByOwnIdSeenListAgeAndSettings)
{
    struct Case {
        const char* name;
        QString deviceID;
        QString deviceName;
        Kind kind;
        // Positive values lie in the past and negative ones in the future: -240 gives a timestamp
        // 240 s after relayNow.
        double ageSeconds;
        bool notifiesCharge = true;
        bool notifiesLow = true;
        bool accepted;
    };
    // The age limits are checked from both sides: 1800 s passes and 1860 s does not, 240 s ahead
    // passes and 301 s does not. Target and full follow the charge switch, low and critical the
    // low switch. A machine is recognised as this one by its ID, not by its name.
    const Case cases[] = {
        {"another machine", "D2", "Desk", Kind::lowBattery, 10, true, true, true},
        {"this machine's id", "LOCAL-ID", "Desk", Kind::lowBattery, 10, true, true, false},
        {"another machine with our name is heard", "D2", "Laptop", Kind::lowBattery, 10, true, true, true},
        {"30 minutes old", "D2", "Desk", Kind::lowBattery, 1800, true, true, true},
        {"31 minutes old", "D2", "Desk", Kind::lowBattery, 1860, true, true, false},
        {"4 minutes ahead", "D2", "Desk", Kind::lowBattery, -240, true, true, true},
        {"301 s ahead", "D2", "Desk", Kind::lowBattery, -301, true, true, false},
        {"charge milestone with charge notices off", "D2", "Desk", Kind::targetReached, 10, false, true, false},
        {"full with low notices off", "D2", "Desk", Kind::fullyCharged, 10, true, false, true},
        {"critical with low notices off", "D2", "Desk", Kind::criticallyLow, 10, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MilestoneRig rig;
        rig.relay->setNotifiesChargeMilestones(c.notifiesCharge);
        rig.relay->setNotifiesLowBattery(c.notifiesLow);
        const auto event = test::milestoneEvent(QStringLiteral("E-") + QLatin1String(c.name), c.deviceID, c.deviceName,
                                                c.kind, relayNow.addingSeconds(-c.ageSeconds));
        EXPECT_EQ(rig.relay->ingest(event, relayNow), c.accepted);
        EXPECT_EQ(rig.notifier->delivered.size(), c.accepted ? 1 : 0);
        EXPECT_EQ(rig.relay->lastReceivedEvent().has_value(), c.accepted);
        // Whatever was looked at is remembered: a second delivery is refused.
        EXPECT_FALSE(rig.relay->ingest(event, relayNow));
        EXPECT_EQ(rig.notifier->delivered.size(), c.accepted ? 1 : 0);
    }

    // Switched off, nothing is taken in or remembered.
    MilestoneRig rig;
    rig.relay->setEnabled(false);
    EXPECT_FALSE(rig.relay->ingest(test::milestoneEvent("E9", "D2", "Desk", Kind::lowBattery, relayNow), relayNow));
    // The id must not be used up while the relay is off, hence the check of the list and not just
    // of the return value.
    EXPECT_TRUE(rig.relay->seenEventIDs().isEmpty());
}

TEST(MilestoneRelay, TheNotificationShowsAnotherMachinesNameAsShortPlainText)
{
    MilestoneRig rig;
    const QString name = QStringLiteral("<b>Desk</b>\n\u202Eevil") + QString(200, QLatin1Char('x'));
    ASSERT_TRUE(rig.relay->ingest(test::milestoneEvent("E1", "D2", name, Kind::lowBattery, relayNow), relayNow));
    ASSERT_EQ(rig.notifier->delivered.size(), 1);
    const UserNotificationRequest& shown = rig.notifier->delivered[0];
    EXPECT_EQ(shown.identifier, QStringLiteral("milestone_E1"));
    // The thread is built from the device ID, so notices from one machine share a thread whatever
    // its name is.
    EXPECT_EQ(shown.threadIdentifier, QStringLiteral("quorvel.battery.D2"));
    EXPECT_TRUE(shown.playsDefaultSound);
    EXPECT_FALSE(shown.critical);
    // The line break has become a single space and the override has vanished without leaving one,
    // while the tags stay as literal characters.
    EXPECT_TRUE(shown.title.contains(QLatin1String("<b>Desk</b> evil"))) << shown.title.toStdString(); // text, not markup
    EXPECT_FALSE(shown.title.contains(QLatin1Char('\n')));
    EXPECT_FALSE(shown.title.contains(QChar(0x202E)));
    // The name is 217 characters long here; the kept one has at most 64, including the ellipsis
    // that marks the cut.
    EXPECT_LE(rig.relay->lastReceivedEvent()->deviceName.size(), 64);
    EXPECT_TRUE(rig.relay->lastReceivedEvent()->deviceName.endsWith(QChar(0x2026)));
}

TEST(MilestoneRelay, TheSeenListKeepsTheNewest60)
{
    MilestoneRig rig;
    // E0 to E60 are 61 ids, one more than the list holds, so E0 drops off the front and the newest
    // stays last.
    for (int i = 0; i < 61; ++i)
        rig.relay->ingest(test::milestoneEvent(QStringLiteral("E%1").arg(i), "D2", "Desk", Kind::lowBattery, relayNow), relayNow);
    ASSERT_EQ(rig.relay->seenEventIDs().size(), 60);
    EXPECT_EQ(rig.relay->seenEventIDs().first(), QStringLiteral("E1"));
    EXPECT_EQ(rig.relay->seenEventIDs().last(), QStringLiteral("E60"));
    // The stored list has to match in order too, since the order decides which id is dropped next.
    EXPECT_EQ(rig.settings.stringList(QStringLiteral("quorvel.milestone.relay.seenIDs")), rig.relay->seenEventIDs());

    // A new relay (the next start) remembers them.
    rig.make();
    EXPECT_EQ(rig.relay->seenEventIDs().size(), 60);
    // This event is fresh and from another machine, so only the list loaded from the settings can
    // refuse it.
    EXPECT_FALSE(rig.relay->ingest(test::milestoneEvent("E60", "D2", "Desk", Kind::lowBattery, relayNow), relayNow));
}

TEST(MilestoneRelay, OneEventByPushAndByStoreNotifiesOnce)
{
    MilestoneRig rig;
    const auto event = test::milestoneEvent("E1", "D2", "Desk", Kind::criticallyLow, relayNow);
    const QString json = QString::fromUtf8(QJsonDocument(event.toJson()).toJson());
    EXPECT_TRUE(rig.relay->ingest(event, relayNow)); // the push came first
    rig.transport.storage.insert(QStringLiteral("battery_milestone_D2"), json);
    // This entry is valid JSON with a numeric id, the next is no JSON at all. Neither may notify
    // or disturb the pass over the other slots.
    rig.transport.storage.insert(QStringLiteral("battery_milestone_D3"), QStringLiteral("{\"id\": 3}"));
    rig.transport.storage.insert(QStringLiteral("battery_milestone_D4"), QStringLiteral("not json"));
    // Our own slot is skipped whatever it holds.
    rig.transport.storage.insert(QStringLiteral("battery_milestone_LOCAL-ID"),
                                 QString::fromUtf8(QJsonDocument(test::milestoneEvent("E2", "D5", "Other", Kind::lowBattery, relayNow)
                                                                     .toJson()).toJson()));
    // The first pass meets E1 again after the push, and the second checks that repeating a pass
    // adds nothing.
    rig.relay->ingestRemoteEvents();
    rig.relay->ingestRemoteEvents();
    // Comparing the whole list also catches E2 from the own slot, which would pass the other
    // filters: it is fresh and names D5 as its device.
    EXPECT_EQ(rig.notifier->deliveredIdentifiers(), QStringList{QStringLiteral("milestone_E1")});
}

TEST(MilestoneRelay, SettingsAreStoredAsAssignedAndReadBackAsBooleansOnly)
{
    MilestoneRig rig;
    // Both switches are already on when nothing is stored, so these two calls assign the value in
    // force.
    rig.relay->setEnabled(true);
    rig.relay->setPublishesLocalMilestones(true);
    EXPECT_FALSE(rig.settings.hasStoredValue(QStringLiteral("quorvel.milestone.relay.enabled")))
        << "the same value writes nothing";
    rig.relay->setNotifiesLowBattery(true);
    EXPECT_TRUE(rig.settings.hasStoredValue(QStringLiteral("quorvel.milestone.relay.low")))
        << "the notice switches are stored on every assignment";

    // These values bypass the setters, and make() has to follow so that a new relay reads them.
    // Only the first is a Boolean; 0 and "no" are not, so they do not switch anything off.
    rig.settings.setValue(QStringLiteral("quorvel.milestone.relay.charge"), false);
    rig.settings.setValue(QStringLiteral("quorvel.milestone.relay.publishes"), 0);
    rig.settings.setValue(QStringLiteral("quorvel.milestone.relay.enabled"), QStringLiteral("no"));
    rig.make();
    EXPECT_FALSE(rig.relay->notifiesChargeMilestones());
    EXPECT_TRUE(rig.relay->publishesLocalMilestones()) << "a stored value that is not a Boolean reads as on";
    EXPECT_TRUE(rig.relay->isEnabled());

    // Readings while publishing is off change nothing, the baseline included.
    rig.relay->setPublishesLocalMilestones(false);
    EXPECT_FALSE(rig.relay->recordLocalReading(50, false, {}, {}, relayNow));
    rig.relay->setPublishesLocalMilestones(true);
    // Had the 50 been kept as the baseline, this fall to 20 would report a low milestone.
    EXPECT_FALSE(rig.relay->recordLocalReading(20, false, {}, {}, relayNow)) << "still the first reading";
}

TEST(MilestoneRelay, TheWatchdogReadsTheBatteryWhileRelayAndPublishingAreOn)
{
    MilestoneRig rig;
    BatterySample sample;
    sample.level = 0.5;
    sample.state = PowerState::discharging;
    rig.battery = sample;

    rig.relay->setPublishesLocalMilestones(false);
    rig.relay->startLocalWatchdog();
    // Starting has no effect while publishing is off, and the battery is not read either.
    EXPECT_FALSE(rig.relay->isWatchdogRunning());
    EXPECT_EQ(rig.batteryReads, 0);

    rig.relay->setPublishesLocalMilestones(true); // starts it
    EXPECT_TRUE(rig.relay->isWatchdogRunning());
    // Starting reads the battery at once instead of waiting for the first interval.
    EXPECT_EQ(rig.batteryReads, 1);
    rig.relay->startLocalWatchdog();
    EXPECT_EQ(rig.batteryReads, 1) << "a running watchdog is not started again";
    // Lets the result of the read reach the relay. There is nothing to wait for, since a baseline
    // yields no event, so a fixed number of passes is used.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    // The reading went in as the baseline; the next at 19.6 % is a low milestone.
    sample.level = 0.196;
    rig.battery = sample;
    rig.relay->evaluateLocalBattery();
    ASSERT_TRUE(test::waitUntil([&] { return rig.relay->lastPublishedEvent().has_value(); }));
    // The level is a fraction that is rounded to whole percent: 0.196 becomes 20, which meets the
    // low threshold of 20. Cutting it off would give 19.
    EXPECT_EQ(rig.relay->lastPublishedEvent()->percentage, 20);
    EXPECT_EQ(rig.relay->lastPublishedEvent()->kind, Kind::lowBattery);

    // No battery: the tick does nothing.
    rig.battery.reset();
    rig.relay->evaluateLocalBattery();
    // Publishing is still on here, so switching the relay off is enough to stop the watchdog.
    rig.relay->setEnabled(false);
    EXPECT_FALSE(rig.relay->isWatchdogRunning());
}
