#include "QuorvelKit/Platform/ParallelTreeWalker.h"

#include "QuorvelKit/Platform/CleanerPaths.h"

#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace quorvel {
namespace {

constexpr quint64 parallelCancellationInterval = 256;
// Folders waiting for a thread, per thread: enough to keep every thread fed,
// few enough that waiting folders hold few descriptors.
constexpr std::size_t queuedFoldersPerWalkThread = 4;

// The threads that help the callers' threads walk, kept between walks.
QThreadPool& walkHelpers()
{
    static QThreadPool pool;
    static std::once_flag configured;
    std::call_once(configured, [] {
        pool.setMaxThreadCount(ParallelTreeWalker::maxThreads);
        pool.setExpiryTimeout(10000);
    });
    return pool;
}

struct QueuedFolder {
    DirectoryHandle owned; // empty for the walk's own folder, which the caller holds
    int fd = -1;
    int depth = 1; // the walk's folder is at depth 1
    QList<DirectoryEntry> entries;
    qsizetype next = 0;
};

// What the threads of one walk share. Kept alive by every thread that may
// still look at it (a helper can start after the walk is over, and leaves).
struct ParallelWalkState {
    FsOps* fs = nullptr;
    dev_t device = 0;
    ParallelWalkOptions options;
    std::size_t queueCapacity = 0;

    std::mutex lock; // guards the members below it up to `helpersInside`
    std::condition_variable changed;
    std::vector<QueuedFolder> queue; // opened, not yet listed; the newest is taken first
    int busy = 0;              // threads walking from a folder they took
    bool finished = false;
    int helpersInside = 0;

    std::atomic<bool> stop{false};
    std::atomic<quint64> handled{0}; // items claimed against the cap (only when there is one)
    std::atomic<bool> capped{false};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> incomplete{false};
    std::atomic<quint64> bytes{0};
    std::atomic<quint64> files{0};
    std::atomic<quint64> handledInAll{0}; // items handled, each within the cap

    std::mutex linksLock;
    QSet<FileIdentity> linkedFilesSeen;
};

// Hands an opened folder to the queue when it has room: true when taken.
bool offerFolder(ParallelWalkState& state, QueuedFolder& folder)
{
    const std::lock_guard guard(state.lock);
    if (state.queue.size() >= state.queueCapacity || state.stop.load(std::memory_order_relaxed))
        return false;
    state.queue.push_back(std::move(folder));
    state.changed.notify_one();
    return true;
}

// Walks depth first from `start`, offering the folders it opens to the queue
// and walking on itself into those the queue has no room for.
void walkDepthFirstFrom(ParallelWalkState& state, QueuedFolder start)
{
    FsOps& fs = *state.fs;
    const ParallelWalkOptions& options = state.options;
    quint64 bytes = 0, files = 0, handled = 0, sinceCheck = 0;
    std::vector<QueuedFolder> stack;
    if (fs.readDirectory(start.fd, start.entries, 0) != 0)
        state.incomplete = true;
    else
        stack.push_back(std::move(start));

    while (!stack.empty()) {
        if (state.stop.load(std::memory_order_relaxed))
            break;
        QueuedFolder& folder = stack.back();
        if (folder.next >= folder.entries.size()) {
            stack.pop_back();
            continue;
        }
        const DirectoryEntry& entry = folder.entries.at(folder.next++);
        if (options.skipHidden && entry.name.startsWith('.'))
            continue;
        if (options.itemCap != 0 && state.handled.fetch_add(1, std::memory_order_relaxed) >= options.itemCap) {
            state.capped = true;
            state.stop = true;
            break;
        }
        ++handled;
        if (options.isCancelled && ++sinceCheck % parallelCancellationInterval == 0 && options.isCancelled()) {
            state.cancelled = true;
            state.stop = true;
            break;
        }
        struct stat status{};
        if (fs.sizeStatAt(folder.fd, entry.name, status) != 0)
            continue; // vanished or unreadable: skipped
        if (S_ISREG(status.st_mode)) {
            if (status.st_nlink > 1) {
                const std::lock_guard guard(state.linksLock);
                const qsizetype before = state.linkedFilesSeen.size();
                state.linkedFilesSeen.insert(FileIdentity::of(status));
                if (state.linkedFilesSeen.size() == before)
                    continue; // another link of a file already counted
            }
            bytes += static_cast<quint64>(std::max<off_t>(status.st_size, 0));
            ++files;
            continue;
        }
        if (!S_ISDIR(status.st_mode) || status.st_dev != state.device)
            continue; // links, devices, pipes, sockets; other file systems
        if (folder.depth >= ParallelTreeWalker::maxDepth) {
            state.incomplete = true;
            continue;
        }
        QueuedFolder child;
        child.owned = cleaner::openSameDirectoryAt(fs, folder.fd, entry.name, status);
        if (!child.owned.isOpen()) {
            state.incomplete = true; // unreadable, or replaced between the look and the open
            continue;
        }
        child.fd = child.owned.fd();
        child.depth = folder.depth + 1;
        if (offerFolder(state, child))
            continue;
        if (fs.readDirectory(child.fd, child.entries, 0) != 0) {
            state.incomplete = true;
            continue;
        }
        stack.push_back(std::move(child)); // `folder` is not used past this point
    }
    state.bytes.fetch_add(bytes, std::memory_order_relaxed);
    state.files.fetch_add(files, std::memory_order_relaxed);
    state.handledInAll.fetch_add(handled, std::memory_order_relaxed);
}

// Takes folders from the queue until the walk is over: nothing queued and
// no thread walking (or the walk stopped).
void takeQueuedFolders(ParallelWalkState& state)
{
    std::unique_lock guard(state.lock);
    for (;;) {
        state.changed.wait(guard, [&state] { return state.finished || !state.queue.empty(); });
        if (state.finished)
            return;
        QueuedFolder folder = std::move(state.queue.back());
        state.queue.pop_back();
        ++state.busy;
        guard.unlock();
        walkDepthFirstFrom(state, std::move(folder));
        guard.lock();
        --state.busy;
        if (state.busy == 0 && (state.queue.empty() || state.stop.load())) {
            state.finished = true;
            state.queue.clear(); // folders left when the walk stopped: closed
            state.changed.notify_all();
            return;
        }
    }
}

} // namespace

WalkResult ParallelTreeWalker::walk(int folderFd, const ParallelWalkOptions& options)
{
    WalkResult result;
    struct stat rootStatus{};
    if (m_fs.statDescriptor(folderFd, rootStatus) != 0) {
        result.complete = false;
        return result;
    }
    const int threads = std::clamp(options.threads > 0 ? options.threads : QThread::idealThreadCount(), 1, maxThreads);
    auto state = std::make_shared<ParallelWalkState>();
    state->fs = &m_fs;
    state->device = rootStatus.st_dev;
    state->options = options;
    state->queueCapacity = queuedFoldersPerWalkThread * std::size_t(threads);
    {
        QueuedFolder root;
        root.fd = folderFd;
        state->queue.push_back(std::move(root));
    }
    for (int helper = 1; helper < threads; ++helper) {
        walkHelpers().start([state] {
            {
                const std::lock_guard guard(state->lock);
                if (state->finished)
                    return;
                ++state->helpersInside;
            }
            takeQueuedFolders(*state);
            const std::lock_guard guard(state->lock);
            --state->helpersInside;
            state->changed.notify_all();
        });
    }
    takeQueuedFolders(*state);
    {
        // The helpers that took part leave before the walk's file system and
        // options go out of use.
        std::unique_lock guard(state->lock);
        state->changed.wait(guard, [&state] { return state->helpersInside == 0; });
    }

    result.bytes = state->bytes.load();
    result.files = state->files.load();
    result.itemsHandled = state->handledInAll.load();
    result.capped = state->capped.load();
    result.cancelled = state->cancelled.load();
    result.complete = !state->incomplete.load();
    return result;
}

} // namespace quorvel
