/*
 * Runs telemetry stores on an engine that is fed by fake providers and a manual clock, and checks
 * how they start, stop, take in snapshots, refresh history lines and share cross-device
 * publishing. A test changes the fake machine or the recorded histories, asks the engine for a
 * pass and lets it settle before looking at the store. Each snapshot change a store announces is
 * offered to its publish subscriber, and all subscribers go through one gate to one recording
 * publisher. The fixture owns everything the stores borrow, so stores live inside the test bodies
 * and are gone before it.
 */
#include "Quorvel/Popover/TelemetryStore.h"

#include "Quorvel/Sync/CrossDevicePublishSubscriber.h"

#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"
#include "QuorvelKit/Stores/NetworkUsageService.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"
#include "QuorvelKit/Stores/PassRecorder.h"
#include "QuorvelKit/Sync/CrossDevicePublishGate.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "tests/Telemetry/EngineTestSupport.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// The cross-device side: due until it has written once.
struct RecordingPublisher final : CrossDevicePublisher {
    bool isDueForCrossDevicePublish() const override { return due; }
    void publishLocalTelemetry(const TelemetrySnapshot& snapshot, const SystemInfo& info,
                               const std::optional<NetworkUsageRollup>& rollup, bool force) override
    {
        published.append(snapshot);
        // The three lists grow together, so the same index in each describes the same publish.
        rollups.append(rollup);
        systemInfos.append(info);
        // Sticky: one forced publish among several stays visible to a check made at the end.
        forced = forced || force;
        // Writing ends the due state, so later snapshots go unpublished until a test sets it
        // again.
        due = false;
    }
    bool due = false;
    bool forced = false;
    QList<TelemetrySnapshot> published;
    QList<std::optional<NetworkUsageRollup>> rollups;
    QList<SystemInfo> systemInfos;
};

// Daily totals the engine hands out, and how often they were asked for.
struct ScriptedUsage final : NetworkUsageService {
    QFuture<QList<DailyNetworkUsagePoint>> dailyTotals(int days) override
    {
        asked.append(days);
        // The future is already finished, so a caller never waits on this fake for its points.
        return QtFuture::makeReadyFuture(points);
    }
    QList<int> asked;
    QList<DailyNetworkUsagePoint> points;
};

class TelemetryStoreTest : public ::testing::Test {
protected:
    TelemetryStoreTest()
    {
        // The 85 is the idle figure that a first snapshot carries until a pass replaces it.
        machine->cpu = CPUSample{10, 5, 85, 0, {}};
        machine->memory = MemorySample{1000, 100, 200, 300, 50, 350, 150, MemoryPressure::normal, 0};
        TelemetryEngine::Dependencies d;
        d.providers = std::make_unique<test::FakeProviders>(machine);
        d.clock = clock;
        // Only the network usage the store reads matters here; the recorder's
        // own history store stays apart from the lines the test hands the store.
        PassRecorder::Services recording;
        recording.networkUsage = usage;
        recorder = std::make_shared<PassRecorder>(std::move(recording), recorded, writer, ThisMachine{},
                                                  [c = clock] { return c->now(); });
        d.recorder = recorder;
        engine = std::make_unique<TelemetryEngine>(std::move(d));
        // A plain pointer: the fixture keeps ownership, so the engine has to outlive every store
        // built from these sources.
        sources.engine = engine.get();
        // Read anew at each call, so points a test records after building a store can still reach
        // its lines.
        sources.histories = [this] { return histories.allPoints(); };
        sources.systemInfo.cpuBrand = QStringLiteral("Test CPU");
        sources.systemInfo.logicalCores = 8;
        // Each store publishes through the gate, as the application wires it.
        sources.attach = [this](TelemetryStore& store) {
            auto* publish = new CrossDevicePublishSubscriber(
                gate, [r = recorder](int days) { return r->networkDailyTotals(days); }, sources.systemInfo, &store);
            // The subscriber is the connection's context object, so the connection ends when it is
            // destroyed.
            QObject::connect(&store, &TelemetryStore::snapshotChanged, publish,
                             [publish, &store] { publish->offer(store.snapshot()); });
            publishers.append(publish);
        };
    }
    // This body runs before any member is destroyed, so work still queued on the main thread finds
    // the engine, gate and histories alive.
    ~TelemetryStoreTest() override { test::drainMainThread(); }

    // One pass with a new processor figure, handled by every running store.
    void pass(double idle)
    {
        {
            // The lock ends with the inner block, before the wait below, so a provider that takes
            // the same mutex cannot deadlock with this thread.
            QMutexLocker lock(&machine->mutex);
            machine->cpu->idle = idle;
        }
        engine->refreshNow().waitForFinished();
        // The finished future covers the engine's pass; settling then lets the stores handle its
        // snapshot before the caller checks them.
        test::settle(*engine);
    }

    qsizetype subscribers() { return engine->subscriberCount().result(); }

    // Started and through its first snapshot and the stream's replay of it.
    void startAndSettle(TelemetryStore& store)
    {
        store.start();
        // On a restart the store still holds its earlier snapshot, so this condition can be true
        // at once and the settling below does the real waiting. A failed assertion leaves this
        // helper but not the calling test.
        ASSERT_TRUE(test::waitUntil([&] { return store.snapshot().cpu.has_value(); }));
        test::settle(*engine);
    }

    // Declaration order matters from here on: the container needs the folder's path, the writer
    // needs the container and the gate needs the publisher. Destruction runs in reverse, so the
    // engine goes before the recorder, histories and clock.
    QTemporaryDir folder;
    AppGroupContainer container{folder.path()};
    std::shared_ptr<const AppGroupWriter> writer = std::make_shared<AppGroupWriter>(container);
    MetricHistoryStore recorded;
    std::shared_ptr<test::FakeMachine> machine = std::make_shared<test::FakeMachine>();
    std::shared_ptr<test::ManualClock> clock = std::make_shared<test::ManualClock>();
    std::shared_ptr<ScriptedUsage> usage = std::make_shared<ScriptedUsage>();
    std::shared_ptr<RecordingPublisher> publisher = std::make_shared<RecordingPublisher>();
    CrossDevicePublishGate gate{publisher};
    MetricHistoryStore histories;
    std::shared_ptr<PassRecorder> recorder;
    std::unique_ptr<TelemetryEngine> engine;
    TelemetryStore::Sources sources;
    // These pointers do not own the subscribers and turn null when one is destroyed.
    QList<QPointer<CrossDevicePublishSubscriber>> publishers;
};

TEST_F(TelemetryStoreTest, StartsOnceStopsOnceAndStartsAfreshAfterAStop)
{
    TelemetryStore store(sources);
    QSignalSpy running(&store, &TelemetryStore::runningChanged);
    store.stop();
    EXPECT_EQ(running.count(), 0) << "stopping an idle store tells nobody";

    startAndSettle(store);
    // A second start while running must neither announce a change nor add a subscription, hence
    // the two counts of 1 below.
    store.start();
    EXPECT_EQ(running.count(), 1);
    EXPECT_EQ(subscribers(), 1);
    EXPECT_EQ(store.snapshot().cpu->idle, 85);
    EXPECT_EQ(store.systemInfo().cpuBrand, QStringLiteral("Test CPU"));

    store.stop();
    test::settle(*engine);
    EXPECT_FALSE(store.isRunning());
    EXPECT_EQ(subscribers(), 0);
    // The machine now reads 40 while the stopped store keeps 85, so the restart below can tell a
    // fresh snapshot from the kept one.
    pass(40);
    EXPECT_EQ(store.snapshot().cpu->idle, 85) << "a stopped store hears nothing";

    startAndSettle(store);
    EXPECT_EQ(store.snapshot().cpu->idle, 40) << "a new start begins with a fresh snapshot";
    EXPECT_EQ(subscribers(), 1);
}

TEST_F(TelemetryStoreTest, DroppedWithoutStopEndsItsSubscription)
{
    {
        TelemetryStore store(sources);
        startAndSettle(store);
        EXPECT_EQ(subscribers(), 1);
    }
    test::settle(*engine);
    EXPECT_EQ(subscribers(), 0);
    // A pass after the store is gone shows that the engine no longer tries to reach it.
    pass(30);
}

TEST_F(TelemetryStoreTest, ReplayedFirstSnapshotNotifiesNobodyAndHistoriesFollowEverySecondSnapshot)
{
    const Date t0 = clock->now();
    histories.record(10, MetricKind::cpu, t0);
    histories.record(20, MetricKind::battery, t0);
    TelemetryStore store(sources);
    QSignalSpy snapshots(&store, &TelemetryStore::snapshotChanged);
    QSignalSpy lines(&store, &TelemetryStore::historyChanged);
    startAndSettle(store);
    EXPECT_EQ(snapshots.count(), 1) << "the stream's replay of the first snapshot changes nothing";
    EXPECT_EQ(store.cpuHistory().size(), 1);
    EXPECT_EQ(store.batteryHistory().size(), 1);
    // One signal for each line that gained points, here processor and battery; kinds without
    // points stay silent.
    EXPECT_EQ(lines.count(), 2);

    histories.record(11, MetricKind::cpu, t0.addingSeconds(1));
    // The replay during the start counted as the first streamed snapshot, which makes this pass
    // the second.
    pass(70); // the 2nd streamed snapshot: lines refreshed
    EXPECT_EQ(store.snapshot().cpu->idle, 70);
    EXPECT_EQ(store.cpuHistory().size(), 2);

    histories.record(12, MetricKind::cpu, t0.addingSeconds(2));
    pass(60); // 3rd: the snapshot only
    EXPECT_EQ(store.snapshot().cpu->idle, 60);
    // Three processor points are recorded by now, but the store shows two until the fourth
    // snapshot.
    EXPECT_EQ(store.cpuHistory().size(), 2);
    pass(50); // 4th
    EXPECT_EQ(store.cpuHistory().size(), 3);
    EXPECT_EQ(store.batteryHistory().size(), 1);
    EXPECT_TRUE(store.history(MetricKind::disk).isEmpty());
}

TEST_F(TelemetryStoreTest, LinesAreReplacedOnlyForANewLengthOrNewestPoint)
{
    // A full line: a new point keeps the length; one stamped like the newest
    // also keeps the newest timestamp, so the line is not copied.
    const Date t0 = clock->now();
    for (int i = 0; i < MetricHistoryStore::capacity; ++i)
        histories.record(i, MetricKind::memory, t0);
    histories.record(1, MetricKind::battery, t0);
    TelemetryStore store(sources);
    startAndSettle(store);
    ASSERT_EQ(store.memoryHistory().size(), MetricHistoryStore::capacity);
    // The values run upward from 0, so this is 0; a copy taken after one more point would begin
    // with 1 instead.
    const double oldest = store.memoryHistory().first().value;

    // The next pass is the second streamed snapshot, so the lines really are compared and the
    // unchanged value is not just a skipped refresh.
    histories.record(500, MetricKind::memory, t0);
    pass(70);
    EXPECT_EQ(store.memoryHistory().first().value, oldest) << "same length, same newest timestamp: kept";

    histories.record(600, MetricKind::memory, t0.addingSeconds(1));
    // Two passes are needed: this is the third streamed snapshot, which leaves lines alone, and
    // the next is the fourth, which picks up the 600.
    pass(71);
    pass(72);
    EXPECT_EQ(store.memoryHistory().last().value, 600);
    EXPECT_EQ(store.batteryHistory().size(), 1);
}

TEST_F(TelemetryStoreTest, MissingLineEmptiesTheStoresLine)
{
    MetricHistory lines;
    lines[MetricKind::cpu] = {HistoryPoint{clock->now(), 1}};
    lines[MetricKind::battery] = {HistoryPoint{clock->now(), 2}};
    // The map is captured by reference, so later edits to it reach the running store. It is
    // declared before the store and therefore outlives it.
    sources.histories = [&lines] { return lines; };
    TelemetryStore store(sources);
    startAndSettle(store);
    ASSERT_EQ(store.batteryHistory().size(), 1);

    // Created after the start, so the signals for the initial filling are not counted.
    QSignalSpy changes(&store, &TelemetryStore::historyChanged);
    lines.remove(MetricKind::battery);
    pass(70);
    EXPECT_TRUE(store.batteryHistory().isEmpty());
    // The processor line kept its length and newest timestamp, so it accounts for none of the
    // signals counted below.
    EXPECT_EQ(store.cpuHistory().size(), 1);
    ASSERT_EQ(changes.count(), 1) << "an empty line that stays empty tells nobody";
    EXPECT_EQ(changes.first().first().value<MetricKind>(), MetricKind::battery);

    lines.clear();
    pass(71);
    pass(72);
    EXPECT_TRUE(store.cpuHistory().isEmpty()) << "an empty dictionary empties every line";
}

TEST_F(TelemetryStoreTest, NothingDueNothingRefreshedOrPublished)
{
    TelemetryStore store(sources);
    startAndSettle(store);
    pass(70);
    pass(60);
    // The daily totals are not even requested while nothing is due, although three snapshots went
    // by.
    EXPECT_TRUE(usage->asked.isEmpty());
    EXPECT_TRUE(publisher->published.isEmpty());
    ASSERT_EQ(publishers.size(), 1);
    EXPECT_TRUE(publishers.first()->usageModel().days().isEmpty());
}

TEST_F(TelemetryStoreTest, DuePublishReadsThirtyDaysAndGoesOutOnceForTwoStores)
{
    DailyNetworkUsagePoint today;
    today.id = QUuid::createUuid();
    // Uses the real date and the system time zone, not the fixture's manual clock, so the point
    // falls on the actual current day.
    today.day = NetworkUsageSummary::startOfDay(Date::now(), QTimeZone::systemTimeZone());
    today.wifiDownloaded = 700;
    today.wifiUploaded = 300;
    usage->points = {today};

    TelemetryStore popover(sources);
    TelemetryStore window(sources);
    startAndSettle(popover);
    startAndSettle(window);
    ASSERT_TRUE(publisher->published.isEmpty());

    // Set once both stores are running, so the same pass offers its snapshot to two subscribers
    // competing for one publish.
    publisher->due = true;
    pass(55);
    ASSERT_TRUE(test::waitUntil([&] { return !publisher->published.isEmpty(); }));
    // Gives a second, unwanted publish the chance to arrive before the count is checked.
    test::drainMainThread();
    EXPECT_EQ(publisher->published.size(), 1) << "two running stores publish a due summary once";
    EXPECT_EQ(publisher->published.first().cpu->idle, 55);
    // A single entry means the store that lost the claim did not read the usage either.
    EXPECT_EQ(usage->asked, QList<int>{CrossDevicePublishSubscriber::publishUsageDays});
    ASSERT_TRUE(publisher->rollups.first().has_value());
    EXPECT_EQ(publisher->rollups.first()->todayDownloaded, 700);
    // Downloads and uploads together: 700 + 300 = 1000.
    EXPECT_EQ(publisher->rollups.first()->today, 1000);
    EXPECT_EQ(publisher->systemInfos.first().cpuBrand, QStringLiteral("Test CPU"));
    EXPECT_FALSE(publisher->forced);

    ASSERT_EQ(publishers.size(), 2);
    const auto refreshed = std::count_if(publishers.begin(), publishers.end(), [](const auto& follower) {
        return !follower->usageModel().days().isEmpty();
    });
    // The usage model fills just for the subscriber that took the publish; the other one's stays
    // empty.
    EXPECT_EQ(refreshed, 1);

    // The next due publish is again taken by one store only.
    publisher->due = true;
    pass(45);
    ASSERT_TRUE(test::waitUntil([&] { return publisher->published.size() == 2; }));
    test::drainMainThread();
    EXPECT_EQ(publisher->published.size(), 2);
}

TEST_F(TelemetryStoreTest, ClaimDroppedUnpublishedGivesThePublishBack)
{
    publisher->due = true;
    {
        std::optional<CrossDevicePublishGate::Claim> claim = gate.claimIfDue();
        ASSERT_TRUE(claim.has_value());
        // The publisher itself still reports due, since nothing was written; it is the outstanding
        // claim that makes the gate answer no.
        EXPECT_FALSE(gate.isDue());
        EXPECT_FALSE(gate.claimIfDue().has_value());
    }
    // Leaving the block destroyed the claim without a publish, which makes the gate due again.
    EXPECT_TRUE(gate.isDue());
    // A gate built without a publisher is neither available nor due.
    CrossDevicePublishGate unavailable;
    EXPECT_FALSE(unavailable.isAvailable());
    EXPECT_FALSE(unavailable.isDue());
}

} // namespace
} // namespace quorvel
