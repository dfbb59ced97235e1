#pragma once

#include "QuorvelKit/Foundation/CPUSample.h"
#include "QuorvelKit/Platform/CPUTickSource.h"

#include <memory>
#include <optional>

namespace quorvel {

// Processor load between two reads. A value owned by the telemetry engine and
// called from its queue only; copies share the tick source, not the state.
class CPUProvider {
public:
    explicit CPUProvider(std::shared_ptr<CPUTickSource> source);

    // The load since the previous read; nothing on the first read after
    // creation or reset, when the interval counted no ticks, or when the
    // counters cannot be read (which leaves the stored counters as they were).
    std::optional<CPUSample> read();
    void reset();

private:
    std::shared_ptr<CPUTickSource> m_source;
    std::optional<CPUTicks> m_previousTotal;
    std::optional<QList<CPUTicks>> m_previousPerCore;
    QList<int> m_previousCoreIds;
};

} // namespace quorvel
