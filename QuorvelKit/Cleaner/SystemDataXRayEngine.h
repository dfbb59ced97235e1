#pragma once

#include "QuorvelKit/Cleaner/SystemDataReport.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/CleanerProfile.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QFuture>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// The System Data report: hidden disk use in five fixed categories, and the
// reclaim of what the user selected.
//
// Of the five, only the developer caches exist here: the Homebrew download
// cache and the package managers' caches, measured and emptied exactly as the
// developer cleaner does (DeveloperCacheFolders), one item per folder that
// holds something. Backup snapshots, simulators, removed accounts' archives
// and crash reports of another platform come back unavailable (size 0,
// unselected); no snapshot or simulator tool is ever run, and there is no
// purgeable space.
//
// A reclaim removes only what the selection names: a folder's item id (its
// path) empties that folder, a child's path that child. Without a selection
// nothing goes. Whatever stays of what was asked for is named in `errors`.
//
// A serialized engine: scans and reclaims run one at a time on its executor.
class SystemDataXRayEngine {
public:
    struct Dependencies {
        std::shared_ptr<FsOps> fs;
        // The user and folders, read afresh for each operation on the executor.
        std::function<CleanerProfile()> profile;
        std::function<Date()> now;
    };

    explicit SystemDataXRayEngine(Dependencies dependencies);
    ~SystemDataXRayEngine();
    SystemDataXRayEngine(const SystemDataXRayEngine&) = delete;
    SystemDataXRayEngine& operator=(const SystemDataXRayEngine&) = delete;

    // The five categories in their fixed order.
    QFuture<SystemDataScanReport> scanSystemData();
    // Reclaims the categories named, in the fixed order, removing only the
    // items `selectedItemIDs` names (absent: nothing). Every category named
    // gets an entry in reclaimedPerCategory, also when it freed nothing.
    QFuture<SystemDataReclaimResult> reclaim(const QSet<SystemDataCategoryID>& categoryIDs,
                                             const std::optional<QSet<QString>>& selectedItemIDs);

    // Space the file system could give back on its own: Linux file systems
    // keep none aside, so always 0.
    static quint64 purgeableDiskSpace() { return 0; }

private:
    SystemDataScanReport scanNow();
    SystemDataCategory scanDeveloperCaches();
    SystemDataReclaimResult reclaimNow(const QSet<SystemDataCategoryID>& categoryIDs,
                                       const std::optional<QSet<QString>>& selectedItemIDs);

    Dependencies m_dependencies;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
