#pragma once

#include "QuorvelKit/Cleaner/JunkCategory.h"
#include "QuorvelKit/Cleaner/LargeFileEntry.h"
#include "QuorvelKit/Cleaner/LargeFileScan.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/CleanerProfile.h"
#include "QuorvelKit/Platform/FsOps.h"
#include "QuorvelKit/Platform/OpenFileSource.h"
#include "QuorvelKit/Platform/RunningApplication.h"

#include <QFuture>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace quorvel {

class CleanerSafetyPolicy;

// Measures and removes everyday junk (application caches, the Trash) and
// finds the largest files in the user's folders.
//
// Caches are removed for good; the Trash is emptied with its info records;
// the user's idle leftovers in the temporary folder are removed (see
// TemporaryFileSweep); a large file the user picked goes to the Trash. Every
// removal goes through the tree remover (no link followed, one file system,
// each item checked again right before it goes) and every cache entry passes
// the safety policy and the cleanable-entry test first. The freed total is
// what the remover removed. Nothing is cleaned while the program runs as root.
// Every operation first checks the home folder it was given and fails with
// CleanerError (homeUnusable) when it is unset or not a folder of the user's.
//
// Each category names the folders a clean takes files from. Journal logs and
// developer tool caches of another platform have no place here: their
// categories come back unavailable with size 0. "temporary_files" starts
// unselected; its size, and what a clean takes from it, is at most
// temporaryFilesCapBytes.
//
// A serialized engine: scans and cleans run one at a time on its executor;
// moving a file to the Trash waits off the executor.
class SystemCleanerEngine {
public:
    struct Dependencies {
        std::shared_ptr<FsOps> fs;
        // The functions are called on the engine's executor (moveItemToTrash
        // on a pool thread), so each must be safe to call off the main thread.
        // The user and folders, read afresh for each operation.
        std::function<CleanerProfile()> profile;
        // The running applications as they are now (read afresh, not a
        // main-thread monitor's list).
        std::function<QList<RunningApplication>()> runningApplications;
        // Moves an item to the user's Trash within a deadline (trashItemSafely).
        std::function<void(const QString& path, double timeoutSeconds)> moveItemToTrash;
        std::function<Date()> now;
        // The running processes and the files they hold, asked afresh for
        // each scan and clean of the temporary folder.
        std::shared_ptr<OpenFileSource> openFiles;
    };

    static constexpr quint64 folderItemCap = 10000;
    static constexpr quint64 largeFileItemCap = 30000;
    static constexpr quint64 temporaryFilesCapBytes = 524288000; // 500 MiB
    static constexpr double disposableAgeSeconds = 2592000.0;    // 30 days
    static constexpr double trashTimeoutSeconds = 8.0;
    static constexpr quint64 largeFilesMinimumBytes = 52428800;  // what the large-files window asks for
    static constexpr int largeFilesLimit = 60;

    explicit SystemCleanerEngine(Dependencies dependencies);
    ~SystemCleanerEngine();
    SystemCleanerEngine(const SystemCleanerEngine&) = delete;
    SystemCleanerEngine& operator=(const SystemCleanerEngine&) = delete;

    // The five categories in their fixed order. Fails with CleanerError
    // without a usable home.
    QFuture<QList<JunkCategory>> scanJunk();
    // The Trash's category alone, measured as scanJunk() measures it, with
    // the number of trashed items (itemCount). Fails with CleanerError
    // without a usable home.
    QFuture<JunkCategory> scanTrash();
    // Regular files of at least `minimumSizeBytes`, largest first, at most
    // `limit`. Fails with CleanerError without a usable home.
    QFuture<QList<LargeFileEntry>> scanLargestFiles(quint64 minimumSizeBytes, qint64 limit);
    // The same, each folder walked to `itemCap` items, saying when a walk stopped there.
    QFuture<LargeFileScan> scanLargestFilesWithin(quint64 minimumSizeBytes, qint64 limit, quint64 itemCap);
    // Moves a file found by scanLargestFiles() to the Trash. Fails with
    // CleanerError when running as root, without a usable home, when the path is not inside the
    // large-file folders or is no longer a regular file reached through real
    // folders, and with the Trash's own errors.
    QFuture<void> moveToTrash(const QString& path);
    // Cleans the categories named and answers the bytes removed. Fails with
    // CleanerError when running as root or without a usable home. Once `stop`
    // is set (from any thread) the clean ends after the file it is removing
    // and answers what it removed until then; what it leaves is whole.
    QFuture<quint64> cleanCategories(const QSet<QString>& ids, std::shared_ptr<const std::atomic<bool>> stop = {});

    // Extensions of files that are usually thrown away once used (installers,
    // disk images, archives), compared lower-cased.
    static const QStringList& disposableExtensions();
    // The lower-cased keys of the running applications (identifiers and names).
    static QSet<QString> runningApplicationKeys(const QList<RunningApplication>& applications);
    // Whether a direct child of a cleaned folder may be counted or removed.
    static bool isCleanableEntry(const CleanerSafetyPolicy& policy, const QString& path, const QSet<QString>& keys);

private:
    QList<JunkCategory> scanJunkNow();
    LargeFileScan scanLargestFilesNow(quint64 minimumSizeBytes, qint64 limit, quint64 itemCap);
    JunkCategory scanTrashNow(const CleanerSafetyPolicy& policy);
    quint64 cleanCategoriesNow(const QSet<QString>& ids, const std::atomic<bool>* stop);

    Dependencies m_dependencies;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
