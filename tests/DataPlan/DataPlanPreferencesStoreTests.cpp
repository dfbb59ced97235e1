/*
 * Exercises the store that keeps the user's data plan, from loading the saved plan to publishing a
 * snapshot file for the widget. A publication asks for daily usage, waits for the future, combines
 * the answer with the current preferences, clock and zone, writes the file through the app-group
 * writer and asks the widget to reload. The tests feed usage in at once or hold it back, which
 * lets them choose the order in which publications finish. They also cover cycle arithmetic around
 * month lengths and clock changes, plan sizes that JSON or 64-bit integers cannot hold, and a
 * second thread reading the file during writes.
 */
#include "Quorvel/DataPlan/DataPlanPreferencesStore.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"
#include "tests/DataPlan/DataPlanTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPromise>
#include <QSignalSpy>
#include <QUuid>

#include <atomic>
#include <cmath>
#include <ctime>
#include <limits>
#include <thread>

using namespace quorvel;
using quorvel::test::RecordingWidgetReloads;
using quorvel::test::TempSettings;
using quorvel::test::waitUntil;

namespace {

Date planLocal(const QTimeZone& zone, int y, int m, int d, int h = 0)
{
    return Date::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, 0), zone));
}

// One day's usage, dated at the start of that day as the usage store dates it.
DailyNetworkUsagePoint planDay(const QTimeZone& zone, int y, int m, int d, qint64 cellular, qint64 wifi = 0)
{
    DailyNetworkUsagePoint point;
    point.id = QUuid::createUuid();
    // Noon exists even on a day whose midnight is skipped, so startOfDay() gets an instant that
    // surely lies in the wanted day and finds that day's real start.
    point.day = NetworkUsageSummary::startOfDay(planLocal(zone, y, m, d, 12), zone);
    point.wifiDownloaded = wifi;
    point.cellularDownloaded = cellular;
    return point;
}

// A store over a temporary settings file and shared folder, with usage the
// test hands out: answered at once from `usage`, or held until the test
// finishes the promise it was given.
struct StoreFixture {
    // The functions given to the store read this fixture's members when called, so a test may
    // change now, zone or usage after the store exists. For the same reason the fixture has to
    // outlive the store, which the tests ensure by declaring it first. The folder, container and
    // writer build on one another in that order.
    TempSettings settings;
    QTemporaryDir folder;
    AppGroupContainer container{folder.path() + QStringLiteral("/group.com.quorvel.shared")};
    std::shared_ptr<const AppGroupWriter> writer = std::make_shared<AppGroupWriter>(container);
    std::shared_ptr<RecordingWidgetReloads> widgets = std::make_shared<RecordingWidgetReloads>();
    QTimeZone zone{"Europe/Berlin"};
    Date now = planLocal(zone, 2024, 3, 20, 15);
    QList<DailyNetworkUsagePoint> usage;
    bool holdUsage = false;
    QList<std::shared_ptr<QPromise<QList<DailyNetworkUsagePoint>>>> held;
    QList<int> askedDays;
    // What the store knows of a modem from the start: a computer with one,
    // where the default plan stands in until the user sets one.
    std::optional<bool> modem = true;

    DataPlanPreferencesStore::Dependencies dependencies(bool withWriter = true)
    {
        DataPlanPreferencesStore::Dependencies deps;
        deps.dailyTotals = [this](int days) {
            // Recording the argument lets tests check both how many days were asked for and how
            // many reads took place.
            askedDays.append(days);
            auto promise = std::make_shared<QPromise<QList<DailyNetworkUsagePoint>>>();
            promise->start();
            if (holdUsage) {
                // Keeping the promise alive is what holds the read open: a QPromise destroyed
                // before it finishes cancels its future.
                held.append(promise);
            } else {
                promise->addResult(usage);
                promise->finish();
            }
            return promise->future();
        };
        deps.writer = withWriter ? writer : nullptr;
        deps.widgets = widgets;
        deps.clock = [this] { return now; };
        deps.calendar = [this] { return zone; };
        // Unlike the clock and the zone, this is a plain value, so a test that wants another
        // answer must set it before the store is made.
        deps.mobileBroadband = modem;
        return deps;
    }

    std::unique_ptr<DataPlanPreferencesStore> makeStore(bool withWriter = true)
    {
        return std::make_unique<DataPlanPreferencesStore>(*settings.settings, dependencies(withWriter));
    }

    QString snapshotPath() const { return container.folder() + QStringLiteral("/shared_data_plan_snapshot.json"); }
    std::optional<SharedDataPlanSnapshot> snapshotFile() const { return SharedDataPlanSnapshot::read(container); }
    QJsonObject snapshotJson() const
    {
        return QJsonDocument::fromJson(test::readFile(snapshotPath())).object();
    }

    void publishAndWait(DataPlanPreferencesStore& store)
    {
        // Publishing is asynchronous, so the file can be checked only once the future has
        // finished. A failed ASSERT in here leaves just this helper, and the calling test goes on.
        const QFuture<void> done = store.publishWidgetSnapshot();
        ASSERT_TRUE(waitUntil([&] { return done.isFinished(); }));
    }
};

// Sets TZ for the guard's life and makes the C library and Qt read it again.
class ScopedTimeZone {
public:
    // The member is initialized before the body runs, so tzset() already sees the new TZ value.
    explicit ScopedTimeZone(const QByteArray& zone) : m_env("TZ", zone) { tzset(); }
    ~ScopedTimeZone() { tzset(); }

private:
    test::ScopedEnv m_env;
};

} // namespace

TEST(DataPlanPreferencesStore, StoredBlobsLoadAsThePlanOrAsTheWholeDefault)
{
    const DataPlanPreferences defaults = DataPlanPreferencesStore::defaultPreferences();
    EXPECT_EQ(defaults, DataPlanPreferences(20, 1, false, false, std::nullopt));
    // A GB of plan is 1024³ bytes: 20 × 1,073,741,824 = 21,474,836,480.
    EXPECT_EQ(defaults.planSizeBytes(), 21474836480);

    // The size is pasted in as raw text, which lets a case supply what no JSON writer would
    // produce, such as NaN, 1e400 or a quoted number.
    const auto blob = [](const char* planSize, const char* rest = R"("billingCycleStartDay":15,"warnAt80Percent":true,"warnAt100Percent":false)") {
        return QByteArray("{\"planSizeGB\":") + planSize + "," + rest + "}";
    };
    struct Case {
        const char* name;
        std::optional<QVariant> stored;
        std::optional<DataPlanPreferences> loaded; // absent: the default plan
    };
    // Loading is all or nothing. One missing field, wrong type or unusable size rejects the whole
    // blob, except that the carrier may be absent. The size must be above zero and at most
    // 1,000,000, so 1000000 loads while 1000000.5 does not. The blob must also be stored as a byte
    // array: the same JSON stored as a string is refused.
    const Case cases[] = {
        {"nothing stored", std::nullopt, std::nullopt},
        {"a whole plan", QVariant(blob("12.5", R"("billingCycleStartDay":15,"warnAt80Percent":true,"warnAt100Percent":false,"cellularCarrierName":"Orange")")),
         DataPlanPreferences(12.5, 15, true, false, QStringLiteral("Orange"))},
        {"no carrier key", QVariant(blob("3")), DataPlanPreferences(3, 15, true, false, std::nullopt)},
        {"start day 31 kept as stored", QVariant(blob("3", R"("billingCycleStartDay":31,"warnAt80Percent":false,"warnAt100Percent":true)")),
         std::nullopt /* checked below */},
        {"no warnAt100Percent", QVariant(blob("3", R"("billingCycleStartDay":15,"warnAt80Percent":true)")), std::nullopt},
        {"a size given as text", QVariant(blob("\"20\"")), std::nullopt},
        {"a day given as text", QVariant(blob("3", R"("billingCycleStartDay":"15","warnAt80Percent":true,"warnAt100Percent":false)")), std::nullopt},
        {"a text instead of a blob", QVariant(QString::fromLatin1(blob("3"))), std::nullopt},
        {"a number instead of a blob", QVariant(42), std::nullopt},
        {"not JSON", QVariant(QByteArray("{planSizeGB: 3")), std::nullopt},
        {"a JSON array", QVariant(QByteArray("[1,2]")), std::nullopt},
        {"NaN", QVariant(blob("NaN")), std::nullopt},
        {"a size beyond a double", QVariant(blob("1e400")), std::nullopt},
        {"a huge size", QVariant(blob("1e12")), std::nullopt},
        {"just above the largest size", QVariant(blob("1000000.5")), std::nullopt},
        {"the largest size", QVariant(blob("1000000")), DataPlanPreferences(1000000, 15, true, false, std::nullopt)},
        {"a negative size", QVariant(blob("-5")), std::nullopt},
        {"a zero size", QVariant(blob("0")), std::nullopt},
    };
    for (const Case& c : cases) {
        TempSettings temp;
        if (c.stored)
            temp.settings->setValue(QStringLiteral("dataPlanPreferences"), *c.stored);
        temp.reopen();
        const auto loaded = DataPlanPreferencesStore::loadPreferences(*temp.settings);
        // This row is judged by its start day alone and skips the comparisons below, since its
        // absent expected value does not mean the default plan here.
        if (QByteArray(c.name).startsWith("start day 31")) {
            ASSERT_TRUE(loaded) << c.name;
            EXPECT_EQ(loaded->billingCycleStartDay, 31);
            continue;
        }
        EXPECT_EQ(loaded, c.loaded) << c.name;

        // The second half goes through the constructor, where a load that gave nothing turns into
        // the default plan.
        StoreFixture f;
        if (c.stored)
            f.settings.settings->setValue(QStringLiteral("dataPlanPreferences"), *c.stored);
        const auto store = f.makeStore();
        EXPECT_EQ(store->preferences(), c.loaded.value_or(defaults)) << c.name;
        // Loading writes nothing back: a blob that did not load stays as it was.
        EXPECT_EQ(f.settings.settings->object(QStringLiteral("dataPlanPreferences")), c.stored.value_or(QVariant()))
            << c.name;
    }
}

TEST(DataPlanPreferencesStore, UpdateSavesAndPublishesEvenUnchangedWhileSettingOnlyChangesTheScreens)
{
    StoreFixture f;
    const auto store = f.makeStore();
    QSignalSpy changed(store.get(), &DataPlanPreferencesStore::preferencesChanged);
    QSignalSpy published(store.get(), &DataPlanPreferencesStore::widgetSnapshotPublished);

    const DataPlanPreferences edited(8, 3, true, true, QStringLiteral("TIM"));
    // Setting is for the screens: observers hear of it, but nothing is stored and no file appears.
    // Setting an equal value afterwards is silent.
    store->setPreferences(edited);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(f.settings.settings->hasStoredValue(QStringLiteral("dataPlanPreferences")));
    EXPECT_FALSE(QFile::exists(f.snapshotPath()));
    store->setPreferences(edited);
    EXPECT_EQ(changed.count(), 1);

    store->update(edited);
    EXPECT_EQ(changed.count(), 1); // the same value: no observer is told
    // update() returns before the usage has been read and the file written, so the test waits for
    // the signal.
    ASSERT_TRUE(waitUntil([&] { return published.count() == 1; }));
    f.settings.reopen();
    EXPECT_EQ(DataPlanPreferencesStore::loadPreferences(*f.settings.settings), edited);
    EXPECT_EQ(f.snapshotFile()->carrierName, QStringLiteral("TIM"));
    EXPECT_EQ(f.widgets->kinds(), QStringList{QStringLiteral("DataPlanWidget")});
    // One entry means one read: the two calls to setPreferences() asked for nothing. Thirty-two
    // days are enough to cover a 31-day cycle.
    EXPECT_EQ(f.askedDays, QList<int>{32});

    const QByteArray stored = f.settings.settings->data(QStringLiteral("dataPlanPreferences")).value();
    // Comparing whole objects also catches an extra or renamed key, which comparing single fields
    // would miss.
    EXPECT_EQ(QJsonDocument::fromJson(stored).object(),
              QJsonObject({{"planSizeGB", 8}, {"billingCycleStartDay", 3}, {"warnAt80Percent", true},
                           {"warnAt100Percent", true}, {"cellularCarrierName", "TIM"}}));
}

TEST(DataPlanPreferencesStore, SnapshotHoldsTheCycleFiguresWithDatesSince2001)
{
    StoreFixture f;
    const QTimeZone& z = f.zone;
    // 20 March 2024, start day 31 (taken as 28): the cycle runs from 28 February.
    f.usage = {
        planDay(z, 2024, 2, 19, 900, 1),  // before the cycle: not counted
        planDay(z, 2024, 2, 28, 100, 10), // the cycle's first day
        planDay(z, 2024, 3, 14, 500, 20), // 7 days back: in the average's window
        planDay(z, 2024, 3, 13, 700, 40), // 8 days back: outside it
        planDay(z, 2024, 3, 20, 300, 30), // today
    };
    const auto store = f.makeStore();
    DataPlanPreferences prefs(0.000001, 1, false, true, std::nullopt);
    // The snapshot must carry the 31 as stored while the cycle is worked out from day 28, so the
    // two uses of the start day are checked apart.
    prefs.billingCycleStartDay = 31;
    store->setPreferences(prefs);
    f.publishAndWait(*store);

    const auto snapshot = f.snapshotFile();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->capturedAt, f.now);
    EXPECT_EQ(snapshot->planSizeGB, 0.000001);
    EXPECT_EQ(snapshot->usedCellularBytes, 100 + 500 + 700 + 300);
    EXPECT_EQ(snapshot->usedWifiBytes, 10 + 20 + 40 + 30);
    EXPECT_EQ(snapshot->billingCycleStartDay, 31);
    EXPECT_EQ(snapshot->daysRemainingInCycle, 8); // to 28 March
    // 1073 plan bytes, 1600 used: the plan is used up.
    EXPECT_EQ(snapshot->daysUntilLimitProjection, 0);
    EXPECT_FALSE(snapshot->carrierName);

    // Dates travel as seconds since 1 January 2001 for the widget program;
    // an absent carrier is left out.
    const QJsonObject json = f.snapshotJson();
    // 978307200 is the Unix time of 1 January 2001, 00:00 UTC, so subtracting it moves the count
    // to the later epoch.
    EXPECT_DOUBLE_EQ(json.value("capturedAt").toDouble(),
                     double(QDateTime(QDate(2024, 3, 20), QTime(15, 0), z).toSecsSinceEpoch()) - 978307200.0);
    // Exact equality is meant here: the number must come back from the JSON text without losing a
    // digit.
    EXPECT_EQ(json.value("capturedAt").toDouble(), f.now.secondsSinceReferenceDate());
    EXPECT_FALSE(json.contains("carrierName"));
    // Seven keys are left without the carrier. The projection is among them, because 0 is a value
    // and differs from an absent one.
    EXPECT_EQ(json.keys().size(), 7);

    // A projection: 20 GB, 1,600 bytes used, an average of (500 + 300) / 2 a day.
    const SharedDataPlanSnapshot projected =
        DataPlanPreferencesStore::makeSnapshot(DataPlanPreferences(20, 28, false, false, QStringLiteral("Iliad")), f.usage,
                                               f.now, z);
    // The average is taken over the two days that have usage, not over seven. (21,474,836,480 −
    // 1600) / 400 is 53,687,087.2, and the started day counts, giving 53,687,088.
    EXPECT_EQ(projected.daysUntilLimitProjection, qint64(std::ceil((21474836480.0 - 1600) / 400)));
    EXPECT_EQ(projected.carrierName, QStringLiteral("Iliad"));

    // No usage at all: nothing used and nothing to project from.
    const SharedDataPlanSnapshot empty =
        DataPlanPreferencesStore::makeSnapshot(DataPlanPreferencesStore::defaultPreferences(), {}, f.now, z);
    EXPECT_EQ(empty.usedCellularBytes, 0);
    EXPECT_EQ(empty.usedWifiBytes, 0);
    // With no average there is nothing to divide by, so the projection is absent. A zero would say
    // that the plan is already used up.
    EXPECT_FALSE(empty.daysUntilLimitProjection);
}

TEST(DataPlanPreferencesStore, ThirtyOneDayCycleKeepsItsFirstDay)
{
    // 31 January: the cycle that began on 1 January is 31 days long, so its
    // first day lies 30 days back; the store asks for enough days to see it.
    StoreFixture f;
    f.now = planLocal(f.zone, 2024, 1, 31, 20);
    // The 5000 bytes of 31 December belong to the cycle before, which leaves 700 + 11 = 711.
    // Thirty days counted back with today included would reach only 2 January and lose the 700.
    f.usage = {planDay(f.zone, 2023, 12, 31, 5000), planDay(f.zone, 2024, 1, 1, 700), planDay(f.zone, 2024, 1, 31, 11)};
    const auto store = f.makeStore();
    f.publishAndWait(*store);
    // value(0) gives 0 when no read was made, so that failure shows up here and not as an index
    // out of range.
    ASSERT_GE(f.askedDays.value(0), 31);
    EXPECT_EQ(f.snapshotFile()->usedCellularBytes, 711);
    EXPECT_EQ(f.snapshotFile()->daysRemainingInCycle, 1);
}

TEST(DataPlanPreferencesStore, CyclesUnderAZoneWhoseMidnightIsSkipped)
{
    // In Santiago the clocks went from 00:00 straight to 01:00 on 8 September
    // 2024: that day starts at 01:00 and belongs to the cycle that starts on it.
    ScopedTimeZone tz("America/Santiago");
    // Qt is asked for the system zone after TZ has changed, so the process and the fixture share
    // one zone. If the zone data is missing, the id differs and the test is skipped.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (zone.id() != QByteArrayLiteral("America/Santiago"))
        GTEST_SKIP() << "the time-zone rules for America/Santiago are not installed";

    StoreFixture f;
    f.zone = zone;
    f.now = planLocal(zone, 2024, 9, 20, 12);
    f.usage = {planDay(zone, 2024, 9, 7, 4000, 1), planDay(zone, 2024, 9, 8, 1000, 2), planDay(zone, 2024, 9, 20, 10, 3)};
    // Confirms the premise before relying on it: the usage point for 8 September is dated 01:00,
    // not midnight.
    ASSERT_EQ(f.usage[1].day.toDateTime().toTimeZone(zone).time(), QTime(1, 0));
    const auto store = f.makeStore();
    store->setPreferences(DataPlanPreferences(1, 8, false, false, std::nullopt));
    f.publishAndWait(*store);
    const auto snapshot = f.snapshotFile();
    ASSERT_TRUE(snapshot);
    // 1000 + 10, without the 4000 of 7 September. Were the cycle's start placed a day early, that
    // day would slip in; were it placed late, the 1000 would drop out.
    EXPECT_EQ(snapshot->usedCellularBytes, 1010);
    EXPECT_EQ(snapshot->usedWifiBytes, 5);
    // Counted in calendar days: 20 September to 8 October.
    EXPECT_EQ(snapshot->daysRemainingInCycle, 18);

    // On the skipped day itself, just after the clocks jumped, a new cycle has begun.
    f.now = planLocal(zone, 2024, 9, 8, 1);
    f.publishAndWait(*store);
    EXPECT_EQ(f.snapshotFile()->usedCellularBytes, 1000);
    EXPECT_EQ(f.snapshotFile()->daysRemainingInCycle, 30);
}

TEST(DataPlanPreferencesStore, OverlappingPublicationsNeverPutOlderFiguresBack)
{
    StoreFixture f;
    f.holdUsage = true;
    const auto store = f.makeStore();
    QSignalSpy published(store.get(), &DataPlanPreferencesStore::widgetSnapshotPublished);
    // Answers a held read by its position in asking order, which lets a test finish publications
    // in any order it likes.
    const auto answer = [&](int index, qint64 cellular) {
        f.held[index]->addResult(QList<DailyNetworkUsagePoint>{planDay(f.zone, 2024, 3, 20, cellular)});
        f.held[index]->finish();
    };

    // The older publication finishes last: dropped.
    const QFuture<void> older = store->publishWidgetSnapshot();
    const QFuture<void> newer = store->publishWidgetSnapshot();
    // Both reads must be waiting before either is answered, or the two publications would not
    // overlap.
    ASSERT_EQ(f.held.size(), 2);
    answer(1, 222);
    ASSERT_TRUE(waitUntil([&] { return newer.isFinished(); }));
    EXPECT_EQ(f.snapshotFile()->usedCellularBytes, 222);
    answer(0, 111);
    // A dropped publication still finishes its future, so nobody waiting on it hangs.
    ASSERT_TRUE(waitUntil([&] { return older.isFinished(); }));
    EXPECT_EQ(f.snapshotFile()->usedCellularBytes, 222);
    // One signal and one reload for two publications: the dropped one neither announces itself nor
    // disturbs the widget.
    EXPECT_EQ(published.count(), 1);
    EXPECT_EQ(f.widgets->kinds().size(), 1);

    // In order, each writes; the preferences are read when the usage arrives.
    const QFuture<void> first = store->publishWidgetSnapshot();
    const QFuture<void> second = store->publishWidgetSnapshot();
    // The plan changes while both reads are still held. The file written next already names the
    // new carrier, so a publication does not use the preferences from the time it was started.
    store->setPreferences(DataPlanPreferences(5, 1, false, false, QStringLiteral("Wind Tre")));
    answer(2, 333);
    ASSERT_TRUE(waitUntil([&] { return first.isFinished(); }));
    EXPECT_EQ(f.snapshotFile()->usedCellularBytes, 333);
    EXPECT_EQ(f.snapshotFile()->carrierName, QStringLiteral("Wind Tre"));
    answer(3, 444);
    ASSERT_TRUE(waitUntil([&] { return second.isFinished(); }));
    EXPECT_EQ(f.snapshotFile()->usedCellularBytes, 444);
    // Three publications were written, with 222, 333 and 444 bytes. The first one started, with
    // 111, was dropped.
    EXPECT_EQ(published.count(), 3);

    // A read that fails counts as no usage.
    const QFuture<void> failed = store->publishWidgetSnapshot();
    // Cancelling through the promise's own future stands for a failed read. The publication goes
    // on with an empty list, so zero replaces the 444.
    f.held[4]->future().cancel();
    f.held[4]->finish();
    ASSERT_TRUE(waitUntil([&] { return failed.isFinished(); }));
    EXPECT_EQ(f.snapshotFile()->usedCellularBytes, 0);
}

TEST(DataPlanPreferencesStore, PlansThatCannotBeWrittenNeverEndTheProgram)
{
    StoreFixture f;
    f.usage = {planDay(f.zone, 2024, 3, 20, 1000)};
    const auto store = f.makeStore();
    // Leaves a good file and a good stored plan behind, which the two sizes that are not finite
    // numbers must not damage.
    store->update(DataPlanPreferences(4, 1, false, false, std::nullopt));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(f.snapshotPath()); }));

    QSignalSpy published(store.get(), &DataPlanPreferencesStore::widgetSnapshotPublished);
    // 8589934592 is 2³³, and times 2³⁰ bytes that is 2⁶³, one more than the largest qint64. Its
    // negative gives exactly the smallest qint64. NaN and infinity have no JSON number form, and
    // 1e300 is far out of range.
    const double sizes[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300,
                            -1e300, 8589934592.0, -8589934592.0};
    // The size expected on disk. It stays 4 through NaN and infinity, then follows each finite
    // size.
    double written = 4;
    for (double size : sizes) {
        store->update(DataPlanPreferences(size, 1, true, true, std::nullopt));
        ASSERT_TRUE(waitUntil([&] { return published.count() == 1; })) << size;
        // Taking the entry empties the spy, so waiting for a count of one works again on the next
        // turn. The signal comes even when the file could not be written.
        const auto snapshot = published.takeFirst().at(0).value<SharedDataPlanSnapshot>();
        EXPECT_EQ(snapshot.usedCellularBytes, 1000) << size;
        // A size that is a number is written, the plan's bytes saturating
        // instead of wrapping; one that is not leaves the last good file.
        if (std::isfinite(size))
            written = size;
        EXPECT_EQ(f.snapshotFile()->planSizeGB, written) << size;
        // Stored likewise; read back only when it is a usable size.
        EXPECT_EQ(DataPlanPreferencesStore::loadPreferences(*f.settings.settings).has_value(),
                  DataPlanPreferencesStore::isUsablePlanSize(written))
            << size;
        EXPECT_EQ(QJsonDocument::fromJson(*f.settings.settings->data(QStringLiteral("dataPlanPreferences")))
                      .object()
                      .value("planSizeGB")
                      .toDouble(),
                  written)
            << size;
    }
    // One reload for the first update and one for each size, including the two that left the file
    // as it was.
    EXPECT_EQ(f.widgets->kinds().size(), 1 + std::size(sizes));
}

TEST(DataPlanPreferencesStore, ACopyWithoutTheWriterLeavesTheFileAloneButStillAsksForAReload)
{
    StoreFixture f;
    // Without a writer the publication runs through all the same: its future finishes and the
    // reload is requested, but no file is created.
    const auto store = f.makeStore(false);
    f.publishAndWait(*store);
    EXPECT_FALSE(QFile::exists(f.snapshotPath()));
    EXPECT_EQ(f.widgets->kinds(), QStringList{QStringLiteral("DataPlanWidget")});
}

TEST(DataPlanPreferencesStore, AReaderNeverSeesAPartialFileDuringAThousandWrites)
{
    StoreFixture f;
    f.usage = {planDay(f.zone, 2024, 3, 20, 1)};
    const auto store = f.makeStore();
    // The first file is there before the reader starts, so its reads have something to decode from
    // the beginning.
    f.publishAndWait(*store);

    // Both threads use these three, hence the atomics. Besides them the reader needs only the
    // path, which does not change.
    std::atomic<bool> stop = false;
    std::atomic<int> reads = 0;
    std::atomic<int> partial = 0;
    const QString path = f.snapshotPath();
    std::thread reader([&] {
        while (!stop) {
            QFile file(path);
            // A file that cannot be opened at this moment is neither a read nor a partial one, so
            // the loop simply tries again.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            try {
                // The decoded value is dropped. What matters is whether the bytes form a complete
                // snapshot, since a cut-off one throws DecodeError.
                json::fromBytes<SharedDataPlanSnapshot>(bytes);
            } catch (const DecodeError&) {
                ++partial;
            }
            ++reads;
        }
    });
    for (int i = 0; i < 1000; ++i) {
        // Each write carries other figures and a longer or shorter carrier name.
        f.usage = {planDay(f.zone, 2024, 3, 20, qint64(i) * 7919)};
        // Names of 0 to 36 characters make the file grow and shrink, so a write over the old
        // contents would leave a torn or overlong file. setPreferences() publishes nothing by
        // itself, which keeps it to one write a turn.
        store->setPreferences(DataPlanPreferences(20, 1, false, false, QString(i % 37, QLatin1Char('x'))));
        f.publishAndWait(*store);
    }
    // Finding no partial file proves nothing unless at least one read took place.
    ASSERT_TRUE(waitUntil([&] { return reads > 0; }));
    stop = true;
    reader.join();
    EXPECT_EQ(partial, 0) << "of " << reads << " reads";
    // The last turn has i = 999, so the final file must hold 999 × 7919 = 7,911,081 bytes.
    EXPECT_EQ(f.snapshotFile()->usedCellularBytes, 999 * 7919);
}
