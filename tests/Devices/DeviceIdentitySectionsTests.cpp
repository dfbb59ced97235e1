// The system information's identity sections and their export section: what
// shows before and after the identity arrives, the display rows, the camera,
// graphics and network rows, and the report and history runs, including a
// serial switch flipped while runs wait and a link planted at the export root.
#include "tests/Views/ContactSheet.h"
#include "tests/support/TestSupport.h"

#include "QuorvelWidgets/Views/SwitchToggle.h"
#include "Quorvel/Devices/DeviceExportSection.h"
#include "Quorvel/Devices/DeviceIdentitySections.h"
#include "Quorvel/Parts/DeviceListSection.h"

#include "QuorvelKit/Platform/FileRevealer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Only a bound for a failing test: the sanitizers and a loaded machine are slow.
constexpr int identityWaitMs = 30000;

// The serial is the only field left to the caller, because it decides whether the export section
// has a serial switch: with a value there is one, with nullopt serialSwitch() is null.
SystemInfo identityTestInfo(std::optional<QString> serial)
{
    // 32ull << 30 is 34359738368, which does not fit a 32-bit int, so the shift has to start from
    // an unsigned long long.
    return SystemInfo(QStringLiteral("ThinkPad X1 Carbon Gen 11"), QStringLiteral("21HMCTO1WW"),
                      QStringLiteral("Intel Core i7-1365U"), 10, 12, 32ull << 30, std::nullopt,
                      QStringLiteral("Debian GNU/Linux 12 (bookworm)"), std::move(serial), std::nullopt);
}

// Takes the place of the platform's revealer so that a test run opens no file manager. It keeps
// the paths in call order and never calls the callback, so code that waits for the outcome of a
// reveal gets none here.
class RecordingRevealer final : public FileRevealer {
public:
    void reveal(const QString& filePath, std::function<void(bool)>) override { revealed.append(filePath); }
    QStringList revealed;
};

// Hands out the battery readings' futures and settles them when the test says.
struct ExportFakes {
    QTemporaryDir runtime;
    // One promise per reading asked for, in the order of asking, and none is ever removed, so an
    // index keeps its meaning for the whole test. Holding the promises here also keeps their
    // futures pending: a QPromise that is destroyed unfinished finishes its future.
    std::deque<std::shared_ptr<QPromise<std::optional<BatteryDiagnostics>>>> diagnostics;
    QList<BatteryHistoryPoint> batteryHistory;
    bool batteryHistoryFails = false;
    QList<BatteryChargeSessionPoint> sessions;
    QList<DailyNetworkUsagePoint> network;
    MetricHistory samples;
    QString chosenFolder;
    RecordingRevealer revealer;

    // The folder is not created here. A test that wants something else at this path has to make
    // the parent folder first.
    QString root() const { return QDir(runtime.path()).filePath("quorvel/exports"); }

    // The lambdas capture this and the revealer is passed by address, so the fakes must be
    // declared before the section that uses them and must not be moved. The data fields are read
    // when a lambda is called, so changing one later takes effect at the next call.
    DeviceExportSection::Dependencies deps()
    {
        DeviceExportSection::Dependencies d;
        d.batteryDiagnostics = [this] {
            auto promise = std::make_shared<QPromise<std::optional<BatteryDiagnostics>>>();
            // Started but given no result: the run that asked stays waiting until settle() is
            // called with its index.
            promise->start();
            diagnostics.push_back(promise);
            return promise->future();
        };
        d.batteryHistory = [this] {
            // Both returns must have the same future type for the lambda to compile, and an
            // exception pointer does not tell the value type, so it is spelled out.
            if (batteryHistoryFails)
                return QtFuture::makeExceptionalFuture<QList<BatteryHistoryPoint>>(
                    std::make_exception_ptr(std::runtime_error("no store")));
            return QtFuture::makeReadyFuture(batteryHistory);
        };
        d.chargeSessions = [this] { return sessions; };
        d.networkDailyTotals = [this](int days) {
            // EXPECT rather than ASSERT, since ASSERT returns void and this lambda has to return a
            // future.
            EXPECT_EQ(days, 365);
            return QtFuture::makeReadyFuture(network);
        };
        d.recentSamples = [this] { return samples; };
        d.exportsRoot = root();
        // A fixed clock keeps the time the section sees the same in every run and on every
        // machine.
        d.clock = [] { return *Date::fromIso8601(QStringLiteral("2026-12-17T06:00:00Z")); };
        d.chooseFolder = [this](QWidget*) { return chosenFolder; };
        d.revealer = &revealer;
        return d;
    }

    // Settles the oldest pending reading that is still waiting.
    void settle(size_t index, std::optional<BatteryDiagnostics> value = std::nullopt)
    {
        // The index counts readings from 0 in the order they were asked for, so runs can be
        // finished out of order. Each may be settled once, and at() throws if the reading has not
        // been asked for yet. The default nullopt is a reading that came back without diagnostics.
        diagnostics.at(index)->addResult(value);
        diagnostics.at(index)->finish();
    }

    // Matches folders named with the prefix, a dash and anything after it. A root that was never
    // created gives an empty list, so a count of 0 also covers the case where nothing was written.
    QStringList runFolders(const QString& prefix) const
    {
        return QDir(root()).entryList({prefix + "-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

// Several passes, because handling one event may post another. It does not wait for work still
// under way, so use waitUntil() for something that must happen and this for letting queued results
// land.
void spin()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Holds three runs open at once and finishes them newest first. Reading 0 belongs to the first
// showing with the serial off, 1 to the switch turned on and 2 to the switch turned off again, so
// only the files of run 2 may remain.
TEST(DeviceExportSection, SerialSwitchFlippedQuicklyLeavesTheLastStatesFiles)
{
    ExportFakes fakes;
    DeviceExportSection section(identityTestInfo(QStringLiteral("PF4ABCDE")), {}, {}, fakes.deps());
    section.show();
    ASSERT_EQ(fakes.diagnostics.size(), 1u);
    EXPECT_TRUE(section.reportFiles().isEmpty());
    EXPECT_TRUE(section.reportProgress()->isVisibleTo(&section));

    ASSERT_NE(section.serialSwitch(), nullptr);
    section.serialSwitch()->click(); // on: a second run
    section.serialSwitch()->click(); // off again: a third
    // A flip starts its run at once, without waiting for the ones before it; the indexes used
    // below depend on that.
    ASSERT_EQ(fakes.diagnostics.size(), 3u);

    fakes.settle(2); // the newest run finishes first...
    ASSERT_TRUE(waitUntil([&] { return !section.reportFiles().isEmpty(); }, identityWaitMs));
    const QStringList newest = section.reportFiles();
    fakes.settle(1); // ...then the superseded ones, whose results are dropped
    fakes.settle(0);
    // Gives the two late results the chance to replace the files before the check that they did
    // not.
    spin();
    EXPECT_EQ(section.reportFiles(), newest);
    // One folder, not three: the superseded runs must leave nothing on disk either, least of all
    // the one made with the serial on.
    EXPECT_EQ(fakes.runFolders("Quorvel Device Report").size(), 1);
    ASSERT_EQ(newest.size(), 2);
    EXPECT_TRUE(QFileInfo(newest.at(0)).fileName() == "Quorvel Device Report.md");
    EXPECT_FALSE(readFile(newest.at(0)).contains("Serial"));
    // The second file is searched for the serial's value, so the check holds whatever label the
    // value might be stored under.
    EXPECT_FALSE(readFile(newest.at(1)).contains("PF4ABCDE"));
    EXPECT_TRUE(section.reportRow()->isVisibleTo(&section));
    EXPECT_FALSE(section.reportProgress()->isVisibleTo(&section));

    // On again: the new run's files carry the serial and replace the old folder.
    section.serialSwitch()->click();
    fakes.settle(3);
    // Both conditions are needed. The old list may still stand while the new run works, and the
    // list may be empty in between; either one alone could end the wait too early.
    ASSERT_TRUE(waitUntil([&] { return section.reportFiles() != newest && !section.reportFiles().isEmpty(); }, identityWaitMs));
    EXPECT_TRUE(readFile(section.reportFiles().at(0)).contains("| Serial | PF4ABCDE |"));
    EXPECT_FALSE(QFileInfo::exists(newest.at(0)));
    EXPECT_EQ(fakes.runFolders("Quorvel Device Report").size(), 1);
    // The mask 0x7077 keeps the owner, group and other bits and leaves out Qt's separate bits for
    // the current user (0x0700). What remains must be 0x4000 | 0x2000, that is mode 0600: the
    // owner reads and writes, and nobody else has access, since the file can hold the serial.
    EXPECT_EQ(QFileInfo(section.reportFiles().at(1)).permissions() & QFileDevice::Permissions(0x7077),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // "Save to…" copies them where the user chose; "Show in Folder" reveals them.
    QTemporaryDir chosen;
    fakes.chosenFolder = chosen.path();
    EXPECT_EQ(section.saveReportCopies().size(), 2);
    EXPECT_TRUE(QFileInfo::exists(chosen.filePath("Quorvel Device Report.json")));
    fakes.chosenFolder.clear();
    EXPECT_TRUE(section.saveHistoryCopies().isEmpty());
}

TEST(DeviceExportSection, NoSerialNoSwitch)
{
    ExportFakes fakes;
    DeviceExportSection section(identityTestInfo(std::nullopt), {}, {}, fakes.deps());
    section.show();
    EXPECT_EQ(section.serialSwitch(), nullptr);
    fakes.settle(0);
    ASSERT_TRUE(waitUntil([&] { return !section.reportFiles().isEmpty(); }, identityWaitMs));
    EXPECT_FALSE(readFile(section.reportFiles().at(0)).contains("Serial"));
}

// Neither export may follow the link. The file in the target bears the report's own name, so a
// report written straight into that folder would change its content.
TEST(DeviceExportSection, ALinkAtTheExportRootLeavesItsTargetUntouched)
{
    ExportFakes fakes;
    QTemporaryDir target;
    writeFile(target.filePath("Quorvel Device Report.md"), "precious");
    ASSERT_TRUE(QDir(fakes.runtime.path()).mkpath("quorvel"));
    ASSERT_TRUE(QFile::link(target.path(), fakes.root()));
    // Gives the history run something to write, so that its empty result below comes from the link
    // and not from a lack of data.
    fakes.samples = {{MetricKind::cpu, {HistoryPoint{Date(5), 0.5}}}};

    DeviceExportSection section(identityTestInfo(std::nullopt), {}, {}, fakes.deps());
    // The spies are connected before show() so that no signal is missed. QSignalSpy::wait() only
    // sees signals emitted after it is called, hence the look at count() first.
    QSignalSpy reportDone(&section, &DeviceExportSection::reportFilesChanged);
    QSignalSpy historyDone(&section, &DeviceExportSection::historyFilesChanged);
    section.show();
    fakes.settle(0);
    ASSERT_TRUE(reportDone.count() > 0 || reportDone.wait(identityWaitMs));
    ASSERT_TRUE(historyDone.count() > 0 || historyDone.wait(identityWaitMs));
    EXPECT_TRUE(section.reportFiles().isEmpty());
    EXPECT_TRUE(section.historyFiles().isEmpty());
    EXPECT_TRUE(section.reportProgress()->isVisibleTo(&section));
    EXPECT_FALSE(section.historyRow()->isVisibleTo(&section));
    // The listing must still be the one file: no run folder may appear in the target, and nothing
    // there may be removed.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Quorvel Device Report.md"});
    EXPECT_EQ(readFile(target.filePath("Quorvel Device Report.md")), QByteArray("precious"));
}

// The battery reading is never settled here, so these cases also show that the history run does
// not wait for the report run.
TEST(DeviceExportSection, HistoryHoldsOnlyTheSourcesThatHaveData)
{
    BatteryChargeSessionPoint session;
    session.startDate = Date(100);
    session.endDate = Date(190);
    session.startPercentage = 40;
    session.endPercentage = 80;
    DailyNetworkUsagePoint day;
    day.day = Date(86400);
    day.wifiDownloaded = 1000;
    const MetricHistory samples{{MetricKind::cpu, {HistoryPoint{Date(5), 0.5}}}};
    // A metric that is present but has no points counts as no data, the same as a missing source.
    const MetricHistory emptySamples{{MetricKind::cpu, {}}};

    const struct {
        const char* what;
        bool historyFails;
        QList<BatteryChargeSessionPoint> sessions;
        QList<DailyNetworkUsagePoint> network;
        MetricHistory samples;
        QStringList files;
    } cases[] = {
        {"only recent samples", false, {}, {}, samples, {"Recent Live Samples.csv"}},
        {"battery history failed", true, {session}, {day}, emptySamples,
         {"Charge Sessions.csv", "Network Usage.csv"}},
        {"nothing at all", false, {}, {}, emptySamples, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExportFakes fakes;
        fakes.batteryHistoryFails = c.historyFails;
        fakes.sessions = c.sessions;
        fakes.network = c.network;
        fakes.samples = c.samples;
        DeviceExportSection section(identityTestInfo(std::nullopt), {}, {}, fakes.deps());
        QSignalSpy done(&section, &DeviceExportSection::historyFilesChanged);
        section.show();
        // The signal has to come even when there is nothing to export, or the last case would time
        // out here.
        ASSERT_TRUE(done.count() > 0 || done.wait(identityWaitMs));
        QStringList names;
        for (const QString& file : section.historyFiles())
            names.append(QFileInfo(file).fileName());
        EXPECT_EQ(names, c.files);
        EXPECT_EQ(section.historyRow()->isVisibleTo(&section), !c.files.isEmpty());
        EXPECT_EQ(fakes.runFolders("Quorvel History Export").size(), c.files.isEmpty() ? 0 : 1);
    }
}

TEST(DeviceIdentitySections, SectionsBeforeAndAfterTheIdentityArrives)
{
    ExportFakes fakes;
    QPromise<DeviceIdentity> read;
    read.start();
    // Starts at a value no screen has, so a call that passes nullopt, or no call at all, cannot be
    // taken for the expected 14.2.
    std::optional<double> askedDiagonal = -1.0;
    DeviceIdentitySections::Dependencies deps;
    deps.currentScreens = [&](std::optional<double> diagonal) {
        askedDiagonal = diagonal;
        // The second screen lacks the diagonal and the refresh rate, so it shows which rows depend
        // on them.
        return QList<ScreenSpec>{{"66", "Built-in Display", 3024, 1964, 14.2, 120, true, true},
                                 {"71", "HDMI-2", 1920, 1080, std::nullopt, std::nullopt, false, false}};
    };
    deps.readIdentity = [&] { return read.future(); };
    deps.exports = fakes.deps();
    SystemInfo info = identityTestInfo(std::nullopt);
    info.displayDiagonalInches = 14.2;
    DeviceIdentitySections sections(info, deps);
    sections.show();

    EXPECT_EQ(askedDiagonal, 14.2);
    QStringList headers;
    for (DeviceListSection* s : sections.sections())
        headers.append(s->header());
    EXPECT_EQ(headers, (QStringList{"Identity", "Built-in Display", "HDMI-2"}));
    EXPECT_TRUE(sections.section("Identity")->rows().isEmpty()); // the progress indicator alone
    const DeviceListSection* builtIn = sections.section("Built-in Display");
    EXPECT_EQ(builtIn->value("Resolution"), "3024 × 1964");
    // The diagonal in pixels over the diagonal in inches: the square root of 3024² + 1964² is
    // about 3605.8, and divided by 14.2 that gives 253.9, shown as 254.
    EXPECT_EQ(builtIn->value("Pixel Density"), "≈254 ppi");
    EXPECT_EQ(builtIn->value("Size"), "14.2\"");
    EXPECT_EQ(builtIn->value("Refresh Rate"), "120 Hz");
    EXPECT_EQ(builtIn->value("Color Gamut"), "Display P3");
    EXPECT_EQ(builtIn->value("HDR"), "Yes");
    const DeviceListSection* external = sections.section("HDMI-2");
    QStringList externalTitles;
    for (const auto& row : external->rows())
        externalTitles.append(row.first);
    // Without a diagonal there is neither a size nor a pixel density, and without a refresh rate
    // no row for it; such rows are left out, not shown with a dash.
    EXPECT_EQ(externalTitles, (QStringList{"Resolution", "Color Gamut", "HDR"}));
    EXPECT_EQ(external->value("HDR"), "No");

    DeviceIdentity identity;
    identity.osBuild = QStringLiteral("#1 SMP PREEMPT_DYNAMIC Debian 6.1.129-1");
    identity.kernel = QStringLiteral("6.1.0-31-amd64");
    identity.gpuCores = 96;
    identity.routerIP = QStringLiteral("192.168.1.1");
    identity.bluetooth = BluetoothRadioStatus::notAuthorized;
    read.addResult(identity);
    read.finish();
    ASSERT_TRUE(waitUntil([&] { return sections.identity().has_value(); }, identityWaitMs));

    headers.clear();
    for (DeviceListSection* s : sections.sections())
        headers.append(s->header());
    // Graphics, Network Identity and Export are only added once the identity is there, after the
    // screens that were already shown.
    EXPECT_EQ(headers, (QStringList{"Identity", "Built-in Display", "HDMI-2", "Graphics", "Network Identity", "Export"}));
    EXPECT_EQ(sections.section("Identity")->rows().size(), 2);
    EXPECT_EQ(sections.section("Graphics")->rows(), (QList<QPair<QString, QString>>{{"GPU Cores", "96"}}));
    const DeviceListSection* network = sections.section("Network Identity");
    EXPECT_EQ(network->value("Router"), "192.168.1.1");
    // Unlike a screen's missing values, a missing BSSID keeps its row and shows a dash.
    EXPECT_EQ(network->value("Wi-Fi BSSID"), "—");
    EXPECT_EQ(network->value("Bluetooth"), "No Permission");
    // The footer names Bluetooth, whose permission was refused, but a missing BSSID alone does not
    // bring up Location.
    EXPECT_FALSE(network->footer().contains("Location"));
    EXPECT_TRUE(network->footer().contains("Bluetooth"));
    ASSERT_NE(sections.exportSection(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return fakes.diagnostics.size() == 1u; }, identityWaitMs)); // the export section's report run
}

TEST(DeviceIdentitySections, CamerasAndScreenshots)
{
    ExportFakes fakes;
    DeviceIdentity identity;
    identity.osBuild = QStringLiteral("#1 SMP PREEMPT_DYNAMIC Debian 6.1.129-1");
    identity.kernel = QStringLiteral("6.1.0-31-amd64");
    identity.gpuName = QStringLiteral("Intel Iris Xe Graphics");
    // The three cameras cover a fraction of a megapixel, a larger value with a field of view, and
    // neither. 0.9 keeps its decimal, 12.4 is shown as 12 with 78° after it, and no values at all
    // give a dash.
    identity.cameras = {{"video0", "Integrated Camera", "Front", 0.9, std::nullopt, std::nullopt},
                        {"video2", "Logitech BRIO", "External", 12.4, std::nullopt, 78.0},
                        {"video4", "Capture <b>card</b>", "External", std::nullopt, std::nullopt, std::nullopt}};
    identity.routerIP = QStringLiteral("192.168.1.1");
    identity.bssid = QStringLiteral("AA:BB:CC:DD:EE:FF");
    identity.bluetooth = BluetoothRadioStatus::on;
    DeviceIdentitySections::Dependencies deps;
    deps.currentScreens = [](std::optional<double>) {
        return QList<ScreenSpec>{{"66", "Built-in Display", 1920, 1200, 14.0, 60, false, false},
                                 {"71", "LG HDR 4K", 3840, 2160, 27.0, 60, true, true}};
    };
    // Captures the identity by reference and copies it at each call, so clearing the cameras
    // further down changes what the next sections read.
    deps.readIdentity = [&] { return QtFuture::makeReadyFuture(identity); };
    deps.exports = fakes.deps();
    fakes.samples = {{MetricKind::cpu, {HistoryPoint{Date(5), 0.5}}}};

    ContactSheet sheet;
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        auto* sections = new DeviceIdentitySections(identityTestInfo(QStringLiteral("PF4ABCDE")), deps);
        ViewShot shot(sections, QSize(380, 1150), scheme);
        ASSERT_TRUE(waitUntil([&] { return sections->identity().has_value(); }, identityWaitMs));
        // The fakes are shared by both passes, so on the light pass the queue already holds the
        // dark pass's finished reading. Checking only that it is not empty would settle that one a
        // second time; the newest must also be unfinished.
        ASSERT_TRUE(waitUntil([&] { return !fakes.diagnostics.empty() && !fakes.diagnostics.back()->future().isFinished(); }, identityWaitMs));
        fakes.settle(fakes.diagnostics.size() - 1);
        ASSERT_TRUE(waitUntil([&] { return !sections->exportSection()->reportFiles().isEmpty(); }, identityWaitMs));
        spin();
        const DeviceListSection* cameras = sections->section("Cameras");
        ASSERT_NE(cameras, nullptr);
        EXPECT_EQ(cameras->rows().size(), 3);
        EXPECT_EQ(cameras->rows().at(0).second, "0.9 MP");
        EXPECT_EQ(cameras->rows().at(1).second, "12 MP · 78°");
        EXPECT_EQ(cameras->rows().at(2).second, "—");
        EXPECT_EQ(sections->section("Graphics")->value("GPU"), "Intel Iris Xe Graphics");
        sheet.add(scheme == ColorScheme::dark ? "dark" : "light", shot);
    }
    std::cout << "screenshots: " << sheet.save("device-identity-sections.png").toStdString() << std::endl;

    // Without cameras the section is not shown.
    identity.cameras.clear();
    DeviceIdentitySections none(identityTestInfo(std::nullopt), deps);
    none.show();
    ASSERT_TRUE(waitUntil([&] { return none.identity().has_value(); }, identityWaitMs));
    // section() gives null for a header that is not shown, so absence can be told from a section
    // without rows.
    EXPECT_EQ(none.section("Cameras"), nullptr);
}
