/*
 * Checks how RAMPurgeController sizes a memory block, fills it with zeros and gives it back, and
 * how RAMPurgeReport words the outcome. The controller reaches memory only through the functions
 * in an Environment, so most tests supply their own figures and a recording allocator; one goes
 * through the machine's real mapping. A purge works out the block size, allocates, writes and
 * releases, and it fails if the size is zero or if either allocator call fails. The report tests
 * need no purge, as they pass in a result and two readings directly.
 */
#include "QuorvelKit/Care/RAMPurgeController.h"
#include "QuorvelKit/Care/RAMPurgeReport.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"

#include "tests/support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

using namespace quorvel;
using Result = RAMPurgeController::Result;

namespace {

constexpr quint64 purgeGiB = 1073741824ULL;

// An allocator over the C heap that records what it was asked and checks, when
// the block comes back, that every byte was written with zero.
struct RecordingPurgeAllocator {
    // The allocator functions may be called from a thread other than the test's, so the lists are
    // changed only under this lock.
    std::mutex lock;
    QList<std::size_t> allocated;
    QList<std::size_t> released;
    bool refuses = false;
    bool releaseFails = false;
    // Starts true and can only fall, so one byte that is not zero in any released block is
    // remembered to the end.
    bool everyByteZero = true;

    // The two figures are copied into their functions, but allocate and release capture this
    // object, so it has to outlive the environment and any purge still using it.
    RAMPurgeController::Environment environment(quint64 physical, std::optional<quint64> available)
    {
        RAMPurgeController::Environment e;
        e.physicalMemory = [physical] { return physical; };
        e.availableMemory = [available] { return available; };
        e.allocate = [this](std::size_t bytes) -> void* {
            std::lock_guard guard(lock);
            // Noted before the refusal, so a refused request still counts as one that was made.
            allocated.append(bytes);
            if (refuses)
                return nullptr;
            void* block = std::malloc(bytes);
            // Memory fresh from the heap is often zero already. Filling it with another value
            // first means that zeros found at release were written by the purge.
            std::memset(block, 0xA5, bytes);
            return block;
        };
        e.release = [this](void* block, std::size_t bytes) {
            std::lock_guard guard(lock);
            released.append(bytes);
            const auto* b = static_cast<const unsigned char*>(block);
            for (std::size_t i = 0; i < bytes; ++i)
                everyByteZero = everyByteZero && b[i] == 0;
            std::free(block);
            // The block has been freed even when failure is reported, so the failing case does not
            // leak.
            return !releaseFails;
        };
        return e;
    }
};

} // namespace

TEST(RAMPurgeControllerTest, BlockIsATenthOfInstalledMemoryCappedAtTwoGiB)
{
    // The division drops the remainder: 8 GiB is 8589934592 bytes, and a tenth of that,
    // 858993459.2, becomes 858993459. At 20 GiB a tenth is exactly the 2 GiB cap, and at 32 GiB
    // the cap cuts 3.2 GiB down. Nine bytes give 0, the case in which there is no block at all.
    const struct {
        quint64 physical;
        quint64 block;
    } cases[] = {
        {8 * purgeGiB, 858993459ULL},
        {16 * purgeGiB, 1717986918ULL},
        {20 * purgeGiB, 2147483648ULL},
        {32 * purgeGiB, 2147483648ULL},
        {9, 0},
        {10, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RAMPurgeController::blockSize(c.physical), c.block) << c.physical;
}

TEST(RAMPurgeControllerTest, BlockNeverExceedsHalfOfAvailableMemory)
{
    // Half of 16 GiB is far more than a tenth of 8 GiB, so the tenth stands.
    EXPECT_EQ(RAMPurgeController::boundedBlockSize(8 * purgeGiB, 16 * purgeGiB), 858993459ULL);
    // Half of 600000000 is 300000000, below the tenth of 858993459, so the available memory
    // decides. With a single byte available, the half rounds down to 0.
    EXPECT_EQ(RAMPurgeController::boundedBlockSize(8 * purgeGiB, 600000000ULL), 300000000ULL);
    EXPECT_EQ(RAMPurgeController::boundedBlockSize(8 * purgeGiB, 1), 0u);
    // Not knowing what is available, no size is known to be safe.
    EXPECT_EQ(RAMPurgeController::boundedBlockSize(8 * purgeGiB, std::nullopt), 0u);
}

TEST(RAMPurgeControllerTest, PurgeWritesEveryByteOfTheBoundedBlockAndGivesItBack)
{
    RecordingPurgeAllocator allocator;
    // A tenth of 40000 is 4000 and half of 6000 is 3000; the smaller wins. The lists then show one
    // allocation and one release, both of that size.
    EXPECT_EQ(RAMPurgeController::purge(allocator.environment(40000, 6000)), Result::succeeded);
    EXPECT_EQ(allocator.allocated, QList<std::size_t>{3000});
    EXPECT_EQ(allocator.released, QList<std::size_t>{3000});
    EXPECT_TRUE(allocator.everyByteZero);
}

TEST(RAMPurgeControllerTest, FailuresReportFailedAndReleaseOnlyWhatWasClaimed)
{
    {
        RecordingPurgeAllocator allocator;
        allocator.refuses = true;
        // The block would be 409 bytes, a tenth of 4096, so the allocator is really asked. After a
        // refusal there is nothing to hand back, and release must not be called.
        EXPECT_EQ(RAMPurgeController::purge(allocator.environment(4096, 1 << 20)), Result::failed);
        EXPECT_EQ(allocator.allocated.size(), 1);
        EXPECT_TRUE(allocator.released.isEmpty());
    }
    {
        RecordingPurgeAllocator allocator;
        allocator.releaseFails = true;
        // Allocation and writing go well here, but a release that reports failure still makes the
        // whole purge a failure.
        EXPECT_EQ(RAMPurgeController::purge(allocator.environment(4096, 1 << 20)), Result::failed);
        EXPECT_EQ(allocator.released.size(), 1);
    }
    // No block to claim: less than ten bytes installed, nothing available, or
    // MemAvailable unreadable. Nothing is asked of the allocator.
    for (const auto& [physical, available] : {std::pair<quint64, std::optional<quint64>>{9, 1 << 20},
                                              {4096, 1},
                                              {4096, std::nullopt}}) {
        RecordingPurgeAllocator allocator;
        EXPECT_EQ(RAMPurgeController::purge(allocator.environment(physical, available)), Result::failed);
        EXPECT_TRUE(allocator.allocated.isEmpty());
    }
}

TEST(RAMPurgeControllerTest, ReadsInstalledAndAvailableMemoryThroughItsSource)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("proc")));
    test::writeFile(root.filePath(QStringLiteral("proc/meminfo")),
                    "MemTotal:       24681984 kB\nMemFree:         1000000 kB\nMemAvailable:   12000000 kB\n");
    // The controller is a temporary that is gone after this statement, while the functions are
    // called further down. They must therefore keep the memory source alive themselves.
    const RAMPurgeController::Environment read =
        RAMPurgeController(std::make_shared<ProcMemorySource>(root.path())).environment();
    // The kB in meminfo means 1024 bytes, hence the factor.
    EXPECT_EQ(read.physicalMemory(), 24681984ULL * 1024);
    EXPECT_EQ(read.availableMemory(), std::optional<quint64>(12000000ULL * 1024));

    // Figures that cannot be read leave no block known to be safe.
    const RAMPurgeController::Environment unread =
        RAMPurgeController(std::make_shared<ProcMemorySource>(root.filePath(QStringLiteral("missing")))).environment();
    // The two figures report a failed read differently: installed memory as 0, available memory as
    // no value. Either one leads to a block of size 0, so the purge fails without allocating.
    EXPECT_EQ(unread.physicalMemory(), 0u);
    EXPECT_EQ(unread.availableMemory(), std::nullopt);
    EXPECT_EQ(RAMPurgeController::purge(unread), Result::failed);
}

TEST(RAMPurgeControllerTest, RealMappingWithSmallInstalledMemorySucceeds)
{
    // The machine's own allocator and MemAvailable, but a pretend 40 MiB of
    // installed memory: a 4 MiB block.
    RAMPurgeController::Environment environment =
        RAMPurgeController(std::make_shared<ProcMemorySource>()).environment();
    // 40 MiB is 41943040 bytes and a tenth is 4194304, so at least 8 MiB must be available for the
    // full 4 MiB block to be used.
    environment.physicalMemory = [] { return quint64(40) << 20; };
    QFuture<Result> future = RAMPurgeController::run(environment);
    ASSERT_TRUE(test::waitUntil([&] { return future.isFinished(); }));
    EXPECT_EQ(future.result(), Result::succeeded);
}

TEST(RAMPurgeControllerTest, TwoPurgesRunTogetherAndEachReportsItsOwnResult)
{
    // Each allocation waits until the other purge has started too, so both
    // must be running at once; the second one's allocator refuses.
    std::atomic<int> started{0};
    // Counts the purges that met the other one. Run one after the other, the first would time out
    // alone and only the second would find both started, giving 1 instead of 2.
    std::atomic<int> sawTheOther{0};
    const auto environmentFor = [&started, &sawTheOther](bool refuses) {
        RAMPurgeController::Environment e;
        e.physicalMemory = [] { return quint64(40960); };
        e.availableMemory = [] { return std::optional<quint64>(1 << 20); };
        e.allocate = [&started, &sawTheOther, refuses](std::size_t bytes) -> void* {
            ++started;
            // Bounds the wait, so purges that do not overlap make the test fail rather than hang.
            const QDeadlineTimer deadline(5000);
            while (started.load() < 2 && !deadline.hasExpired())
                QThread::yieldCurrentThread();
            if (started.load() == 2)
                ++sawTheOther;
            return refuses ? nullptr : std::malloc(bytes);
        };
        e.release = [](void* block, std::size_t) {
            std::free(block);
            return true;
        };
        return e;
    };
    std::atomic<int> calls{0};
    std::optional<Result> first;
    std::optional<Result> second;
    std::mutex resultsLock;
    RAMPurgeController::dispatchPurge(environmentFor(false), [&](Result r) {
        std::lock_guard guard(resultsLock);
        first = r;
        // Raised after the result is stored, so whoever sees a count of 1 knows that first has
        // been written.
        ++calls;
    });
    QFuture<Result> other = RAMPurgeController::run(environmentFor(true));
    // Both purges use local variables by reference, so both must be finished before the test
    // returns.
    ASSERT_TRUE(test::waitUntil([&] { return calls.load() == 1 && other.isFinished(); }));
    EXPECT_EQ(sawTheOther.load(), 2);
    // The callback raises the count while it still holds this lock. Taking it here waits until the
    // callback has let go.
    std::lock_guard guard(resultsLock);
    second = other.result();
    EXPECT_EQ(first, Result::succeeded);
    EXPECT_EQ(second, Result::failed);
}

// A release is claimed only when the memory available rose; every other
// outcome says what it is, with the figures read.
TEST(RAMPurgeReport, ClaimsAReleaseOnlyWhenMemoryAvailableRose)
{
    using Kind = RAMPurgeReport::Kind;
    using Result = RAMPurgeController::Result;
    const quint64 gib = quint64(1024) * 1024 * 1024;
    struct Case {
        std::optional<Result> result;
        std::optional<quint64> before, after;
        Kind kind;
        const char* toast;
    };
    // Equal readings count as nothing released, and a missing first reading as not measured. A
    // failed purge stays failed even though memory rose from 3 to 4 GiB, since that gain is not
    // its own, and an absent result is treated as a failure too.
    const Case cases[] = {
        {Result::succeeded, 3 * gib, 4 * gib, Kind::released, "Released 1 GiB: 4 GiB of memory available now"},
        // Memory available fell while the purge ran (3.88 → 3.75): no release is claimed.
        {Result::succeeded, quint64(3.88 * gib), quint64(3.75 * gib), Kind::nothingReleased,
         "No memory was released: 3.75 GiB available"},
        {Result::succeeded, 4 * gib, 4 * gib, Kind::nothingReleased, "No memory was released: 4 GiB available"},
        {Result::succeeded, std::nullopt, 4 * gib, Kind::notMeasured,
         "Memory purge finished; what it released could not be measured"},
        {Result::failed, 3 * gib, 4 * gib, Kind::failed, "Could not free memory"},
        {std::nullopt, std::nullopt, std::nullopt, Kind::failed, "Could not free memory"},
    };
    for (const Case& c : cases) {
        const RAMPurgeReport report = RAMPurgeReport::describe(c.result, c.before, c.after);
        EXPECT_EQ(report.kind, c.kind) << c.toast;
        EXPECT_EQ(report.toast, QString::fromUtf8(c.toast));
        EXPECT_FALSE(report.title.isEmpty());
    }
    // The scaled figures are rounded down to whole bytes, and the text must still show them as
    // 3.88 and 3.75.
    const RAMPurgeReport fell = RAMPurgeReport::describe(Result::succeeded, quint64(3.88 * gib), quint64(3.75 * gib));
    EXPECT_EQ(fell.title, QStringLiteral("No Memory Was Released"));
    // Only the opening with the two figures is fixed; what follows it may be reworded without
    // breaking the test.
    EXPECT_TRUE(fell.message.startsWith(QStringLiteral("Memory available: 3.88 GiB before, 3.75 GiB after."))) << fell.message.toStdString();
    EXPECT_TRUE(RAMPurgeReport::describe(Result::succeeded, 3 * gib, 4 * gib)
                    .message.startsWith(QStringLiteral("Memory available: 3 GiB before, 4 GiB after (1 GiB more).")));
}
