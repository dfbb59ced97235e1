#pragma once

#include <QFuture>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class MemorySource;

// The memory-purge action: makes the system find room for one large block by
// claiming it, writing every byte and giving it back at once. It does not
// measure what it freed; the only result is whether the block could be
// claimed and returned.
//
// The block is a tenth of the installed memory, at most 2 GiB, and never more
// than half of what the kernel reports as available without swapping
// (MemAvailable), so a purge cannot itself push the machine into swap or wake
// the out-of-memory killer. The work runs on a low-priority pool thread; two
// purges may run at once, each with its own block.
//
// Reads the installed and the available memory through a memory source; the
// static overloads that take an Environment let tests pass a small memory
// figure and an allocator of their own.
class RAMPurgeController {
public:
    enum class Result { succeeded, failed };

    static constexpr quint64 blockCapBytes = 2147483648ULL; // 2 GiB
    static constexpr quint64 physicalMemoryDivisor = 10;
    // The block takes at most 1/availableShareDivisor of MemAvailable.
    static constexpr quint64 availableShareDivisor = 2;

    // Where the purge gets its figures and its memory from.
    struct Environment {
        std::function<quint64()> physicalMemory;                // installed bytes
        std::function<std::optional<quint64>()> availableMemory; // MemAvailable; none when unknown
        std::function<void*(std::size_t)> allocate;             // nullptr when refused
        std::function<bool(void*, std::size_t)> release;        // false when the kernel refused
    };

    // `memory` gives the installed memory (its total) and what is available
    // without swapping; it is read on the purge's pool thread.
    explicit RAMPurgeController(std::shared_ptr<MemorySource> memory);

    // The figures of the memory source, and anonymous private mappings.
    Environment environment() const;

    // A tenth of the installed memory (integer division), capped at 2 GiB.
    static quint64 blockSize(quint64 physicalMemoryBytes);
    // blockSize() further limited to half of the available memory; 0 when the
    // available memory is unknown, since then no size is known to be safe.
    static quint64 boundedBlockSize(quint64 physicalMemoryBytes, std::optional<quint64> availableBytes);

    // The purge itself, on the calling thread.
    static Result purge(const Environment& environment);

    // Sends the purge to the background pool and returns at once; `resuming`
    // is called exactly once, on the pool thread, with the result.
    void dispatchPurge(std::function<void(Result)> resuming) const;
    static void dispatchPurge(Environment environment, std::function<void(Result)> resuming);
    // dispatchPurge() with a future that finishes with the result.
    QFuture<Result> run() const;
    static QFuture<Result> run(Environment environment);

private:
    std::shared_ptr<MemorySource> m_memory;
};

} // namespace quorvel
