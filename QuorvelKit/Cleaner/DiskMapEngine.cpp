/*
 * Measures folders for the disk map, either the whole home as one total or one folder's children.
 * A request takes a generation number on the caller's thread and then queues a job; the job and
 * its walks keep comparing that number with the newest one and give up with CancellationError once
 * it is out of date. A listing sizes its files from their status, walks its sub-folders on the
 * pool, and merges both through slots that remember the listing order.
 */
#include "QuorvelKit/Cleaner/DiskMapEngine.h"

#include "QuorvelKit/Cleaner/UnreadableFolderError.h"
#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/ParallelTreeWalker.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <atomic>
#include <vector>

namespace quorvel {
namespace {

// Takes what follows the last dot: "backup.tar.gz" gives "gz". A name with no dot, with its only
// dot in front, or ending in a dot has no extension.
std::optional<QString> pathExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return std::nullopt;
    return name.mid(dot + 1);
}

} // namespace

DiskMapEngine::DiskMapEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_walkers(std::make_unique<QThreadPool>())
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.diskmap"), "cleaner.diskmap"))
{
    // A folder's sub-folders are walked side by side, as many at once as the
    // machine has cores (the walks wait on the disk as much as they compute).
    m_walkers->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    // Pool threads left idle for 5000 milliseconds end, and the pool starts new ones when needed.
    m_walkers->setExpiryTimeout(5000);
    // Walks come while the disk map is open; each leaves nothing on the thread.
    m_executor->endThreadWhenIdle();
}

DiskMapEngine::~DiskMapEngine() = default;

bool DiskMapEngine::isSuperseded(quint64 generation) const
{
    // The counter only goes up, so any difference means a newer request has come in.
    return m_generation.load(std::memory_order_acquire) != generation;
}

QFuture<DiskMapNode> DiskMapEngine::rootNode(quint64 itemCap)
{
    // Raised here and not inside the job: the job would wait behind the very walk it has to
    // cancel. If a walk runs as generation 4, this makes the counter 5 and the walk stops at its
    // next check. Both kinds of request share the counter, so each cancels the other.
    const quint64 generation = ++m_generation;
    return m_executor->submit([this, generation, itemCap] { return rootNodeNow(generation, itemCap); });
}

QFuture<QList<DiskMapNode>> DiskMapEngine::scanChildren(const QString& folder, quint64 itemCap)
{
    const quint64 generation = ++m_generation;
    return m_executor->submit([this, folder, generation, itemCap] { return scanChildrenNow(folder, generation, itemCap); });
}

namespace {

DiskMapNode walkedFolder(const QString& path, const WalkResult& walked, quint64 itemCap)
{
    DiskMapNode node = DiskMapNode::make(path, walked.bytes, true, std::nullopt, walked.isLowerBound());
    // A size can be a lower bound without the cap being the reason, so the cap is recorded only
    // when it ended the walk.
    if (walked.capped)
        node.stoppedAfterItems = itemCap;
    return node;
}

} // namespace

DiskMapNode DiskMapEngine::rootNodeNow(quint64 generation, quint64 itemCap)
{
    // A request overtaken while still queued ends before any disk access.
    if (isSuperseded(generation))
        throw CancellationError();
    FsOps& fs = *m_dependencies.fs;
    const QString home = cleaner::cleanAbsolutePath(m_dependencies.home());
    // A home that cannot be used or opened gives a folder of size 0, whereas scanChildrenNow
    // throws for such a folder.
    if (home.isEmpty())
        return DiskMapNode::make(m_dependencies.home(), 0, true, std::nullopt);
    const DirectoryHandle folder = cleaner::openDirectoryBeneath(fs, home, home);
    if (!folder.isOpen())
        return DiskMapNode::make(home, 0, true, std::nullopt);
    ParallelWalkOptions options;
    options.itemCap = itemCap;
    options.isCancelled = [this, generation] { return isSuperseded(generation); };
    const WalkResult walked = ParallelTreeWalker(fs).walk(folder.fd(), options);
    // The total of a cancelled walk is partial and must not pass for the folder's size.
    if (walked.cancelled)
        throw CancellationError();
    return walkedFolder(home, walked, itemCap);
}

QList<DiskMapNode> DiskMapEngine::scanChildrenNow(const QString& folderPath, quint64 generation, quint64 itemCap)
{
    if (isSuperseded(generation))
        throw CancellationError();
    FsOps& fs = *m_dependencies.fs;
    const QString path = cleaner::cleanAbsolutePath(folderPath);
    if (path.isEmpty())
        throw UnreadableFolderError(folderPath);
    // Inside the home folder the home itself is trusted; elsewhere no link
    // is followed from the root down.
    const QString home = cleaner::cleanAbsolutePath(m_dependencies.home());
    const QString trusted = !home.isEmpty() && cleaner::isSameOrInside(path, home) ? home : QStringLiteral("/");
    const DirectoryHandle folder = cleaner::openDirectoryBeneath(fs, trusted, path);
    struct stat folderStatus{};
    if (!folder.isOpen() || fs.statDescriptor(folder.fd(), folderStatus) != 0)
        throw UnreadableFolderError(path);
    QList<DirectoryEntry> entries;
    if (fs.readDirectory(folder.fd(), entries, 0) != 0)
        throw UnreadableFolderError(path);

    const auto cancelled = [this, generation] { return isSuperseded(generation); };
    // Files are sized at once; folders are walked afterwards, several at a
    // time. Each entry keeps its place in the listing, so equal sizes end up
    // in the listing's order as before.
    struct Folder {
        qsizetype place = 0;
        QByteArray name;
        QString path;
        struct stat status{};
    };
    // Written from the walks, each to its own element (a plain vector: no shared data to detach).
    std::vector<std::optional<DiskMapNode>> placed;
    QList<Folder> folders;
    qsizetype visited = 0;
    for (const DirectoryEntry& entry : entries) {
        if (entry.name.startsWith('.'))
            continue;
        // Hidden names were skipped above and do not use up the cap. The entries numbered 0 to
        // 19999 are looked at, and the next visible one ends the listing.
        if (visited++ >= listingCap)
            break;
        if (cancelled())
            throw CancellationError();
        struct stat status{};
        // An entry whose status cannot be read, for instance one removed since the listing, is
        // left out without failing the rest.
        if (fs.statAt(folder.fd(), entry.name, status, false) != 0)
            continue;
        // For the root the prefix is emptied, so "etc" becomes "/etc" and not "//etc".
        const QString childPath = (path == QLatin1String("/") ? QString() : path) + QLatin1Char('/')
            + cleaner::nameText(entry.name);
        if (S_ISDIR(status.st_mode)) {
            if (status.st_dev != folderStatus.st_dev)
                continue; // another file system mounted here
            // The place is the index of the slot added on the next line, so the append has to come
            // first.
            folders.append(Folder{qsizetype(placed.size()), entry.name, childPath, status});
            placed.emplace_back(std::nullopt);
        } else if (S_ISREG(status.st_mode) && status.st_size > 0) {
            // The size is the file's length, not the disk space it occupies; empty files get no
            // slot.
            placed.emplace_back(DiskMapNode::make(childPath, static_cast<quint64>(status.st_size), false,
                                                    pathExtension(cleaner::nameText(entry.name))));
        }
    }

    std::atomic<bool> ended{false};
    const int parentFd = folder.fd();
    // blockingMap returns only after every call has finished, so the captured references stay
    // valid. The vector must not grow meanwhile, as the walks write into its slots.
    QtConcurrent::blockingMap(m_walkers.get(), folders, [&](const Folder& child) {
        // Once one walk notices the cancellation, the flag makes the folders not yet started
        // return at once.
        if (ended.load() || cancelled()) {
            ended = true;
            return;
        }
        const DirectoryHandle handle = cleaner::openSameDirectoryAt(fs, parentFd, child.name, child.status);
        if (!handle.isOpen())
            return;
        ParallelWalkOptions options;
        options.itemCap = itemCap;
        options.isCancelled = [&] { return ended.load() || cancelled(); };
        const WalkResult walked = ParallelTreeWalker(fs).walk(handle.fd(), options);
        if (walked.cancelled) {
            ended = true;
            return;
        }
        // A folder that could not be opened, or in which no bytes were counted, keeps its empty
        // slot and is dropped below.
        if (walked.bytes > 0)
            placed[std::size_t(child.place)] = walkedFolder(child.path, walked, itemCap);
    });
    // Thrown only after all walks have ended, so no half-filled list is returned.
    if (ended.load())
        throw CancellationError();
    QList<DiskMapNode> nodes;
    for (const std::optional<DiskMapNode>& node : placed)
        if (node)
            nodes.append(*node);
    // Sizes 5, 9, 5 come out as 9, 5, 5, with the two equal ones still in listing order.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const DiskMapNode& a, const DiskMapNode& b) { return a.sizeBytes > b.sizeBytes; });
    return nodes;
}

} // namespace quorvel
