#pragma once

#include "QuorvelKit/Foundation/AggregatedProcessInfo.h"
#include "QuorvelKit/Foundation/ProcessEnergyInfo.h"

#include <QList>

namespace quorvel {

// What one read of the process sampler gives: the busiest processes and the
// applications with their helpers folded in, both busiest first.
struct ProcessEnergyReading {
    QList<ProcessEnergyInfo> energy;
    QList<AggregatedProcessInfo> aggregated;

    bool operator==(const ProcessEnergyReading&) const = default;
};

} // namespace quorvel
