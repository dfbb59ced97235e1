#pragma once

#include "QuorvelKit/Cleaner/DeveloperCleanCategory.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/CleanerProfile.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QFuture>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

namespace quorvel {

// Measures and empties the caches developer tools leave in the home folder,
// in six fixed categories. Only the Homebrew download cache and the package
// managers' caches exist here; the four categories of another platform's
// developer tools come back unavailable (size 0, unselected) and a clean
// passes them by: no simulator tool is ever run.
//
// Every folder is emptied the DeveloperCacheFolders way: opened as a real
// folder of the user's, children removed for good by the tree remover (no
// link followed, one file system, each item checked again right before it
// goes), the folder itself kept. The freed total is what the remover removed.
// Nothing is removed while the program runs as root.
//
// A serialized engine: scans and cleans run one at a time on its executor.
class DeveloperCleanEngine {
public:
    struct Dependencies {
        std::shared_ptr<FsOps> fs;
        // The user and folders, read afresh for each operation on the
        // engine's executor.
        std::function<CleanerProfile()> profile;
    };

    explicit DeveloperCleanEngine(Dependencies dependencies);
    ~DeveloperCleanEngine();
    DeveloperCleanEngine(const DeveloperCleanEngine&) = delete;
    DeveloperCleanEngine& operator=(const DeveloperCleanEngine&) = delete;

    // The six categories in their fixed order, also those of size 0.
    QFuture<QList<DeveloperCleanCategory>> scanDeveloperJunk();
    // Empties every folder of the categories named (ids outside the table,
    // and unavailable categories, are passed by) and answers the bytes freed.
    QFuture<quint64> cleanCategories(const QSet<QString>& ids);
    // There are no simulators here: answers false without running anything.
    QFuture<bool> deleteUnavailableSimulators();

private:
    QList<DeveloperCleanCategory> scanNow();
    quint64 cleanNow(const QSet<QString>& ids);

    Dependencies m_dependencies;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
