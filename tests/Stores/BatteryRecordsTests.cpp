/*
 * Checks the plain battery records: how they are read from JSON and written back, which input they
 * refuse, the texts they produce for people, and how history points are averaged by month. Small
 * builders fill the members that do not matter to a case, and tables list inputs beside the exact
 * output. Most JSON tests go through fromJson and toJson in turn, so that a value read, written
 * and read again has to compare equal. Nothing here uses a store, a cloud or the current time.
 */
#include "QuorvelKit/Foundation/BatteryChargeSessionPoint.h"
#include "QuorvelKit/Foundation/BatteryHistoryRecord.h"
#include "QuorvelKit/Foundation/FiniteJson.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Stores/BatteryHistorySummary.h"
#include "QuorvelKit/Stores/BatteryMilestoneEvent.h"
#include "tests/Stores/StoresTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quorvel;

namespace {

// The name carries markup on purpose: the texts are expected to show it unchanged, so whoever
// displays them as rich text has to escape it. Percentage and threshold are separate arguments
// because the texts differ in which of them they show.
BatteryMilestoneEvent milestone(BatteryMilestoneKind kind, qint64 percentage, qint64 threshold)
{
    return BatteryMilestoneEvent{QStringLiteral("E1"), QStringLiteral("D1"), QStringLiteral("Work <b>Mac</b>"),
                                 QStringLiteral("mac"), kind, percentage, threshold, Date(700000000)};
}

// Starts at a fixed date and lasts the given number of seconds, which may be negative or not a
// number. The observed flags have three states, true, false and absent, and are absent by default.
// Each call makes a new id, so two sessions built from the same arguments are still unequal.
BatteryChargeSessionPoint session(qint64 from, qint64 to, double seconds, std::optional<bool> startSeen = std::nullopt,
                                  std::optional<bool> endSeen = std::nullopt)
{
    return BatteryChargeSessionPoint{QUuid::createUuid(), Date(1000), Date(1000 + seconds), from, to, std::nullopt,
                                     std::nullopt, std::nullopt, std::nullopt, startSeen, endSeen};
}

// Mind the order: the arguments are health and then cycles, while the record takes cycles first.
// The five optional members at the end are left absent.
BatteryHistoryPoint historyPoint(Date date, double health, qint64 cycles)
{
    return BatteryHistoryPoint{QUuid::createUuid(), date, cycles, health, 5000, 4500,
                               std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
}

} // namespace

TEST(BatteryMilestoneEvent, FillsDefaultsAndWritesEveryKey)
{
    // The text leaves out deviceType and threshold and adds an unknown member. The missing type
    // becomes "mac", the missing threshold takes the percentage, 18, and the unknown member is
    // ignored.
    const auto event = BatteryMilestoneEvent::fromJson(json::parse(
        R"({"id":"E","deviceID":"D","deviceName":"Phone","kind":"lowBattery","percentage":18,"timestamp":12.5,"extra":1})"));
    EXPECT_EQ(event.deviceType, QStringLiteral("mac"));
    EXPECT_EQ(event.threshold, 18);
    EXPECT_EQ(event.kind, BatteryMilestoneKind::lowBattery);
    const QJsonObject written = event.toJson();
    // The six members that were read plus the two that were filled in: defaults are written out,
    // and the unknown member is not carried along.
    EXPECT_EQ(written.size(), 8);
    EXPECT_EQ(written.value(QStringLiteral("deviceType")).toString(), QStringLiteral("mac"));
    EXPECT_EQ(written.value(QStringLiteral("threshold")).toInteger(), 18);
    EXPECT_EQ(BatteryMilestoneEvent::fromJson(written), event);

    // Equality includes the timestamp, so the same event at another time is a different one.
    BatteryMilestoneEvent later = event;
    later.timestamp = Date(13);
    EXPECT_NE(later, event);
}

TEST(BatteryMilestoneEvent, RejectsUnknownKindsAndMissingMembers)
{
    // Caught by hand rather than with EXPECT_THROW, because the path and the wording of the error
    // are checked too. The kind is compared with regard to letter case.
    try {
        BatteryMilestoneEvent::fromJson(json::parse(
            R"({"id":"E","deviceID":"D","deviceName":"P","kind":"LowBattery","percentage":1,"timestamp":0})"));
        FAIL() << "a kind in another letter case must not decode";
    } catch (const DecodeError& error) {
        EXPECT_EQ(error.path(), QStringLiteral("kind"));
        // Only the end of the description is fixed, so the error may put the place of the problem
        // in front of it.
        EXPECT_TRUE(error.description().endsWith(QStringLiteral("Unrecognized battery milestone kind \"LowBattery\".")))
            << error.description().toStdString();
    }
    // The timestamp has no default: without it the event is refused.
    EXPECT_THROW(BatteryMilestoneEvent::fromJson(json::parse(
                     R"({"id":"E","deviceID":"D","deviceName":"P","kind":"lowBattery","percentage":1})")),
                 DecodeError);
    // A number given as a string is refused and not converted.
    EXPECT_THROW(BatteryMilestoneEvent::fromJson(json::parse(
                     R"({"id":"E","deviceID":"D","deviceName":"P","kind":"lowBattery","percentage":"1","timestamp":0})")),
                 DecodeError);
}

TEST(BatteryMilestoneEvent, Texts)
{
    struct Case {
        BatteryMilestoneEvent event;
        const char* image;
        QString title;
        QString body;
    };
    // The numbers in each row differ so that a mix-up shows. A reached target names the threshold,
    // 80, and not the reading of 81, and a full charge does not mention its 97. The two low kinds
    // name the reading, 18 and not 20. A reading of -3 is printed as it is, without clamping.
    const Case cases[] = {
        {milestone(BatteryMilestoneKind::targetReached, 81, 80), "bolt.badge.checkmark",
         QStringLiteral("\u26A1\uFE0F Work <b>Mac</b> reached 80%"),
         QStringLiteral("Ready to unplug \u2014 staying above 80% is what wears a battery out fastest.")},
        {milestone(BatteryMilestoneKind::fullyCharged, 97, 100), "battery.100.bolt",
         QStringLiteral("\U0001F50B Work <b>Mac</b> is fully charged"),
         QStringLiteral("Charging finished at 100%. Unplug when convenient to limit time spent at full charge.")},
        {milestone(BatteryMilestoneKind::lowBattery, 18, 20), "battery.25",
         QStringLiteral("\U0001FAAB Work <b>Mac</b> is low (18%)"),
         QStringLiteral("Battery dropped to 18%. Connect a charger when you get a chance.")},
        {milestone(BatteryMilestoneKind::criticallyLow, -3, 5), "exclamationmark.triangle.fill",
         QStringLiteral("\U0001F6A8 Work <b>Mac</b> is critically low (-3%)"),
         QStringLiteral("Battery is at -3% and will shut down soon. Connect a charger now.")},
    };
    for (const Case& c : cases) {
        const QString kind = rawValue(c.event.kind);
        EXPECT_EQ(c.event.systemImageName(), QLatin1String(c.image)) << kind.toStdString();
        EXPECT_EQ(c.event.notificationTitle(), c.title) << kind.toStdString();
        EXPECT_EQ(c.event.notificationBody(), c.body) << kind.toStdString();
        // The short summary shows the percentage for each kind, even where the title names the
        // threshold.
        EXPECT_EQ(c.event.shortSummary(),
                  QStringLiteral("Work <b>Mac</b> \u00B7 ") + QString::number(c.event.percentage) + QLatin1Char('%'))
            << kind.toStdString();
    }
}

TEST(BatteryChargeSessionPoint, DurationTexts)
{
    // Minutes are rounded down and never shown below one: 119 seconds is 1m and 3599 is 59m. Whole
    // hours drop the minutes, so 3659 gives 1h and 3660 gives 1h 1m. Hours are not turned into
    // days, so 90000 seconds is 25h.
    const std::pair<double, const char*> cases[] = {
        {-50, "1m"}, {0, "1m"}, {1, "1m"}, {119, "1m"}, {120, "2m"}, {3599, "59m"}, {3600, "1h"},
        {3659, "1h"}, {3660, "1h 1m"}, {9000, "2h 30m"}, {90000, "25h"}, {std::nan(""), "1m"}, {1e300, ""},
    };
    for (auto [seconds, text] : cases) {
        const auto s = session(20, 80, seconds);
        // Holds for the negative span and for NaN as well. A comparison with NaN is false, so this
        // also shows that duration() does not hand one on.
        EXPECT_GE(s.duration(), 1.0) << seconds;
        if (*text) // a corrupt span only has to produce some text
            EXPECT_EQ(s.formattedDuration(), QLatin1String(text)) << seconds;
        else
            EXPECT_FALSE(s.formattedDuration().isEmpty());
    }
}

TEST(BatteryChargeSessionPoint, DeltaAndFlowTexts)
{
    // The extreme values check that the arithmetic and the text hold up at the edges of the 64-bit
    // range.
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    struct Case {
        qint64 from, to;
        std::optional<bool> startSeen, endSeen;
        qint64 delta;
        const char* deltaText;
        QString flow;
    };
    // The approximation sign marks an end whose flag is false; an absent flag counts as exact. A
    // gain has a plus sign and zero has no sign. In the last row -1 - 9223372036854775807 is
    // exactly the smallest qint64, so it still fits, but its sign could not be flipped to print
    // it.
    const Case cases[] = {
        {20, 80, false, std::nullopt, 60, "+60%", QStringLiteral("\u224820% \u2794 80%")},
        {20, 80, true, true, 60, "+60%", QStringLiteral("20% \u2794 80%")},
        {20, 80, std::nullopt, std::nullopt, 60, "+60%", QStringLiteral("20% \u2794 80%")},
        {80, 80, true, false, 0, "0%", QStringLiteral("80% \u2794 \u224880%")},
        {80, 75, false, false, -5, "-5%", QStringLiteral("\u224880% \u2794 \u224875%")},
        {max, -1, true, true, min, "-9223372036854775808%", QStringLiteral("9223372036854775807% \u2794 -1%")},
    };
    for (const Case& c : cases) {
        const auto s = session(c.from, c.to, 600, c.startSeen, c.endSeen);
        EXPECT_EQ(s.deltaPercentage(), c.delta) << c.from << "->" << c.to;
        EXPECT_EQ(s.formattedDelta(), QLatin1String(c.deltaText)) << c.from << "->" << c.to;
        EXPECT_EQ(s.displayFlow(), c.flow) << c.from << "->" << c.to;
    }
}

TEST(BatteryChargeSessionPoint, JsonLeavesAbsentFlagsOut)
{
    // A null deviceID is read as absent, just like the flags that the text does not mention.
    const auto read = BatteryChargeSessionPoint::fromJson(json::parse(
        R"({"id":"6F1C3A5E-0B7D-4C1E-9A2B-3D4E5F607182","startDate":10,"endDate":3610.5,"startPercentage":20,)"
        R"("endPercentage":80,"deviceName":"Air","deviceID":null})"));
    EXPECT_FALSE(read.startObserved);
    EXPECT_FALSE(read.endObserved);
    EXPECT_FALSE(read.deviceID);
    EXPECT_EQ(read.deviceName, QStringLiteral("Air"));
    const QJsonObject written = read.toJson();
    // QJsonObject returns its keys sorted, so this list is complete and does not depend on the
    // order of writing. The null deviceID has gone and no flag was invented.
    EXPECT_EQ(written.keys(), (QStringList{"deviceName", "endDate", "endPercentage", "id", "startDate", "startPercentage"}));
    EXPECT_EQ(written.value(QStringLiteral("id")).toString(), QStringLiteral("6F1C3A5E-0B7D-4C1E-9A2B-3D4E5F607182"));

    // A flag of false has to come back as false and not as absent, because the flow text treats
    // the two differently.
    const auto flagged = session(5, 6, 60, false, true);
    EXPECT_EQ(BatteryChargeSessionPoint::fromJson(flagged.toJson()), flagged);
    // Compares just the flag, since the random ids would make whole sessions unequal anyway.
    EXPECT_NE(session(5, 6, 60, std::nullopt, true).endObserved, session(5, 6, 60, std::nullopt, false).endObserved);
}

TEST(BatteryHistoryPoint, JsonAndCopyFromARecord)
{
    const BatteryHistoryRecord record(QUuid::createUuid(), Date(500), 312, 91.5, 5000, 4575, QStringLiteral("Book"),
                                      std::nullopt, QStringLiteral("6.8"), QStringLiteral("BAT1"), std::nullopt);
    const BatteryHistoryPoint point = BatteryHistoryPoint::fromRecord(record);
    EXPECT_EQ(point.id, record.id);
    EXPECT_EQ(point.deviceModel, record.deviceModel);
    EXPECT_EQ(point, BatteryHistoryPoint::fromJson(point.toJson()));

    const BatteryHistoryPoint bare = historyPoint(Date(1), 88, 3);
    // The id, the date, the cycle count, the health and the two capacities; absent members are
    // left out and not written as null.
    EXPECT_EQ(bare.toJson().size(), 6);
    EXPECT_EQ(BatteryHistoryPoint::fromJson(bare.toJson()), bare);

    QJsonObject nullName = point.toJson();
    nullName.insert(QStringLiteral("deviceName"), QJsonValue::Null);
    EXPECT_FALSE(BatteryHistoryPoint::fromJson(nullName).deviceName);
    // Unlike the optional name, these members have no fallback, so the point is refused as a
    // whole.
    for (const char* member : {"health", "id"}) {
        QJsonObject missing = point.toJson();
        missing.remove(QLatin1String(member));
        EXPECT_THROW(BatteryHistoryPoint::fromJson(missing), DecodeError) << member;
    }
    QJsonObject badId = point.toJson();
    badId.insert(QStringLiteral("id"), QStringLiteral("not-a-uuid"));
    EXPECT_THROW(BatteryHistoryPoint::fromJson(badId), DecodeError);

    // JSON has no way to write NaN. isFiniteJson has to find it in the finished object, so a
    // caller can check before turning it into text.
    BatteryHistoryPoint unwritable = bare;
    unwritable.health = std::nan("");
    EXPECT_FALSE(isFiniteJson(unwritable.toJson()));
    EXPECT_TRUE(isFiniteJson(bare.toJson()));

    // A default record already has an id of its own, so it can be stored without setting one.
    const BatteryHistoryRecord fresh;
    EXPECT_FALSE(fresh.id.isNull());
    EXPECT_EQ(fresh.cycleCount, 0);
}

TEST(BatteryHistorySummary, MonthlyAverages)
{
    const QTimeZone berlin("Europe/Berlin");
    // Stops here if the system has no data for this zone, since the local dates below would mean
    // nothing.
    ASSERT_TRUE(berlin.isValid());
    // Builds a moment from the wall clock in Berlin, so the cases do not depend on the zone of the
    // machine that runs them.
    const auto at = [&](int y, int m, int d, int h = 0, int min = 0) { return test::localDate(berlin, y, m, d, h, min); };

    EXPECT_TRUE(BatteryHistorySummary::monthlyAverages({}, berlin).isEmpty());

    // The later date decides the cycle count, not the higher count; on a tie the first in input wins.
    const QList<BatteryHistoryPoint> march = {
        historyPoint(at(2024, 3, 20), 90, 300),
        historyPoint(at(2024, 3, 2), 91, 305),
    };
    // (90 + 91) / 2 = 90.5. The point of 20 March supplies 300 cycles although the older one has
    // 305. The month is given as local midnight on its first day.
    EXPECT_EQ(BatteryHistorySummary::monthlyAverages(march, berlin),
              QList<MonthlyBatterySummary>{MonthlyBatterySummary(at(2024, 3, 1), 90.5, 300)});
    const QList<BatteryHistoryPoint> tie = {
        historyPoint(at(2024, 4, 9), 80, 11),
        historyPoint(at(2024, 4, 9), 82, 12),
        historyPoint(at(2024, 4, 1), 84, 99),
    };
    // (80 + 82 + 84) / 3 = 82. Two points share 9 April, so the first of them gives 11, and the 99
    // of 1 April is too old to count.
    EXPECT_EQ(BatteryHistorySummary::monthlyAverages(tie, berlin),
              QList<MonthlyBatterySummary>{MonthlyBatterySummary(at(2024, 4, 1), 82, 11)});

    // Month boundaries are local: 23:30 on 31 January and 00:30 on 1 February
    // (both still 31 January in UTC) fall into two months, latest first.
    const auto split = BatteryHistorySummary::monthlyAverages(
        {historyPoint(at(2024, 1, 31, 23, 30), 95, 1), historyPoint(at(2024, 2, 1, 0, 30), 94, 2)}, berlin);
    ASSERT_EQ(split.size(), 2);
    EXPECT_EQ(split[0].month, at(2024, 2, 1));
    // The month serves as the id, so there can be one summary for each month in a list.
    EXPECT_EQ(split[0].id, split[0].month);
    EXPECT_EQ(split[1].month, at(2024, 1, 1));
    EXPECT_EQ(split[1].averageHealth, 95);
}
