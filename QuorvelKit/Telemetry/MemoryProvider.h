#pragma once

#include "QuorvelKit/Foundation/MemorySample.h"
#include "QuorvelKit/Platform/MemorySource.h"

#include <memory>
#include <optional>

namespace quorvel {

// Physical memory, pressure and swap in the sample's memory classes. Keeps no
// state of its own; may be called from any thread its source allows.
class MemoryProvider {
public:
    explicit MemoryProvider(std::shared_ptr<MemorySource> source);

    // Absent only when the memory figures cannot be read.
    std::optional<MemorySample> read() const;

    // Maps a reading onto the sample's memory classes (see the .cpp).
    static MemorySample sampleFrom(const MemoryReading& reading);
    static MemoryPressure pressureLevel(const std::optional<MemoryStall>& stall, quint64 total, quint64 available);

private:
    std::shared_ptr<MemorySource> m_source;
};

} // namespace quorvel
