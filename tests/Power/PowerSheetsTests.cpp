// The computer and battery info sheets (their rows, fallbacks and the uptime
// text) and the energy section (measured figures only, "—" for what could
// not be read, a new measurement each time it comes on screen).
#include "tests/Power/PowerFixtures.h"

#include "Quorvel/Power/BatteryInfoSheet.h"
#include "Quorvel/Power/ComputerInfoSheet.h"
#include "Quorvel/Power/QuorvelEnergyReportSection.h"

#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QPromise>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Keeps the order of the rows, so comparing the result with a list checks their sequence as well
// as which rows exist.
QStringList sheetLabels(const QList<FactsSheet::Row>& rows)
{
    QStringList labels;
    for (const FactsSheet::Row& r : rows)
        labels.append(r.label);
    return labels;
}

// Returns the value of the first row with this label. The "<absent>" marker keeps a missing row
// apart from a row whose value is empty.
QString sheetValue(const QList<FactsSheet::Row>& rows, const char* label)
{
    for (const FactsSheet::Row& r : rows)
        if (r.label == QLatin1String(label))
            return r.value;
    return QStringLiteral("<absent>");
}

} // namespace

TEST(ComputerInfoSheet, RowsNameTheSystemAndLeaveOutWhatIsUnknown)
{
    // A fixed moment stands in for the present, so the uptime does not depend on when the test
    // runs. Booting 18420 s earlier gives 5 x 3600 + 7 x 60, the "5h 7m" expected below.
    const Date now(800'000'000);
    SystemInfo info = laptopInfo();
    info.bootTime = now.addingSeconds(-18420);
    const QList<FactsSheet::Row> rows = ComputerInfoSheet::rowsFor(info, QStringLiteral("Debian GNU/Linux 12 (bookworm)"), now);
    EXPECT_EQ(sheetLabels(rows), (QStringList{"Operating System", "Processor", "CPU Cores", "Memory", "Serial Number",
                                              "System Uptime", "Boot Date"}));
    EXPECT_EQ(sheetValue(rows, "Operating System"), QStringLiteral("Debian GNU/Linux 12 (bookworm), kernel 6.1.0"));
    EXPECT_EQ(sheetValue(rows, "CPU Cores"), QStringLiteral("4 Physical / 8 Logical"));
    EXPECT_EQ(sheetValue(rows, "Memory"), QStringLiteral("16 GiB"));
    EXPECT_EQ(sheetValue(rows, "Serial Number"), QStringLiteral("PF2XYZ12"));
    EXPECT_EQ(sheetValue(rows, "System Uptime"), QStringLiteral("5h 7m"));

    // The desktop fixture sets neither a serial number nor a boot time, so those two facts cost
    // three rows: the boot time feeds both the uptime and the boot date. The processor row behaves
    // differently: without a brand it stays and reads "Unknown".
    SystemInfo bare = desktopInfo();
    bare.cpuBrand.reset();
    const QList<FactsSheet::Row> few = ComputerInfoSheet::rowsFor(bare, QString(), now);
    EXPECT_EQ(sheetLabels(few), (QStringList{"Operating System", "Processor", "CPU Cores", "Memory"}));
    EXPECT_EQ(sheetValue(few, "Processor"), QStringLiteral("Unknown"));
    // An empty system name falls back to "Linux", while the kernel version is still appended.
    EXPECT_EQ(sheetValue(few, "Operating System"), QStringLiteral("Linux, kernel 6.1.0"));
    // The model is still set here and the processor brand is not, so a subline of "Unknown" shows
    // that the model does not fill it.
    ComputerInfoSheet sheet(bare, QString(), now, [] {});
    EXPECT_EQ(sheet.subline(), QStringLiteral("Unknown"));
}

TEST(ComputerInfoSheet, UptimeShowsDaysOnlyFromOneDay)
{
    // Seconds are cut off, not rounded: 59 s is still "0h 0m" and 86399 s stays at 23h 59m. Days
    // appear from 86400 s, and 259920 s is 3 x 86400 + 720, hence 12 minutes. A negative span, as
    // when the clock was set back behind the boot time, counts as zero.
    const std::pair<qint64, const char*> cases[] = {
        {59, "0h 0m"}, {18420, "5h 7m"}, {86399, "23h 59m"}, {86400, "1d 0h 0m"}, {259920, "3d 0h 12m"}, {-30, "0h 0m"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ComputerInfoSheet::uptimeText(seconds), QString::fromUtf8(text)) << seconds;
}

TEST(BatteryInfoSheet, RowsFollowWhatTheBatteryReports)
{
    // With a cycle count as the one reported figure, the health row remains as "Unavailable" and
    // the capacity, voltage and temperature rows drop out.
    BatteryDiagnostics empty;
    empty.reportedCycleCount = 3;
    const QList<FactsSheet::Row> sparse = BatteryInfoSheet::rowsFor(empty);
    EXPECT_EQ(sparse, (QList<FactsSheet::Row>{{"Health Percentage", "Unavailable"}, {"Cycle Count", "3"}}));

    BatteryDiagnostics d = laptopDiagnostics();
    // The reported health takes precedence over 4382 / 5000 and is clamped, so 104 becomes 100.0%.
    // A current capacity of 0 still gets its row here, unlike an adapter rating of 0, which
    // removes the row. The amperage is held in amperes and shown in milliamperes: -1.234 becomes
    // -1234 with its sign kept.
    d.reportedHealth = 104;
    d.currentCapacity = 0;
    d.amperage = -1.234;
    d.adapterWattage = 0;
    d.source = BatteryDiagnostics::Source::userCalibrated;
    const QList<FactsSheet::Row> rows = BatteryInfoSheet::rowsFor(d);
    EXPECT_EQ(sheetLabels(rows), (QStringList{"Health Percentage", "Design Capacity", "Full Charge Capacity", "Current Capacity",
                                              "Cycle Count", "Source", "Voltage", "Amperage", "Temperature"}));
    EXPECT_EQ(sheetValue(rows, "Health Percentage"), QStringLiteral("100.0%"));
    EXPECT_EQ(sheetValue(rows, "Current Capacity"), QStringLiteral("0 mAh"));
    EXPECT_EQ(sheetValue(rows, "Full Charge Capacity"), QStringLiteral("4382 mAh"));  // no grouping here
    EXPECT_EQ(sheetValue(rows, "Source"), QStringLiteral("Entered from Settings"));
    EXPECT_EQ(sheetValue(rows, "Voltage"), QStringLiteral("11.80 V"));
    EXPECT_EQ(sheetValue(rows, "Amperage"), QStringLiteral("-1234 mA"));
    // The lower end of the clamp: -3 becomes 0.0%. A hardware source adds no row, since the source
    // is named when the figures were entered by the user.
    d.reportedHealth = -3;
    d.adapterWattage = 96;
    d.source = BatteryDiagnostics::Source::hardware;
    const QList<FactsSheet::Row> hardware = BatteryInfoSheet::rowsFor(d);
    EXPECT_EQ(sheetValue(hardware, "Health Percentage"), QStringLiteral("0.0%"));
    EXPECT_EQ(sheetValue(hardware, "Source"), QStringLiteral("<absent>"));
    EXPECT_EQ(sheetValue(hardware, "Connected Adapter"), QStringLiteral("96 Watts"));
}

TEST(BatteryInfoSheet, WithoutDiagnosticsItSaysSoAndDoneCloses)
{
    // No battery at all (no reading, or one that says none is installed): the
    // sheet names no battery this computer does not have.
    BatterySample removed = laptopSample();
    removed.isPresent = false;
    int closed = 0;
    // Both forms of having no battery must give the same sheet: no reading at all, and a reading
    // whose isPresent is false.
    for (const std::optional<BatterySample>& reading : {std::optional<BatterySample>(), std::optional(removed)}) {
        BatteryInfoSheet none(std::nullopt, reading, [&closed] { ++closed; });
        EXPECT_TRUE(none.rows().isEmpty());
        EXPECT_EQ(none.subline(), QStringLiteral("No battery"));
        EXPECT_EQ(none.message(), QStringLiteral("This computer has no battery."));
        // The click runs the callback given to the constructor, so the count of 2 after the loop
        // means one call from each sheet.
        none.doneButton()->click();
    }
    EXPECT_EQ(closed, 2);
    // A battery without deep diagnostics.
    BatteryInfoSheet plain(std::nullopt, laptopSample(), [] {});
    EXPECT_TRUE(plain.rows().isEmpty());
    EXPECT_EQ(plain.subline(), QStringLiteral("Internal Battery"));
    EXPECT_EQ(plain.message(), QStringLiteral("No deep battery diagnostics available for this hardware."));
    // The serial number from the diagnostics replaces the general "Internal Battery" subline, and
    // the message is empty because there are rows to show.
    BatteryInfoSheet withSerial(laptopDiagnostics(), laptopSample(), [] {});
    EXPECT_EQ(withSerial.subline(), QStringLiteral("SMP-0042"));
    EXPECT_TRUE(withSerial.message().isEmpty());
}

TEST(EnergyReportSection, ShowsOnlyMeasuredFiguresAndMeasuresAgainWhenShownAgain)
{
    // Holds one promise for each measurement the section asks for, so the size of the list counts
    // the requests and the test decides when each one ends. A QPromise cannot be copied, so the
    // list keeps shared pointers.
    QList<std::shared_ptr<QPromise<std::optional<AppEnergyReport>>>> pending;
    QuorvelEnergyReportSection section([&pending] {
        auto promise = std::make_shared<QPromise<std::optional<AppEnergyReport>>>();
        promise->start();
        pending.append(promise);
        return promise->future();
    });
    section.show();
    ASSERT_EQ(pending.size(), 1);
    EXPECT_TRUE(section.isMeasuring());

    // The CPU figure is already a percentage: 0.4219 is shown as 0.42%, not 42%. Memory is divided
    // by 1024 twice, giving 48 MiB.
    AppEnergyReport report;
    report.cpuUsagePercent = 0.4219;
    report.residentMemoryBytes = 48ull * 1024 * 1024;
    pending[0]->addResult(std::optional<AppEnergyReport>(report));
    pending[0]->finish();
    // The result may reach the section through the event loop, so the test waits for the measuring
    // state to end before it reads the texts.
    ASSERT_TRUE(waitUntil([&] { return !section.isMeasuring(); }));
    EXPECT_EQ(section.cpuText(), QStringLiteral("0.42%"));
    EXPECT_EQ(section.memoryText(), QStringLiteral("48 MiB"));

    // Off screen and back: a new measurement, and this time nothing could be read.
    section.hide();
    section.show();
    ASSERT_EQ(pending.size(), 2);
    // This measurement finishes with a result that is itself empty. Both texts must then turn to
    // dashes and not keep the figures of the first run.
    pending[1]->addResult(std::optional<AppEnergyReport>());
    pending[1]->finish();
    ASSERT_TRUE(waitUntil([&] { return !section.isMeasuring(); }));
    EXPECT_EQ(section.cpuText(), QStringLiteral("—"));
    EXPECT_EQ(section.memoryText(), QStringLiteral("—"));
}
