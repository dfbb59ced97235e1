/*
 * Forwards each read of a sampling pass to the provider built over the matching source. It adds
 * two things of its own: the last processor and graphics loads, which readCPU() and readGPU()
 * leave for readThermal(), and a low-power source made on first use. The loads are current only if
 * those two reads come earlier in the pass. There are no locks, so calls must come one at a time.
 */
#include "QuorvelKit/Telemetry/TelemetryProviderSet.h"

namespace quorvel {

TelemetryProviderSet::TelemetryProviderSet(TelemetrySources sources, ProcessOwnerLookupSource owners,
                                           FanSpeedProviding* fans)
    : m_battery(sources.battery),
      m_cpu(sources.cpu),
      m_gpu(sources.graphics),
      m_memory(sources.memory),
      m_disk(sources.diskPath, sources.disk),
      m_network(sources.network),
      m_thermal(sources.thermalZones, sources.processorTemperature),
      m_processes(processSampler(sources, std::move(owners))),
      m_fans(fans),
      m_makeLowPowerMode(std::move(sources.lowPowerMode))
{
}

// Static, so the constructor can call it while the object's members are still being initialised.
ProcessEnergyProvider TelemetryProviderSet::processSampler(const TelemetrySources& sources, ProcessOwnerLookupSource owners)
{
    ProcessEnergyProvider::Options options;
    options.logicalCores = sources.ownProcess.logicalCores;
    options.ownPid = sources.ownProcess.pid;
    options.ownExecutablePath = sources.ownProcess.executablePath;
    return ProcessEnergyProvider(options, sources.processTable, sources.runningApplications, std::move(owners),
                                 sources.responsiveness);
}

TelemetryProviderSet::~TelemetryProviderSet() = default;

std::optional<BatteryReading> TelemetryProviderSet::readBattery()
{
    return m_battery.read();
}

std::optional<CPUSample> TelemetryProviderSet::readCPU()
{
    std::optional<CPUSample> sample = m_cpu.read();
    // An absent sample keeps the previous load: after 0.4, a read without an answer still gives
    // readThermal() 0.4. Before the first sample it is 0.0.
    if (sample)
        m_lastCpuBusy = sample->busy();
    return sample;
}

std::optional<GPUSample> TelemetryProviderSet::readGPU()
{
    std::optional<GPUSample> sample = m_gpu.read();
    // Unlike the processor load, this falls back to 0.0 as soon as a read is absent.
    m_lastGpuBusy = sample ? sample->utilization : 0.0;
    return sample;
}

std::optional<MemorySample> TelemetryProviderSet::readMemory()
{
    return m_memory.read();
}

std::optional<DiskSample> TelemetryProviderSet::readDisk(Date now)
{
    return m_disk.read(now);
}

std::optional<NetworkSample> TelemetryProviderSet::readNetwork(Date at)
{
    return m_network.read(at);
}

ThermalSample TelemetryProviderSet::readThermal(std::optional<double> batteryTemperature)
{
    return m_thermal.read(batteryTemperature, m_lastCpuBusy, m_lastGpuBusy);
}

FanSample TelemetryProviderSet::readFans()
{
    // Without a fan reader the list is empty but the flag stays false: the fans are unknown, not
    // missing.
    return m_fans ? m_fans->read() : FanSample{{}, false};
}

ProcessEnergyReading TelemetryProviderSet::readProcesses(int maxCount, Date at, bool force)
{
    return m_processes.readAll(maxCount, at, force);
}

void TelemetryProviderSet::resetRateBaselines()
{
    // The remembered loads are not cleared, so until the processor answers again readThermal()
    // uses the load from before the reset.
    m_cpu.reset();
    m_network.reset();
    m_disk.reset();
    m_processes.reset();
}

LowPowerModeSource* TelemetryProviderSet::lowPowerMode()
{
    // If the factory returns null, it is asked again on the next call.
    if (!m_lowPower && m_makeLowPowerMode)
        m_lowPower = m_makeLowPowerMode();
    return m_lowPower.get();
}

bool TelemetryProviderSet::isLowPowerModeEnabled()
{
    // The engine asks once at creation: the source reads the mode then.
    LowPowerModeSource* source = lowPowerMode();
    // No source counts as the mode being off.
    return source && source->isEnabled();
}

void TelemetryProviderSet::watchLowPowerMode(std::function<void()> changed)
{
    // Without a source `changed` is dropped and never called.
    if (LowPowerModeSource* source = lowPowerMode())
        source->watch(std::move(changed));
}

} // namespace quorvel
