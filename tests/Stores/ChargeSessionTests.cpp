/*
 * Follows charging sessions from single readings to lists shared between two computers. The first
 * part drives ChargeSessionMachine directly: each step takes the previous state and one reading
 * and returns the next state, with a finished session when one ends. The rest works on
 * BatteryChargeSessionStore, which keeps a session in progress in settings, caps its list, and
 * exchanges sessions and deletions through one cloud entry per device. Stores on the fake cloud
 * learn of each other's changes when deliverAll runs. Expected dates are offsets from a fixed
 * start, and a clock variable moves time for the deletion records.
 */
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "tests/support/FakeCloudKeyValueStore.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/BatteryChargeSessionStore.h"
#include "QuorvelKit/Stores/ChargeSessionMachine.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <vector>

using namespace quorvel;

namespace {

// The two computers differ in id, host name, model and system version, so a match on any one of
// these points to a single computer.
const ChargeDeviceFacts chargeTestFactsA{QStringLiteral("AAAA-DEVICE"), QStringLiteral("desk"), QStringLiteral("Model A"),
                                         QStringLiteral("OS 1")};
const ChargeDeviceFacts chargeTestFactsB{QStringLiteral("BBBB-DEVICE"), QStringLiteral("laptop"),
                                         QStringLiteral("Model B"), QStringLiteral("OS 2")};

struct ChargeStep {
    double at; // seconds since the start of the case
    bool charging;
    qint64 percentage;
};

struct ChargeCase {
    const char* name;
    std::vector<ChargeStep> readings;
    // Expected finished sessions: start %, end %, end time, startObserved, endObserved.
    struct Finished {
        qint64 start;
        qint64 end;
        double endAt;
        bool startObserved;
        bool endObserved;
    };
    std::vector<Finished> finished;
    // Whether a session is still open after the last reading.
    bool pendingAfter;
};

// Start of each case; the seconds in the tables are added to it.
const Date chargeTestT0 = Date(700000000);

} // namespace

// Feeds whole sequences of readings through the machine and compares the sessions that come out,
// including their flags.
TEST(ChargeSessionMachine, Transitions)
{
    // The gap from the last charging reading to the unplugged one decides the end. With 100 - 60 =
    // 40 seconds the unplug counts as seen and the session ends there; with 660 - 60 = 600 it
    // falls back to the reading at 60. A higher charge at unplug proves that charging went on, so
    // 47% at 180 becomes the end, but a gap of 120 is already too long for endObserved. A gap of
    // up to 14400 seconds continues a session, while 14461 - 60 = 14401 closes it at its last
    // charging reading.
    const std::vector<ChargeCase> cases = {
        {"unplug within 120 s ends at the reading with the peak",
         {{0, true, 40}, {30, true, 45}, {60, true, 44}, {100, false, 44}}, {{40, 45, 100, false, true}}, false},
        {"unplug 10 minutes later ends at the last charging reading",
         {{0, true, 40}, {30, true, 45}, {60, true, 44}, {660, false, 44}}, {{40, 45, 60, false, false}}, false},
        {"charge above the peak at unplug, soon", {{0, true, 40}, {60, true, 45}, {119, false, 47}},
         {{40, 47, 119, false, true}}, false},
        {"charge above the peak at unplug, late", {{0, true, 40}, {60, true, 45}, {180, false, 47}},
         {{40, 47, 180, false, false}}, false},
        {"no gain records nothing", {{0, true, 80}, {50, false, 80}}, {}, false},
        {"single reading, late unplug at a lower charge", {{0, true, 60}, {200, false, 58}}, {}, false},
        {"percentages are clamped", {{0, true, -3}, {10, true, 104}, {20, false, 100}}, {{0, 100, 20, false, true}},
         false},
        {"plug seen 300 s after an unplug", {{0, false, 30}, {300, true, 30}, {400, false, 35}},
         {{30, 35, 400, true, true}}, false},
        {"plug 301 s after an unplug is not seen", {{0, false, 30}, {301, true, 30}, {401, false, 35}},
         {{30, 35, 401, false, true}}, false},
        {"4 hours apart still continues", {{0, true, 20}, {14400, true, 30}}, {}, true},
        {"a charging reading after more than 4 hours starts afresh", {{0, true, 20}, {60, true, 30}, {14461, true, 50}},
         {{20, 30, 60, false, false}}, true},
        {"a stale session ends at its last charging reading on unplug",
         {{0, true, 20}, {60, true, 30}, {20000, false, 90}}, {{20, 30, 60, false, false}}, false},
        {"external power keeps the session until discharging",
         {{0, true, 50}, {60, true, 52}, {3600, true, 52}, {3650, false, 52}}, {{50, 52, 3650, false, true}}, false},
    };

    for (const ChargeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts empty for each case, so the first charging reading has no earlier unplugged one
        // before it and its start counts as not seen.
        ChargeSessionState state;
        std::vector<BatteryChargeSessionPoint> finished;
        for (const ChargeStep& r : c.readings) {
            // The machine remembers nothing between calls. The returned state has to be passed to
            // the next step, or each reading would look like the first.
            const ChargeSessionStep step =
                ChargeSessionMachine::step(state, {r.charging, r.percentage, chargeTestT0.addingSeconds(r.at), {}, {}, {}},
                                           chargeTestFactsA);
            state = step.state;
            // Many steps finish nothing. A charging reading after a long gap can both finish the
            // old session and open a new one, which is why the state is taken over in either case.
            if (step.finished)
                finished.push_back(*step.finished);
        }
        // Stops on a wrong count, since the loop below indexes both lists with the same number.
        ASSERT_EQ(finished.size(), c.finished.size());
        for (size_t i = 0; i < finished.size(); ++i) {
            const auto& got = finished[i];
            const auto& want = c.finished[i];
            EXPECT_EQ(got.startPercentage, want.start);
            EXPECT_EQ(got.endPercentage, want.end);
            EXPECT_EQ(got.endDate, chargeTestT0.addingSeconds(want.endAt));
            EXPECT_EQ(got.startObserved, want.startObserved);
            EXPECT_EQ(got.endObserved, want.endObserved);
            EXPECT_EQ(got.deviceID, chargeTestFactsA.deviceID);
            EXPECT_EQ(got.deviceName, chargeTestFactsA.hostName);
            EXPECT_EQ(got.deviceModel, chargeTestFactsA.model);
        }
        // Tells a closed session from one that goes on: the case with 4 hours between readings
        // yields no finished session but must still have one pending.
        EXPECT_EQ(state.pending.has_value(), c.pendingAfter);
    }
}

namespace {

// Two computers, each with its own settings file, sharing one fake cloud.
struct ChargeTwoDevices {
    // Members are set up in this order: the folder has to exist before the settings files in it,
    // and the cloud before the two views of it. Create stores after this struct, so that they are
    // destroyed first.
    QTemporaryDir dir;
    FakeCloudKeyValueStore::Cloud cloud;
    FakeCloudKeyValueStore cloudA{cloud};
    FakeCloudKeyValueStore cloudB{cloud};
    Settings settingsA{dir.filePath(QStringLiteral("a.conf"))};
    Settings settingsB{dir.filePath(QStringLiteral("b.conf"))};
    NotificationCenter notifications;
    Date now = chargeTestT0;
    // Captures this, so the struct must not be copied or moved once a store uses the clock.
    // Setting now changes the time for both computers at once.
    std::function<Date()> clock = [this] { return now; };

    // Calling this again after the earlier store is gone acts as a restart: the new store has the
    // same settings and cloud but none of the old one's memory.
    std::unique_ptr<BatteryChargeSessionStore> makeA()
    {
        return std::make_unique<BatteryChargeSessionStore>(settingsA, cloudA, notifications, chargeTestFactsA, clock);
    }
    std::unique_ptr<BatteryChargeSessionStore> makeB()
    {
        return std::make_unique<BatteryChargeSessionStore>(settingsB, cloudB, notifications, chargeTestFactsB, clock);
    }
};

// A ten-minute session from 20% to 60% that ends the given number of seconds after the start time,
// so a larger number means a newer session. The device model stays unset unless a test fills it
// in, which matters where ownership is decided.
BatteryChargeSessionPoint chargeTestSession(double endAt, std::optional<QString> deviceID = {},
                                            std::optional<QString> name = {})
{
    BatteryChargeSessionPoint s;
    s.id = QUuid::createUuid();
    s.startDate = chargeTestT0.addingSeconds(endAt - 600);
    s.endDate = chargeTestT0.addingSeconds(endAt);
    s.startPercentage = 20;
    s.endPercentage = 60;
    s.deviceID = std::move(deviceID);
    s.deviceName = std::move(name);
    return s;
}

// Keeps the order of the list, so comparisons also check that the newest session comes first.
QList<QUuid> chargeIds(const QList<BatteryChargeSessionPoint>& list)
{
    QList<QUuid> ids;
    for (const auto& s : list)
        ids.append(s.id);
    return ids;
}

} // namespace

TEST(BatteryChargeSessionStore, SessionInProgressSurvivesARestart)
{
    ChargeTwoDevices env;
    {
        // The store is destroyed at the end of this block, so the one made next can know of the
        // session only from what was saved.
        auto store = env.makeA();
        store->processUpdate(true, 40, chargeTestT0);
        store->processUpdate(true, 55, chargeTestT0.addingSeconds(60));
        ASSERT_TRUE(store->activePendingSession());
    }
    auto restarted = env.makeA();
    ASSERT_TRUE(restarted->activePendingSession());
    // The highest charge so far was saved too, not just the start, so the session could still be
    // closed with the right end after a restart.
    EXPECT_EQ(restarted->activePendingSession()->peakPercentage, 55);
    restarted->processUpdate(true, 70, chargeTestT0.addingSeconds(120));
    // Thirty seconds after the last charging reading: one session comes out, running from the 40%
    // seen before the restart to the 70% seen after it.
    restarted->processUpdate(false, 70, chargeTestT0.addingSeconds(150));
    ASSERT_EQ(restarted->sessions().size(), 1);
    EXPECT_EQ(restarted->sessions().front().startPercentage, 40);
    EXPECT_EQ(restarted->sessions().front().endPercentage, 70);
    // Forgotten across the restart: the plug-in moment was not seen.
    EXPECT_EQ(restarted->sessions().front().startObserved, false);
    // The saved entry has to go with the finished session, or the next start would pick it up
    // again.
    EXPECT_FALSE(env.settingsA.hasStoredValue(QString::fromLatin1(BatteryChargeSessionStore::pendingKey)));
}

TEST(BatteryChargeSessionStore, ReadsTheOlderPendingForm)
{
    ChargeTwoDevices env;
    const QDateTime started = chargeTestT0.toDateTime();
    // This form holds only a start date and a start percentage. The store uses them for the last
    // charging date and the peak as well, so the session can go on from there.
    env.settingsA.setValue(QString::fromLatin1(BatteryChargeSessionStore::pendingKey),
                           QVariantMap{{QStringLiteral("date"), started}, {QStringLiteral("startPct"), 55}});
    auto store = env.makeA();
    ASSERT_TRUE(store->activePendingSession());
    const PendingChargeSession& p = *store->activePendingSession();
    EXPECT_EQ(p.startDate, chargeTestT0);
    EXPECT_EQ(p.lastChargingDate, chargeTestT0);
    EXPECT_EQ(p.startPercentage, 55);
    EXPECT_EQ(p.peakPercentage, 55);
    // The older form knows nothing of the device or of how the session began, and the store must
    // not fill in its own identity.
    EXPECT_FALSE(p.deviceID || p.deviceName || p.deviceModel || p.osVersion || p.startObserved);
}

TEST(BatteryChargeSessionStore, RecordingCapsAndReplacesById)
{
    // Built from the device facts alone, with no settings, cloud or notifications.
    BatteryChargeSessionStore store(chargeTestFactsA);
    QList<BatteryChargeSessionPoint> recorded;
    // One more than the cap of 250. The first recorded session drops out, so recorded[1] ends up
    // last and the newest is at the front.
    for (int i = 0; i < 251; ++i) {
        recorded.append(chargeTestSession(i));
        store.recordSession(recorded.back());
    }
    ASSERT_EQ(store.sessions().size(), 250);
    EXPECT_EQ(store.sessions().front().id, recorded.back().id);
    EXPECT_EQ(store.sessions().back().id, recorded[1].id);

    // The same id with another end percentage replaces the stored session instead of adding one.
    // It moves to the front although its end date is among the oldest, so recording puts a session
    // first whatever its date.
    BatteryChargeSessionPoint again = recorded[10];
    again.endPercentage = 99;
    store.recordSession(again);
    EXPECT_EQ(store.sessions().size(), 250);
    EXPECT_EQ(store.sessions().front(), again);
    EXPECT_EQ(std::count_if(store.sessions().begin(), store.sessions().end(),
                            [&](const auto& s) { return s.id == again.id; }),
              1);
    // In memory: nothing outside the store.
    store.syncWithCloud();
    EXPECT_EQ(store.sessions().size(), 250);
}

// Each computer records its own view before anything is delivered; after delivery both must hold
// the same four sessions.
TEST(BatteryChargeSessionStore, MergesAcrossDevices)
{
    ChargeTwoDevices env;
    auto a = env.makeA();
    auto b = env.makeB();

    const auto fromA = chargeTestSession(100, chargeTestFactsA.deviceID);
    const auto fromB = chargeTestSession(200, chargeTestFactsB.deviceID);
    // Known to A without a device; B's copy names B: B's version wins.
    auto anonymous = chargeTestSession(300);
    // The same id with and without a device: the copy that names one has to win on both sides,
    // whichever computer does the merge.
    auto anonymousOnB = anonymous;
    anonymousOnB.deviceID = chargeTestFactsB.deviceID;
    // A legacy session carrying A's host name becomes A's own.
    const auto namedA = chargeTestSession(400, std::nullopt, chargeTestFactsA.hostName);

    a->recordSession(fromA);
    a->recordSession(anonymous);
    a->recordSession(namedA);
    b->recordSession(fromB);
    b->recordSession(anonymousOnB);
    env.cloud.deliverAll(); // external change notifications run the merges

    for (auto* store : {a.get(), b.get()}) {
        SCOPED_TRACE(store == a.get() ? "A" : "B");
        // Ordered by end date with the newest first, 400, 300, 200 and 100, and the session known
        // to both appears once.
        EXPECT_EQ(chargeIds(store->sessions()), (QList<QUuid>{namedA.id, anonymous.id, fromB.id, fromA.id}));
        EXPECT_EQ(store->sessions()[1].deviceID, chargeTestFactsB.deviceID);
    }
    // The session came in with a host name only. Its match with A's own name has given it A's id.
    EXPECT_EQ(a->sessions().front().deviceID, chargeTestFactsA.deviceID);

    // A's device entry holds only A's sessions.
    const auto entry = env.cloudA.string(QString::fromLatin1(BatteryChargeSessionStore::deviceCloudKeyPrefix)
                                         + chargeTestFactsA.deviceID);
    ASSERT_TRUE(entry);
    // Session ids are written to JSON in uppercase without braces, so the search uses the same
    // form.
    EXPECT_TRUE(entry->contains(fromA.id.toString(QUuid::WithoutBraces).toUpper()));
    EXPECT_FALSE(entry->contains(fromB.id.toString(QUuid::WithoutBraces).toUpper()));
}

// An id, when there is one, settles the matter alone. Without it the host name or the model may
// claim the session, but only if no known session shows a different computer with that same name
// or model.
TEST(BatteryChargeSessionStore, OwnSessionsAreMatchedByTheMachinesIdentity)
{
    const QString model = chargeTestFactsA.model;
    const QString host = chargeTestFactsA.hostName;
    const auto session = [](std::optional<QString> id, std::optional<QString> name, std::optional<QString> model) {
        BatteryChargeSessionPoint s = chargeTestSession(100, std::move(id), std::move(name));
        s.deviceModel = std::move(model);
        return s;
    };
    // Another computer of our model (and, in one case, our host name), known by its id.
    const QList<BatteryChargeSessionPoint> otherOfOurModel{session(chargeTestFactsB.deviceID, QStringLiteral("laptop"), model)};
    const QList<BatteryChargeSessionPoint> otherOfOurName{session(chargeTestFactsB.deviceID, host, QStringLiteral("Model B"))};
    // Sessions with our own id do not count as another computer, so they leave a match by model
    // standing.
    const QList<BatteryChargeSessionPoint> ownOfOurModel{session(chargeTestFactsA.deviceID, host, model)};
    const struct {
        const char* name;
        BatteryChargeSessionPoint session;
        QList<BatteryChargeSessionPoint> known;
        bool ours;
    } cases[] = {
        {"own id", session(chargeTestFactsA.deviceID, QStringLiteral("elsewhere"), QStringLiteral("Model B")), otherOfOurModel, true},
        {"other id with our name and model", session(chargeTestFactsB.deviceID, host, model), ownOfOurModel, false},
        {"no id, our model, nobody else of it", session({}, {}, model), ownOfOurModel, true},
        {"no id, our model, no other sessions", session({}, {}, model), {}, true},
        {"no id, our model, another computer of it", session({}, {}, model), otherOfOurModel, false},
        {"no id, another model", session({}, {}, QStringLiteral("Model B")), {}, false},
        {"no id, empty model", session({}, {}, QString()), {}, false},
        {"no id, our name", session({}, host, QStringLiteral("Model B")), otherOfOurModel, true},
        {"no id, our name, another computer of it", session({}, host, QStringLiteral("Model B")), otherOfOurName, false},
        {"no id, another name, our model", session({}, QStringLiteral("laptop"), model), ownOfOurModel, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer depends on nothing but the three arguments, so no store is needed here.
        EXPECT_EQ(BatteryChargeSessionStore::isFromDevice(c.session, chargeTestFactsA, c.known), c.ours);
    }
}

TEST(BatteryChargeSessionStore, TwoComputersOfOneModelKeepTheirOwnSessions)
{
    ChargeTwoDevices env;
    ChargeDeviceFacts twinA = chargeTestFactsA;
    ChargeDeviceFacts twinB = chargeTestFactsB;
    // Only the model is made equal; ids and host names still differ, as with two computers of the
    // same kind.
    twinB.model = twinA.model;
    BatteryChargeSessionStore a(env.settingsA, env.cloudA, env.notifications, twinA, env.clock);
    BatteryChargeSessionStore b(env.settingsB, env.cloudB, env.notifications, twinB, env.clock);
    auto fromB = chargeTestSession(100, twinB.deviceID);
    fromB.deviceModel = twinA.model;
    b.recordSession(fromB);
    // Has to come before the legacy record. A must already know of another computer of this model,
    // because with no other sessions known the model alone would make the record its own.
    env.cloud.deliverAll();
    // An old record of that model with no device id: no longer A's by its model alone.
    auto legacy = chargeTestSession(200);
    legacy.deviceModel = twinA.model;
    a.recordSession(legacy);
    env.cloud.deliverAll();

    // Both sessions are in A's list, the newer one first. Not owning a session does not hide it;
    // it only keeps it out of A's own cloud entry.
    ASSERT_EQ(chargeIds(a.sessions()), (QList<QUuid>{legacy.id, fromB.id}));
    EXPECT_NE(a.sessions().front().deviceID, std::optional<QString>(twinA.deviceID));
    const auto entry = env.cloudA.string(QString::fromLatin1(BatteryChargeSessionStore::deviceCloudKeyPrefix) + twinA.deviceID);
    // The entry has to be there even though neither session belongs to A, or the two checks after
    // it would have nothing to search.
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->contains(legacy.id.toString(QUuid::WithoutBraces).toUpper()));
    EXPECT_FALSE(entry->contains(fromB.id.toString(QUuid::WithoutBraces).toUpper()));
}

TEST(BatteryChargeSessionStore, DeletionOnOneDeviceDoesNotComeBack)
{
    ChargeTwoDevices env;
    auto a = env.makeA();
    auto b = env.makeB();
    const auto fromB = chargeTestSession(100, chargeTestFactsB.deviceID);
    const auto kept = chargeTestSession(200, chargeTestFactsB.deviceID);
    b->recordSession(fromB);
    b->recordSession(kept);
    env.cloud.deliverAll();
    ASSERT_EQ(a->sessions().size(), 2);

    // A deletes B's session while B's own entry (and the aggregate) still hold it.
    a->deleteSession(fromB.id);
    EXPECT_EQ(chargeIds(a->sessions()), QList<QUuid>{kept.id});
    // The cloud still offers the session at this point, as B has not heard of the deletion.
    // Merging again must not bring it back.
    a->syncWithCloud();
    EXPECT_EQ(chargeIds(a->sessions()), QList<QUuid>{kept.id});

    // B hears of the deletion and drops it too; B's own entry loses it.
    env.cloud.deliverAll();
    EXPECT_EQ(chargeIds(b->sessions()), QList<QUuid>{kept.id});
    // A restart of A (settings only) keeps it deleted.
    a.reset();
    a = env.makeA();
    EXPECT_EQ(chargeIds(a->sessions()), QList<QUuid>{kept.id});

    // Clearing all on B removes everything for both, for good.
    b->clearAll();
    env.cloud.deliverAll();
    EXPECT_TRUE(a->sessions().isEmpty());
    EXPECT_TRUE(b->sessions().isEmpty());

    // After 90 days the tombstones go.
    env.now = chargeTestT0.addingSeconds(BatteryChargeSessionStore::tombstoneLifetimeSeconds + 1);
    // Expired deletion records are dropped during a sync, so moving the clock alone would change
    // nothing.
    a->syncWithCloud();
    // Looks in A's settings, where the deletion was kept across the restart. They return raw
    // bytes, hence the conversion of the id to UTF-8.
    EXPECT_FALSE(env.settingsA.data(QString::fromLatin1(BatteryChargeSessionStore::tombstonesKey))
                     ->contains(fromB.id.toString(QUuid::WithoutBraces).toUpper().toUtf8()));
}

TEST(BatteryChargeSessionStore, BadCloudEntriesAreSkipped)
{
    ChargeTwoDevices env;
    const auto good = chargeTestSession(100, chargeTestFactsB.deviceID);
    // One valid session and one object whose id is a number and which has no other members.
    QJsonArray mixed{good.toJson(), QJsonObject{{QStringLiteral("id"), 3}}};
    // This entry is not JSON at all. It must be passed over without stopping the reading of the
    // entry for D.
    env.cloudA.set(QString::fromLatin1(BatteryChargeSessionStore::deviceCloudKeyPrefix) + QStringLiteral("C"),
                   QStringLiteral("not json"));
    env.cloudA.set(QString::fromLatin1(BatteryChargeSessionStore::deviceCloudKeyPrefix) + QStringLiteral("D"),
                   QJsonDocument(mixed).toJson());
    // Both entries are in place before the store exists, and no sync or delivery follows, so the
    // store has to read the cloud while it is being built.
    auto a = env.makeA();
    EXPECT_EQ(chargeIds(a->sessions()), QList<QUuid>{good.id});
}
