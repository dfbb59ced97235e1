/*
 * Compares the CSV text made from battery health points, charge sessions and metric histories with
 * expected output, character by character. Small results are spelled out in the tests, larger ones
 * are read from golden files in the test data. Helpers build dates and sessions from short ISO
 * texts, so each test states just the fields that matter to it. A change to columns, quoting,
 * rounding or row order therefore shows up as a difference in text, and the golden files have to
 * change along with it.
 */
#include "QuorvelKit/Stores/HistoryCSVExporter.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quorvel;

namespace {

Date csvTestDate(const char* iso)
{
    // The text has to be a valid ISO 8601 date, because the parsed result is dereferenced without
    // a check.
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

QString csvGolden(const char* name)
{
    // The whole file is decoded as UTF-8 and compared as one string, so line ends and a final line
    // feed in the golden file count too.
    return QString::fromUtf8(test::readFile(test::dataPath(QStringLiteral("Stores/battery/") + QLatin1String(name))));
}

BatteryChargeSessionPoint csvTestSession(const char* start, const char* end, std::optional<QString> name = {},
                                         std::optional<QString> model = {})
{
    BatteryChargeSessionPoint s;
    s.startDate = csvTestDate(start);
    s.endDate = csvTestDate(end);
    // Each session gains 60 percent unless a test overrides these two values.
    s.startPercentage = 20;
    s.endPercentage = 80;
    s.deviceName = std::move(name);
    s.deviceModel = std::move(model);
    return s;
}

} // namespace

TEST(HistoryCSVExporter, EmptyInputsGiveTheHeaderAlone)
{
    // The header carries no line feed after it; an export ends with its last row, not with an
    // empty line.
    EXPECT_EQ(HistoryCSVExporter::batteryHealthCSV({}),
              QStringLiteral("Date,Cycle Count,Health %,Design Capacity mAh,Full Charge Capacity mAh,Device,OS"));
    EXPECT_EQ(HistoryCSVExporter::chargeSessionsCSV({}),
              QStringLiteral("Start,End,Start %,End %,Gained %,Duration Minutes,Device,Start Observed,End Observed"));
    EXPECT_EQ(HistoryCSVExporter::metricsCSV({}), QStringLiteral("Timestamp,Metric,Value"));
}

// Hostile device names (comma, quote, line feed, carriage return, formula
// starts), rounding, absent fields and newest-first input, against golden files.
TEST(HistoryCSVExporter, BatteryHealthMatchesGolden)
{
    BatteryHistoryPoint newest;
    newest.date = csvTestDate("2025-03-02T08:00:00Z");
    newest.cycleCount = 412;
    newest.health = 87.46;
    newest.designCapacity = 5103;
    newest.fullChargeCapacity = 4463;
    // Comma and quotes in one field: the first would split the column and the second would end a
    // quoted field if they were written as they are.
    newest.deviceName = QStringLiteral("Ann's \"Work\" Laptop, 14\"");
    newest.osVersion = QStringLiteral("6.8.0-45-generic");

    // Copies the newest point, so both capacities carry over and only the fields set below differ.
    BatteryHistoryPoint middle = newest;
    middle.date = csvTestDate("2025-03-01T14:05:09Z");
    middle.cycleCount = -1;
    middle.health = 100;
    middle.deviceName = QStringLiteral("=HYPERLINK(\"http://x\")");
    // Starts with a minus sign, which a spreadsheet may read as a formula, and holds a CR LF pair,
    // which could pass for the end of a row.
    middle.osVersion = QStringLiteral("-6.8\r\nrc");

    // Copied from the newest point again, not from the middle one, so the cycle count is 412.
    BatteryHistoryPoint oldest = newest;
    oldest.date = csvTestDate("2024-12-31T23:59:59Z");
    oldest.health = std::numeric_limits<double>::quiet_NaN();
    // With the name gone, the model is the only text left for the single Device column. The
    // nameless point below has neither.
    oldest.deviceName.reset();
    oldest.deviceModel = QStringLiteral("ThinkPad\nX1");
    oldest.osVersion.reset();

    BatteryHistoryPoint nameless = oldest;
    nameless.date = csvTestDate("2025-01-01T00:00:00Z");
    nameless.health = 0.04;
    nameless.deviceModel.reset();

    EXPECT_EQ(HistoryCSVExporter::batteryHealthCSV({newest, middle, nameless, oldest}),
              csvGolden("battery_health.csv"));
}

TEST(HistoryCSVExporter, ChargeSessionsMatchGolden)
{
    QList<BatteryChargeSessionPoint> sessions;
    // Newest first on purpose; the durations cover the rounding edges.
    auto reversed = csvTestSession("2025-03-05T10:00:00Z", "2025-03-05T09:00:00Z", std::nullopt, std::nullopt);
    // Runs backwards in both measures: the end lies 60 minutes before the start and the charge
    // falls by 5.
    reversed.startPercentage = 90;
    reversed.endPercentage = 85;
    reversed.endObserved = false;
    sessions.append(reversed);
    // Lasts 89.5 minutes, exactly between two whole minutes. The next two sessions sit around the
    // lower edge: 30 seconds is half a minute, 29 seconds just less.
    auto ninety = csvTestSession("2025-03-04T10:00:00Z", "2025-03-04T11:29:30Z", QStringLiteral("@SUM(A1)"));
    ninety.startObserved = false;
    ninety.endObserved = true;
    sessions.append(ninety);
    sessions.append(csvTestSession("2025-03-03T10:00:00Z", "2025-03-03T10:00:30Z", std::nullopt,
                                   QStringLiteral("Model \"X\", rev 2")));
    sessions.append(csvTestSession("2025-03-02T10:00:00Z", "2025-03-02T10:00:29Z", QStringLiteral("Desk\nMachine")));
    // Same start as the next: input order is kept.
    sessions.append(csvTestSession("2025-03-01T10:00:00Z", "2025-03-01T10:10:00Z", QStringLiteral("second")));
    sessions.append(csvTestSession("2025-03-01T10:00:00Z", "2025-03-01T10:20:00Z", QStringLiteral("first")));
    // Puts "first" (20 minutes) ahead of "second" (10 minutes). Their start times are equal, so
    // only an ordering that is stable keeps them this way round.
    std::swap(sessions[4], sessions[5]);

    EXPECT_EQ(HistoryCSVExporter::chargeSessionsCSV(sessions), csvGolden("charge_sessions.csv"));
}

TEST(HistoryCSVExporter, MetricsMergeKindsByTimeWithTwoDecimals)
{
    MetricHistory history;
    // The points of one kind are out of order and the kinds interleave: by second the values are
    // 3, 99.996, 12.345678, -0.5 and 1.0e12. At two decimals 99.996 carries over into 100.00.
    history[MetricKind::cpu] = {{csvTestDate("2025-03-01T10:00:02Z"), 12.345678},
                                {csvTestDate("2025-03-01T10:00:00Z"), 3}};
    history[MetricKind::battery] = {{csvTestDate("2025-03-01T10:00:01Z"), 99.996},
                                    {csvTestDate("2025-03-01T10:00:03Z"), -0.5}};
    history[MetricKind::network] = {{csvTestDate("2025-03-01T10:00:04Z"), 1.0e12}};

    EXPECT_EQ(HistoryCSVExporter::metricsCSV(history), csvGolden("metrics.csv"));
}

TEST(HistoryCSVExporter, NumbersIgnoreTheLocale)
{
    // A default-constructed QLocale is the current default, so it has to be taken before the
    // default is replaced.
    const QLocale previous;
    // German notation writes 1234.5 as 1.234,50, and that comma would add a column to the row.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MetricHistory history;
    history[MetricKind::memory] = {{csvTestDate("2025-03-01T10:00:00Z"), 1234.5}};
    const QString text = HistoryCSVExporter::metricsCSV(history);
    // The default locale belongs to the whole process; it is put back as soon as the text exists,
    // so later tests do not run under the German one.
    QLocale::setDefault(previous);
    EXPECT_EQ(text, QStringLiteral("Timestamp,Metric,Value\n2025-03-01T10:00:00Z,memory,1234.50"));
}
