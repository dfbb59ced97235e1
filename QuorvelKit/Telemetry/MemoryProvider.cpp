#include "QuorvelKit/Telemetry/MemoryProvider.h"

#include "QuorvelKit/Foundation/CounterMath.h"

namespace quorvel {

namespace {

// Pressure stall thresholds (percent of the last 10 s). "some" stalls of a tenth
// of the time are felt as sluggishness; stalls of every task at once, or some
// task stalled most of the time, mean the machine is thrashing.
constexpr double warningSomeStall = 10.0;
constexpr double criticalSomeStall = 40.0;
constexpr double criticalFullStall = 10.0;

// Without pressure stall information: the share of memory still available.
constexpr double warningAvailableShare = 0.15;
constexpr double criticalAvailableShare = 0.05;

// a - b, or 0 when b is larger.
quint64 minus(quint64 a, quint64 b)
{
    return counters::delta(a, b);
}

} // namespace

MemoryPressure MemoryProvider::pressureLevel(const std::optional<MemoryStall>& pressure, quint64 total,
                                             quint64 available)
{
    if (pressure) {
        if (pressure->fullAvg10 >= criticalFullStall || pressure->someAvg10 >= criticalSomeStall)
            return MemoryPressure::critical;
        if (pressure->someAvg10 >= warningSomeStall)
            return MemoryPressure::warning;
        return MemoryPressure::normal;
    }
    if (total == 0)
        return MemoryPressure::normal;
    const double share = double(available) / double(total);
    if (share < criticalAvailableShare)
        return MemoryPressure::critical;
    if (share < warningAvailableShare)
        return MemoryPressure::warning;
    return MemoryPressure::normal;
}

// The memory classes. They are chosen so that the figures agree with `free`:
// used (active + wired + compressed) is total - available, free is free, and
// used + inactive + free is the whole of total.
//
//   wired      the pinned kernel memory
//   compressed memory holding compressed pages
//   active     the rest of the memory in use (processes' anonymous and shared
//              memory, mostly): total - available - wired - compressed
//   inactive   memory the kernel gives back on demand: available - free
//   app        the processes' anonymous memory (Linux has no purgeable pages)
//   swap used  swap total - swap free
MemorySample MemoryProvider::sampleFrom(const MemoryReading& r)
{
    MemorySample s;
    s.total = r.total;
    s.free = qMin(r.free, s.total);
    const quint64 available = qMin(r.available, s.total);
    const quint64 inUse = minus(s.total, available);
    s.wired = qMin(r.pinned, inUse);
    s.compressed = qMin(r.compressed, minus(inUse, s.wired));
    s.active = minus(minus(inUse, s.wired), s.compressed);
    s.inactive = minus(available, s.free);
    s.app = r.anonymous;
    s.swapUsedBytes = minus(r.swapTotal, r.swapFree);
    s.pressure = pressureLevel(r.stall, s.total, available);
    return s;
}

MemoryProvider::MemoryProvider(std::shared_ptr<MemorySource> source) : m_source(std::move(source))
{
}

std::optional<MemorySample> MemoryProvider::read() const
{
    const auto reading = m_source->read();
    if (!reading)
        return std::nullopt;
    return sampleFrom(*reading);
}

} // namespace quorvel
