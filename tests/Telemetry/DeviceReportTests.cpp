/*
 * Checks how a device report is rendered as Markdown and JSON, and how report and history files
 * are written to disk. One sample report feeds most of the tests, so a change to its texts also
 * changes what the golden files must hold. The rendering tests compare exact bytes or text. The
 * export test works in a temporary folder and compares each file with the output of its renderer,
 * then repeats the writes against a path that cannot be a folder.
 */
#include "QuorvelKit/Stores/DeviceReportExport.h"
#include "QuorvelKit/Stores/HistoryCSVExporter.h"
#include "QuorvelKit/Telemetry/DeviceReport.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace quorvel;
using quorvel::test::dataPath;
using quorvel::test::readFile;

namespace {

// A report as the devices screen fills it, with outside text (device and
// camera names) that tries to break out of its table cell.
DeviceReport sampleDeviceReport()
{
    return DeviceReport(
        QStringLiteral("Quorvel Device Report"), *Date::fromIso8601(QStringLiteral("2024-03-05T14:07:09.750Z")),
        {
            {QStringLiteral("Device"),
             {{QStringLiteral("Name"), QStringLiteral("Anna's Desk | Lab\nRoom 2")},
              {QStringLiteral("Model"), QStringLiteral("ThinkPad X1 Carbon Gen 11")},
              {QStringLiteral("System"), QStringLiteral("Debian GNU/Linux 12 (bookworm)")}}},
            {QStringLiteral("Empty"), {}},
            {QStringLiteral("Cameras"),
             {{QStringLiteral("Camera 1"), QStringLiteral("Integrated\\|Camera\r\n\"HD\" ½")},
              {QStringLiteral("Path"), QStringLiteral("C:\\cams\\")}}},
        });
}

} // namespace

TEST(DeviceReport, DropsSectionsWithoutItems)
{
    // Three sections go in, but "Empty" has no items, so "Cameras" moves from index 2 to index 1.
    const DeviceReport report = sampleDeviceReport();
    ASSERT_EQ(report.sections.size(), 2);
    EXPECT_EQ(report.sections.at(1).title, QStringLiteral("Cameras"));
}

TEST(DeviceReport, MarkdownAndJsonMatchTheGoldenFiles)
{
    const DeviceReport report = sampleDeviceReport();
    EXPECT_EQ(report.markdown(QStringLiteral("Generated")).toUtf8(),
              readFile(dataPath(QStringLiteral("Telemetry/devices/report.md"))));
    EXPECT_EQ(report.jsonData(), readFile(dataPath(QStringLiteral("Telemetry/devices/report.json"))));

    // The JSON is what it claims to be: the same texts read back.
    const QJsonObject object = QJsonDocument::fromJson(report.jsonData()).object();
    // Index 1 is "Cameras" and item 0 is "Camera 1". Its CR, LF, quotes and backslash must survive
    // in JSON, whereas a Markdown cell folds line breaks into spaces.
    EXPECT_EQ(object.value("sections").toArray().at(1).toObject().value("items").toArray().at(0).toObject()
                  .value("value").toString(),
              QStringLiteral("Integrated\\|Camera\r\n\"HD\" ½"));
}

TEST(DeviceReport, ReportWithoutItemsHasOnlyItsHeader)
{
    // Date(0) is the start of 2001 in UTC, which gives the fixed timestamp expected below.
    const DeviceReport report(QStringLiteral("R"), Date(0), {{QStringLiteral("Battery"), {}}});
    EXPECT_EQ(report.markdown(QStringLiteral("Generated")),
              QStringLiteral("# R\n\n_Generated: 2001-01-01T00:00:00Z_\n"));
    EXPECT_EQ(QJsonDocument::fromJson(report.jsonData()).object().value("sections").toArray().size(), 0);
    // Parsing hides layout, so the raw bytes are checked too: a space before the colon, and the
    // empty array closed on the same line.
    EXPECT_TRUE(report.jsonData().contains("\"sections\" : []"));
}

TEST(DeviceReport, CellsKeepOutsideTextInsideTheirCell)
{
    // Each pair is input and expected cell. CR LF becomes one space, not two, and a lone CR also
    // becomes one. Backslashes are doubled only when they run up to a bar: one before a bar gives
    // two plus the bar's own escape, three in all, and two give five. The backslashes in the path
    // case touch no bar and stay single.
    const QList<std::pair<QString, QString>> cases{
        {QStringLiteral("a|b\nc"), QStringLiteral("a\\|b c")},
        {QStringLiteral("plain *text* <b>"), QStringLiteral("plain *text* <b>")},
        {QStringLiteral("one\r\ntwo\rthree"), QStringLiteral("one two three")},
        // A backslash before a bar would otherwise escape the bar's own escape.
        {QStringLiteral("x\\|y"), QStringLiteral("x\\\\\\|y")},
        {QStringLiteral("x\\\\|y"), QStringLiteral("x\\\\\\\\\\|y")},
        {QStringLiteral("C:\\dir\\"), QStringLiteral("C:\\dir\\")},
    };
    for (const auto& [text, cell] : cases)
        EXPECT_EQ(DeviceReport::markdownCell(text), cell) << text.toStdString();
}

TEST(DeviceReportExport, WritesReportAndHistoryFilesAndNamesTheFileItCouldNotWrite)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const DeviceReport report = sampleDeviceReport();
    const QStringList reportFiles = DeviceReportExport::writeReport(report, folder.path(), QStringLiteral("Generated"));
    ASSERT_EQ(reportFiles.size(), 2);
    // The file name comes from the report's title, with the Markdown file first and the JSON file
    // second.
    EXPECT_EQ(QFileInfo(reportFiles.at(0)).fileName(), QStringLiteral("Quorvel Device Report.md"));
    EXPECT_EQ(readFile(reportFiles.at(0)), report.markdown(QStringLiteral("Generated")).toUtf8());
    EXPECT_EQ(readFile(reportFiles.at(1)), report.jsonData());
    EXPECT_TRUE(QFileInfo(reportFiles.at(0)).permissions() & QFileDevice::ReadOther);

    BatteryChargeSessionPoint session;
    session.startDate = Date(100);
    session.endDate = Date(190);
    session.startPercentage = 40;
    session.endPercentage = 80;
    // This name holds a leading equals sign, a comma and quotes, so a single field exercises both
    // the formula guard and the CSV quoting.
    session.deviceName = QStringLiteral("=Desk, \"Mac\"");
    const MetricHistory metrics{{MetricKind::cpu, {HistoryPoint{Date(5), 0.5}}}};
    // Three files come back in a fixed order, health, sessions, metrics, even though the health
    // list is empty.
    const QStringList historyFiles = DeviceReportExport::writeHistory(folder.path(), {}, {session}, metrics);
    ASSERT_EQ(historyFiles.size(), 3);
    EXPECT_EQ(QFileInfo(historyFiles.at(1)).absolutePath(), QDir(folder.path()).filePath("Quorvel History Export"));
    EXPECT_EQ(readFile(historyFiles.at(0)), HistoryCSVExporter::batteryHealthCSV({}).toUtf8());
    EXPECT_EQ(readFile(historyFiles.at(1)), HistoryCSVExporter::chargeSessionsCSV({session}).toUtf8());
    EXPECT_EQ(readFile(historyFiles.at(2)), HistoryCSVExporter::metricsCSV(metrics).toUtf8());
    // The comparisons above use the exporter on both sides and would follow any change in it, so
    // this one spells out the bytes: an apostrophe before the equals sign, inner quotes doubled,
    // and the whole field quoted.
    EXPECT_TRUE(readFile(historyFiles.at(1)).contains("\"'=Desk, \"\"Mac\"\"\""));

    // A folder that is really a file.
    const QString blocked = QDir(folder.path()).filePath("blocked");
    quorvel::test::writeFile(blocked, "x");
    try {
        DeviceReportExport::writeReport(report, blocked, QStringLiteral("Generated"));
        ADD_FAILURE() << "expected an error";
    } catch (const DeviceReportExportError& error) {
        // Only the prefix is checked, as the error may name a file below the blocked folder.
        EXPECT_TRUE(error.path().startsWith(blocked));
        EXPECT_TRUE(error.description().contains(error.path()));
    }
    // Empty histories must fail as well, since files are written even when there is no data.
    EXPECT_THROW(DeviceReportExport::writeHistory(blocked, {}, {}, {}), DeviceReportExportError);
}
