#pragma once

#include "QuorvelKit/Foundation/ThermalSample.h"
#include "QuorvelKit/Platform/ProcessorTemperatureSource.h"
#include "QuorvelKit/Platform/ThermalZoneSource.h"

#include <QList>

#include <memory>
#include <optional>

namespace quorvel {

// The system's thermal state, derived from the thermal zones: each zone's
// temperature against its trip points (where the kernel starts to throttle,
// and where it shuts the machine down). No processor or graphics temperature
// enters the sample; a machine without zones is "nominal" there, and the sample
// says that no sensor reported it. Copies share the zone source.
class ThermalProvider {
public:
    // `processor` may be null: the machine has no processor sensor.
    explicit ThermalProvider(std::shared_ptr<ThermalZoneSource> source,
                             std::shared_ptr<ProcessorTemperatureSource> processor = nullptr);

    // The busy figures do not enter the sample.
    ThermalSample read(std::optional<double> batteryTemperature, double cpuBusy = 0.0, double gpuBusy = 0.0) const;
    ThermalState currentState() const;
    // The state now, or none when no zone has a temperature and trip points
    // to judge it by: such a machine has no thermal state to report.
    std::optional<ThermalState> reportedState() const;

    // The hottest state over all zones:
    //   critical  at or above a "hot" trip, or within 5 °C of the "critical" trip
    //   serious   at or above the "passive" trip (the kernel throttles)
    //   fair      within 10 °C of the passive trip, or within 20 °C of the critical one
    //   nominal   otherwise, and for zones without trip points
    static ThermalState stateFor(const QList<ThermalZone>& zones);
    // Some zone has a temperature and trip points to judge it by; otherwise the
    // state above is only the nominal default and the sample says so.
    static bool judgesState(const QList<ThermalZone>& zones);

private:
    std::shared_ptr<ThermalZoneSource> m_source;
    std::shared_ptr<ProcessorTemperatureSource> m_processor;
};

} // namespace quorvel
