#pragma once

#include "QuorvelKit/Cleaner/DiskMapNode.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace quorvel {

// The folder-size tree behind the disk map: the size of the home folder, and
// one level at a time the sized children of any folder the user opens. It
// only reads: walks look at each entry itself (no link followed), stay on one
// file system, skip hidden items and stop at their item caps, in which case a
// size is marked as a lower bound.
//
// A serialized engine: one request at a time, though the sub-folders of the
// folder listed are walked side by side on a pool of its own, and each walk
// shares its folders with helper threads (ParallelTreeWalker), so one large
// sub-folder is walked on several threads too. Every new request cancels the
// walks still running (the user has moved on to another folder): the
// superseded request fails with CancellationError.
class DiskMapEngine {
public:
    struct Dependencies {
        std::shared_ptr<FsOps> fs;
        std::function<QString()> home; // the user's home folder
    };

    static constexpr quint64 walkItemCap = 20000;
    static constexpr qsizetype listingCap = 20000;

    explicit DiskMapEngine(Dependencies dependencies);
    ~DiskMapEngine();
    DiskMapEngine(const DiskMapEngine&) = delete;
    DiskMapEngine& operator=(const DiskMapEngine&) = delete;

    // `itemCap` bounds each walk (walkItemCap unless the user chose to go on).
    QFuture<DiskMapNode> rootNode(quint64 itemCap = walkItemCap);
    // The folder's sized children, largest first. Fails with
    // UnreadableFolderError when the folder itself cannot be opened or listed
    // (an empty list is a readable folder with nothing sized in it).
    QFuture<QList<DiskMapNode>> scanChildren(const QString& folder, quint64 itemCap = walkItemCap);

private:
    DiskMapNode rootNodeNow(quint64 generation, quint64 itemCap);
    QList<DiskMapNode> scanChildrenNow(const QString& folder, quint64 generation, quint64 itemCap);
    bool isSuperseded(quint64 generation) const;

    Dependencies m_dependencies;
    std::atomic<quint64> m_generation{0};
    std::unique_ptr<QThreadPool> m_walkers; // the sub-folders' walks
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
