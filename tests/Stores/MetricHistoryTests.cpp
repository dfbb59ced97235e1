/*
 * Exercises the in-memory history of metric points, the snapshot file that shares it, and the
 * switch for history sync. The store keeps a bounded list for each metric and is used from several
 * threads at once. The snapshot tests write through a temporary container and read the file back,
 * with missing, partly unknown and malformed contents as well. The rule they pin down is that a
 * snapshot with a malformed point reads as empty, while an unknown metric name costs just its own
 * entry.
 */
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/HistorySyncPreference.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"
#include "QuorvelKit/Stores/SharedHistorySnapshot.h"
#include "tests/Stores/StoresTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <thread>
#include <vector>

using namespace quorvel;

TEST(MetricHistoryStore, KeepsTheNewest120PointsPerMetricInArrivalOrder)
{
    MetricHistoryStore store;
    // One point more than fits. The first one, with value 0, has the latest timestamp, 1000, and
    // is still the one dropped: arrival decides, not the date. What stays runs from value 1 at 999
    // to value 120 at 880.
    for (int i = 0; i < 121; ++i)
        store.record(i, MetricKind::cpu, Date(1000.0 - i)); // timestamps are not sorted
    const auto cpu = store.points(MetricKind::cpu);
    ASSERT_EQ(cpu.size(), 120);
    EXPECT_EQ(cpu.first(), (HistoryPoint{Date(999), 1}));
    EXPECT_EQ(cpu.last(), (HistoryPoint{Date(880), 120}));

    for (int i = 0; i < 300; ++i) // wraps the ring more than once
        store.record(i, MetricKind::cpu, Date(i));
    // Of the values 0 to 299 the last 120 remain, which start at 300 - 120 = 180.
    EXPECT_EQ(store.points(MetricKind::cpu).first().value, 180);
    EXPECT_EQ(store.points(MetricKind::cpu).last().value, 299);

    // Asked before the keys are checked, so this also shows that a query for an unrecorded metric
    // does not create an entry.
    EXPECT_TRUE(store.points(MetricKind::disk).isEmpty());
    EXPECT_EQ(store.allPoints().keys(), QList<MetricKind>{MetricKind::cpu});
}

TEST(MetricHistoryStore, BatchesStampEveryPointWithTheirDate)
{
    MetricHistoryStore store;
    store.record(1, MetricKind::memory, Date(1));
    const QList<HistoryPoint> returned = store.points(MetricKind::memory);

    // The batch is a list, not a map: the same metric may occur twice, and both points are kept in
    // the order given.
    store.recordBatch({{MetricKind::cpu, 12.5}, {MetricKind::battery, 80}, {MetricKind::cpu, std::nan("")}}, Date(5));
    store.recordBatch({}, Date(6));
    const MetricHistory all = store.allPoints();
    // Memory was recorded first, yet cpu leads: the keys follow the order of the map, not that of
    // arrival.
    EXPECT_EQ(all.keys(), (QList<MetricKind>{MetricKind::cpu, MetricKind::memory, MetricKind::battery}));
    ASSERT_EQ(all[MetricKind::cpu].size(), 2);
    EXPECT_EQ(all[MetricKind::cpu][0], (HistoryPoint{Date(5), 12.5}));
    EXPECT_EQ(all[MetricKind::cpu][1].timestamp, Date(5));
    // NaN never equals itself, so this point cannot be compared as a whole like the one before it.
    EXPECT_TRUE(std::isnan(all[MetricKind::cpu][1].value)) << "stored like any other value";
    EXPECT_EQ(all[MetricKind::memory], returned) << "untouched by a batch without it";
    EXPECT_EQ(returned.size(), 1) << "results are copies";
}

TEST(MetricHistoryStore, RecordsFromSeveralThreads)
{
    MetricHistoryStore store;
    std::vector<std::thread> writers;
    // One writer for each metric. The kind is captured by value because the loop variable changes,
    // and the store by reference, so it has to outlive the threads.
    for (MetricKind kind : allCases<MetricKind>())
        writers.emplace_back([&store, kind] {
            for (int i = 0; i < 500; ++i) {
                // Each thread writes its own metric and the shared network one, then reads
                // everything while the others are still writing.
                store.recordBatch({{kind, double(i)}, {MetricKind::network, double(i)}}, Date(i));
                (void)store.allPoints();
            }
        });
    // Joined before the checks, and also because destroying a std::thread that is still joinable
    // ends the program.
    for (auto& t : writers)
        t.join();
    for (MetricKind kind : allCases<MetricKind>()) {
        const auto points = store.points(kind);
        ASSERT_EQ(points.size(), MetricHistoryStore::capacity);
        // The other metrics have a single writer, so their last point is that thread's final
        // write, 499.
        if (kind != MetricKind::network) {
            EXPECT_EQ(points.last().value, 499);
        }
    }
}

TEST(SharedHistorySnapshot, RoundTripsAndKeepsOnlyKnownMetrics)
{
    test::TempContainer c;
    // No file has been written yet, and that reads as an empty history rather than as an error.
    EXPECT_TRUE(SharedHistorySnapshot::read(c.container).isEmpty());

    ASSERT_TRUE(SharedHistorySnapshot::write(c.writer, {}));
    // An empty history still produces a file with an empty object; the write is not skipped.
    EXPECT_EQ(test::readFile(c.path(SharedHistorySnapshot::fileName)), QByteArray("{}"));
    EXPECT_TRUE(SharedHistorySnapshot::read(c.container).isEmpty());

    // A fraction of a second and a date before the reference point both have to survive the round
    // trip.
    const MetricHistory history = {
        {MetricKind::cpu, {HistoryPoint{Date(10.25), 3.5}, HistoryPoint{Date(11), 4}}},
        {MetricKind::battery, {HistoryPoint{Date(-1), 100}}},
    };
    ASSERT_TRUE(SharedHistorySnapshot::write(c.writer, history));
    EXPECT_EQ(SharedHistorySnapshot::read(c.container), history);

    // A value that JSON cannot hold skips the write.
    MetricHistory broken = history;
    broken[MetricKind::disk] = {HistoryPoint{Date(1), std::nan("")}};
    // Only the disk entry is unusable, but nothing of the new history is written, and the earlier
    // file stays readable.
    EXPECT_FALSE(SharedHistorySnapshot::write(c.writer, broken));
    EXPECT_EQ(SharedHistorySnapshot::read(c.container), history);

    // Written by another program: unknown metric names are dropped.
    c.writer.writeBytes(QLatin1String(SharedHistorySnapshot::fileName),
                        test::readFile(test::dataPath(QStringLiteral("Stores/shared_history_snapshot.json"))));
    const MetricHistory read = SharedHistorySnapshot::read(c.container);
    EXPECT_EQ(read.keys(), (QList<MetricKind>{MetricKind::memory, MetricKind::network}));
    EXPECT_EQ(read[MetricKind::network], (QList<HistoryPoint>{{Date(731548800.5), 1024}, {Date(731548801.5), 0}}));

    // One bad point spoils the whole file.
    c.writer.writeBytes(QLatin1String(SharedHistorySnapshot::fileName),
                        R"({"cpu":[{"timestamp":1,"value":2}],"memory":[{"timestamp":"x","value":2}]})");
    EXPECT_TRUE(SharedHistorySnapshot::read(c.container).isEmpty());
}

TEST(HistorySyncPreference, OffUntilTurnedOn)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("quorvel.conf")));
    EXPECT_FALSE(HistorySyncPreference::isEnabled(settings));
    HistorySyncPreference::setEnabled(settings, true);
    // A second object on the same path sees the value, so it does not live only in the first one.
    // The literal key is part of the stored format: under another name an existing choice would no
    // longer be found.
    EXPECT_TRUE(Settings(dir.filePath(QStringLiteral("quorvel.conf"))).boolValue(QStringLiteral("historySyncToICloudEnabled")));
    EXPECT_TRUE(HistorySyncPreference::isEnabled(settings));
}
