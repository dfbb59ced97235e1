#include "QuorvelKit/Telemetry/CPUProvider.h"

#include "QuorvelKit/Foundation/CounterMath.h"

#include <algorithm>

namespace quorvel {

namespace {

using counters::delta;

CPUTicks deltas(const CPUTicks& current, const CPUTicks& previous)
{
    return {delta(current.user, previous.user), delta(current.system, previous.system),
            delta(current.idle, previous.idle), delta(current.nice, previous.nice), delta(current.ioWait, previous.ioWait)};
}

// The four deltas summed in floating point: four 64-bit counts cannot overflow
// it. I/O wait is a part of idle, not a fifth class.
double total(const CPUTicks& d)
{
    return double(d.user) + double(d.system) + double(d.idle) + double(d.nice);
}

// Each class's share of the ticks counted, in percent; `t` is total(d), not 0.
CPUSample shares(const CPUTicks& d, double t)
{
    CPUSample sample;
    sample.user = double(d.user) / t * 100.0;
    sample.system = double(d.system) / t * 100.0;
    sample.idle = double(d.idle) / t * 100.0;
    sample.nice = double(d.nice) / t * 100.0;
    sample.ioWait = std::min(double(d.ioWait), double(d.idle)) / t * 100.0;
    return sample;
}

} // namespace

CPUProvider::CPUProvider(std::shared_ptr<CPUTickSource> source) : m_source(std::move(source))
{
}

void CPUProvider::reset()
{
    m_previousTotal.reset();
    m_previousPerCore.reset();
    m_previousCoreIds.clear();
}

std::optional<CPUSample> CPUProvider::read()
{
    const auto reading = m_source->read();
    if (!reading)
        return std::nullopt;

    const auto previousTotal = m_previousTotal;
    const auto previousPerCore = m_previousPerCore;
    const auto previousCoreIds = m_previousCoreIds;
    m_previousTotal = reading->total;
    m_previousPerCore = reading->perCore;
    m_previousCoreIds = reading->coreIds;
    if (!previousTotal)
        return std::nullopt;

    const CPUTicks d = deltas(reading->total, *previousTotal);
    const double t = total(d);
    if (t == 0.0)
        return std::nullopt;

    CPUSample sample = shares(d, t);
    // Per-processor figures only when the same processors were there both times:
    // one taken offline (or brought back) changes the list.
    if (reading->perCore && previousPerCore && reading->perCore->size() == previousPerCore->size()
        && reading->coreIds == previousCoreIds) {
        for (qsizetype i = 0; i < reading->perCore->size(); ++i) {
            const CPUTicks c = deltas(reading->perCore->at(i), previousPerCore->at(i));
            const double ct = total(c);
            sample.perCore.append(ct == 0.0 ? 0.0 : shares(c, ct).busy());
        }
    }
    return sample;
}

} // namespace quorvel
