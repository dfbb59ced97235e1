/*
 * Makes the system find room for one large block: sizes it from the machine's memory figures, maps
 * it, overwrites it with zeros and unmaps it. purge() does this on the calling thread,
 * dispatchPurge() runs purge() on a private thread pool, and run() wraps dispatchPurge() in a
 * future. The member overloads only build an Environment from the memory source and pass it to the
 * static ones. The Environment travels by value into the pool task, so a queued purge does not
 * need the controller to stay alive.
 */
#include "QuorvelKit/Care/RAMPurgeController.h"

#include "QuorvelKit/Platform/MemorySource.h"

#include <QPromise>
#include <QThread>
#include <QThreadPool>

#include <cstring>
#include <limits>
#include <memory>

#include <sys/mman.h>

namespace quorvel {

namespace {

// The purge's own pool: low priority, like any background chore, so the
// writing of up to 2 GiB never competes with the screens. Never destroyed.
QThreadPool& purgePool()
{
    // Built on first use; C++ runs this initialiser once even when several threads arrive
    // together. With four threads at most, a fifth purge waits in the pool's queue.
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setObjectName(QStringLiteral("quorvel.ram-purge"));
        made->setThreadPriority(QThread::LowPriority);
        made->setMaxThreadCount(4);
        return made;
    }();
    return *pool;
}

void* mapAnonymous(std::size_t bytes)
{
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure as MAP_FAILED, which is not null, so it is turned into the nullptr that
    // purge() tests for.
    return block == MAP_FAILED ? nullptr : block;
}

} // namespace

RAMPurgeController::RAMPurgeController(std::shared_ptr<MemorySource> memory) : m_memory(std::move(memory))
{
}

RAMPurgeController::Environment RAMPurgeController::environment() const
{
    // Each lambda holds its own share of the memory source and reads it when called, so the
    // figures are those of the moment the purge runs, not of the moment it was queued.
    Environment environment;
    // The installed memory is the kernel's total, the figure the page count
    // of the machine gives too.
    environment.physicalMemory = [memory = m_memory]() -> quint64 {
        const std::optional<MemoryReading> reading = memory->read();
        // An unreadable total becomes 0, which makes the block size 0 and the purge fail.
        return reading ? reading->total : 0;
    };
    environment.availableMemory = [memory = m_memory]() -> std::optional<quint64> {
        const std::optional<MemoryReading> reading = memory->read();
        return reading ? std::optional<quint64>(reading->available) : std::nullopt;
    };
    environment.allocate = mapAnonymous;
    environment.release = [](void* block, std::size_t bytes) { return munmap(block, bytes) == 0; };
    return environment;
}

quint64 RAMPurgeController::blockSize(quint64 physicalMemoryBytes)
{
    // With 8 GiB installed, 8589934592 / 10 gives 858993459 bytes; with 32 GiB the tenth is
    // 3435973836, so the cap of 2147483648 applies.
    return std::min(physicalMemoryBytes / physicalMemoryDivisor, blockCapBytes);
}

quint64 RAMPurgeController::boundedBlockSize(quint64 physicalMemoryBytes, std::optional<quint64> availableBytes)
{
    if (!availableBytes)
        return 0;
    // With 8 GiB installed and 1 GiB available, the half, 536870912, is below the tenth,
    // 858993459, and wins.
    return std::min(blockSize(physicalMemoryBytes), *availableBytes / availableShareDivisor);
}

RAMPurgeController::Result RAMPurgeController::purge(const Environment& environment)
{
    const quint64 size = boundedBlockSize(environment.physicalMemory(), environment.availableMemory());
    // A size of 0 means a figure was missing or too small. The upper test keeps the cast below
    // from cutting the size short where size_t is narrower than 64 bits.
    if (size == 0 || size > std::numeric_limits<std::size_t>::max())
        return Result::failed;
    const auto bytes = static_cast<std::size_t>(size);
    void* block = environment.allocate(bytes);
    if (!block)
        return Result::failed;
    // Written so that every page is really backed; explicit_bzero is not
    // dropped as a dead store before the block is given back.
    explicit_bzero(block, bytes);
    // A block that was written but could not be unmapped counts as a failure too.
    return environment.release(block, bytes) ? Result::succeeded : Result::failed;
}

void RAMPurgeController::dispatchPurge(std::function<void(Result)> resuming) const
{
    dispatchPurge(environment(), std::move(resuming));
}

void RAMPurgeController::dispatchPurge(Environment environment, std::function<void(Result)> resuming)
{
    purgePool().start([environment = std::move(environment), resuming = std::move(resuming)] {
        resuming(purge(environment));
    });
}

QFuture<RAMPurgeController::Result> RAMPurgeController::run() const
{
    return run(environment());
}

QFuture<RAMPurgeController::Result> RAMPurgeController::run(Environment environment)
{
    // Shared because std::function needs a copyable callable and QPromise can only be moved; the
    // callback's share also keeps the promise alive until the purge ends.
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    dispatchPurge(std::move(environment), [promise](Result result) {
        // The result goes in before finish(), since a finished future takes no more results.
        promise->addResult(result);
        promise->finish();
    });
    return future;
}

} // namespace quorvel
