/*
 * Runs the battery history store against real SQLite files and a fake cloud, checking when a
 * reading becomes a point, how computers share points through a mirror text, and what happens when
 * the database cannot be opened. Store calls return futures, so the tests pass each one through
 * historyAwait, which keeps the main event loop turning until the result is there. Computers that
 * share a cloud see each other's writes after deliverAll, which is why the order of recording,
 * delivering and fetching matters. Time comes from fixed offsets or from a Date variable that the
 * test moves forward itself.
 */
#include "tests/support/FakeCloudKeyValueStore.h"
#include "QuorvelKit/Stores/BatteryHistoryStore.h"
#include "tests/Stores/StoresTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QFutureWatcher>


using namespace quorvel;

namespace {

// Dates in these tests are offsets in seconds from this fixed moment, so the gaps between them are
// exact.
const Date historyTestT0 = Date(700000000);

// The cloud store lives on the main thread and the store's executor calls it
// there, so waiting keeps the main event loop running.
template <typename T>
T historyAwait(QFuture<T> future)
{
    // A future that is already finished skips the loop. Otherwise the main thread must keep
    // handling events here, because blocking it would stop the cloud calls that the future is
    // waiting for.
    if (!future.isFinished()) {
        QEventLoop loop;
        QFutureWatcher<T> watcher;
        // Connected before setFuture, so a finish that comes right after the future is attached
        // still reaches quit.
        QObject::connect(&watcher, &QFutureWatcher<T>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        // Checked a second time because the work may have ended while the watcher was being set
        // up; the loop is entered only if there is still something to wait for.
        if (!future.isFinished())
            loop.exec();
    }
    // QFuture<void> has no value to return, so that case only waits. Both branches rethrow an
    // exception stored in the future, which makes a failed store call fail the test.
    if constexpr (!std::is_void_v<T>)
        return future.result();
    else
        future.waitForFinished();
}

// The name doubles as the serial, so machines called A and B differ by serial even when they are
// given the same model.
ThisMachine historyTestMachine(const char* model, const char* name)
{
    ThisMachine machine;
    machine.model = QString::fromLatin1(model);
    machine.displayName = QString::fromLatin1(name);
    machine.osVersion = QStringLiteral("OS 1");
    machine.serial = QString::fromLatin1(name);
    return machine;
}

// The default capacities agree with the default health: 4500 of 5000 is 90%. Pass std::nullopt as
// health to make the store work it out from the capacities instead.
BatteryDiagnostics historyDiagnostics(std::optional<qint64> cycles, std::optional<double> health = 90.0,
                                      qint64 design = 5000, qint64 full = 4500)
{
    BatteryDiagnostics d;
    d.designCapacity = design;
    d.fullChargeCapacity = full;
    d.reportedCycleCount = cycles;
    d.reportedHealth = health;
    return d;
}

// One computer with its own store. The cloud pointer and the optional clock variable belong to the
// test, so declare them before the device and they will outlive it.
struct HistoryDevice {
    std::unique_ptr<BatteryHistoryStore> store;

    HistoryDevice(const QString& path, CloudKeyValueStore* cloud, const char* name, Date* now = nullptr)
    {
        BatteryHistoryStore::Options o;
        o.databasePath = path;
        o.cloud = cloud;
        o.machine = historyTestMachine("Model", name);
        // The clock reads through the pointer on each call, so assigning to the test's variable
        // moves the store's time without reopening it. With no pointer the default clock of the
        // options stays in place.
        if (now)
            o.clock = [now] { return *now; };
        o.busyTimeoutMs = 50;
        store = std::make_unique<BatteryHistoryStore>(std::move(o));
    }
    QList<BatteryHistoryPoint> all() { return historyAwait(store->fetchAll()); }
};

// Keeps the order of the points, so a comparison with a list checks order as well as content.
QList<QUuid> historyIds(const QList<BatteryHistoryPoint>& points)
{
    QList<QUuid> ids;
    for (const auto& p : points)
        ids.append(p.id);
    return ids;
}

} // namespace

TEST(BatteryHistoryStore, RecordingPolicyAndHealth)
{
    struct Row {
        const char* name;
        double after;          // seconds after the first recording
        std::optional<qint64> cycles; // the first recording had 100
        bool records;
    };
    // Either limit is enough alone. A week is 604800 seconds, so 604799 with 109 - 100 = 9 more
    // cycles fails both, while 604800 with no new cycle passes on time and 110 after only 60
    // seconds passes on cycles.
    const Row rows[] = {
        {"one second short of a week, 9 cycles", 604799, 109, false},
        {"a full week", 604800, 100, true},
        {"ten more cycles", 60, 110, true},
        {"no cycle count: only the week counts", 60, std::nullopt, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new device for each row, so points from one row cannot count in the next.
        HistoryDevice device({}, nullptr, "A");
        historyAwait(device.store->recordIfNeeded(historyDiagnostics(100), historyTestT0));
        historyAwait(device.store->recordIfNeeded(historyDiagnostics(row.cycles), historyTestT0.addingSeconds(row.after)));
        // The first reading is stored in each row, so the count is 2 when the second was recorded
        // and 1 when it was not.
        EXPECT_EQ(device.all().size(), row.records ? 2 : 1);
    }

    struct HealthRow {
        BatteryDiagnostics diagnostics;
        std::optional<double> health; // absent: nothing recorded
    };
    // Reported health is held within 0 to 100, so 104.5 becomes 100 and -3 becomes 0. Without a
    // reported value it is computed from the capacities, 3900 / 4000 = 97.5%. A design capacity of
    // 0 gives nothing to divide by, and then even recordNow stores no point.
    const HealthRow health[] = {
        {historyDiagnostics(1, 104.5), 100.0},
        {historyDiagnostics(1, -3), 0.0},
        {historyDiagnostics(1, std::nullopt, 4000, 3900), 97.5},
        {historyDiagnostics(1, std::nullopt, 0, 3900), std::nullopt},
    };
    for (const HealthRow& row : health) {
        HistoryDevice device({}, nullptr, "A");
        historyAwait(device.store->recordNow(row.diagnostics, historyTestT0));
        const auto points = device.all();
        // Must stop the test on a mismatch, because front() below is not allowed on an empty list.
        ASSERT_EQ(points.size(), row.health ? 1 : 0);
        if (row.health) {
            EXPECT_DOUBLE_EQ(points.front().health, *row.health);
            EXPECT_EQ(points.front().deviceName, QStringLiteral("A"));
            EXPECT_EQ(points.front().deviceSerial, QStringLiteral("A"));
        }
    }
}

TEST(BatteryHistoryStore, MergesTwoComputersAndDeletionsStayDeleted)
{
    QTemporaryDir dir;
    FakeCloudKeyValueStore::Cloud cloud;
    // Two views of one shared cloud, one for each computer, while the database files stay
    // separate. What A and B learn of each other therefore comes through the cloud.
    FakeCloudKeyValueStore cloudA{cloud};
    FakeCloudKeyValueStore cloudB{cloud};
    Date now = historyTestT0;
    HistoryDevice a(dir.filePath(QStringLiteral("a.store")), &cloudA, "A", &now);
    HistoryDevice b(dir.filePath(QStringLiteral("b.store")), &cloudB, "B", &now);

    historyAwait(a.store->recordNow(historyDiagnostics(10), historyTestT0));
    historyAwait(a.store->recordNow(historyDiagnostics(20), historyTestT0.addingSeconds(10)));
    cloud.deliverAll();
    const auto seenByB = b.all();
    ASSERT_EQ(seenByB.size(), 2);
    historyAwait(b.store->recordNow(historyDiagnostics(30), historyTestT0.addingSeconds(20)));
    cloud.deliverAll();
    const auto seenByA = a.all();
    ASSERT_EQ(seenByA.size(), 3);
    // Points come newest first: B's, recorded at 20 seconds, stands ahead of A's at 10 and 0.
    EXPECT_EQ(seenByA.front().deviceName, QStringLiteral("B"));

    // B deletes one of A's points; A still has it in its own database.
    const QUuid gone = seenByB.back().id;
    historyAwait(b.store->deleteID(gone));
    EXPECT_FALSE(historyIds(b.all()).contains(gone));
    cloud.deliverAll();
    EXPECT_FALSE(historyIds(a.all()).contains(gone));
    // A's earlier full mirror write must not bring it back to B either.
    cloud.deliverAll();
    EXPECT_FALSE(historyIds(b.all()).contains(gone));
    // Three points were recorded and one deleted, which leaves 2.
    EXPECT_EQ(b.all().size(), 2);

    // The same database opened again keeps the deletion.
    a.store.reset();
    HistoryDevice again(dir.filePath(QStringLiteral("a.store")), &cloudA, "A", &now);
    EXPECT_EQ(again.all().size(), 2);

    // After 90 days the tombstone is pruned from the cloud.
    now = historyTestT0.addingSeconds(BatteryHistoryStore::tombstoneLifetimeSeconds + 1);
    // The result is not needed; the fetch is made so that the store works through the cloud data
    // at the new time.
    again.all();
    EXPECT_FALSE(cloudA.string(QString::fromLatin1(BatteryHistoryStore::tombstoneMirrorKey))
                     ->contains(gone.toString(QUuid::WithoutBraces).toUpper()));
}

TEST(BatteryHistoryStore, MirrorIsReadEntryByEntryAndNeverOverwrittenWhenUnreadable)
{
    FakeCloudKeyValueStore cloud;
    const QString key = QString::fromLatin1(BatteryHistoryStore::mirrorKey);
    BatteryHistoryPoint good;
    good.id = QUuid::createUuid();
    good.date = historyTestT0;
    good.health = 88;
    // One valid point next to an object with a malformed id and no other members. The bad entry
    // must not cost the good one.
    const QJsonArray mixed{good.toJson(), QJsonObject{{QStringLiteral("id"), QStringLiteral("x")}}};
    cloud.set(key, QString::fromUtf8(QJsonDocument(mixed).toJson()));
    {
        HistoryDevice device({}, &cloud, "A");
        EXPECT_EQ(historyIds(device.all()), QList<QUuid>{good.id});
    }

    // Cut off in the middle, so the text as a whole does not parse. The new point must then stay
    // in the local database and the cloud text must remain exactly as it was, since replacing it
    // could destroy points of other computers.
    const QString garbage = QStringLiteral("[{\"id\": truncated");
    cloud.set(key, garbage);
    HistoryDevice device({}, &cloud, "A");
    historyAwait(device.store->recordNow(historyDiagnostics(1), historyTestT0));
    EXPECT_EQ(device.all().size(), 1);
    EXPECT_EQ(cloud.string(key), garbage);
}

TEST(BatteryHistoryStore, MirrorKeepsTheNewestPointsOfEachComputer)
{
    FakeCloudKeyValueStore cloud;
    const QString key = QString::fromLatin1(BatteryHistoryStore::mirrorKey);
    QJsonArray oversized;
    // Five more than the limit for A, dated one second apart, so i = 0 to 4 are the oldest and are
    // the ones that must leave the mirror.
    for (int i = 0; i < BatteryHistoryStore::maxMirrorPointsPerDevice + 5; ++i) {
        BatteryHistoryPoint p;
        p.id = QUuid::createUuid();
        p.date = historyTestT0.addingSeconds(i);
        p.health = 90;
        p.deviceSerial = QStringLiteral("A");
        oversized.append(p.toJson());
    }
    // A single point of another computer, which has to survive the trimming because the limit is
    // counted for each serial separately.
    BatteryHistoryPoint other;
    other.id = QUuid::createUuid();
    other.deviceSerial = QStringLiteral("B");
    oversized.append(other.toJson());
    cloud.set(key, QString::fromUtf8(QJsonDocument(oversized).toJson()));

    HistoryDevice device({}, &cloud, "A");
    // The database keeps everything; the mirror only the newest of each computer.
    EXPECT_EQ(device.all().size(), BatteryHistoryStore::maxMirrorPointsPerDevice + 6);
    // Read after the fetch above has finished, as the store rewrites the mirror. Expected are the
    // limit for A plus the one point of B.
    const QJsonArray mirror = QJsonDocument::fromJson(cloud.string(key)->toUtf8()).array();
    ASSERT_EQ(mirror.size(), BatteryHistoryStore::maxMirrorPointsPerDevice + 1);
    for (const QJsonValue& v : mirror) {
        const auto p = BatteryHistoryPoint::fromJson(v);
        if (p.deviceSerial == QStringLiteral("A")) {
            EXPECT_GE(p.date, historyTestT0.addingSeconds(5));
        }
    }
}

TEST(BatteryHistoryStore, OpenFailuresNeverLoseTheFile)
{
    QTemporaryDir dir;

    // Corrupt: moved aside with its bytes intact, a fresh database in its place.
    const QString corruptPath = dir.filePath(QStringLiteral("corrupt.store"));
    // Bytes without the SQLite header, so the file cannot be taken for a database.
    const QByteArray junk(8192, 'x');
    {
        QFile f(corruptPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(junk);
    }
    {
        HistoryDevice device(corruptPath, nullptr, "A");
        // Reported as a replaced file, with where the damaged one went.
        EXPECT_EQ(device.store->storage(), BatteryHistoryStore::Storage::recoveredFile);
        ASSERT_FALSE(device.store->movedAsidePath().isEmpty());
        EXPECT_TRUE(device.store->storageProblem().contains(device.store->movedAsidePath()));
        QFile aside(device.store->movedAsidePath());
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), junk);
    }

    // Locked by another program: kept in memory, the file untouched.
    const QString lockedPath = dir.filePath(QStringLiteral("locked.store"));
    {
        // Declared before the device, so the lock is held for as long as the store is open.
        // Without the assertion on it the case could pass with no lock at all.
        const test::SqliteFileLock other(lockedPath);
        ASSERT_TRUE(other.locked);
        HistoryDevice device(lockedPath, nullptr, "A");
        EXPECT_EQ(device.store->storage(), BatteryHistoryStore::Storage::memory);
        EXPECT_FALSE(device.store->storageProblem().isEmpty());
        // A locked file is not a damaged one, so it must not be moved aside as the corrupt one
        // was.
        EXPECT_TRUE(device.store->movedAsidePath().isEmpty());
        historyAwait(device.store->recordNow(historyDiagnostics(1), historyTestT0));
        EXPECT_EQ(device.all().size(), 1);
    }
    EXPECT_TRUE(QFile::exists(lockedPath));

    // Unwritable place (its folder is a file): in memory as well.
    const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A regular file stands where the folder should be, so neither the folder nor the database can
    // be created.
    HistoryDevice device(blocker + QStringLiteral("/BatteryHistory.store"), nullptr, "A");
    EXPECT_EQ(device.store->storage(), BatteryHistoryStore::Storage::memory);
    EXPECT_FALSE(device.store->storageProblem().isEmpty());
}
