#pragma once

#include "QuorvelKit/Foundation/AggregatedProcessInfo.h"
#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatterySample.h"
#include "QuorvelKit/Foundation/CPUSample.h"
#include "QuorvelKit/Foundation/FanSample.h"
#include "QuorvelKit/Foundation/MemorySample.h"
#include "QuorvelKit/Foundation/SystemInsight.h"
#include "QuorvelKit/Foundation/ThermalSample.h"

#include <QList>

#include <optional>

namespace quorvel {

// The findings of one foreground pass. InsightsEngine (battery care)
// implements it for the application; this base finds nothing, for engines that
// show no insights. Called on the engine's executor; it must not block and has
// no side effect the engine relies on.
class InsightsService {
public:
    virtual ~InsightsService() = default;

    // Sorted as the insights engine ranks them.
    virtual QList<SystemInsight> evaluate(const std::optional<CPUSample>&, const std::optional<MemorySample>&,
                                          const std::optional<ThermalSample>&, const std::optional<FanSample>&,
                                          const std::optional<BatterySample>&,
                                          const std::optional<BatteryDiagnostics>&,
                                          const QList<AggregatedProcessInfo>& /*processes*/, int /*frozenCount*/)
    {
        return {};
    }
};

} // namespace quorvel
