#include "QuorvelKit/Platform/Linux/LinuxTelemetryProviders.h"

#include "QuorvelKit/Platform/Linux/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/LinuxRunningApplicationSource.h"
#include "QuorvelKit/Platform/Linux/LowPowerModeMonitor.h"
#include "QuorvelKit/Platform/Linux/ProcProcessTable.h"
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"
#include "QuorvelKit/Telemetry/FanSpeedProvider.h"

#include <QDBusConnection>

namespace quorvel {

LinuxTelemetryProviders::LinuxTelemetryProviders() : m_processes(liveProcessSampler())
{
}

ProcessEnergyProvider LinuxTelemetryProviders::liveProcessSampler()
{
    return ProcessEnergyProvider(ProcessEnergyProvider::Options::live(),
                                 std::make_shared<ProcProcessTable>(ProcProcessTable::Options::live()),
                                 std::make_shared<LinuxRunningApplicationSource>(),
                                 ServiceOwnerResolver::processOwnerLookup([] { return DesktopApplicationIndex::shared(); }));
}

LinuxTelemetryProviders::~LinuxTelemetryProviders() = default;

std::optional<BatteryReading> LinuxTelemetryProviders::readBattery()
{
    return m_battery.read();
}

std::optional<CPUSample> LinuxTelemetryProviders::readCPU()
{
    std::optional<CPUSample> sample = m_cpu.read();
    if (sample)
        m_lastCpuBusy = sample->busy();
    return sample;
}

std::optional<GPUSample> LinuxTelemetryProviders::readGPU()
{
    std::optional<GPUSample> sample = m_gpu.read();
    m_lastGpuBusy = sample ? sample->utilization : 0.0;
    return sample;
}

std::optional<MemorySample> LinuxTelemetryProviders::readMemory()
{
    return m_memory.read();
}

std::optional<DiskSample> LinuxTelemetryProviders::readDisk(Date now)
{
    return m_disk.read(now);
}

std::optional<NetworkSample> LinuxTelemetryProviders::readNetwork(Date at)
{
    return m_network.read(at);
}

ThermalSample LinuxTelemetryProviders::readThermal(std::optional<double> batteryTemperature)
{
    return m_thermal.read(batteryTemperature, m_lastCpuBusy, m_lastGpuBusy);
}

bool LinuxTelemetryProviders::isFanless()
{
    return FanSpeedProvider::shared().isMacBookAir();
}

ProcessEnergyReading LinuxTelemetryProviders::readProcesses(int maxCount, Date at, bool force)
{
    return m_processes.readAll(maxCount, at, force);
}

void LinuxTelemetryProviders::resetRateBaselines()
{
    m_cpu.reset();
    m_network.reset();
    m_disk.reset();
    m_processes.reset();
}

LowPowerModeMonitor& LinuxTelemetryProviders::lowPowerMode()
{
    if (!m_lowPower)
        m_lowPower = std::make_unique<LowPowerModeMonitor>(LinuxDBusClient::shared(), QDBusConnection::systemBus());
    return *m_lowPower;
}

bool LinuxTelemetryProviders::isLowPowerModeEnabled()
{
    // The engine asks once at creation: the monitor reads the profile then.
    return lowPowerMode().isEnabled();
}

void LinuxTelemetryProviders::watchLowPowerMode(std::function<void()> changed)
{
    QObject::connect(&lowPowerMode(), &LowPowerModeMonitor::changed, &lowPowerMode(),
                     [changed = std::move(changed)](bool) { changed(); });
}

} // namespace quorvel
