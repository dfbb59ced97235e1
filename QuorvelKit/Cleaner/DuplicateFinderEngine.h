#pragma once

#include "QuorvelKit/Cleaner/DuplicateGroup.h"
#include "QuorvelKit/Cleaner/DuplicateScan.h"
#include "QuorvelKit/Cleaner/DuplicateScanProgress.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/CleanerProfile.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// Finds files with identical content under a set of folders and moves the
// copies the user selects to the Trash, always keeping one.
//
// Candidates narrow in stages so whole files are read only when needed: the
// same size, then the same fast digest (XXH3) of the first and last 4 KiB,
// and last the same SHA-256 of the whole content, which confirms the copies
// before anything is offered for removal and names the group. Paths of one stored file (hard links, the same inode and
// device) are read once and never count as copies of each other: a group of
// them alone is already hard-linked, and moving one frees nothing. A file
// that cannot be read in full, or whose read comes up short, drops out: a
// digest of part of a file proves nothing about the rest.
//
// Moving never loses the last copy: a group whose every path is selected
// keeps its first, and right before each move both the file and a kept copy
// are looked at again (size, modification time, inode and device as the scan
// saw them); a changed file is skipped, and when no kept copy is left as it
// was nothing more of that group moves.
//
// A serialized engine: scans run one at a time on its executor, where the
// progress callback is called too (the walks of the roots, the digests and
// the last look at each copy fan out to a few threads of the scan's own); a
// deletion waits for the Trash off it.
class DuplicateFinderEngine {
public:
    struct Dependencies {
        std::shared_ptr<FsOps> fs;
        // Called off the main thread.
        std::function<CleanerProfile()> profile;
        // Moves an item to the user's Trash within a deadline (trashItemSafely); throws when it cannot.
        std::function<void(const QString& path, double timeoutSeconds)> moveItemToTrash;
    };
    using ProgressCallback = std::function<void(const DuplicateScanProgress&)>;

    static constexpr quint64 entryCapPerRoot = 30000;
    static constexpr qint64 partialDigestBytes = 4096;
    static constexpr qint64 readChunkBytes = 1048576;
    static constexpr double trashTimeoutSeconds = 8.0;
    // Roots are walked, files digested and looked at again on twice as many
    // threads as there are processors (a thread waits on the disk more than
    // it computes), at least two and at most this many.
    static constexpr int maxDigestThreads = 8;

    explicit DuplicateFinderEngine(Dependencies dependencies);
    ~DuplicateFinderEngine();
    DuplicateFinderEngine(const DuplicateFinderEngine&) = delete;
    DuplicateFinderEngine& operator=(const DuplicateFinderEngine&) = delete;

    // Without roots, the user's documents, downloads, desktop, videos,
    // pictures and music folders. Groups come largest reclaimable first.
    QFuture<QList<DuplicateGroup>> scanForDuplicates(std::optional<QStringList> roots = std::nullopt,
                                                     ProgressCallback progress = {});
    // The same, each root walked to `itemCap` entries, saying when a walk stopped there.
    QFuture<DuplicateScan> scanForDuplicatesWithin(std::optional<QStringList> roots, quint64 itemCap,
                                                   ProgressCallback progress = {});
    // Moves the selected files of the group to the Trash; answers the bytes freed.
    QFuture<quint64> deleteDuplicates(const DuplicateGroup& group);
    // The groups one after another; answers the sum.
    QFuture<quint64> deleteDuplicates(const QList<DuplicateGroup>& groups);

    // The roots a scan walks: clean absolute paths with links resolved, each
    // once, none inside another (a file reached twice would count as its own duplicate).
    static QStringList walkedRoots(const QStringList& roots);
    // 0 documents, 1 desktop, 2 pictures, videos or music, 3 downloads, 4 anything else:
    // by the user's named folders, else by those folder names in the path.
    static int folderRank(const QString& path, const QList<XdgUserDir>& userDirs);
    // Sorts a group's files so the copy to keep comes first: the most
    // preferred folder, then the oldest, then the first path.
    static void sortKeepFirst(QList<DuplicateFileEntry>& files, const QList<XdgUserDir>& userDirs);

    // SHA-256 of the first 4 KiB (of the whole file when smaller), or absent
    // when the file cannot be opened, is no longer the regular file of
    // `expectedSize` bytes, or gives fewer bytes than that.
    static std::optional<QString> partialDigest(FsOps& fs, const QByteArray& path, quint64 expectedSize);
    // SHA-256 of the whole content read in 1 MiB chunks, or absent when any
    // read fails or the content is not `expectedSize` bytes long. Safe to
    // call on several threads at once with a buffer each.
    static std::optional<QString> fullDigest(FsOps& fs, const QByteArray& path, quint64 expectedSize,
                                             QByteArray& buffer);

    struct EdgeDigest {
        QByteArray key;                     // XXH3-128 of the first and last 4 KiB, in one
        std::optional<QString> wholeDigest; // SHA-256 too, when those bytes are the whole content
    };
    // The edges of the file (the whole of it when it is at most 8 KiB), each
    // read in one go: absent on the same terms as partialDigest().
    static std::optional<EdgeDigest> edgeDigest(FsOps& fs, const QByteArray& path, quint64 expectedSize);

private:
    DuplicateScan scanNow(const std::optional<QStringList>& roots, quint64 itemCap, const ProgressCallback& progress);
    static quint64 deleteNow(const Dependencies& dependencies, const DuplicateGroup& group);

    Dependencies m_dependencies;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
