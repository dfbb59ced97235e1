/*
 * Declares the Linux implementation of the telemetry provider interface. The network and process
 * providers are held by value, so their earlier readings live exactly as long as this object, and
 * rates need the same instance from call to call.
 */
#pragma once

#include "QuorvelKit/Telemetry/NetworkProvider.h"
#include "QuorvelKit/Telemetry/ProcessEnergyProvider.h"
#include "QuorvelKit/Telemetry/TelemetryProviders.h"

namespace quorvel {

// The providers of the live machine, each keeping its previous reading.
class LinuxTelemetryProviders final : public TelemetryProviders {
public:
    LinuxTelemetryProviders();

    std::optional<BatteryReading> readBattery() override;
    std::optional<CPUSample> readCPU() override;
    std::optional<GPUSample> readGPU() override;
    std::optional<MemorySample> readMemory() override;
    std::optional<DiskSample> readDisk(Date now) override;
    std::optional<NetworkSample> readNetwork(Date at) override;
    // The battery temperature comes from the caller, who must have it before this call for it to
    // appear in the sample.
    ThermalSample readThermal(std::optional<double> batteryTemperature) override;
    bool isFanless() override;
    ProcessEnergyReading readProcesses(int maxCount, Date at, bool force) override;
    void resetRateBaselines() override;
    bool isLowPowerModeEnabled() override;
    void watchLowPowerMode(std::function<void()> changed) override;

private:
    NetworkProvider m_network;
    ProcessEnergyProvider m_processes;
};

} // namespace quorvel
