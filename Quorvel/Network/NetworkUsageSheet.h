#pragma once

#include "Quorvel/Parts/NetworkUsageFigures.h"
#include "Quorvel/Parts/NetworkUsageViewModel.h"

#include "QuorvelKit/Stores/NetworkSessionRecord.h"
#include "QuorvelKit/Stores/SpeedTestHistoryRecord.h"

#include <QFuture>
#include <QPointer>
#include <QTimeZone>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace quorvel {

class NetworkUsageChart;
class NetworkUsageSummaryStrip;
class SegmentedPicker;
class StorageSpinner;
class StorageText;

// "Network Usage History": this computer's stored daily usage. The totals
// strip reads its own last 30 days whatever the range; the range picker
// (7D to 5Y) loads the chart's days, and only the answer to the range chosen
// last is shown, the previous chart dimmed meanwhile; an Interface picker
// appears only when cellular traffic was recorded. Below: usage per network
// name, the recent speed tests and sessions, and "Export CSV…", which asks
// where to save the loaded days and says when writing failed. Main thread only.
class NetworkUsageSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int stripDays = 30;
    static constexpr int listedRows = 5;

    struct Dependencies {
        NetworkUsageViewModel::DailyTotals dailyTotals;
        std::function<QFuture<QList<NetworkSessionRecord>>()> sessions;     // oldest first
        std::function<QFuture<QList<SpeedTestHistoryRecord>>()> speedTests; // newest first
        // Where the user wants the CSV; empty when they cancelled.
        std::function<QString(QWidget* from, const QString& suggestedName)> chooseExportPath;
        std::function<void()> done; // closes the sheet
        std::function<Date()> clock; // the strip's today; default: the wall clock
        QTimeZone zone = QTimeZone::systemTimeZone();
    };

    explicit NetworkUsageSheet(Dependencies dependencies, QWidget* parent = nullptr);

    networkUsageFigures::Range range() const { return m_range; }
    void setRange(networkUsageFigures::Range range);
    networkUsageFigures::Filter interfaceFilter() const { return m_filter; }
    void setInterfaceFilter(networkUsageFigures::Filter filter);

    const NetworkUsageViewModel& model() const { return m_model; }
    const NetworkUsageViewModel& stripModel() const { return m_stripModel; }
    const QList<NetworkSessionRecord>& sessions() const { return m_sessions; }
    const QList<SpeedTestHistoryRecord>& speedTests() const { return m_speedTests; }
    bool hasLoadedLists() const { return m_listsLoaded; }

    // Asks where to save, then writes the loaded days there.
    void exportCSV();
    // The line under the export button: where the file went, or why not.
    const QString& exportStatus() const { return m_exportStatus; }
    // Writes `text` to `path` atomically, replacing a symbolic link there
    // rather than the file it points to; the reason when it failed.
    static std::optional<QString> writeCSV(const QString& path, const QString& text);

    NetworkUsageChart* chart() const { return m_chart; }
    NetworkUsageSummaryStrip* strip() const { return m_strip; }

signals:
    void listsLoaded();

private:
    void rebuild();
    void refreshStrip();

    Dependencies m_d;
    NetworkUsageViewModel m_model;
    NetworkUsageViewModel m_stripModel;
    networkUsageFigures::Range m_range = networkUsageFigures::Range::days30;
    networkUsageFigures::Filter m_filter = networkUsageFigures::Filter::all;
    QList<NetworkSessionRecord> m_sessions;
    QList<SpeedTestHistoryRecord> m_speedTests;
    bool m_listsLoaded = false;
    bool m_hadCellular = false;
    QString m_exportStatus;
    bool m_exportFailed = false;
    NetworkUsageSummaryStrip* m_strip = nullptr;
    NetworkUsageChart* m_chart = nullptr;
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_sections = nullptr;
    QPointer<StorageSpinner> m_spinner; // over the chart while a range loads
};

} // namespace quorvel
