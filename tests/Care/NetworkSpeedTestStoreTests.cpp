/*
 * Checks the speed test history through a store working on real settings in a temporary folder.
 * Results go in through recordResult, come out newest first, and are saved at each change, so a
 * second store made over the same settings shows what the first one wrote. The clock is a field of
 * the bench that the store reads through a callback, which makes timestamps exact. Some tests
 * write the stored bytes directly to check how loading treats data that the store did not just
 * save itself.
 */
#include "QuorvelKit/Care/NetworkSpeedTestStore.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/Settings.h"

#include "tests/support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

const QString speedHistoryKey = QString::fromLatin1(NetworkSpeedTestStore::storeKey);

// A store over settings in a temporary folder and a clock the test moves.
struct SpeedHistoryBench {
    // Must stay above settings: members are built in declaration order, and the settings path is
    // taken from this folder.
    QTemporaryDir folder;
    Settings settings{folder.filePath(QStringLiteral("quorvel.conf"))};
    Date now{700'000'000};

    std::unique_ptr<NetworkSpeedTestStore> makeStore()
    {
        // The callback captures the bench and reads now at each call, so moving now affects stores
        // already made. The bench must outlive its stores.
        return std::make_unique<NetworkSpeedTestStore>(settings, [this] { return now; });
    }
};

NetworkSpeedTestResult speedResult(double download)
{
    // Filled by position. The fourth figure, 1.5, is the jitter that the non-finite test expects
    // to find untouched.
    return NetworkSpeedTestResult{download, 20.0, 12.5, 1.5, 0.0, QStringLiteral("Wi-Fi: Home"),
                                  QStringLiteral("Wi-Fi"), QStringLiteral("5 GHz")};
}

SpeedTestRecord speedRecord(int index)
{
    // The id is random, so two records with the same index are still unequal. The timestamp grows
    // with the index.
    return SpeedTestRecord{QUuid::createUuid(), Date(1000.0 * index), double(index), 1.0, 2.0, 3.0, 4.0,
                           QStringLiteral("Office"), QStringLiteral("Ethernet"), std::nullopt};
}

} // namespace

TEST(NetworkSpeedTestStore, KeepsTheNewestTwentyResults)
{
    SpeedHistoryBench bench;
    {
        auto store = bench.makeStore();
        // Results 1 to 21 go in at times 1000 to 21000. The 21st pushes out the oldest, leaving 21
        // down to 2.
        for (int i = 1; i <= 21; ++i) {
            bench.now = Date(1000.0 * i);
            store->recordResult(speedResult(i));
        }
        // Asserted rather than expected, because first() and last() must not be called on an empty
        // list.
        ASSERT_EQ(store->records().size(), 20);
        EXPECT_EQ(store->records().first().downloadMbps, 21.0);
        EXPECT_EQ(store->records().first().timestamp, Date(21000.0));
        EXPECT_EQ(store->records().last().downloadMbps, 2.0);
    }
    // Read back as it was written, with every field.
    auto reopened = bench.makeStore();
    ASSERT_EQ(reopened->records().size(), 20);
    const SpeedTestRecord& newest = reopened->records().first();
    // The id is made while recording and cannot be predicted, so it is taken from the record
    // itself. The comparison then covers the remaining fields.
    EXPECT_EQ(newest, SpeedTestRecord::fromResult(newest.id, Date(21000.0), speedResult(21)));
}

TEST(NetworkSpeedTestStore, LoadsALongerStoredHistoryWholeAndCutsItAtTheNextResult)
{
    SpeedHistoryBench bench;
    QList<SpeedTestRecord> stored;
    for (int i = 0; i < 25; ++i)
        stored.append(speedRecord(i));
    bench.settings.setValue(speedHistoryKey, json::toBytes(stored));

    auto store = bench.makeStore();
    // The timestamps here rise along the list, so equality also shows that loading keeps the
    // stored order and does not sort by time.
    EXPECT_EQ(store->records(), stored);
    store->recordResult(speedResult(99));
    ASSERT_EQ(store->records().size(), 20);
    // The new result takes index 0 and moves the old first record to index 1. Of 26 records, 20
    // remain.
    EXPECT_EQ(store->records()[1], stored[0]);
}

TEST(NetworkSpeedTestStore, ListsTheLatestAndTheLastFive)
{
    SpeedHistoryBench bench;
    auto store = bench.makeStore();
    EXPECT_EQ(store->latestRecord(), std::nullopt);
    for (int i = 1; i <= 3; ++i)
        store->recordResult(speedResult(i));
    // With fewer than five records the list is simply shorter, not padded.
    EXPECT_EQ(store->lastFiveRecords().size(), 3);
    for (int i = 4; i <= 6; ++i)
        store->recordResult(speedResult(i));
    // Six results are in by now, so the five newest are 6 down to 2 and the first one falls
    // outside.
    const auto five = store->lastFiveRecords();
    ASSERT_EQ(five.size(), 5);
    EXPECT_EQ(five.first().downloadMbps, 6.0);
    EXPECT_EQ(five.last().downloadMbps, 2.0);
    EXPECT_EQ(store->latestRecord()->downloadMbps, 6.0);
}

TEST(NetworkSpeedTestStore, DeletingAndClearingSaveAndTell)
{
    SpeedHistoryBench bench;
    auto store = bench.makeStore();
    QSignalSpy changes(store.get(), &NetworkSpeedTestStore::recordsChanged);

    // No record has this id: the list stays and is still written.
    store->deleteRecord(QUuid::createUuid());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(bench.settings.data(speedHistoryKey), QByteArray("[]"));

    store->recordResult(speedResult(1));
    store->recordResult(speedResult(2));
    store->deleteRecord(store->records().first().id);
    ASSERT_EQ(store->records().size(), 1);
    EXPECT_EQ(bench.makeStore()->records(), store->records());

    store->clearAll();
    // One signal for the delete that matched nothing, two for the recorded results, one for the
    // real delete and one for clearing make five.
    EXPECT_EQ(changes.count(), 5);
    // Clearing removes the key, whereas deleting without a match wrote an empty array.
    EXPECT_FALSE(bench.settings.hasStoredValue(speedHistoryKey));
    EXPECT_TRUE(bench.makeStore()->records().isEmpty());
}

TEST(NetworkSpeedTestStore, AbsentFiguresAreLeftOutAndReadBackAbsent)
{
    SpeedHistoryBench bench;
    auto store = bench.makeStore();
    NetworkSpeedTestResult unmeasured = speedResult(5);
    unmeasured.pingMillis = std::nullopt;
    unmeasured.jitterMillis = std::nullopt;
    unmeasured.packetLossPercent = std::nullopt;
    unmeasured.connectionDetail = std::nullopt;
    store->recordResult(unmeasured);

    const QJsonObject written = json::parse(*bench.settings.data(speedHistoryKey)).toArray().at(0).toObject();
    // The keys must be missing altogether, not present with a null value.
    for (const char* key : {"pingMillis", "jitterMillis", "packetLossPercent", "connectionDetail"})
        EXPECT_FALSE(written.contains(QLatin1String(key))) << key;
    EXPECT_EQ(bench.makeStore()->records(), store->records());
}

TEST(NetworkSpeedTestStore, NonFiniteFiguresNeverMakeTheHistoryUnwritable)
{
    SpeedHistoryBench bench;
    auto store = bench.makeStore();
    // JSON has no number for NaN or infinity, so such a figure has to be replaced before writing
    // or the history could not be saved.
    NetworkSpeedTestResult broken = speedResult(test::nan);
    broken.uploadMbps = std::numeric_limits<double>::infinity();
    broken.pingMillis = test::nan;
    store->recordResult(broken);
    store->recordResult(speedResult(3));

    const auto reread = bench.makeStore()->records();
    ASSERT_EQ(reread.size(), 2);
    // The broken result is the older one, hence index 1. Figures that must be present become 0,
    // while an optional one becomes absent.
    EXPECT_EQ(reread[1].downloadMbps, 0.0);
    EXPECT_EQ(reread[1].uploadMbps, 0.0);
    EXPECT_EQ(reread[1].pingMillis, std::nullopt);
    EXPECT_EQ(reread[1].jitterMillis, 1.5);
}

TEST(NetworkSpeedTestStore, UnreadableStoredValueGivesAnEmptyHistoryUntilTheNextSave)
{
    // Three ways to fail: no JSON at all, an object where an array is expected, and an array whose
    // record cannot be read.
    for (const QByteArray& bad : {QByteArray("not json"), QByteArray(R"({"id":1})"), QByteArray(R"([{"id":"x"}])")}) {
        SpeedHistoryBench bench;
        bench.settings.setValue(speedHistoryKey, bad);
        auto store = bench.makeStore();
        EXPECT_TRUE(store->records().isEmpty());
        // Loading leaves the unreadable bytes in place. They are replaced when the next result is
        // saved.
        EXPECT_EQ(bench.settings.data(speedHistoryKey), bad);
        store->recordResult(speedResult(1));
        EXPECT_EQ(bench.makeStore()->records().size(), 1);
    }
}

TEST(NetworkSpeedTestStore, LiveStateTellsOnlyRealChanges)
{
    SpeedHistoryBench bench;
    auto store = bench.makeStore();
    QSignalSpy running(store.get(), &NetworkSpeedTestStore::isRunningChanged);
    QSignalSpy status(store.get(), &NetworkSpeedTestStore::currentStatusTextChanged);
    // A new store is not running and has an empty status, so setting those values again is silent.
    // Of three calls on each property, one changes something.
    store->setRunning(false);
    store->setRunning(true);
    store->setRunning(true);
    store->setCurrentStatusText(QString());
    store->setCurrentStatusText(QStringLiteral("Testing download…"));
    store->setCurrentStatusText(QStringLiteral("Testing download…"));
    EXPECT_EQ(running.count(), 1);
    EXPECT_EQ(status.count(), 1);
    // Live state stays in memory: nothing is stored, and another store over the same settings
    // starts as not running.
    EXPECT_FALSE(bench.settings.hasStoredValue(speedHistoryKey));
    EXPECT_FALSE(bench.makeStore()->isRunning());
}

TEST(NetworkSpeedTestStore, WordsTheAgeOfARecord)
{
    SpeedTestRecord record = speedRecord(0);
    record.timestamp = Date(10'000'000);
    struct Case {
        double secondsLater;
        const char* text;
    };
    // Ages are cut down to whole units, not rounded: 3599 s is 59.98 minutes and reads as 59.
    // Times ahead of the reference are worded with "in".
    const Case cases[] = {
        {0, "0 sec. ago"},          {59, "59 sec. ago"},       {60, "1 min. ago"},
        {3599, "59 min. ago"},      {7200, "2 hr. ago"},       {86400, "1 day ago"},
        {3 * 86400, "3 days ago"},  {14 * 86400, "2 wk. ago"}, {65 * 86400, "2 mo. ago"},
        {800 * 86400, "2 yr. ago"}, {-120, "in 2 min."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NetworkSpeedTestStore::relativeTimeAgo(record, record.timestamp.addingSeconds(c.secondsLater)),
                  QString::fromLatin1(c.text));
    // The text is the local time of day in the locale's short form, without the day.
    EXPECT_EQ(NetworkSpeedTestStore::formattedDate(record),
              kit::locale().toString(record.timestamp.toDateTime().toLocalTime().time(), QLocale::ShortFormat));
}
