#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include "QuorvelKit/Cleaner/SystemDataReport.h"

#include <QFuture>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// What the System Data window calls.
struct SystemDataXRayServices {
    // The engine's report: the five categories in their fixed order. Never fails.
    std::function<QFuture<SystemDataScanReport>()> scan;
    // Removes the items named, in the categories named. Never fails: what
    // stays is named in the result's errors.
    std::function<QFuture<SystemDataReclaimResult>(const QSet<SystemDataCategoryID>& categoryIDs,
                                                   const QSet<QString>& itemIDs)>
        reclaim;
    // Whether anything is at the path (a link counts).
    std::function<bool(const QString& path)> exists;
    std::function<void(const QString& path)> reveal;
    // Asks a question; true for the destructive button.
    std::function<bool(const CleanerQuestion& question)> ask;
    QString home; // what the paths shown are relative to
};

struct SystemDataXRayData {
    QList<SystemDataCategory> categories; // the last report's, with the user's ticks
    bool isScanning = false;
    bool isReclaiming = false;
    bool hasScanned = false;
    QString searchQuery;
    QSet<SystemDataCategoryID> expandedCategoryIDs{SystemDataCategoryID::apfsSnapshots, SystemDataCategoryID::simulatorRuntimes,
                                                   SystemDataCategoryID::deletedUserLeftovers, SystemDataCategoryID::developerCaches,
                                                   SystemDataCategoryID::systemLogsDiagnostics};
    std::optional<SystemDataReclaimResult> reclaimOutcome;
    // The item paths that were there when the report came (read once per
    // report, not on each redraw): those rows offer a reveal.
    QSet<QString> revealable;

    bool operator==(const SystemDataXRayData&) const = default;
};

// The System Data window's state, kept with its window for the life of the
// program. Main thread. The newest scan's report is the one shown (an older
// one arriving later is dropped). A reclaim asks first, sends only the
// ticked items of the ticked categories, then scans again; its outcome stays
// until the next scan the user starts.
class SystemDataXRayState : public QObject {
    Q_OBJECT
public:
    explicit SystemDataXRayState(SystemDataXRayServices services, QObject* parent = nullptr);
    ~SystemDataXRayState() override;

    const SystemDataXRayData& data() const { return m_data; }
    const SystemDataXRayServices& services() const { return m_services; }

    // The ticked items of the ticked categories, and their size.
    quint64 selectedTotalBytes() const;
    bool canReclaim() const;
    bool canRescan() const { return !m_data.isScanning && !m_data.isReclaiming; }

    // Scans again, clearing the last reclaim's outcome.
    void startScan();
    // Each time the window comes on screen: a scan, unless one is under way,
    // so the figures shown are never those of an earlier opening. The list
    // already shown stays while the rescan button shows the progress.
    void scanOnAppearance();
    void setSearchQuery(const QString& query);
    void toggleExpanded(SystemDataCategoryID id);
    void toggleCategory(SystemDataCategoryID id);
    void toggleItem(SystemDataCategoryID id, const QString& itemID);
    void reveal(const SystemDataItem& item);
    // Asks, naming what goes, then reclaims and scans again.
    void requestReclaim();

signals:
    void changed();

private:
    void setData(const SystemDataXRayData& data);
    // Applies the report and `alsoApply`; a report overtaken by a newer scan
    // is dropped, and then `alsoApply` too unless `evenWhenOvertaken`.
    void scan(std::function<void(SystemDataXRayData&)> alsoApply, bool evenWhenOvertaken);
    void logSelection() const;

    SystemDataXRayServices m_services;
    SystemDataXRayData m_data;
    quint64 m_newestScan = 0;
};

} // namespace quorvel
