#pragma once

#include "QuorvelKit/Cleaner/DuplicateScan.h"

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include "QuorvelKit/Cleaner/DuplicateGroup.h"
#include "QuorvelKit/Cleaner/DuplicateScanProgress.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

// What the duplicate finder calls.
struct DuplicateFinderServices {
    // A scan of the user's folders, reporting its steps (from the scan's thread).
    // Each folder's walk stops after `itemCap` entries.
    std::function<QFuture<DuplicateScan>(quint64 itemCap, std::function<void(const DuplicateScanProgress&)> progress)> scan;
    // The cap of a scan until the user asks to go on.
    quint64 itemCap = 30000;
    // Moves the selected copies of the groups to the Trash; the bytes freed.
    std::function<QFuture<quint64>(const QList<DuplicateGroup>& groups)> moveToTrash;
    // Of these paths, those still on disk.
    std::function<QStringList(const QStringList& paths)> remaining;
    std::function<void(const QString& path)> reveal;
    // Asks a question; true for the destructive button.
    std::function<bool(const CleanerQuestion& question)> ask;
    // Written "~" in the paths shown.
    QString home;
};

struct DuplicateFinderData {
    QList<DuplicateGroup> groups;
    bool isScanning = false;
    bool hasScanned = false;
    bool isCleaning = false;
    std::optional<DuplicateScanProgress> progress;
    // The copies a clean left because they changed since the scan.
    QStringList skipped;
    // The cap that stopped a folder's walk in the last scan: more duplicates may be missing.
    std::optional<quint64> stoppedAfterItems;

    bool operator==(const DuplicateFinderData&) const = default;
};

// The duplicate finder's state, kept with its window for the life of the
// program. Main thread. A clean sends only the groups where a copy stays
// unticked (the engine keeps one anyway), asks first naming how many files
// go and what that frees, then scans again; a copy still there afterwards
// (changed since the scan, so the engine left it) is named.
class DuplicateFinderState : public QObject {
    Q_OBJECT
public:
    explicit DuplicateFinderState(DuplicateFinderServices services, QObject* parent = nullptr);

    const DuplicateFinderData& data() const { return m_data; }
    const DuplicateFinderServices& services() const { return m_services; }

    quint64 totalReclaimableBytes() const;
    // The copies a clean would move: selected ones of groups that keep an unselected copy.
    QList<DuplicateGroup> groupsToClean() const;
    int filesToClean() const;

    void startScan();
    // After a scan a cap stopped: scans again with ten times the cap.
    void goOn();
    // "Stopped after <cap> items in a folder: more duplicates may be missing", or empty.
    QString stoppedText() const;
    // Makes this copy the one kept; every other copy of the group goes.
    void chooseKeeper(const QString& groupId, const QString& fileId);
    void reveal(const QString& path);
    // Asks, then moves the selected copies to the Trash and scans again.
    void requestClean();
    void cleanSelected();

signals:
    void changed();

private:
    void setData(const DuplicateFinderData& data);

    DuplicateFinderServices m_services;
    DuplicateFinderData m_data;
    quint64 m_newestScan = 0;
    quint64 m_itemCap = 0;
};

} // namespace quorvel
