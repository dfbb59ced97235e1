#include "QuorvelKit/Stores/StoreServices.h"

#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Care/DiskAlertController.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Stores/BatteryChargeSessionStore.h"
#include "QuorvelKit/Stores/BatteryHistoryStore.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"
#include "QuorvelKit/Stores/NetworkSessionStore.h"
#include "QuorvelKit/Stores/NetworkSessionStoreService.h"
#include "QuorvelKit/Stores/NetworkUsageStore.h"
#include "QuorvelKit/Stores/PersistentDeviceCache.h"
#include "QuorvelKit/Stores/PersistentNetworkPayload.h"
#include "QuorvelKit/Stores/SharedHistorySnapshot.h"
#include "tests/Care/AlertsTestSupport.h"
#include "tests/Stores/StoresTestSupport.h"
#include "tests/Telemetry/EngineTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

NetworkSample servicesNetworkSample(double down, double up)
{
    NetworkSample s;
    s.downloadBytesPerSecond = down;
    s.uploadBytesPerSecond = up;
    s.localIPv4Address = QStringLiteral("10.0.0.2");
    return s;
}

// The application's engine over the real stores in a temporary container,
// with fake machine readers and a clock that moves only when told.
struct RecordingEngineFixture {
    test::TempContainer shared;
    std::shared_ptr<test::ManualClock> clock = std::make_shared<test::ManualClock>();
    std::shared_ptr<test::FakeMachine> machine = std::make_shared<test::FakeMachine>();
    std::function<Date()> now = [c = clock] { return c->now(); };
    NetworkUsageStore::DeviceIdentity identity{QStringLiteral("ThinkPad X1"), QStringLiteral("SER1"), std::nullopt};
    NetworkSessionStore sessions{shared.path(NetworkSessionStore::fileName), {now, [] { return QStringLiteral("LAN"); }}};
    PersistentDeviceCache cache{shared.path(PersistentDeviceCache::fileName), {now}};
    BatteryChargeSessionStore chargeSessions{ChargeDeviceFacts{QStringLiteral("device-1"), QStringLiteral("desk"),
                                                               QStringLiteral("ThinkPad X1"), QStringLiteral("6.8")}};
    MetricHistoryStore metrics;
    std::unique_ptr<TelemetryEngine> engine;

    // `adjust` may replace what the services are made with.
    explicit RecordingEngineFixture(const std::function<void(StoreServiceOptions&)>& adjust = {})
    {
        BatterySample battery;
        battery.level = 0.5;
        battery.state = PowerState::acPowered;
        battery.isPresent = true;
        BatteryDiagnostics diagnostics;
        diagnostics.designCapacity = 5000;
        diagnostics.fullChargeCapacity = 4500;
        diagnostics.reportedCycleCount = 12;
        diagnostics.adapterWattage = 65;
        machine->battery = TelemetryProviders::BatteryReading{battery, diagnostics};
        machine->network = servicesNetworkSample(1000, 100);

        StoreServiceOptions options;
        options.makeBatteryHistory = [this] {
            BatteryHistoryStore::Options o;
            o.databasePath = shared.path(BatteryHistoryStore::databaseFileName);
            o.systemInfo.model = QStringLiteral("ThinkPad X1");
            o.hostName = [] { return QStringLiteral("desk"); };
            o.clock = now;
            return std::make_unique<BatteryHistoryStore>(std::move(o));
        };
        options.makeNetworkUsage = [this] {
            return std::make_unique<NetworkUsageStore>(
                shared.path(NetworkUsageStore::fileName),
                NetworkUsageStore::Dependencies{now, [this] { return identity; }, [] { return QStringLiteral("LAN"); }});
        };
        options.networkSessions = &sessions;
        options.deviceCache = &cache;
        options.chargeSessions = &chargeSessions;
        options.metricHistory = &metrics;
        options.calendar = QTimeZone::utc();
        if (adjust)
            adjust(options);

        TelemetryEngine::Dependencies d;
        d.providers = std::make_unique<test::FakeProviders>(machine);
        d.clock = clock;
        d.services = makeStoreServices(std::make_shared<AppGroupWriter>(shared.container), std::move(options));
        d.recordsPasses = true;
        engine = std::make_unique<TelemetryEngine>(std::move(d));
    }
    ~RecordingEngineFixture()
    {
        engine.reset();
        test::drainMainThread(); // main-thread tasks of the passes reach the charge session store
    }

    // One on-demand pass, with the work it handed to the stores done before
    // the clock moves on.
    void pass()
    {
        engine->snapshotNow().waitForFinished();
        cache.getSnapshot().waitForFinished();
        sessions.getSessions().waitForFinished();
        test::drainMainThread();
    }
};

TEST(StoreServices, SuspensionFlushWritesUsageSessionsAndDeviceCache)
{
    RecordingEngineFixture f;
    const Date start = f.clock->now();
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            f.clock->advance(1);
        f.pass();
    }
    // Before the flush the open sessions are still in memory only.
    EXPECT_TRUE(json::fromBytes<PersistentDeviceSnapshot>(test::readFile(f.shared.path(PersistentDeviceCache::fileName)))
                    .chargingSessions.isEmpty());

    f.clock->advance(1);
    f.engine->setCadence(Cadence::suspended).waitForFinished();

    // Daily usage: the first pass has nothing to measure against, the next two count one second each.
    NetworkUsageStore reader(f.shared.path(NetworkUsageStore::fileName),
                             {f.now, [&] { return f.identity; }, [] { return QStringLiteral("LAN"); }});
    const auto days = reader.dailyTotals(7).result();
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0].wifiDownloaded, 2000);
    EXPECT_EQ(days[0].wifiUploaded, 200);

    // Network sessions: the same seconds, and the open session closed at the flush.
    const auto payload =
        json::fromBytes<PersistentNetworkPayload>(test::readFile(f.shared.path(NetworkSessionStore::fileName)));
    ASSERT_EQ(payload.sessions.size(), 1);
    EXPECT_EQ(payload.sessions[0].totalDownloadBytes, 2000u);
    EXPECT_EQ(payload.sessions[0].totalUploadBytes, 200u);
    EXPECT_EQ(payload.sessions[0].endDate, start.addingSeconds(3));

    // Device cache: last readings and the charging session the flush closed.
    const auto device =
        json::fromBytes<PersistentDeviceSnapshot>(test::readFile(f.shared.path(PersistentDeviceCache::fileName)));
    EXPECT_EQ(device.lastSeenBatteryPercentage, 50);
    EXPECT_EQ(device.lastSeenCycleCount, 12);
    EXPECT_EQ(device.totalChargingSeconds, 2.0);
    ASSERT_EQ(device.chargingSessions.size(), 1);
    EXPECT_EQ(device.chargingSessions[0].startDate, start);
    EXPECT_EQ(device.chargingSessions[0].endDate, start.addingSeconds(3));
    EXPECT_EQ(device.chargingSessions[0].chargerWatts, 65.0);

    // The other stores heard from the passes too.
    const auto history = f.engine->batteryHistory().result();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].cycleCount, 12);
    EXPECT_TRUE(f.chargeSessions.activePendingSession());
    EXPECT_EQ(f.metrics.points(MetricKind::battery).size(), 3);
    EXPECT_TRUE(test::waitUntil([&] { return QFile::exists(f.shared.path(SharedHistorySnapshot::fileName)); }));
}

// The application's passes reach the charge and disk alerts on the main thread.
TEST(StoreServices, PassesFeedTheChargeAndDiskAlerts)
{
    test::AlertsBench alerts;
    ChargeLimitController charge(*alerts.settings, {alerts.notifier, alerts.clock(), {}, {}});
    charge.setTargetLimit(50);
    charge.setEnabled(true);
    DiskAlertController disk(*alerts.settings, {alerts.notifier, alerts.clock()});
    RecordingEngineFixture f([&](StoreServiceOptions& o) {
        o.chargeLimit = &charge;
        o.diskAlerts = &disk;
    });
    DiskSample full;
    full.volumeName = QStringLiteral("root");
    full.total = 1000;
    full.free = 10;
    f.machine->disk = full;
    f.pass();
    EXPECT_TRUE(test::waitUntil([&] { return alerts.notifier->delivered.size() == 2; }));
    const QStringList ids = alerts.notifier->deliveredIdentifiers();
    EXPECT_TRUE(ids.contains(QStringLiteral("charge_limit_host_local"))) << ids.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(ids.filter(QStringLiteral("disk_alert_")).size(), 1);
}

TEST(StoreServices, NetworkSessionsCountTheSecondsTheEnginesPassesCover)
{
    RecordingEngineFixture f;
    f.machine->network = servicesNetworkSample(100, 0);
    const Date start = f.clock->now();

    // Offsets from the start and the open session's download total after each pass at 100 B/s.
    const struct {
        double at;
        bool suspendFirst;
        quint64 total;
    } steps[] = {
        {0, false, 0},      // nothing to measure the first pass against
        {1, false, 100},
        {6, false, 600},    // a 5 s cadence counts five seconds
        {1000, true, 0},    // after a suspension the gap is not traffic
        {990, false, 0},    // a clock set back counts nothing
        {992, false, 200},
    };
    for (const auto& step : steps) {
        if (step.suspendFirst) {
            f.engine->setCadence(Cadence::suspended).waitForFinished();
            f.engine->setCadence(Cadence::foreground).waitForFinished();
        }
        f.clock->advance(step.at - f.clock->now().secondsSince(start)); // back in time too
        f.pass();
        const auto open = f.sessions.activeSession().result();
        ASSERT_TRUE(open) << step.at;
        EXPECT_EQ(open->totalDownloadBytes, step.total) << step.at;
    }
    ASSERT_EQ(f.sessions.getSessions().result().size(), 1);
    EXPECT_EQ(f.sessions.getSessions().result()[0].totalDownloadBytes, 600u);
}

} // namespace
} // namespace quorvel
