#include "QuorvelKit/Stores/PassRecorder.h"

#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Care/DiskAlertController.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Stores/BatteryChargeSessionStore.h"
#include "QuorvelKit/Stores/BatteryHistoryStore.h"
#include "QuorvelKit/Stores/BatteryHistoryStoreService.h"
#include "QuorvelKit/Stores/ChargeSessionStoreService.h"
#include "QuorvelKit/Stores/DeviceCacheStoreService.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"
#include "QuorvelKit/Stores/NetworkSessionStore.h"
#include "QuorvelKit/Stores/NetworkSessionStoreService.h"
#include "QuorvelKit/Stores/NetworkUsageStore.h"
#include "QuorvelKit/Stores/NetworkUsageStoreService.h"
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

// One wired interface whose counters grow at steady rates on the test's clock.
class RecorderTestCounters final : public NetworkCounterSource {
public:
    explicit RecorderTestCounters(std::shared_ptr<test::ManualClock> clock) : m_clock(std::move(clock)), m_start(m_clock->now()) {}

    std::optional<NetworkCounterReading> read() override
    {
        const double seconds = m_clock->now().secondsSince(m_start);
        NetworkCounterReading reading;
        reading.interfaces.append({QStringLiteral("eth0"), 2, quint64(downRate * seconds), quint64(upRate * seconds), false});
        reading.localIPv4 = QStringLiteral("10.0.0.2");
        return reading;
    }

    std::atomic<double> downRate{0};
    std::atomic<double> upRate{0};

private:
    std::shared_ptr<test::ManualClock> m_clock;
    Date m_start;
};

// The application's recorder over the real stores in a temporary container,
// behind an engine with fake machine readers (and the real network provider
// over counters) and a clock that moves only when told.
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
    std::shared_ptr<RecorderTestCounters> counters = std::make_shared<RecorderTestCounters>(clock);
    std::shared_ptr<PassRecorder> recorder;
    std::unique_ptr<TelemetryEngine> engine;
    // This machine's facts as the application gathers them, booted 600 s before the first pass.
    SystemInfo facts{QStringLiteral("ThinkPad X1 Carbon Gen 11"), QStringLiteral("21HM"),
                     QStringLiteral("13th Gen Intel(R) Core(TM) i7-1365U"), 10, 12, quint64(32) << 30,
                     clock->now().addingSeconds(-600), QStringLiteral("Debian GNU/Linux 12 (bookworm)"),
                     std::nullopt, 14.0};

    // `adjust` may replace services before the recorder is made.
    explicit RecordingEngineFixture(const std::function<void(PassRecorder::Services&)>& adjust = {})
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
        counters->downRate = 1000;
        counters->upRate = 100;
        machine->networkCounters = counters;

        ThisMachine desk;
        desk.displayName = QStringLiteral("desk");
        desk.model = QStringLiteral("ThinkPad X1");

        // The stores as the application's assembly wires them.
        PassRecorder::Services services;
        services.batteryHistory = std::make_shared<BatteryHistoryStoreService>([this, desk] {
            BatteryHistoryStore::Options o;
            o.databasePath = shared.path(BatteryHistoryStore::databaseFileName);
            o.machine = desk;
            o.clock = now;
            return std::make_unique<BatteryHistoryStore>(std::move(o));
        });
        services.networkUsage = std::make_shared<NetworkUsageStoreService>(
            [this] {
                return std::make_unique<NetworkUsageStore>(
                    shared.path(NetworkUsageStore::fileName),
                    NetworkUsageStore::Dependencies{now, [this] { return identity; }, [] { return QStringLiteral("LAN"); }});
            },
            QTimeZone::utc());
        services.networkSessions = std::make_shared<NetworkSessionStoreService>(sessions);
        services.deviceCache = std::make_shared<DeviceCacheStoreService>(cache, facts);
        services.chargeSessions = std::make_shared<ChargeSessionStoreService>(chargeSessions);
        if (adjust)
            adjust(services);

        TelemetryEngine::Dependencies d;
        d.providers = std::make_unique<test::FakeProviders>(machine);
        d.clock = clock;
        recorder = std::make_shared<PassRecorder>(std::move(services), metrics,
                                                  std::make_shared<AppGroupWriter>(shared.container), desk, now);
        d.recorder = recorder;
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

TEST(PassRecorder, SuspensionFlushWritesUsageSessionsAndDeviceCache)
{
    RecordingEngineFixture f;
    const Date start = f.clock->now();
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            f.clock->advance(1);
        f.pass();
    }
    // Before the flush the open sessions are still in memory only; the machine's
    // facts were written with the first pass.
    const auto before =
        json::fromBytes<PersistentDeviceSnapshot>(test::readFile(f.shared.path(PersistentDeviceCache::fileName)));
    EXPECT_TRUE(before.chargingSessions.isEmpty());
    EXPECT_EQ(before.deviceModel, QStringLiteral("ThinkPad X1 Carbon Gen 11"));
    EXPECT_EQ(before.lastShutdownUptime, 600.0);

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

    // Device cache: this machine's facts with the time since boot at the flush,
    // the last readings and the charging session the flush closed.
    const auto device =
        json::fromBytes<PersistentDeviceSnapshot>(test::readFile(f.shared.path(PersistentDeviceCache::fileName)));
    EXPECT_EQ(device.deviceModel, QStringLiteral("ThinkPad X1 Carbon Gen 11"));
    EXPECT_EQ(device.cpuBrand, QStringLiteral("13th Gen Intel(R) Core(TM) i7-1365U"));
    EXPECT_EQ(device.coreCount, 12);
    EXPECT_EQ(device.totalMemoryBytes, quint64(32) << 30);
    EXPECT_EQ(device.osVersion, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_EQ(device.lastShutdownUptime, 603.0);
    EXPECT_EQ(device.lastSeenBatteryPercentage, 50);
    EXPECT_EQ(device.lastSeenCycleCount, 12);
    EXPECT_EQ(device.totalChargingSeconds, 2.0);
    ASSERT_EQ(device.chargingSessions.size(), 1);
    EXPECT_EQ(device.chargingSessions[0].startDate, start);
    EXPECT_EQ(device.chargingSessions[0].endDate, start.addingSeconds(3));
    EXPECT_EQ(device.chargingSessions[0].chargerWatts, 65.0);

    // The other stores heard from the passes too.
    const auto history = f.recorder->batteryHistory().result();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].cycleCount, 12);
    EXPECT_TRUE(f.chargeSessions.activePendingSession());
    EXPECT_EQ(f.metrics.points(MetricKind::battery).size(), 3);
    EXPECT_TRUE(test::waitUntil([&] { return QFile::exists(f.shared.path(SharedHistorySnapshot::fileName)); }));
}

// The application's passes reach the charge and disk alerts on the main thread.
TEST(PassRecorder, PassesFeedTheChargeAndDiskAlerts)
{
    test::AlertsBench alerts;
    ChargeLimitController charge(*alerts.settings, {alerts.notifier, alerts.clock(), {}, {}});
    charge.setTargetLimit(50);
    charge.setEnabled(true);
    DiskAlertController disk(*alerts.settings, {alerts.notifier, alerts.clock()});
    RecordingEngineFixture f([&](PassRecorder::Services& s) {
        s.chargeLimit = std::shared_ptr<ChargeLimitService>(&charge, [](ChargeLimitService*) {});
        s.diskAlerts = std::shared_ptr<DiskAlertService>(&disk, [](DiskAlertService*) {});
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

TEST(PassRecorder, NetworkSessionsCountTheBytesTheEnginesPassesCover)
{
    RecordingEngineFixture f;
    f.counters->downRate = 100;
    f.counters->upRate = 0;
    const Date start = f.clock->now();

    // Offsets from the start and the open session's download total after each pass at 100 B/s.
    const struct {
        double at;
        bool suspendFirst;
        std::optional<quint64> total; // none: no open session
    } steps[] = {
        {0, false, std::nullopt}, // nothing to measure the first pass against
        {1, false, 100},
        {6, false, 600},          // a 5 s cadence counts five seconds
        {1000, true, std::nullopt}, // after a suspension the gap is not traffic
        {990, false, std::nullopt}, // a clock set back counts nothing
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
        ASSERT_EQ(open.has_value(), step.total.has_value()) << step.at;
        if (open) {
            EXPECT_EQ(open->totalDownloadBytes, *step.total) << step.at;
        }
    }
    ASSERT_EQ(f.sessions.getSessions().result().size(), 1);
    EXPECT_EQ(f.sessions.getSessions().result()[0].totalDownloadBytes, 600u);
}

} // namespace
} // namespace quorvel
