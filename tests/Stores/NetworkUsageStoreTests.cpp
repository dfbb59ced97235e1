/*
 * Exercises the usage store from counting to disk: samples go in through accumulate, are held as
 * counts of a day, and reach the SQLite file on a flush or a change of day. A fixture gives a test
 * its own temporary folder to make stores in, and a second store on the same file shows what was
 * really written. The store's calls return futures, so the tests wait on one before making the
 * next, which keeps the order of counting, writing and reading fixed. Refused writes, blocked
 * folders and damaged files check that counting goes on after a failure.
 */
#include "QuorvelKit/Stores/NetworkUsageStore.h"

#include "QuorvelKit/Foundation/DailyNetworkUsage.h"
#include "QuorvelKit/Stores/NetworkUsageDatabase.h"
#include "tests/Stores/StoresTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::localDate;

const QTimeZone usageZone("Europe/Istanbul");

// Holds what a store depends on. The store's callbacks capture this object and read its fields
// when called, so the fixture has to outlive its stores; the tests declare it first, which
// destroys it last.
struct UsageStoreFixture {
    QTemporaryDir dir;
    Date clock = localDate(usageZone, 2024, 3, 5, 10);
    QString networkName = QStringLiteral("Wi-Fi: Home");
    NetworkUsageStore::DeviceIdentity identity{QStringLiteral("ThinkPad X1"), QStringLiteral("SER1"),
                                               QStringLiteral("Desk")};

    QString path() const { return dir.path() + QStringLiteral("/NetworkUsage.store"); }
    std::unique_ptr<NetworkUsageStore> make() { return make(path()); }
    std::unique_ptr<NetworkUsageStore> make(const QString& at)
    {
        return std::make_unique<NetworkUsageStore>(
            at, NetworkUsageStore::Dependencies{[this] { return clock; }, [this] { return identity; },
                                                [this] { return networkName; }});
    }
};

// The store's warnings while it lives.
class UsageStoreWarnings {
public:
    // The message handler is process-wide and a plain function pointer, so what it records has to
    // be static. Two live objects would share and clear one list, so a test keeps one at a time.
    UsageStoreWarnings()
    {
        s_seen.clear();
        m_previous = qInstallMessageHandler(&UsageStoreWarnings::handle);
    }
    ~UsageStoreWarnings() { qInstallMessageHandler(m_previous); }
    UsageStoreWarnings(const UsageStoreWarnings&) = delete;
    UsageStoreWarnings& operator=(const UsageStoreWarnings&) = delete;
    QStringList seen() const
    {
        QMutexLocker lock(&s_mutex);
        return s_seen;
    }

private:
    // Replaces the previous handler without passing messages on, so other output is dropped while
    // it is installed. The lock is there because Qt calls a handler on whichever thread logs.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        QMutexLocker lock(&s_mutex);
        if (type == QtWarningMsg && message.contains(QLatin1String("network usage database")))
            s_seen.append(message);
    }
    static inline QMutex s_mutex;
    static inline QStringList s_seen;
    QtMessageHandler m_previous = nullptr;
};

// Inserts a row of another computer for `day` straight into the file.
void usageStoreAddForeignRow(const QString& path, Date day)
{
    auto opened = NetworkUsageDatabase::open(path);
    ASSERT_EQ(opened.storage, SqliteDatabase::Storage::file);
    NetworkUsageDatabase file(std::move(opened.database));
    // SER2 differs from the fixture's SER1, and 9000 is far above what the tests using this row
    // count, so a leak into their totals would show at once.
    ASSERT_TRUE(file.insert(DailyNetworkUsage(QUuid::createUuid(), day, 9000, 0, 0, 0, QStringLiteral("Other"),
                                               std::nullopt, QStringLiteral("SER2"), std::nullopt)));
}

// Makes every insert and update of the rows fail, as a full disk would, or
// lets them through again; done from a second connection.
void usageStoreRefuseWrites(const QString& path, bool refuse)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // Triggers are part of the database schema, so they also stop the store's own connection. The
    // text 'full' becomes the SQLite error message, which a test looks for in storageProblem.
    // Calls have to alternate: creating a trigger twice, or dropping one that is absent, is an SQL
    // error.
    const char* sql =
        refuse ? "CREATE TRIGGER refuseInsert BEFORE INSERT ON DailyNetworkUsage BEGIN SELECT RAISE(ABORT, 'full'); END;"
                 "CREATE TRIGGER refuseUpdate BEFORE UPDATE ON DailyNetworkUsage BEGIN SELECT RAISE(ABORT, 'full'); END;"
               : "DROP TRIGGER refuseInsert; DROP TRIGGER refuseUpdate;";
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A one-second sample that moved the given bytes.
NetworkSample usageSample(quint64 down, quint64 up = 0, quint64 cellDown = 0, quint64 cellUp = 0)
{
    // The first two counts are totals that include the cellular ones; the store gets the Wi-Fi
    // share by subtraction. Over one second a rate equals its byte count.
    NetworkSample s;
    s.receivedBytes = down;
    s.sentBytes = up;
    s.cellularReceivedBytes = cellDown;
    s.cellularSentBytes = cellUp;
    s.downloadBytesPerSecond = double(down);
    s.uploadBytesPerSecond = double(up);
    s.cellularDownloadBytesPerSecond = double(cellDown);
    s.cellularUploadBytesPerSecond = double(cellUp);
    return s;
}

TEST(NetworkUsageStore, AccumulationTable)
{
    struct Case {
        const char* name;
        NetworkSample sample;
        qint64 wifiDown, wifiUp, cellDown, cellUp;
    };
    NetworkSample fiveSeconds = usageSample(500, 100, 50, 10); // the rates are a fifth of the bytes
    fiveSeconds.downloadBytesPerSecond = 100;
    // Expected Wi-Fi is total less cellular, with a floor of zero: 500 - 50 = 450 down and 100 -
    // 10 = 90 up for the 5 s sample, while 500 - 800 gives 0 and the 800 cellular bytes stay.
    // Sample totals are unsigned and the counters signed, so the largest total is cut to the
    // qint64 maximum.
    const Case cases[] = {
        {"the bytes as counted", usageSample(1000), 1000, 0, 0, 0},
        {"nothing moved", usageSample(0), 0, 0, 0, 0},
        {"5 s interval counts its bytes, not its rates", fiveSeconds, 450, 90, 50, 10},
        {"cellular above total", usageSample(500, 0, 800), 0, 0, 800, 0},
        {"beyond the signed range saturates", usageSample(std::numeric_limits<quint64>::max(), 7),
         std::numeric_limits<qint64>::max(), 7, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, or the counts of one would carry into the next.
        UsageStoreFixture f;
        auto store = f.make();
        store->accumulate(c.sample, std::nullopt, f.clock, usageZone).waitForFinished();
        const auto p = store->todayTotal(f.clock, usageZone).result();
        EXPECT_EQ(p.wifiDownloaded, c.wifiDown);
        EXPECT_EQ(p.wifiUploaded, c.wifiUp);
        EXPECT_EQ(p.cellularDownloaded, c.cellDown);
        EXPECT_EQ(p.cellularUploaded, c.cellUp);
    }
}

TEST(NetworkUsageStore, NothingCountedWritesNothingAndZeroBytesAddNoKey)
{
    UsageStoreFixture f;
    auto store = f.make();
    // Flushing before the first sample must not create a row for today.
    store->flush().waitForFinished();
    EXPECT_TRUE(store->dailyTotals(7).result().isEmpty()); // no day was opened, nothing written

    store->accumulate(usageSample(0), std::nullopt, f.clock, usageZone).waitForFinished();
    const auto today = store->todayTotal(f.clock, usageZone).result();
    EXPECT_EQ(today.total(), 0);
    EXPECT_TRUE(today.networkBreakdown.isEmpty());
}

TEST(NetworkUsageStore, BreakdownFollowsNamesAndFallsBackToCurrentConnection)
{
    UsageStoreFixture f;
    auto store = f.make();
    store->accumulate(usageSample(10), QStringLiteral("Office"), f.clock, usageZone).waitForFinished();
    store->accumulate(usageSample(5), QStringLiteral("Office"), f.clock, usageZone).waitForFinished();
    // 10 + 5 add up under Office. The third sample brings no name of its own, so its 7 bytes go to
    // the fixture's networkName.
    store->accumulate(usageSample(7), QString(), f.clock, usageZone).waitForFinished();
    const auto p = store->todayTotal(f.clock, usageZone).result();
    EXPECT_EQ(p.networkBreakdown, (QMap<QString, qint64>{{"Office", 15}, {"Wi-Fi: Home", 7}}));
}

TEST(NetworkUsageStore, FlushRules)
{
    UsageStoreFixture f;
    auto store = f.make();
    store->accumulate(usageSample(100), std::nullopt, f.clock, usageZone).waitForFinished();
    store->flushIfNeeded(f.clock).waitForFinished(); // first call writes at once
    // A separate store on the same file has no counts of its own, so its totals show what reached
    // the disk. It is given no samples, hence no network name callback.
    NetworkUsageStore reader(f.path(), {[&] { return f.clock; }, [&] { return f.identity; }, {}});
    EXPECT_EQ(reader.todayTotal(f.clock, usageZone).result().wifiDownloaded, 100);

    // A crash loses at most the last minute: the next write comes 60 s after the last.
    store->accumulate(usageSample(50), std::nullopt, f.clock, usageZone).waitForFinished();
    // The time passed in, not the fixture's clock, measures the gap since the last write: 59 s is
    // too early, 60 s is enough.
    store->flushIfNeeded(f.clock.addingSeconds(59)).waitForFinished();
    EXPECT_EQ(reader.todayTotal(f.clock, usageZone).result().wifiDownloaded, 100);
    store->flushIfNeeded(f.clock.addingSeconds(60)).waitForFinished();
    EXPECT_EQ(reader.todayTotal(f.clock, usageZone).result().wifiDownloaded, 150);

    // Suspension: flush() writes whatever the clock says.
    store->accumulate(usageSample(1), std::nullopt, f.clock, usageZone).waitForFinished();
    store->flush().waitForFinished();
    EXPECT_EQ(reader.todayTotal(f.clock, usageZone).result().wifiDownloaded, 151);
}

TEST(NetworkUsageStore, MidnightClosesTheDayAndCountsTheSampleForTheNewDay)
{
    UsageStoreFixture f;
    // The new day's only row so far is another computer's: it seeds nothing.
    usageStoreAddForeignRow(f.path(), localDate(usageZone, 2024, 3, 6));
    auto store = f.make();
    const Date evening = localDate(usageZone, 2024, 3, 5, 23, 59);
    const Date night = localDate(usageZone, 2024, 3, 6, 0, 0);
    store->accumulate(usageSample(100), std::nullopt, evening, usageZone).waitForFinished();
    // The first sample of a new day closes the old one without a flush: the 100 bytes stay on 5
    // March and 6 March starts from zero. Had the other computer's row seeded it, 6 March would
    // read 9040.
    store->accumulate(usageSample(40), std::nullopt, night, usageZone).waitForFinished();
    const auto days = store->dailyTotals(7).result();
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].day, localDate(usageZone, 2024, 3, 5));
    EXPECT_EQ(days[0].wifiDownloaded, 100);
    EXPECT_EQ(days[1].day, localDate(usageZone, 2024, 3, 6));
    EXPECT_EQ(days[1].wifiDownloaded, 40);
}

TEST(NetworkUsageStore, FailedWritesKeepTheirCountsAcrossAChangeOfDay)
{
    UsageStoreFixture f;
    auto store = f.make();
    const Date evening = localDate(usageZone, 2024, 3, 5, 23);
    const Date morning = localDate(usageZone, 2024, 3, 6, 8);
    // Stored first so that the refused write for 5 March meets an existing row, while 6 March has
    // none; the triggers cover both updates and inserts.
    store->accumulate(usageSample(100), std::nullopt, evening, usageZone).waitForFinished();
    store->flush().waitForFinished();

    const UsageStoreWarnings warnings;
    usageStoreRefuseWrites(f.path(), true);
    store->accumulate(usageSample(50), std::nullopt, evening, usageZone).waitForFinished();
    store->flush().waitForFinished();                                                          // refused
    store->accumulate(usageSample(7), std::nullopt, morning, usageZone).waitForFinished(); // closing 5 March refused
    // Said once, with the state, however many writes fail.
    EXPECT_EQ(store->storage(), NetworkUsageStore::Storage::memory);
    EXPECT_TRUE(store->storageProblem().contains(QStringLiteral("full"))) << store->storageProblem().toStdString();
    EXPECT_EQ(warnings.seen().size(), 1);
    usageStoreRefuseWrites(f.path(), false);

    // No flush is called after writes are let through again, yet the state must be back to file
    // once this read is done. 100 written plus 50 refused gives 150, so the retry neither loses
    // the 50 nor adds the 100 twice.
    const auto days = store->dailyTotals(7).result();
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].wifiDownloaded, 150);
    EXPECT_EQ(days[1].wifiDownloaded, 7);
    EXPECT_EQ(store->storage(), NetworkUsageStore::Storage::file);
    EXPECT_TRUE(store->storageProblem().isEmpty());
}

TEST(NetworkUsageStore, AFolderThatCannotBeWrittenKeepsTheCountsUntilItCan)
{
    UsageStoreFixture f;
    const QString folder = f.dir.filePath(QStringLiteral("home"));
    const QString path = folder + QStringLiteral("/NetworkUsage.store");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(test::blockFolder(folder, true));
    // Installed before the store is made, because opening already fails and warns. One warning is
    // expected in total, so the failed writes after it must add none.
    const UsageStoreWarnings warnings;
    auto store = f.make(path);
    EXPECT_EQ(store->storage(), NetworkUsageStore::Storage::memory);
    EXPECT_TRUE(store->storageProblem().contains(path));

    // Counted, closed and read back while nothing reaches the file.
    const Date evening = localDate(usageZone, 2024, 3, 5, 23);
    const Date morning = localDate(usageZone, 2024, 3, 6, 8);
    store->accumulate(usageSample(100), std::nullopt, evening, usageZone).waitForFinished();
    store->flush().waitForFinished();
    store->accumulate(usageSample(7), std::nullopt, morning, usageZone).waitForFinished();
    const auto counted = store->dailyTotals(7).result();
    ASSERT_EQ(counted.size(), 2);
    EXPECT_EQ(counted[0].wifiDownloaded, 100);
    EXPECT_EQ(counted[1].wifiDownloaded, 7);
    EXPECT_EQ(store->todayTotal(morning, usageZone).result().wifiDownloaded, 7);
    EXPECT_EQ(warnings.seen().size(), 1);

    // Writable again: the next flush opens the file and writes everything counted.
    ASSERT_TRUE(test::blockFolder(folder, false));
    store->flush().waitForFinished();
    EXPECT_EQ(store->storage(), NetworkUsageStore::Storage::file);
    EXPECT_TRUE(store->storageProblem().isEmpty());
    // Read through a new store, since the first could answer from memory.
    NetworkUsageStore reader(path, {[&] { return f.clock; }, [&] { return f.identity; }, {}});
    const auto days = reader.dailyTotals(7).result();
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].wifiDownloaded, 100);
    EXPECT_EQ(days[1].wifiDownloaded, 7);
}

TEST(NetworkUsageStore, ChangeBackToADayWithARowCarriesItsCountsOn)
{
    // A time zone change moves "today" back to a day this computer already wrote.
    UsageStoreFixture f;
    auto store = f.make();
    const QTimeZone west("America/New_York");
    // 02:00 in Istanbul is 23:00 UTC and 18:00 in New York, so one instant falls on two dates.
    const Date instant = localDate(usageZone, 2024, 3, 6, 2); // 6 March in Istanbul, 5 March in New York
    store->accumulate(usageSample(100), std::nullopt, localDate(west, 2024, 3, 5, 12), west).waitForFinished();
    store->accumulate(usageSample(10), std::nullopt, instant, usageZone).waitForFinished();
    store->accumulate(usageSample(5), std::nullopt, instant, west).waitForFinished();
    // Days start at their own zone's midnight: 5 March in New York at 05:00 UTC, 6 March in
    // Istanbul at 21:00 UTC on the same date, so New York's comes first. Its 100 has to be picked
    // up again before the 5 is added; starting from zero would lose it.
    const auto days = store->dailyTotals(7).result();
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].wifiDownloaded, 105); // 5 March in New York: old counts kept
    EXPECT_EQ(days[1].wifiDownloaded, 10);
}

TEST(NetworkUsageStore, RestartMidDayContinuesFromThisDevicesRow)
{
    UsageStoreFixture f;
    // Another computer's row of the same day comes first in the file.
    usageStoreAddForeignRow(f.path(), localDate(usageZone, 2024, 3, 5));
    {
        auto store = f.make();
        store->accumulate(usageSample(100), std::nullopt, f.clock, usageZone).waitForFinished();
        EXPECT_EQ(store->todayTotal(f.clock, usageZone).result().wifiDownloaded, 100);
        store->flush().waitForFinished();
    }
    // The first store is gone by now, so the 100 has to come from the file. The row is chosen by
    // device, not by position; taking the other computer's would give 9020.
    auto store = f.make();
    store->accumulate(usageSample(20), std::nullopt, f.clock, usageZone).waitForFinished();
    EXPECT_EQ(store->todayTotal(f.clock, usageZone).result().wifiDownloaded, 120);
    const auto days = store->dailyTotals(30).result();
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0].wifiDownloaded, 120);
    EXPECT_EQ(days[0].deviceSerial, QStringLiteral("SER1"));
}

TEST(NetworkUsageStore, TwoProcessesAddTheirCountsInsteadOfOverwriting)
{
    UsageStoreFixture f;
    auto first = f.make();
    auto second = f.make();
    first->accumulate(usageSample(100), QStringLiteral("A"), f.clock, usageZone).waitForFinished();
    second->accumulate(usageSample(30), QStringLiteral("A"), f.clock, usageZone).waitForFinished();
    // Both stores began with no row. The second has to add its 30 to the 100 it finds in the file,
    // giving 130. The first then flushes with nothing new and must not put its own 100 back.
    first->flush().waitForFinished();
    second->flush().waitForFinished();
    first->flush().waitForFinished();
    const auto days = first->dailyTotals(1).result();
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0].wifiDownloaded, 130);
    EXPECT_EQ(days[0].networkBreakdown.value("A"), 130);
}

TEST(NetworkUsageStore, DeviceMatching)
{
    const auto row = [](std::optional<QString> serial, std::optional<QString> model) {
        return DailyNetworkUsage(QUuid::createUuid(), Date(0), 0, 0, 0, 0, model, std::nullopt, serial,
                                 std::nullopt);
    };
    const QString model = QStringLiteral("X1");
    // A serial match is enough even when the row has no model. Without a serial on either side the
    // model decides, and a row with neither is taken as this device's.
    EXPECT_TRUE(NetworkUsageStore::matchesDevice(row(QStringLiteral("S"), std::nullopt), QStringLiteral("S"), model));
    EXPECT_TRUE(NetworkUsageStore::matchesDevice(row(std::nullopt, model), std::nullopt, model));
    EXPECT_TRUE(NetworkUsageStore::matchesDevice(row(std::nullopt, std::nullopt), std::nullopt, model));
    // Two unknown serials do not make one device.
    EXPECT_FALSE(NetworkUsageStore::matchesDevice(row(std::nullopt, QStringLiteral("Other")), std::nullopt, model));
    EXPECT_FALSE(NetworkUsageStore::matchesDevice(row(QStringLiteral("T"), QStringLiteral("Other")),
                                                  QStringLiteral("S"), model));
}

TEST(NetworkUsageStore, DailyTotalsCountsAndTodayWithoutData)
{
    UsageStoreFixture f;
    auto store = f.make();
    for (int d = 1; d <= 3; ++d) {
        // Day d moves d bytes, so the first and last values show that the list runs oldest first.
        store->accumulate(usageSample(d), std::nullopt, localDate(usageZone, 2024, 3, d, 12), usageZone)
            .waitForFinished();
    }
    EXPECT_TRUE(store->dailyTotals(0).result().isEmpty());
    EXPECT_TRUE(store->dailyTotals(-4).result().isEmpty());
    const auto days = store->dailyTotals(7).result();
    ASSERT_EQ(days.size(), 3);
    EXPECT_EQ(days.front().wifiDownloaded, 1);
    EXPECT_EQ(days.back().wifiDownloaded, 3);

    // A day with no row still gives a usable point: midnight of the day asked for, zero counts,
    // the device's identity and an id.
    const auto empty = store->todayTotal(localDate(usageZone, 2024, 4, 1, 9), usageZone).result();
    EXPECT_EQ(empty.day, localDate(usageZone, 2024, 4, 1));
    EXPECT_EQ(empty.total(), 0);
    EXPECT_EQ(empty.deviceModel, QStringLiteral("ThinkPad X1"));
    EXPECT_EQ(empty.deviceName, QStringLiteral("Desk"));
    EXPECT_FALSE(empty.id.isNull());
}

TEST(NetworkUsageStore, DamagedFileIsMovedAsideNotDeleted)
{
    UsageStoreFixture f;
    const QByteArray garbage(8192, 'x');
    test::writeFile(f.path(), garbage);
    auto store = f.make();
    EXPECT_EQ(store->storage(), NetworkUsageStore::Storage::recoveredFile);
    EXPECT_FALSE(store->storageProblem().isEmpty());
    const QStringList aside = QDir(f.dir.path()).entryList({QStringLiteral("NetworkUsage.store.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    // The old bytes must survive unchanged under the new name while counting goes on.
    EXPECT_EQ(test::readFile(f.dir.path() + QLatin1Char('/') + aside[0]), garbage);
    store->accumulate(usageSample(5), std::nullopt, f.clock, usageZone).waitForFinished();
    EXPECT_EQ(store->dailyTotals(1).result().size(), 1);
}

TEST(NetworkUsageStore, UnopenableFileRunsInMemoryAndLeavesItAlone)
{
    UsageStoreFixture f;
    ASSERT_TRUE(QDir().mkpath(f.path())); // a folder where the database should be
    auto store = f.make();
    EXPECT_EQ(store->storage(), NetworkUsageStore::Storage::memory);
    EXPECT_TRUE(store->storageProblem().contains(QStringLiteral("memory")));
    EXPECT_TRUE(QFileInfo(f.path()).isDir());
    store->accumulate(usageSample(5), std::nullopt, f.clock, usageZone).waitForFinished();
    // value(0) gives a default point for an empty list, so a store that kept nothing fails the
    // check instead of reading out of bounds.
    EXPECT_EQ(store->dailyTotals(1).result().value(0).wifiDownloaded, 5);
}

} // namespace
} // namespace quorvel
