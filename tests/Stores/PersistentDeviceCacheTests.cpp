/*
 * Checks the cache that keeps a device's last known battery, hardware and charging facts in one
 * JSON file. Battery readings go in through updateBatteryState and machine facts through
 * updateHardwareInfo; both return futures, and a test waits on them before it looks at the result.
 * Expectations are checked against the cache's own snapshot, against the file read back
 * independently, or both. Time comes from a clock in the fixture that moves only when a test sets
 * it, so durations are exact. Making a second cache over the same path stands for a restart of the
 * program.
 */
#include "QuorvelKit/Stores/PersistentDeviceCache.h"

#include "QuorvelKit/Foundation/Json.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

namespace quorvel {
namespace {

// The caches made here read the clock member through a captured this, so the fixture must outlive
// them and must not be moved. Declaring the cache after the fixture in a test gives the right
// order of destruction.
struct DeviceCacheFixture {
    QTemporaryDir dir;
    Date clock = Date(700000000);

    QString path() const { return dir.path() + QStringLiteral("/PersistentDeviceCache.json"); }
    std::unique_ptr<PersistentDeviceCache> make()
    {
        return std::make_unique<PersistentDeviceCache>(path(),
                                                       PersistentDeviceCache::Dependencies{[this] { return clock; }});
    }
    // Reads the file anew on each call and bypasses the cache's memory, so it shows what a later
    // start of the program would find.
    PersistentDeviceSnapshot onDisk() const { return json::fromBytes<PersistentDeviceSnapshot>(test::readFile(path())); }
    // Lists the copies of unusable files that the cache has set aside next to its own file.
    QStringList asideFiles() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("PersistentDeviceCache.json.damaged-*")}, QDir::Files);
    }
};

BatterySample cacheBattery(double level, PowerState state)
{
    BatterySample s;
    s.level = level;
    s.state = state;
    s.isPresent = true;
    return s;
}

// Capacities decide the stored health, the cycle count may be unreported, and the adapter's
// wattage becomes the charger of a session that this reading opens.
BatteryDiagnostics cacheDiagnostics(qint64 design, qint64 full, std::optional<qint64> cycles,
                                    std::optional<qint64> adapter = std::nullopt)
{
    BatteryDiagnostics d;
    d.designCapacity = design;
    d.fullChargeCapacity = full;
    d.reportedCycleCount = cycles;
    d.adapterWattage = adapter;
    return d;
}

// Sessions start 10000 s apart and last 60 s, so a higher number is a later session without
// overlap. The remainder keeps the start percentage between 0 and 99. Ids are random, so keep the
// returned record for comparisons.
ChargingSessionRecord closedSession(int n)
{
    return ChargingSessionRecord{QUuid::createUuid(), Date(600000000 + n * 10000.0), Date(600000000 + n * 10000.0 + 60),
                                 n % 100, 100, 60, std::nullopt};
}

TEST(PersistentDeviceCache, PercentageRoundsHalvesAwayAndSaturates)
{
    // The first two levels are exact in binary: 0.125 gives 12.5 and rounds to 13, 0.375 gives
    // 37.5 and rounds to 38. A level that is not a number counts as 0, and the infinities end at
    // the limits of the integer type instead of overflowing.
    const struct {
        double level;
        qint64 percentage;
    } cases[] = {
        {0.125, 13},
        {0.375, 38},
        {0.844, 84},
        {0.0, 0},
        {1.0, 100},
        {test::nan, 0},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<qint64>::max()},
        {-std::numeric_limits<double>::infinity(), std::numeric_limits<qint64>::min()},
    };
    for (const auto& c : cases) {
        DeviceCacheFixture f;
        auto cache = f.make();
        cache->updateBatteryState(cacheBattery(c.level, PowerState::discharging), std::nullopt).waitForFinished();
        EXPECT_EQ(cache->getSnapshot().result().lastSeenBatteryPercentage, c.percentage) << c.level;
        // Whatever the level, the file is written and reads back.
        EXPECT_EQ(f.onDisk().lastSeenBatteryPercentage, c.percentage) << c.level;
    }
}

TEST(PersistentDeviceCache, DiagnosticsSetHealthAndCyclesAndAbsenceKeepsThem)
{
    // Health is full charge capacity over design capacity: 4500 / 5000 = 0.9. A zero or negative
    // design capacity gives 1.0 instead of a division, 4400 / 4000 stays at 1.1 without a cap, and
    // an unreported cycle count is stored as 0.
    const struct {
        BatteryDiagnostics diagnostics;
        double health;
        qint64 cycles;
    } cases[] = {
        {cacheDiagnostics(5000, 4500, 321), 0.9, 321},
        {cacheDiagnostics(0, 4500, 12), 1.0, 12},
        {cacheDiagnostics(-3, 4500, 12), 1.0, 12},
        {cacheDiagnostics(4000, 4400, std::nullopt), 1.1, 0},
    };
    for (const auto& c : cases) {
        DeviceCacheFixture f;
        auto cache = f.make();
        cache->updateBatteryState(cacheBattery(0.5, PowerState::discharging), c.diagnostics).waitForFinished();
        // The second reading has no diagnostics. Health and cycles must keep their values while
        // the percentage still moves to 40.
        cache->updateBatteryState(cacheBattery(0.4, PowerState::discharging), std::nullopt).waitForFinished();
        const auto snapshot = cache->getSnapshot().result();
        ASSERT_TRUE(snapshot.lastSeenBatteryHealth);
        EXPECT_DOUBLE_EQ(*snapshot.lastSeenBatteryHealth, c.health);
        EXPECT_EQ(snapshot.lastSeenCycleCount, c.cycles);
        EXPECT_EQ(snapshot.lastSeenBatteryPercentage, 40);
    }
}

TEST(PersistentDeviceCache, ChargingSessionOpensExtendsAndCloses)
{
    // An unknown power state ends a session just as running on battery does.
    for (const PowerState closing : {PowerState::discharging, PowerState::unknown}) {
        DeviceCacheFixture f;
        auto cache = f.make();
        const Date start = f.clock;
        // External power alone opens a session, even though the battery is not reported as
        // charging.
        cache->updateBatteryState(cacheBattery(0.5, PowerState::acPowered), cacheDiagnostics(5000, 5000, 1, 96))
            .waitForFinished();
        auto open = cache->currentChargingSession().result();
        ASSERT_TRUE(open);
        EXPECT_EQ(open->startDate, start);
        EXPECT_FALSE(open->endDate);
        EXPECT_EQ(open->startPercentage, 50);
        EXPECT_EQ(open->endPercentage, 50);
        EXPECT_EQ(open->totalDurationSeconds, 0.0);
        EXPECT_EQ(open->chargerWatts, 96.0);
        // The first reading has no earlier one to measure from, so it adds no charging time.
        EXPECT_EQ(cache->getSnapshot().result().totalChargingSeconds, 0.0);
        EXPECT_TRUE(f.onDisk().chargingSessions.isEmpty()) << "an open session is not a closed one";

        // Charging or merely on external power both extend it; the charger stays the first one.
        f.clock = start.addingSeconds(5);
        cache->updateBatteryState(cacheBattery(0.55, PowerState::charging), cacheDiagnostics(5000, 5000, 1, 30))
            .waitForFinished();
        f.clock = start.addingSeconds(12);
        cache->updateBatteryState(cacheBattery(0.6, PowerState::acPowered), std::nullopt).waitForFinished();
        open = cache->currentChargingSession().result();
        ASSERT_TRUE(open);
        EXPECT_EQ(open->totalDurationSeconds, 12.0);
        EXPECT_EQ(open->endPercentage, 60);
        EXPECT_EQ(open->chargerWatts, 96.0);
        // The total grows by the time between readings on external power: 5 s, then 7 s, makes 12
        // s.
        EXPECT_EQ(cache->getSnapshot().result().totalChargingSeconds, 12.0);

        // The close adds no further charging time.
        f.clock = start.addingSeconds(20);
        cache->updateBatteryState(cacheBattery(0.61, closing), std::nullopt).waitForFinished();
        EXPECT_FALSE(cache->currentChargingSession().result());
        const auto stored = f.onDisk();
        // The two durations differ on purpose. The total stays at 12 s because the last 8 s ended
        // in a reading without external power, while the session itself runs from its start to the
        // close, 20 s.
        EXPECT_EQ(stored.totalChargingSeconds, 12.0);
        ASSERT_EQ(stored.chargingSessions.size(), 1);
        EXPECT_EQ(stored.chargingSessions[0].id, open->id);
        EXPECT_EQ(stored.chargingSessions[0].endDate, start.addingSeconds(20));
        EXPECT_EQ(stored.chargingSessions[0].endPercentage, 61);
        EXPECT_EQ(stored.chargingSessions[0].totalDurationSeconds, 20.0);
        EXPECT_EQ(stored.lastUpdated, start.addingSeconds(20));

        // The next reading on external power opens a new session.
        cache->updateBatteryState(cacheBattery(0.61, PowerState::charging), std::nullopt).waitForFinished();
        const auto next = cache->currentChargingSession().result();
        ASSERT_TRUE(next);
        EXPECT_NE(next->id, open->id);
        // No diagnostics came with this reading, so the wattage is empty and the 96 of the
        // previous session is not carried over.
        EXPECT_FALSE(next->chargerWatts);
    }
}

TEST(PersistentDeviceCache, AChargingSessionOpenWhenTheProgramEndsIsKeptToItsLastReading)
{
    DeviceCacheFixture f;
    const Date start = f.clock;
    {
        auto cache = f.make();
        cache->updateBatteryState(cacheBattery(0.4, PowerState::charging), cacheDiagnostics(5000, 5000, 1, 65))
            .waitForFinished();
        // This second reading is the last sign of life, so the recovered session has to end here,
        // at 45 s and 47 percent.
        f.clock = start.addingSeconds(45);
        cache->updateBatteryState(cacheBattery(0.47, PowerState::charging), std::nullopt).waitForFinished();
    } // gone without a flush, as in a crash

    // A new cache over the same file turns the saved open session into a closed one while loading.
    auto cache = f.make();
    const auto sessions = cache->getSnapshot().result().chargingSessions;
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0].startDate, start);
    EXPECT_EQ(sessions[0].endDate, start.addingSeconds(45));
    EXPECT_EQ(sessions[0].startPercentage, 40);
    EXPECT_EQ(sessions[0].endPercentage, 47);
    EXPECT_EQ(sessions[0].totalDurationSeconds, 45.0);
    EXPECT_EQ(sessions[0].chargerWatts, 65.0);
    // The recovered session is not resumed. A later reading on external power would start another
    // one.
    EXPECT_FALSE(cache->currentChargingSession().result());

    // Once saved it is an ordinary closed session, never counted twice.
    cache->flush().waitForFinished();
    EXPECT_EQ(f.onDisk().chargingSessions, sessions);
    // A third load must find the same single session; if the saved open session were still in the
    // file, it would be recovered a second time.
    EXPECT_EQ(f.make()->getSnapshot().result().chargingSessions, sessions);
}

TEST(PersistentDeviceCache, ClockGoingBackAddsNoChargingTime)
{
    DeviceCacheFixture f;
    auto cache = f.make();
    cache->updateBatteryState(cacheBattery(0.5, PowerState::charging), std::nullopt).waitForFinished();
    // The next reading appears to come 30 s before the last one. The negative span counts as zero
    // and is not subtracted from the total.
    f.clock = f.clock.addingSeconds(-30);
    cache->updateBatteryState(cacheBattery(0.5, PowerState::charging), std::nullopt).waitForFinished();
    EXPECT_EQ(cache->getSnapshot().result().totalChargingSeconds, 0.0);
}

TEST(PersistentDeviceCache, ReadingCloseKeepsAHundredSessionsWhileFlushKeepsAll)
{
    DeviceCacheFixture f;
    PersistentDeviceSnapshot full = PersistentDeviceSnapshot::defaults(f.clock);
    // Fills the file up to the limit, so the next session closed by a reading is one too many.
    for (int i = 0; i < PersistentDeviceCache::sessionLimit; ++i)
        full.chargingSessions.append(closedSession(i));
    test::writeFile(f.path(), json::toBytes(full));

    auto cache = f.make();
    cache->updateBatteryState(cacheBattery(0.5, PowerState::charging), std::nullopt).waitForFinished();
    cache->updateBatteryState(cacheBattery(0.5, PowerState::discharging), std::nullopt).waitForFinished();
    auto stored = f.onDisk().chargingSessions;
    ASSERT_EQ(stored.size(), 100);
    // Session 0 made room for the new one, so the list now starts with session 1.
    EXPECT_EQ(stored.first(), full.chargingSessions[1]) << "only the oldest is dropped";

    cache->updateBatteryState(cacheBattery(0.5, PowerState::charging), std::nullopt).waitForFinished();
    cache->flush().waitForFinished();
    stored = f.onDisk().chargingSessions;
    // The flush closes the open session without trimming, so the list grows to 101 and its first
    // entry stays the same.
    EXPECT_EQ(stored.size(), 101);
    EXPECT_EQ(stored.first(), full.chargingSessions[1]);
}

TEST(PersistentDeviceCache, FlushClosesTheSessionWithoutTouchingLastUpdated)
{
    DeviceCacheFixture f;
    auto cache = f.make();
    const Date start = f.clock;
    cache->updateBatteryState(cacheBattery(0.3, PowerState::charging), std::nullopt).waitForFinished();
    f.clock = start.addingSeconds(4);
    cache->updateBatteryState(cacheBattery(0.35, PowerState::charging), std::nullopt).waitForFinished();
    f.clock = start.addingSeconds(90);
    // No reading comes with a flush, so the session ends at the clock's 90 s but keeps 35 percent,
    // the level of the last reading.
    cache->flush().waitForFinished();

    // The future finishes only once the file holds the closed session.
    const auto stored = f.onDisk();
    ASSERT_EQ(stored.chargingSessions.size(), 1);
    EXPECT_EQ(stored.chargingSessions[0].endDate, start.addingSeconds(90));
    EXPECT_EQ(stored.chargingSessions[0].totalDurationSeconds, 90.0);
    EXPECT_EQ(stored.chargingSessions[0].endPercentage, 35);
    // Only the 4 s between the two readings count as charging time; the 86 s up to the flush
    // lengthen the session but not the total.
    EXPECT_EQ(stored.totalChargingSeconds, 4.0);
    EXPECT_EQ(stored.lastUpdated, start.addingSeconds(4));
    EXPECT_FALSE(cache->currentChargingSession().result());

    // A flush with nothing open still writes the cache.
    DeviceCacheFixture empty;
    empty.make()->flush().waitForFinished();
    EXPECT_EQ(empty.onDisk(), PersistentDeviceSnapshot::defaults(empty.clock));
}

TEST(PersistentDeviceCache, NoBatterySampleLeavesTheFileUntouched)
{
    DeviceCacheFixture f;
    auto cache = f.make();
    // Diagnostics without a battery sample are dropped as a whole, and not even a file is created.
    cache->updateBatteryState(std::nullopt, cacheDiagnostics(5000, 4000, 3)).waitForFinished();
    EXPECT_FALSE(QFile::exists(f.path()));

    cache->updateBatteryState(cacheBattery(0.5, PowerState::discharging), std::nullopt).waitForFinished();
    const QByteArray before = test::readFile(f.path());
    // With the clock moved on, a save would change the stored update time, so equal bytes show
    // that nothing was written.
    f.clock = f.clock.addingSeconds(60);
    cache->updateBatteryState(std::nullopt, cacheDiagnostics(5000, 4000, 3)).waitForFinished();
    EXPECT_EQ(test::readFile(f.path()), before);
    EXPECT_FALSE(cache->getSnapshot().result().lastSeenBatteryHealth);
}

TEST(PersistentDeviceCache, HardwareInfoCopiesTheFactsAndTheUptime)
{
    DeviceCacheFixture f;
    auto cache = f.make();
    // Four physical and eight logical cores are given; the later change to 16 logical cores shows
    // which of the two is stored.
    SystemInfo info(QStringLiteral("ThinkPad X1"), std::nullopt, QStringLiteral("Intel Core i7"), 4, 8,
                    16ull << 30, f.clock.addingSeconds(-3600), QStringLiteral("6.8.12"), std::nullopt, std::nullopt);
    cache->updateHardwareInfo(info).waitForFinished();
    // Without a processor brand or boot time the brand stays and the uptime goes.
    info.cpuBrand.reset();
    info.bootTime.reset();
    info.logicalCores = 16;
    f.clock = f.clock.addingSeconds(10);
    cache->updateHardwareInfo(info).waitForFinished();

    const auto stored = f.onDisk();
    EXPECT_EQ(stored.deviceModel, QStringLiteral("ThinkPad X1"));
    EXPECT_EQ(stored.osVersion, QStringLiteral("6.8.12"));
    EXPECT_EQ(stored.cpuBrand, QStringLiteral("Intel Core i7"));
    EXPECT_EQ(stored.totalMemoryBytes, 16ull << 30);
    EXPECT_EQ(stored.coreCount, 16);
    // An uptime left over from an earlier call would be wrong without a boot time to back it, so
    // it is cleared, unlike the processor brand.
    EXPECT_FALSE(stored.lastShutdownUptime);
    EXPECT_EQ(stored.lastUpdated, f.clock);

    DeviceCacheFixture g;
    // The boot time is set against the second fixture's clock, which has not been moved, so the
    // uptime is exactly 3600 s.
    info.bootTime = g.clock.addingSeconds(-3600);
    g.make()->updateHardwareInfo(info).waitForFinished();
    EXPECT_EQ(g.onDisk().lastShutdownUptime, 3600.0);
}

TEST(PersistentDeviceCache, FileRoundTripsWithTheStoredKeys)
{
    DeviceCacheFixture f;
    // Each value is chosen to expose a loss: the largest 64-bit number does not fit a double
    // exactly, and the date has a fraction of a second.
    PersistentDeviceSnapshot snapshot{QStringLiteral("Model"), QStringLiteral("6.1"), QStringLiteral("B42"),
                                      QStringLiteral("CPU"), std::numeric_limits<quint64>::max(), 8, 77, 0.93, 412,
                                      1234.5, {closedSession(1)}, 99.5, Date(700000123.25)};
    snapshot.chargingSessions[0].chargerWatts = 61;
    test::writeFile(f.path(), json::toBytes(snapshot));
    auto cache = f.make();
    EXPECT_EQ(cache->getSnapshot().result(), snapshot);
    cache->flush().waitForFinished();
    // With no session open, a flush changes nothing, not even the update time.
    EXPECT_EQ(f.onDisk(), snapshot);

    // Absent optionals are left out of the compact file; the others are always there.
    DeviceCacheFixture g;
    // Charging without diagnostics leaves health, cycle count and uptime absent but opens a
    // session, so its key is expected below.
    g.make()->updateBatteryState(cacheBattery(0.5, PowerState::charging), std::nullopt).waitForFinished();
    const QByteArray bytes = test::readFile(g.path());
    EXPECT_FALSE(bytes.contains('\n'));
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    QStringList keys = object.keys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"chargingSessions", "coreCount", "cpuBrand", "deviceModel", "lastSeenBatteryPercentage",
                                 "lastUpdated", "openChargingSession", "osVersion", "totalChargingSeconds",
                                 "totalMemoryBytes"}));
}

TEST(PersistentDeviceCache, UnusableFileStartsFromDefaultsAndIsKeptAside)
{
    DeviceCacheFixture valid;
    PersistentDeviceSnapshot snapshot = PersistentDeviceSnapshot::defaults(valid.clock);
    snapshot.chargingSessions.append(closedSession(3));
    // The list of sessions is required: a file without it is unusable, not a cache with no
    // sessions.
    QJsonObject withoutSessions = snapshot.toJson();
    withoutSessions.remove(QStringLiteral("chargingSessions"));
    QJsonObject badSession = snapshot.toJson();
    // One undecodable session makes the whole file unusable; it is not skipped on its own.
    badSession.insert(QStringLiteral("chargingSessions"), QJsonArray{QJsonObject{{"id", "nope"}}});

    // The last entry is a file that exists but is empty. It counts as damaged, while a missing
    // file does not.
    const QByteArray cases[] = {
        QJsonDocument(withoutSessions).toJson(),
        QJsonDocument(badSession).toJson(),
        QByteArray("{\"deviceModel\": \"half"),
        QByteArray("[]"),
        QByteArray(),
    };
    for (const QByteArray& damaged : cases) {
        DeviceCacheFixture f;
        test::writeFile(f.path(), damaged);
        auto cache = f.make();
        EXPECT_EQ(cache->getSnapshot().result(), PersistentDeviceSnapshot::defaults(f.clock)) << damaged.constData();
        EXPECT_EQ(cache->getSnapshot().result().deviceModel, QStringLiteral("Apple Device"));
        EXPECT_TRUE(f.asideFiles().isEmpty()) << "loading writes nothing";

        // The first save sets the damaged file aside before the new one takes its place, so its
        // bytes stay available for recovery.
        cache->updateBatteryState(cacheBattery(0.5, PowerState::discharging), std::nullopt).waitForFinished();
        const QStringList aside = f.asideFiles();
        ASSERT_EQ(aside.size(), 1) << damaged.constData();
        EXPECT_EQ(test::readFile(f.dir.filePath(aside[0])), damaged);
        EXPECT_EQ(f.onDisk().lastSeenBatteryPercentage, 50);

        // Once aside, later saves simply replace the new file.
        cache->updateBatteryState(cacheBattery(0.4, PowerState::discharging), std::nullopt).waitForFinished();
        // Still one copy: the file replaced by the second save was the cache's own good one.
        EXPECT_EQ(f.asideFiles().size(), 1);
    }

    // A missing file is a new cache, not a damaged one.
    DeviceCacheFixture fresh;
    fresh.make()->flush().waitForFinished();
    EXPECT_TRUE(fresh.asideFiles().isEmpty());
    EXPECT_TRUE(QFile::exists(fresh.path()));
}

TEST(PersistentDeviceCache, FailedWriteLosesNothing)
{
    DeviceCacheFixture f;
    auto cache = f.make();
    // Loading has to happen before the folder appears, so that the cache starts from a missing
    // file.
    cache->getSnapshot().waitForFinished(); // loaded while the file is missing
    // A folder in the file's place makes every write fail.
    ASSERT_TRUE(QDir().mkdir(f.path()));
    cache->updateBatteryState(cacheBattery(0.5, PowerState::charging), std::nullopt).waitForFinished();
    f.clock = f.clock.addingSeconds(3);
    cache->updateBatteryState(cacheBattery(0.4, PowerState::discharging), std::nullopt).waitForFinished();
    // Only an empty folder can be removed this way, so success also shows that the failed writes
    // left nothing inside it.
    ASSERT_TRUE(QDir().rmdir(f.path()));

    cache->flush().waitForFinished();
    const auto stored = f.onDisk();
    // The session opened and closed while no write succeeded. It was kept in memory, and the flush
    // writes it with its 3 s.
    ASSERT_EQ(stored.chargingSessions.size(), 1);
    EXPECT_EQ(stored.chargingSessions[0].totalDurationSeconds, 3.0);
    EXPECT_EQ(stored.lastSeenBatteryPercentage, 40);
}

TEST(PersistentDeviceCache, DestroyingTheCacheFinishesItsQueuedWorkFirst)
{
    DeviceCacheFixture f;
    auto cache = f.make();
    // Even rounds open a session and odd rounds close it, so the order of the queued readings
    // matters as well as their number.
    for (int i = 0; i < 20; ++i) { // not awaited: still queued when the cache goes away
        cache->updateBatteryState(cacheBattery(0.5, i % 2 == 0 ? PowerState::charging : PowerState::discharging),
                                  std::nullopt);
    }
    // Destruction has to block until the twenty readings are applied and saved; the file is read
    // right after it.
    cache.reset();
    // Every reading on battery closed the session the one before opened.
    EXPECT_EQ(f.onDisk().chargingSessions.size(), 10);
}

} // namespace
} // namespace quorvel
