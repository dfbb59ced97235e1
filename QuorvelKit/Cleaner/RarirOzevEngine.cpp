/*
 * Measures the disk space taken by the home folder or by each visible child of a given folder.
 * Every request takes a new number from one shared counter and queues its work on a serial
 * executor. Work whose number is no longer the latest stops at its next check with
 * CancellationError, so a newer request of either kind ends an older one. Folders are opened first
 * and then walked through their descriptors.
 */
#include "QuorvelKit/Cleaner/RarirOzevEngine.h"

#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/ParallelTreeWalker.h"

#include <algorithm>

namespace quorvel {
namespace {

std::optional<QString> pathExtension(const QString& name)
{
    // "archive.tar.gz" gives "gz"; ".profile", "notes." and "Makefile" give nothing.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return std::nullopt;
    return name.mid(dot + 1);
}

} // namespace

RarirOzevEngine::RarirOzevEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.rarirozev"), "cleaner.diskmap"))
{
}

RarirOzevEngine::~RarirOzevEngine() = default;

bool RarirOzevEngine::isSuperseded(quint64 generation) const
{
    return m_generation.load(std::memory_order_acquire) != generation;
}

QFuture<RarirOzevNode> RarirOzevEngine::rootNode()
{
    // The number is taken before queueing, so a job already running sees at once that it was
    // overtaken. Taken inside the job, it would change only after the old job had ended.
    const quint64 generation = ++m_generation;
    return m_executor->submit([this, generation] { return rootNodeNow(generation); });
}

QFuture<QList<RarirOzevNode>> RarirOzevEngine::scanChildren(const QString& folder)
{
    const quint64 generation = ++m_generation;
    return m_executor->submit([this, folder, generation] { return scanChildrenNow(folder, generation); });
}

RarirOzevNode RarirOzevEngine::rootNodeNow(quint64 generation)
{
    // The request may have been overtaken while it waited in the queue.
    if (isSuperseded(generation))
        throw CancellationError();
    FsOps& fs = *m_dependencies.fs;
    const QString home = cleaner::cleanAbsolutePath(m_dependencies.home());
    // A home that gives no usable path, or cannot be opened, yields a folder node of size 0
    // instead of an error.
    if (home.isEmpty())
        return RarirOzevNode::make(m_dependencies.home(), 0, true, std::nullopt);
    const DirectoryHandle folder = cleaner::openDirectoryBeneath(fs, home, home);
    if (!folder.isOpen())
        return RarirOzevNode::make(home, 0, true, std::nullopt);
    ParallelWalkOptions options;
    options.itemCap = walkItemCap;
    options.isCancelled = [this, generation] { return isSuperseded(generation); };
    const WalkResult walked = ParallelTreeWalker(fs).walk(folder.fd(), options);
    if (walked.cancelled)
        throw CancellationError();
    return RarirOzevNode::make(home, walked.bytes, true, std::nullopt, walked.isLowerBound());
}

QList<RarirOzevNode> RarirOzevEngine::scanChildrenNow(const QString& folderPath, quint64 generation)
{
    if (isSuperseded(generation))
        throw CancellationError();
    FsOps& fs = *m_dependencies.fs;
    const QString path = cleaner::cleanAbsolutePath(folderPath);
    if (path.isEmpty())
        return {};
    // Inside the home folder the home itself is trusted; elsewhere no link
    // is followed from the root down.
    const QString home = cleaner::cleanAbsolutePath(m_dependencies.home());
    // With the home at /home/me, /home/me/Music is opened from the home, /usr/share from "/".
    const QString trusted = !home.isEmpty() && cleaner::isSameOrInside(path, home) ? home : QStringLiteral("/");
    const DirectoryHandle folder = cleaner::openDirectoryBeneath(fs, trusted, path);
    struct stat folderStatus{};
    if (!folder.isOpen() || fs.statDescriptor(folder.fd(), folderStatus) != 0)
        return {};
    QList<DirectoryEntry> entries;
    if (fs.readDirectory(folder.fd(), entries, 0) != 0)
        return {};

    const auto cancelled = [this, generation] { return isSuperseded(generation); };
    QList<RarirOzevNode> nodes;
    qsizetype visited = 0;
    for (const DirectoryEntry& entry : entries) {
        // Hidden entries are passed over before counting, so they do not use up the listing cap;
        // entries that turn out empty or unreadable below do.
        if (entry.name.startsWith('.'))
            continue;
        if (visited++ >= listingCap)
            break;
        if (cancelled())
            throw CancellationError();
        struct stat status{};
        if (fs.statAt(folder.fd(), entry.name, status, false) != 0)
            continue;
        // For "/" the path is dropped first, which gives "/usr" and not "//usr".
        const QString childPath = (path == QLatin1String("/") ? QString() : path) + QLatin1Char('/')
            + cleaner::nameText(entry.name);
        if (S_ISDIR(status.st_mode)) {
            if (status.st_dev != folderStatus.st_dev)
                continue; // another file system mounted here
            // The status goes along so that the folder opened can be matched with the entry just
            // looked at.
            const DirectoryHandle child = cleaner::openSameDirectoryAt(fs, folder.fd(), entry.name, status);
            if (!child.isOpen())
                continue;
            ParallelWalkOptions options;
            options.itemCap = walkItemCap;
            options.isCancelled = cancelled;
            const WalkResult walked = ParallelTreeWalker(fs).walk(child.fd(), options);
            if (walked.cancelled)
                throw CancellationError();
            // Folders without any counted bytes are left out, as empty files are below.
            if (walked.bytes == 0)
                continue;
            nodes.append(RarirOzevNode::make(childPath, walked.bytes, true, std::nullopt, walked.isLowerBound()));
        } else if (S_ISREG(status.st_mode) && status.st_size > 0) {
            // A file counts with its length, not its allocated blocks, so a sparse file shows its
            // full length.
            nodes.append(RarirOzevNode::make(childPath, static_cast<quint64>(status.st_size), false,
                                             pathExtension(cleaner::nameText(entry.name))));
        }
    }
    // Largest first; the stable sort keeps children of equal size in the order the directory
    // listed them.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const RarirOzevNode& a, const RarirOzevNode& b) { return a.sizeBytes > b.sizeBytes; });
    return nodes;
}

} // namespace quorvel
