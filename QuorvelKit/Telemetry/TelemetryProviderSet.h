#pragma once

#include "QuorvelKit/Platform/TelemetrySources.h"
#include "QuorvelKit/Telemetry/BatteryProvider.h"
#include "QuorvelKit/Telemetry/CPUProvider.h"
#include "QuorvelKit/Telemetry/DiskProvider.h"
#include "QuorvelKit/Telemetry/FanSpeedProvider.h"
#include "QuorvelKit/Telemetry/GPUProvider.h"
#include "QuorvelKit/Telemetry/MemoryProvider.h"
#include "QuorvelKit/Telemetry/NetworkProvider.h"
#include "QuorvelKit/Telemetry/ProcessEnergyProvider.h"
#include "QuorvelKit/Telemetry/ProcessOwnerLookup.h"
#include "QuorvelKit/Telemetry/TelemetryProviders.h"
#include "QuorvelKit/Telemetry/ThermalProvider.h"

#include <memory>

namespace quorvel {

// The providers of one machine, each keeping its previous reading, over the
// readers a platform backend built (below one root) and the program's
// assembly handed over.
class TelemetryProviderSet final : public TelemetryProviders {
public:
    // `owners` names processes after the applications that own them (none:
    // they keep the names they run under); `fans` must outlive the providers
    // (none: no fan is known, none is denied).
    TelemetryProviderSet(TelemetrySources sources, ProcessOwnerLookupSource owners, FanSpeedProviding* fans);
    ~TelemetryProviderSet() override;

    // The process sampler over the sources' process readers.
    static ProcessEnergyProvider processSampler(const TelemetrySources& sources, ProcessOwnerLookupSource owners);

    std::optional<BatteryReading> readBattery() override;
    std::optional<CPUSample> readCPU() override;
    std::optional<GPUSample> readGPU() override;
    std::optional<MemorySample> readMemory() override;
    std::optional<DiskSample> readDisk(Date now) override;
    std::optional<NetworkSample> readNetwork(Date at) override;
    ThermalSample readThermal(std::optional<double> batteryTemperature) override;
    FanSample readFans() override;
    ProcessEnergyReading readProcesses(int maxCount, Date at, bool force) override;
    void resetRateBaselines() override;
    bool isLowPowerModeEnabled() override;
    void watchLowPowerMode(std::function<void()> changed) override;

private:
    // Null when the sources name no low-power mode.
    LowPowerModeSource* lowPowerMode();

    BatteryProvider m_battery;
    CPUProvider m_cpu;
    GPUProvider m_gpu;
    MemoryProvider m_memory;
    DiskProvider m_disk;
    NetworkProvider m_network;
    ThermalProvider m_thermal;
    ProcessEnergyProvider m_processes;
    // The last processor and graphics load, which the thermal reading weighs.
    double m_lastCpuBusy = 0.0;
    double m_lastGpuBusy = 0.0;
    FanSpeedProviding* m_fans;
    std::function<std::unique_ptr<LowPowerModeSource>()> m_makeLowPowerMode;
    // Created on first use on the engine's thread, which it listens on; the
    // engine destroys the providers there too.
    std::unique_ptr<LowPowerModeSource> m_lowPower;
};

} // namespace quorvel
