#pragma once

#include "QuorvelKit/Foundation/CPUSample.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/DiskSample.h"
#include "QuorvelKit/Foundation/FanSample.h"
#include "QuorvelKit/Foundation/GPUSample.h"
#include "QuorvelKit/Foundation/MemorySample.h"
#include "QuorvelKit/Foundation/NetworkSample.h"
#include "QuorvelKit/Foundation/ThermalSample.h"
#include "QuorvelKit/Telemetry/BatteryReading.h"
#include "QuorvelKit/Telemetry/ProcessEnergyReading.h"

#include <functional>
#include <optional>

namespace quorvel {

// The machine readers one sampling pass calls, in the pass's order. The
// engine owns one instance and calls it only from its executor, one call at a
// time, so implementations keep their previous readings (processor ticks,
// interface and disk counters, process times) without locks. A reader with
// nothing to report answers absent; none of them throws.
class TelemetryProviders {
public:
    // The battery provider's own reading: the live figures and the health figures.
    using BatteryReading = quorvel::BatteryReading;

    virtual ~TelemetryProviders() = default;

    // Absent on a machine without an internal battery.
    virtual std::optional<BatteryReading> readBattery() = 0;
    // Absent on the first read after creation or a reset.
    virtual std::optional<CPUSample> readCPU() = 0;
    virtual std::optional<GPUSample> readGPU() = 0;
    virtual std::optional<MemorySample> readMemory() = 0;
    // The startup volume and external volumes; `now` is the moment of the read.
    virtual std::optional<DiskSample> readDisk(Date now) = 0;
    // Rates since the previous read at `at`; absent on the first read.
    virtual std::optional<NetworkSample> readNetwork(Date at) = 0;
    // The system thermal state with the given battery temperature; processor
    // and graphics temperatures stay absent.
    virtual ThermalSample readThermal(std::optional<double> batteryTemperature) = 0;
    // The fans with their speeds; fanless only when no fan is reported.
    virtual FanSample readFans() = 0;
    // The busiest processes, served from a cache within the sampler's refresh
    // interval unless `force`.
    virtual ProcessEnergyReading readProcesses(int maxCount, Date at, bool force) = 0;

    // Forgets every previous reading (processor, network, disk, then
    // processes), so the next pass measures afresh.
    virtual void resetRateBaselines() = 0;

    // The system's power-saving mode.
    virtual bool isLowPowerModeEnabled() = 0;
    // Calls `changed` (from any thread) whenever the power-saving mode may
    // have changed, for as long as the providers live. Called once.
    virtual void watchLowPowerMode(std::function<void()> changed) = 0;
};

} // namespace quorvel
