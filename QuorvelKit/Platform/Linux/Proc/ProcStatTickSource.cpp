/*
 * Passes on only the tick part of what ProcStat::read finds; no stat, no reading.
 */
#include "QuorvelKit/Platform/Linux/Proc/ProcStatTickSource.h"

#include "QuorvelKit/Platform/Linux/Proc/ProcStat.h"

namespace quorvel {

std::optional<CPUTickReading> ProcStatTickSource::read()
{
    const auto stat = ProcStat::read(m_root);
    if (!stat)
        return std::nullopt;
    return stat->ticks;
}

} // namespace quorvel
