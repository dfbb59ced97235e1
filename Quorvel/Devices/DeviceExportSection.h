#pragma once

#include "QuorvelKit/Foundation/BatteryChargeSessionPoint.h"
#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatteryHistoryPoint.h"
#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Stores/MetricHistory.h"
#include "QuorvelKit/Telemetry/DeviceIdentity.h"
#include "QuorvelKit/Telemetry/ScreenDetails.h"

#include <QFuture>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace quorvel {

class DeviceListSection;
class FileRevealer;
class SwitchToggle;

// The last section of the system information: it writes the device report
// (Markdown and JSON) and the history export (up to four CSV files) each time
// it comes on screen, and offers each set through "Save to…" (a folder the
// user picks, the files copied there) and "Show in Folder".
//
// Every run writes into a new private folder of its own under the exports
// root. A run that a newer one replaced (the serial switch flipped again while
// it waited for the battery reading) writes and removes nothing and its result
// is dropped; when a run's files are offered, the folder offered before is
// removed. Main thread; the readings are awaited, files are written here.
class DeviceExportSection : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        // The battery's diagnostics from a sample taken now; none without a battery.
        std::function<QFuture<std::optional<BatteryDiagnostics>>()> batteryDiagnostics;
        std::function<QFuture<QList<BatteryHistoryPoint>>()> batteryHistory;
        std::function<QList<BatteryChargeSessionPoint>()> chargeSessions;
        std::function<QFuture<QList<DailyNetworkUsagePoint>>(int days)> networkDailyTotals;
        std::function<MetricHistory()> recentSamples;
        QString exportsRoot; // "<runtime folder>/quorvel/exports"
        std::function<Date()> clock;
        // A folder the user picks to save copies in; empty when cancelled.
        std::function<QString(QWidget* parent)> chooseFolder;
        FileRevealer* revealer = nullptr;
    };

    static constexpr int networkHistoryDays = 365;

    DeviceExportSection(SystemInfo info, DeviceIdentity identity, QList<ScreenSpec> screens, Dependencies deps,
                        QWidget* parent = nullptr);
    ~DeviceExportSection() override;

    bool includeSerial() const { return m_includeSerial; }
    void setIncludeSerial(bool include);
    const QStringList& reportFiles() const { return m_reportFiles; }
    const QStringList& historyFiles() const { return m_historyFiles; }
    DeviceListSection* section() const { return m_section; }
    SwitchToggle* serialSwitch() const { return m_serialSwitch; }
    QWidget* reportRow() const { return m_reportRow; }
    QWidget* reportProgress() const { return m_reportProgress; }
    QWidget* historyRow() const { return m_historyRow; }

    // Copies the offered files into a folder the user picks; the paths written.
    QStringList saveReportCopies() { return saveCopies(m_reportFiles); }
    QStringList saveHistoryCopies() { return saveCopies(m_historyFiles); }

signals:
    void reportFilesChanged();
    void historyFilesChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startReportRun();
    void finishReportRun(int run, bool includeSerial, const std::optional<BatteryDiagnostics>& diagnostics);
    void startHistoryRun();
    void finishHistoryRun(int run, const QList<BatteryHistoryPoint>& batteryHistory,
                          const QList<DailyNetworkUsagePoint>& network);
    void offerReport(QStringList files, QString folder);
    void offerHistory(QStringList files, QString folder);
    QStringList saveCopies(const QStringList& files);
    void reveal(const QStringList& files);
    QWidget* makeFilesRow(const QString& symbol, const QString& title, bool report);

    SystemInfo m_info;
    DeviceIdentity m_identity;
    QList<ScreenSpec> m_screens;
    Dependencies m_deps;

    bool m_includeSerial = false;
    QStringList m_reportFiles;
    QStringList m_historyFiles;
    QString m_reportFolder;  // the run folder whose files are offered
    QString m_historyFolder;
    int m_reportRun = 0;     // the newest report run; older ones drop their result
    int m_historyRun = 0;

    DeviceListSection* m_section = nullptr;
    SwitchToggle* m_serialSwitch = nullptr;
    QWidget* m_reportRow = nullptr;
    QWidget* m_reportProgress = nullptr;
    QWidget* m_historyRow = nullptr;
};

} // namespace quorvel
