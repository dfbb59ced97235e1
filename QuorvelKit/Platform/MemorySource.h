#pragma once

#include <QtGlobal>

#include <optional>

namespace quorvel {

// Shares of the last 10 seconds in which tasks waited for memory, in percent.
struct MemoryStall {
    double someAvg10 = 0.0; // some task waited
    double fullAvg10 = 0.0; // every runnable task waited at once

    bool operator==(const MemoryStall&) const = default;
};

// The machine's memory at one read, in bytes.
struct MemoryReading {
    quint64 total = 0;
    quint64 free = 0;
    // What programs can still be given without swapping (free memory plus
    // caches the kernel drops on demand).
    quint64 available = 0;
    // Kernel memory that can never be paged out or dropped.
    quint64 pinned = 0;
    // Memory holding compressed pages.
    quint64 compressed = 0;
    // The processes' own (anonymous) memory.
    quint64 anonymous = 0;
    quint64 swapTotal = 0;
    quint64 swapFree = 0;
    // Absent where the kernel keeps no stall figures.
    std::optional<MemoryStall> stall;

    bool operator==(const MemoryReading&) const = default;
};

// Reads the machine's memory figures. Keeps no state; may be called from any thread.
class MemorySource {
public:
    virtual ~MemorySource() = default;
    // Absent when the figures cannot be read.
    virtual std::optional<MemoryReading> read() = 0;
};

} // namespace quorvel
