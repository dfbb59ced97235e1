/*
 * Supplies network and process readings through two member providers, to which readNetwork and
 * readProcesses forward their arguments unchanged. Those providers carry state from one call to
 * the next, which resetRateBaselines clears. The other methods touch neither member, and
 * readThermal passes through the battery temperature it is given.
 */
#include "QuorvelKit/Telemetry/LinuxTelemetryProviders.h"

namespace quorvel {

LinuxTelemetryProviders::LinuxTelemetryProviders() = default;

std::optional<TelemetryProviders::BatteryReading> LinuxTelemetryProviders::readBattery()
{
    return std::nullopt;
}

std::optional<CPUSample> LinuxTelemetryProviders::readCPU()
{
    return std::nullopt;
}

std::optional<GPUSample> LinuxTelemetryProviders::readGPU()
{
    return std::nullopt;
}

std::optional<MemorySample> LinuxTelemetryProviders::readMemory()
{
    return std::nullopt;
}

std::optional<DiskSample> LinuxTelemetryProviders::readDisk(Date)
{
    return std::nullopt;
}

std::optional<NetworkSample> LinuxTelemetryProviders::readNetwork(Date at)
{
    return m_network.read(at);
}

ThermalSample LinuxTelemetryProviders::readThermal(std::optional<double> batteryTemperature)
{
    ThermalSample sample;
    sample.batteryTemperature = batteryTemperature;
    return sample;
}

bool LinuxTelemetryProviders::isFanless()
{
    return false;
}

ProcessEnergyReading LinuxTelemetryProviders::readProcesses(int maxCount, Date at, bool force)
{
    return m_processes.readAll(maxCount, at, force);
}

// Network and processes hold separate baselines, so both must be reset here, or one would still
// measure across the break.
void LinuxTelemetryProviders::resetRateBaselines()
{
    m_network.reset();
    m_processes.reset();
}

bool LinuxTelemetryProviders::isLowPowerModeEnabled()
{
    return false;
}

void LinuxTelemetryProviders::watchLowPowerMode(std::function<void()>) {}

} // namespace quorvel
