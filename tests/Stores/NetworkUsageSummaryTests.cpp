/*
 * Checks the calculations made on daily usage points: rollups for today and recent days, monthly
 * sums, averages, the sorting of network names into wired and cellular, and CSV export. The
 * functions get their points, time and time zone as arguments and no store is involved, so a test
 * is a list of inputs and the results expected back. Byte counts are often chosen so that a wrong
 * total shows which point was added or left out.
 */
#include "QuorvelKit/Stores/NetworkNameClass.h"
#include "QuorvelKit/Stores/NetworkUsageCSVExporter.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"

#include "tests/Stores/StoresTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::localDate;

const QTimeZone summaryZone("America/New_York");

DailyNetworkUsagePoint summaryPoint(Date day, qint64 wifiDown, qint64 wifiUp = 0, qint64 cellDown = 0,
                                    qint64 cellUp = 0)
{
    return DailyNetworkUsagePoint{QUuid::createUuid(), day, wifiDown, wifiUp, cellDown, cellUp,
                                  std::nullopt, std::nullopt, std::nullopt, {}};
}

TEST(NetworkUsageSummary, EmptyInputs)
{
    const Date now = localDate(summaryZone, 2024, 3, 10, 12);
    EXPECT_EQ(NetworkUsageSummary::rollup({}, now, summaryZone), NetworkUsageRollup{});
    EXPECT_TRUE(NetworkUsageSummary::monthlyTotals({}, summaryZone).isEmpty());
    EXPECT_TRUE(NetworkUsageSummary::movingAverage({}, 7, [](const auto& p) { return p.total(); }).isEmpty());
    EXPECT_EQ(NetworkUsageSummary::cellularTotal({}, Date(0), now), 0);
    EXPECT_EQ(NetworkUsageSummary::wifiTotal({}, Date(0), now), 0);
    // With no points the average is 0 rather than a division by zero.
    EXPECT_EQ(NetworkUsageSummary::averageDailyCellular({}, 30, now, summaryZone), 0.0);
    EXPECT_EQ(NetworkUsageCSVExporter::makeCSV({}, summaryZone), QString::fromLatin1(NetworkUsageCSVExporter::header));
}

TEST(NetworkUsageSummary, RollupWindows)
{
    // 10 March 2024 is the day of the US change to summer time: day arithmetic
    // must follow the calendar, not 86400 s steps.
    const Date now = localDate(summaryZone, 2024, 3, 11, 15);
    const auto day = [](int d) { return localDate(summaryZone, 2024, 3, d); };
    // Powers of ten make a total readable as a list of its points: 11111 for seven days holds
    // today (111), the 10th and the 5th, and leaves out the 4th. The point at 01:00 adds its 7
    // nowhere, because a point has to lie exactly on a midnight of the zone to count.
    const QList<DailyNetworkUsagePoint> points{
        summaryPoint(day(11), 100, 10, 1, 0),                        // today
        summaryPoint(day(10), 1000),                                  // yesterday
        summaryPoint(day(5), 10000),                                  // today minus 6 days
        summaryPoint(day(4), 100000),                                 // today minus 7 days
        summaryPoint(localDate(summaryZone, 2024, 2, 11), 1000000),  // today minus 29 days
        summaryPoint(localDate(summaryZone, 2024, 3, 11, 1), 7),     // not a start of day
    };
    const NetworkUsageRollup r = NetworkUsageSummary::rollup(points, now, summaryZone);
    // The last two numbers split today's total: 100 + 1 down and 10 up.
    EXPECT_EQ(r, (NetworkUsageRollup{111, 1000, 11111, 1111111, 101, 10}));
}

TEST(NetworkUsageSummary, RollupAcrossMidnightMovesTodayToYesterday)
{
    const auto at = [](int d, int h, int m) { return localDate(summaryZone, 2024, 6, d, h, m); };
    const QList<DailyNetworkUsagePoint> points{summaryPoint(localDate(summaryZone, 2024, 6, 14), 500, 20),
                                               summaryPoint(localDate(summaryZone, 2024, 6, 13), 7000)};
    // Two minutes apart with the same points: the 500 + 20 of the 14th move from today to
    // yesterday, and the seven days still hold both, 520 + 7000.
    const NetworkUsageRollup before = NetworkUsageSummary::rollup(points, at(14, 23, 59), summaryZone);
    const NetworkUsageRollup after = NetworkUsageSummary::rollup(points, at(15, 0, 1), summaryZone);
    EXPECT_EQ(before.today, 520);
    EXPECT_EQ(before.yesterday, 7000);
    EXPECT_EQ(after.today, 0);
    EXPECT_EQ(after.yesterday, 520);
    EXPECT_EQ(after.last7Days, 7520);
}

TEST(NetworkNameClass, WholeWordsDecide)
{
    struct Case {
        const char* name;
        bool wired;
        bool cellular;
    };
    // Planet and ELANTRA contain "lan", Optimum contains "tim" and Automobile contains "mobile";
    // inside a longer word these must not count. Spaces, brackets, hyphens and underscores end a
    // word, and a name can be both wired and cellular.
    const Case cases[] = {
        {"Ethernet", true, false},         {"Ethernet (LAN)", true, false}, {"office-lan", true, false},
        {"Wired connection 1", true, false}, {"Planet", false, false},    {"ELANTRA guest", false, false},
        {"Cellular", false, true},         {"Mobile hotspot", false, true}, {"Vodafone-4G", false, true},
        {"TIM_Casa", false, true},         {"Optimum", false, false},     {"Automobile", false, false},
        {"Cellular LAN bridge", true, true}, {"Wi-Fi: Home", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NetworkNameClass::of(QString::fromUtf8(c.name)), (NetworkNameClass{c.wired, c.cellular}));
    }
}

TEST(NetworkUsageSummary, MonthlyTotalsAndRanges)
{
    const Date jan31 = localDate(summaryZone, 2024, 1, 31);
    const Date feb1 = localDate(summaryZone, 2024, 2, 1);
    const QList<DailyNetworkUsagePoint> points{summaryPoint(feb1, 1, 2, 3, 4), summaryPoint(jan31, 10, 20, 30, 40),
                                               summaryPoint(jan31, 100, 0, 0, 0)};
    const auto months = NetworkUsageSummary::monthlyTotals(points, summaryZone);
    ASSERT_EQ(months.size(), 2);
    EXPECT_EQ(months[0], MonthlyNetworkUsageSummary(localDate(summaryZone, 2024, 1, 1), 130, 70));
    EXPECT_EQ(months[1], MonthlyNetworkUsageSummary(feb1, 3, 7));
    // Both ends of a range count: 1 February alone gives its 7, and from 31 January the Wi-Fi sum
    // is 30 + 100 + 3.
    EXPECT_EQ(NetworkUsageSummary::cellularTotal(points, feb1, feb1), 7);
    EXPECT_EQ(NetworkUsageSummary::wifiTotal(points, jan31, feb1), 133);

    // The cellular 70 + 0 + 7 is divided by the three points in range, not by the 30 days asked
    // for or the two dates present.
    EXPECT_DOUBLE_EQ(NetworkUsageSummary::averageDailyCellular(points, 30, feb1.addingSeconds(3600), summaryZone),
                     77.0 / 3.0);
    EXPECT_EQ(NetworkUsageSummary::averageDailyCellular(points, 0, feb1, summaryZone), 0.0);
}

TEST(NetworkUsageSummary, MovingAverageWindows)
{
    QList<DailyNetworkUsagePoint> points;
    for (int i = 10; i >= 1; --i) // given newest first
        points.append(summaryPoint(localDate(summaryZone, 2024, 5, i), i * 10));
    const auto metric = [](const DailyNetworkUsagePoint& p) { return p.wifiDownloaded; };
    // The result is oldest first although the input is not. Until seven points exist the mean
    // covers those so far, so the first is 10 / 1.
    const auto seven = NetworkUsageSummary::movingAverage(points, 7, metric);
    ASSERT_EQ(seven.size(), 10);
    EXPECT_EQ(seven[0], DailyAverage(localDate(summaryZone, 2024, 5, 1), 10.0));
    EXPECT_DOUBLE_EQ(seven[6].average, 40.0);  // mean of 10..70
    EXPECT_DOUBLE_EQ(seven[9].average, 70.0);  // mean of 40..100
    for (int window : {0, -3}) { // below 1 counts as 1: each point's own value
        const auto own = NetworkUsageSummary::movingAverage(points, window, metric);
        ASSERT_EQ(own.size(), 10);
        EXPECT_DOUBLE_EQ(own[4].average, 50.0);
    }
}

TEST(NetworkUsageCSVExporter, MatchesGoldenFile)
{
    const QList<DailyNetworkUsagePoint> points{
        summaryPoint(localDate(summaryZone, 2024, 3, 2), 5, 6, 7, 8),
        summaryPoint(localDate(summaryZone, 2024, 3, 1), 1000, 200, 30, 4),
        summaryPoint(localDate(summaryZone, 2024, 3, 2), -1, 0, 0, 0),
    };
    // Compared as bytes, so row order and line ends have to match as well; the points come
    // unsorted, with two on one day and a negative count.
    const QByteArray golden = test::readFile(test::dataPath(QStringLiteral("Stores/network/usage.csv")));
    EXPECT_EQ(NetworkUsageCSVExporter::makeCSV(points, summaryZone).toUtf8(), golden);
}

} // namespace
} // namespace quorvel
