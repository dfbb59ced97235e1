/*
 * Checks the arithmetic behind a mobile data plan: where a billing cycle starts and ends, how many
 * days remain, and when a limit will be reached at a given daily average. The cycle and projection
 * tests walk through tables of cases and compare the results exactly. Expected cycle dates are
 * local midnights built in the same time zone that is passed to the code, so the results do not
 * depend on the zone of the machine. The last test covers the JSON form of the preferences, where
 * the start day is treated differently from the constructor.
 */
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Stores/BillingCycle.h"
#include "QuorvelKit/Stores/DataPlanPreferences.h"
#include "QuorvelKit/Stores/DataPlanProjection.h"
#include "tests/Stores/StoresTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quorvel;
using test::localDate;

TEST(BillingCycle, ClampsTheStartDayToOneThroughTwentyEight)
{
    // The largest qint64 guards against narrowing before the clamp: its low 32 bits, read as an
    // int, are -1, which would clamp to 1 instead of 28.
    const std::pair<qint64, qint64> cases[] = {{0, 1}, {-5, 1}, {1, 1}, {15, 15}, {28, 28}, {29, 28}, {30, 28}, {31, 28},
                                               {std::numeric_limits<qint64>::max(), 28}};
    for (auto [day, clamped] : cases)
        EXPECT_EQ(BillingCycle::clampStartDay(day), clamped) << day;
    // The constructor applies the same clamp, so preferences built in code hold a day from 1 to
    // 28. Decoding from JSON does not, as the last test shows.
    EXPECT_EQ(DataPlanPreferences(5, 31, true, false, std::nullopt).billingCycleStartDay, 28);
    EXPECT_EQ(DataPlanPreferences(5, -2, true, false, std::nullopt).billingCycleStartDay, 1);
}

TEST(BillingCycle, CycleDatesOnCalendarDays)
{
    const QTimeZone berlin("Europe/Berlin");
    // The named zone has to exist in the time zone data of the system; without it the dates below
    // would mean nothing, so the test stops here.
    ASSERT_TRUE(berlin.isValid());
    struct Case {
        const char* name;
        qint64 startDay;
        Date today;
        Date current;
        Date next;
        qint64 daysLeft;
    };
    // Hour and minute default to 0, so a date given without them is the local midnight at which a
    // cycle starts.
    const auto at = [&](int y, int m, int d, int h = 0, int min = 0) { return localDate(berlin, y, m, d, h, min); };
    // The days left are the difference between calendar dates, whatever the time of day. On 10
    // March at noon with start day 15 that is 15 - 10 = 5, and one minute before New Year it is
    // still 1. On the start day itself the new cycle has already begun, so its full length is
    // left: 31 for 15 March to 15 April.
    const Case cases[] = {
        {"before the start day", 15, at(2024, 3, 10, 12), at(2024, 2, 15), at(2024, 3, 15), 5},
        {"on the start day", 15, at(2024, 3, 15), at(2024, 3, 15), at(2024, 4, 15), 31},
        {"January rolls back into December", 20, at(2024, 1, 5), at(2023, 12, 20), at(2024, 1, 20), 15},
        {"last minute of the year", 1, at(2023, 12, 31, 23, 59), at(2023, 12, 1), at(2024, 1, 1), 1},
        {"day 31 is taken as 28", 31, at(2024, 2, 10), at(2024, 1, 28), at(2024, 2, 28), 18},
        {"day 29 on a leap day", 29, at(2024, 2, 29), at(2024, 2, 28), at(2024, 3, 28), 28},
        {"day 30 in a short February", 30, at(2023, 2, 27), at(2023, 1, 28), at(2023, 2, 28), 1},
        {"month end to month end", 28, at(2023, 3, 31, 18), at(2023, 3, 28), at(2023, 4, 28), 28},
        // Local midnight, not UTC's: 00:30 in Berlin is still the 14th in UTC.
        {"just after local midnight", 15, at(2024, 3, 15, 0, 30), at(2024, 3, 15), at(2024, 4, 15), 31},
        // The cycle spans the spring change (a 23-hour day): still 17 calendar days.
        {"across the spring change", 1, at(2024, 3, 15), at(2024, 3, 1), at(2024, 4, 1), 17},
        {"across the autumn change", 1, at(2024, 10, 20, 23, 30), at(2024, 10, 1), at(2024, 11, 1), 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BillingCycle::currentCycleStart(c.startDay, c.today, berlin), c.current) << c.name;
        EXPECT_EQ(BillingCycle::nextCycleStart(c.startDay, c.today, berlin), c.next) << c.name;
        EXPECT_EQ(BillingCycle::daysRemaining(c.startDay, c.today, berlin), c.daysLeft) << c.name;
    }
}

TEST(BillingCycle, StartDayWithoutAMidnightBeginsAtTheFirstLocalTime)
{
    // In Santiago the clocks went from 00:00 straight to 01:00 on 8 September 2024.
    const QTimeZone santiago("America/Santiago");
    ASSERT_TRUE(santiago.isValid());
    const Date today = localDate(santiago, 2024, 9, 20, 12);
    const Date start = BillingCycle::currentCycleStart(8, today, santiago);
    // Comparing the text with its offset pins both the hour and the side of the clock change.
    EXPECT_EQ(start.toDateTime().toTimeZone(santiago).toString(Qt::ISODate), QStringLiteral("2024-09-08T01:00:00-03:00"));
    // From 20 September to 8 October: 10 days to the end of the month and 8 more. The missing hour
    // takes no day away.
    EXPECT_EQ(BillingCycle::daysRemaining(8, today, santiago), 18);
}

TEST(DataPlanProjection, DaysUntilTheLimit)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    struct Case {
        qint64 used;
        qint64 limit;
        double average;
        std::optional<qint64> days;
    };
    // An average that is zero, negative or NaN gives no projection at all, while usage at or above
    // the limit gives 0 days. With 1e-300 the quotient is about 9.2e318, beyond the range of a
    // double, so it becomes infinite; the result has to be capped before the conversion to an
    // integer, which C++ leaves undefined for such a value.
    const Case cases[] = {
        {0, 1000, 0, std::nullopt},
        {0, 1000, -3, std::nullopt},
        {0, 1000, std::nan(""), std::nullopt},
        {1000, 1000, 10, 0},
        {1100, 1000, 10, 0},
        {900, 1000, 30, 4},   // 100 / 30 rounds up
        {900, 1000, 25, 4},   // exact
        {0, 1000, 0.5, 2000},
        {min, max, 1, max},   // the difference does not fit: saturates instead of wrapping
        {max, min, 1, 0},
        {0, max, 1e-300, max},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataPlanProjection::daysUntilLimit(c.used, c.limit, c.average), c.days)
            << c.used << " " << c.limit << " " << c.average;
}

TEST(DataPlanPreferences, JsonKeepsTheStoredDayAndLeavesAnAbsentCarrierOut)
{
    const DataPlanPreferences prefs(12.5, 15, true, false, QStringLiteral("AT&T"));
    EXPECT_EQ(json::fromBytes<DataPlanPreferences>(json::toBytes(prefs)), prefs);
    // A gigabyte counts as 1024 * 1024 * 1024 bytes here: 12.5 * 1073741824 = 13421772800.
    EXPECT_EQ(prefs.planSizeBytes(), 13421772800);

    const auto decoded = json::fromBytes<DataPlanPreferences>(
        R"({"planSizeGB":3,"billingCycleStartDay":31,"warnAt80Percent":false,"warnAt100Percent":true})");
    // The stored 31 survives decoding unclamped. The cycle functions accept that, since they take
    // a day above 28 as 28 themselves.
    EXPECT_EQ(decoded.billingCycleStartDay, 31);
    EXPECT_FALSE(decoded.cellularCarrierName);
    EXPECT_FALSE(json::toBytes(decoded).contains("cellularCarrierName"));
    // The carrier may be missing, but the two warning flags may not: without them decoding throws.
    EXPECT_THROW(json::fromBytes<DataPlanPreferences>(R"({"planSizeGB":3,"billingCycleStartDay":1})"), DecodeError);

    EXPECT_EQ(DataPlanPreferences::commonCarrierNames().size(), 10);
    EXPECT_EQ(DataPlanPreferences::commonCarrierNames().at(2), QStringLiteral("Türk Telekom"));
}
