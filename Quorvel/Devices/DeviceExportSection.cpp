/*
 * Prepares two sets of export files whenever the section is shown: a device report as Markdown and
 * JSON, and the history as CSV files. Each set goes through the same steps: start takes a new run
 * number and requests data asynchronously, finish drops a superseded run or writes the files into
 * a fresh run folder, and offer swaps them in and removes the folder of the set before. The row
 * buttons copy or reveal whatever was offered last. The two sets keep separate run numbers, files
 * and folders, so either can be redone alone.
 */
#include "Quorvel/Devices/DeviceExportSection.h"

#include "QuorvelWidgets/Views/CardButton.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include "Quorvel/Parts/DeviceListSection.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/FileRevealer.h"
#include "QuorvelKit/Stores/DeviceReportExport.h"
#include "QuorvelKit/Stores/HistoryCSVExporter.h"
#include "QuorvelKit/Stores/NetworkUsageCSVExporter.h"
#include "QuorvelKit/Platform/DeviceExportFolders.h"
#include "QuorvelKit/Telemetry/DeviceReportBuilder.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace quorvel {

namespace {

const QString reportFolderName = QStringLiteral("Quorvel Device Report");

QPushButton* exportLinkButton(const QString& text)
{
    auto* button = new CardButton(text);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(CardStyle::caption(QFont::DemiBold));
    button->setStyleSheet(QStringLiteral("QPushButton { color: palette(highlight); border: none; padding: 0 2px; }"));
    return button;
}

// The future's value, or an empty one when it failed or was cancelled.
template <typename T>
T exportValueOf(QFuture<T>& future)
{
    // A failed or cancelled future may hold no result, and asking for one that is not there is not
    // allowed, so the count is tested first. The catch handles an exception that result()
    // rethrows. Callers then see an empty optional or list and carry on without that data.
    if (future.resultCount() == 0)
        return T();
    try {
        return future.result();
    } catch (...) {
        return T();
    }
}

} // namespace

DeviceExportSection::DeviceExportSection(SystemInfo info, DeviceIdentity identity, QList<ScreenSpec> screens,
                                         Dependencies deps, QWidget* parent)
    : QWidget(parent)
    , m_info(std::move(info))
    , m_identity(std::move(identity))
    , m_screens(std::move(screens))
    , m_deps(std::move(deps))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_section = new DeviceListSection(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Export")));
    m_section->setFooter(kit::tr(QT_TRANSLATE_NOOP(
        "Quorvel", "The report lists identity, battery health, screens and cameras — handy when buying or selling a "
                   "used device. History export includes battery health, charge sessions, daily network usage and "
                   "recent live samples.")));
    column->addWidget(m_section);

    // The switch exists only when there is a serial number to include, so other code has to test
    // m_serialSwitch for null.
    if (m_info.hardwareSerial) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Include Serial Number")),
                                      CardStyle::subheadline()));
        line->addStretch(1);
        m_serialSwitch = new SwitchToggle;
        m_serialSwitch->setCheckable(true);
        line->addWidget(m_serialSwitch);
        connect(m_serialSwitch, &QAbstractButton::toggled, this, &DeviceExportSection::setIncludeSerial);
        m_section->addWidget(row);
    }

    m_reportRow = makeFilesRow(QStringLiteral("doc.text.magnifyingglass"),
                               kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Device Report")), true);
    // Both rows stay hidden until an offer brings files. The report has a spinner in its place
    // meanwhile; the history row simply appears once there is something to export.
    m_reportRow->hide();
    m_section->addWidget(m_reportRow);
    auto* progress = new QWidget;
    auto* progressLine = new QHBoxLayout(progress);
    progressLine->setContentsMargins(0, 2, 0, 2);
    progressLine->addStretch(1);
    progressLine->addWidget(new StorageSpinner(14));
    progressLine->addStretch(1);
    m_reportProgress = progress;
    m_section->addWidget(m_reportProgress);
    m_historyRow = makeFilesRow(QStringLiteral("tablecells"),
                                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Export All History (CSV)")), false);
    m_historyRow->hide();
    m_section->addWidget(m_historyRow);
}

DeviceExportSection::~DeviceExportSection() = default;

QWidget* DeviceExportSection::makeFilesRow(const QString& symbol, const QString& title, bool report)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    line->addWidget(new StorageSymbol(symbol, 14, StorageHue::blue));
    line->addWidget(new CardLabel(title, CardStyle::subheadline()));
    line->addStretch(1);
    QPushButton* save = exportLinkButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save to…")));
    QPushButton* show = exportLinkButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show in Folder")));
    line->addWidget(save);
    line->addWidget(show);
    // The handlers read the file list at the time of the click, so the same buttons serve every
    // later run.
    connect(save, &QAbstractButton::clicked, this, [this, report] { saveCopies(report ? m_reportFiles : m_historyFiles); });
    connect(show, &QAbstractButton::clicked, this, [this, report] { reveal(report ? m_reportFiles : m_historyFiles); });
    return row;
}

void DeviceExportSection::setIncludeSerial(bool include)
{
    if (include == m_includeSerial)
        return;
    // Must be set before the switch is touched. setChecked() emits toggled, which calls this
    // method again, and that inner call returns at once because the values already match; so one
    // change starts one run.
    m_includeSerial = include;
    if (m_serialSwitch && m_serialSwitch->isChecked() != include)
        m_serialSwitch->setChecked(include);
    // Only the report contains the serial number, so the history files are left as they are.
    startReportRun();
}

void DeviceExportSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // the window came back, not this section
    startReportRun();
    startHistoryRun();
}

void DeviceExportSection::startReportRun()
{
    // If run 1 is still waiting for the battery reading when the switch is toggled, run 2 begins,
    // and run 1 then finds 1 against 2 and is dropped. The serial choice is captured with the
    // number, so each run builds its report with the setting it was started under.
    const int run = ++m_reportRun;
    const bool serial = m_includeSerial;
    whenFinished(m_deps.batteryDiagnostics(), this, [this, run, serial](QFuture<std::optional<BatteryDiagnostics>> reading) {
        finishReportRun(run, serial, exportValueOf(reading));
    });
}

void DeviceExportSection::finishReportRun(int run, bool includeSerial,
                                          const std::optional<BatteryDiagnostics>& diagnostics)
{
    if (run != m_reportRun)
        return; // superseded: its result is dropped and it touches no file
    // Even with the choice on, the value is empty when the system information has no serial
    // number.
    const std::optional<QString> serial = includeSerial ? m_info.hardwareSerial : std::nullopt;
    const DeviceReport report = DeviceReportBuilder::makeReport(
        m_info, m_identity, m_screens, serial, DeviceReportBuilder::batteryItems(diagnostics), m_deps.clock());
    const std::optional<QString> folder = DeviceExportFolders::makeRunFolder(m_deps.exportsRoot, reportFolderName);
    // Offering nothing also withdraws the earlier report and removes its folder.
    if (!folder) {
        offerReport({}, {});
        return;
    }
    const QString label = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Generated"));
    const QStringList files = DeviceExportFolders::writeFiles(
        *folder,
        {{DeviceReportExport::reportTitle + QStringLiteral(".md"), report.markdown(label).toUtf8()},
         {DeviceReportExport::reportTitle + QStringLiteral(".json"), report.jsonData()}},
        true);
    offerReport(files, *folder);
}

void DeviceExportSection::offerReport(QStringList files, QString folder)
{
    // The old folder is remembered before the members are overwritten and removed only after they
    // name the new files. Going from folder A to folder B, the buttons already point into B when A
    // disappears.
    const QString previous = m_reportFolder;
    // A folder in which no file could be written is removed at once, so it does not linger under
    // the exports root.
    if (files.isEmpty() && !folder.isEmpty()) {
        DeviceExportFolders::removeRunFolder(m_deps.exportsRoot, folder);
        folder.clear();
    }
    m_reportFiles = std::move(files);
    m_reportFolder = std::move(folder);
    // The comparison protects the folder just offered, should both names be the same.
    if (!previous.isEmpty() && previous != m_reportFolder)
        DeviceExportFolders::removeRunFolder(m_deps.exportsRoot, previous);
    m_reportRow->setVisible(!m_reportFiles.isEmpty());
    m_reportProgress->setVisible(m_reportFiles.isEmpty());
    emit reportFilesChanged();
}

void DeviceExportSection::startHistoryRun()
{
    const int run = ++m_historyRun;
    whenFinished(m_deps.batteryHistory(), this, [this, run](QFuture<QList<BatteryHistoryPoint>> history) {
        // Checked between the two requests so that a superseded run does not ask for the network
        // totals at all.
        if (run != m_historyRun)
            return;
        const QList<BatteryHistoryPoint> battery = exportValueOf(history);
        // The second request starts only when the first has finished. The battery points are
        // copied into its handler, since the outer handler has returned by the time the totals
        // arrive.
        whenFinished(m_deps.networkDailyTotals(networkHistoryDays), this,
                     [this, run, battery](QFuture<QList<DailyNetworkUsagePoint>> network) {
                         finishHistoryRun(run, battery, exportValueOf(network));
                     });
    });
}

void DeviceExportSection::finishHistoryRun(int run, const QList<BatteryHistoryPoint>& batteryHistory,
                                           const QList<DailyNetworkUsagePoint>& network)
{
    // Needed again, because a newer run may have started while the network totals were pending.
    if (run != m_historyRun)
        return;
    // Each source adds a file only if it has data, so a failed or empty one costs its own file and
    // not the export. With battery points and network totals but no sessions or samples, two files
    // are written.
    QList<DeviceExportFolders::File> texts;
    if (!batteryHistory.isEmpty())
        texts.append({QStringLiteral("Battery Health.csv"), HistoryCSVExporter::batteryHealthCSV(batteryHistory).toUtf8()});
    const QList<BatteryChargeSessionPoint> sessions = m_deps.chargeSessions();
    if (!sessions.isEmpty())
        texts.append({QStringLiteral("Charge Sessions.csv"), HistoryCSVExporter::chargeSessionsCSV(sessions).toUtf8()});
    if (!network.isEmpty())
        texts.append({QStringLiteral("Network Usage.csv"), NetworkUsageCSVExporter::makeCSV(network).toUtf8()});
    const MetricHistory samples = m_deps.recentSamples();
    // The history can hold series that have no points yet, so its being non-empty proves nothing;
    // one series with one point is enough for the file.
    const bool anySample = std::any_of(samples.cbegin(), samples.cend(), [](const auto& points) { return !points.isEmpty(); });
    if (anySample)
        texts.append({QStringLiteral("Recent Live Samples.csv"), HistoryCSVExporter::metricsCSV(samples).toUtf8()});
    // Decided before a folder is made, so a run without data leaves none behind.
    if (texts.isEmpty()) {
        offerHistory({}, {});
        return;
    }
    const std::optional<QString> folder =
        DeviceExportFolders::makeRunFolder(m_deps.exportsRoot, DeviceReportExport::historyFolderName);
    if (!folder) {
        offerHistory({}, {});
        return;
    }
    offerHistory(DeviceExportFolders::writeFiles(*folder, texts, false), *folder);
}

void DeviceExportSection::offerHistory(QStringList files, QString folder)
{
    // Follows the same order as offerReport(): remember the old folder, discard an empty new one,
    // switch the members, then remove the old one.
    const QString previous = m_historyFolder;
    if (files.isEmpty() && !folder.isEmpty()) {
        DeviceExportFolders::removeRunFolder(m_deps.exportsRoot, folder);
        folder.clear();
    }
    m_historyFiles = std::move(files);
    m_historyFolder = std::move(folder);
    if (!previous.isEmpty() && previous != m_historyFolder)
        DeviceExportFolders::removeRunFolder(m_deps.exportsRoot, previous);
    m_historyRow->setVisible(!m_historyFiles.isEmpty());
    emit historyFilesChanged();
}

QStringList DeviceExportSection::saveCopies(const QStringList& files)
{
    if (files.isEmpty() || !m_deps.chooseFolder)
        return {};
    const QString destination = m_deps.chooseFolder(window());
    // An empty path means no folder was chosen, and nothing is copied.
    if (destination.isEmpty())
        return {};
    return DeviceExportFolders::copyFiles(files, destination);
}

void DeviceExportSection::reveal(const QStringList& files)
{
    // One file is enough to show the place, since each set is written into a single run folder.
    // Without a revealer the button does nothing.
    if (!files.isEmpty() && m_deps.revealer)
        m_deps.revealer->reveal(files.first());
}

} // namespace quorvel
