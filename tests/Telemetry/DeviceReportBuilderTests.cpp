/*
 * Checks how system facts, identity, screens and battery readings become a device report, and how
 * that report is written as Markdown and JSON. The helpers build one fixed laptop whose full
 * report is compared with golden files, so changing a helper's value means changing those files
 * too. The other tests cover what the laptop does not: missing facts, dropped sections and the
 * short texts for batteries, cameras and Bluetooth.
 */
#include "QuorvelKit/Telemetry/DeviceReportBuilder.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::dataPath;
using quorvel::test::readFile;

namespace {

// A fixed present moment keeps output that depends on the time identical from run to run, which
// the golden files need.
const Date reportNow = *Date::fromIso8601(QStringLiteral("2026-12-17T06:00:00Z"));

SystemInfo laptopInfo()
{
    // The boot time lies 3 days, 4 hours, 5 minutes and 6 seconds before reportNow, so each unit
    // of the uptime has a different value and a swapped one would show. The ull suffix matters: 32
    // << 30 does not fit in an int.
    return SystemInfo(QStringLiteral("ThinkPad X1 Carbon Gen 11"), QStringLiteral("21HMCTO1WW"),
                      QStringLiteral("13th Gen Intel(R) Core(TM) i7-1365U"), 10, 12, 32ull << 30,
                      reportNow.addingSeconds(-(3 * 86400 + 4 * 3600 + 5 * 60 + 6)),
                      QStringLiteral("Debian GNU/Linux 12 (bookworm)"), QStringLiteral("PF4ABCDE"), 14.0);
}

DeviceIdentity laptopIdentity()
{
    DeviceIdentity identity;
    identity.osBuild = QStringLiteral("#1 SMP PREEMPT_DYNAMIC Debian 6.1.129-1");
    identity.kernel = QStringLiteral("6.1.0-31-amd64");
    identity.gpuName = QStringLiteral("Intel Iris Xe Graphics");
    // The pipe in the first name is the character that separates columns in Markdown tables, so
    // the golden files also fix how it is written. One camera lacks aperture and field of view and
    // the other has both.
    identity.cameras = {{"video0", "Integrated | Camera", "Front", 0.9, std::nullopt, std::nullopt},
                        {"video2", "Logitech BRIO", "External", 12.4, 1.8, 78.4}};
    return identity;
}

QList<ScreenSpec> laptopScreens()
{
    return {{"66", "Built-in Display", 1920, 1200, 14.0, 60, false, false},
            {"71", "LG HDR 4K", 3840, 2160, 27.0, 60, true, true}};
}

// Sets only the four values the battery items are made from; the other fields keep their defaults.
// Capacities are in mAh.
BatteryDiagnostics battery(qint64 design, qint64 full, std::optional<qint64> cycles, std::optional<double> celsius)
{
    BatteryDiagnostics d;
    d.designCapacity = design;
    d.fullChargeCapacity = full;
    d.reportedCycleCount = cycles;
    d.temperature = celsius;
    return d;
}

BatteryDiagnostics laptopBattery() { return battery(5700, 5210, 212, 31.3); }

} // namespace

TEST(DeviceReportBuilder, LaptopReportMatchesTheGoldenFiles)
{
    const DeviceReport report =
        DeviceReportBuilder::makeReport(laptopInfo(), laptopIdentity(), laptopScreens(), QStringLiteral("PF4ABCDE"),
                                        DeviceReportBuilder::batteryItems(laptopBattery()), reportNow);
    EXPECT_EQ(report.title, QStringLiteral("ThinkPad X1 Carbon Gen 11 — Quorvel"));
    // The comparison is byte for byte, so line endings and a final newline in the golden file
    // count as well.
    EXPECT_EQ(report.markdown(QStringLiteral("Generated")).toUtf8(),
              readFile(dataPath(QStringLiteral("Telemetry/devices/laptop-report.md"))));
    EXPECT_EQ(report.jsonData(), readFile(dataPath(QStringLiteral("Telemetry/devices/laptop-report.json"))));

    // The serial sits between Region (absent here) and OS Version, and only when asked for.
    const QList<DeviceReport::Item>& device = report.sections.at(0).items;
    // Stops the test before at(2) and at(3) could reach past the end of the list.
    ASSERT_GE(device.size(), 4);
    EXPECT_EQ(device.at(2), (DeviceReport::Item{"Serial", "PF4ABCDE"}));
    EXPECT_EQ(device.at(3).label, QStringLiteral("OS Version"));
    // The system info still holds the serial here. Only the separate serial argument decides
    // whether it appears, so passing nothing keeps it out of the report.
    const DeviceReport without = DeviceReportBuilder::makeReport(laptopInfo(), laptopIdentity(), laptopScreens(),
                                                                 std::nullopt, {}, reportNow);
    for (const DeviceReport::Item& item : without.sections.at(0).items)
        EXPECT_NE(item.label, QStringLiteral("Serial"));
}

TEST(DeviceReportBuilder, DesktopWithoutBatteryCamerasOrBootTime)
{
    // No identifier is given, so the Identifier item falls back to the model name "Desk".
    SystemInfo info(QStringLiteral("Desk"), std::nullopt, std::nullopt, 8, 16, 16ull << 30, std::nullopt,
                    QStringLiteral("Debian GNU/Linux 12 (bookworm)"), std::nullopt, std::nullopt);
    DeviceIdentity identity;
    identity.gpuName = QStringLiteral("AMD Radeon RX 6600");
    identity.gpuCores = 28;
    // A missing battery yields an empty item list, and that is what removes the battery section.
    const DeviceReport report = DeviceReportBuilder::makeReport(
        info, identity, {}, std::nullopt, DeviceReportBuilder::batteryItems(std::nullopt), reportNow);
    // Sections without items are not written (the report drops them).
    QStringList titles;
    for (const DeviceReport::Section& section : report.sections)
        titles.append(section.title);
    EXPECT_EQ(titles, (QStringList{"Device", "Hardware"}));
    // The core count is appended in parentheses when it is known.
    EXPECT_EQ(report.sections.at(1).items.last(), (DeviceReport::Item{"GPU", "AMD Radeon RX 6600 (28)"}));
    EXPECT_EQ(report.sections.at(0).items.at(1), (DeviceReport::Item{"Identifier", "Desk"}));
}

TEST(DeviceReportBuilder, BatteryItems)
{
    const BatteryDiagnostics noCycles = battery(5000, 4570, std::nullopt, std::nullopt);
    const QList<DeviceReport::Item> items = DeviceReportBuilder::batteryItems(noCycles);
    // Health is 4570 / 5000 = 91.4 %. The two missing values are treated differently: an unknown
    // cycle count is written as 0, while an unknown temperature has no item.
    EXPECT_EQ(items, (QList<DeviceReport::Item>{{"Health", "91.4%"},
                                                {"Cycle Count", "0"},
                                                {"Design Capacity", "5000 mAh"},
                                                {"Full Charge Capacity", "4570 mAh"}}));
    EXPECT_EQ(DeviceReportBuilder::batteryItems(laptopBattery()).last(),
              (DeviceReport::Item{"Temperature", "31.3 °C"}));
}

TEST(DeviceReportBuilder, CameraAndBluetoothTexts)
{
    // The number of decimals is chosen before rounding: 9.96 is below 10, so it keeps one decimal
    // and reads "10.0 MP", while 10.0 reads "10 MP". The field of view is rounded to whole
    // degrees, 78.5 to 79. Absent parts are skipped, and a camera with none of them gets a dash.
    const struct {
        std::optional<double> megapixels, aperture, fieldOfView;
        QString text;
    } cameras[] = {
        {12.4, std::nullopt, std::nullopt, "12 MP"},
        {9.96, std::nullopt, std::nullopt, "10.0 MP"},
        {10.0, 1.8, 78.5, "10 MP · ƒ/1.8 · 79°"},
        {0.9, std::nullopt, std::nullopt, "0.9 MP"},
        {std::nullopt, std::nullopt, std::nullopt, "—"},
    };
    for (const auto& c : cameras) {
        CameraSpec camera{"video0", "Cam", "Front", c.megapixels, c.aperture, c.fieldOfView};
        EXPECT_EQ(DeviceReportBuilder::cameraSummaryText(camera), c.text);
    }
    // Positions are matched with regard to case, so "front" is not recognised and falls back to
    // "External".
    const struct {
        QString position, title;
    } positions[] = {{"Front", "Front"}, {"Back", "Back"}, {"External", "External"}, {"front", "External"}};
    for (const auto& p : positions)
        EXPECT_EQ(DeviceReportBuilder::cameraPositionTitle({"v", "c", p.position, {}, {}, {}}), p.title);
    EXPECT_EQ(DeviceReportBuilder::bluetoothStateText(BluetoothRadioStatus::notAuthorized), "No Permission");
    EXPECT_EQ(DeviceReportBuilder::bluetoothStateText(BluetoothRadioStatus::unsupported), "Not Supported");
    EXPECT_EQ(DeviceReportBuilder::bluetoothStateText(BluetoothRadioStatus::on), "On");
}
