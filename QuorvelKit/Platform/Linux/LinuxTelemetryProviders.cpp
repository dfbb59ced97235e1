/*
 * Wires the Linux sources to the samplers and forwards each reading to the one that makes it. Two
 * values travel between calls: readCPU() and readGPU() leave their load behind and readThermal()
 * uses both, so those two must run first for the thermal sample to reflect the current load. The
 * low power monitor is made on first use rather than in the constructor.
 */
#include "QuorvelKit/Platform/Linux/LinuxTelemetryProviders.h"

#include "QuorvelKit/Platform/Linux/DrmGraphicsLoad.h"
#include "QuorvelKit/Platform/Linux/HwmonProcessorTemperature.h"
#include "QuorvelKit/Platform/Linux/LinuxDiskSource.h"
#include "QuorvelKit/Platform/Linux/LinuxNetworkCounterSource.h"
#include "QuorvelKit/Platform/Linux/LinuxRunningApplicationSource.h"
#include "QuorvelKit/Platform/Linux/LowPowerModeMonitor.h"
#include "QuorvelKit/Platform/Linux/PowerSupplyRegistry.h"
#include "QuorvelKit/Platform/Linux/ProcMemorySource.h"
#include "QuorvelKit/Platform/Linux/ProcProcessTable.h"
#include "QuorvelKit/Platform/Linux/ProcStatTickSource.h"
#include "QuorvelKit/Platform/Linux/SysfsThermalZones.h"
#include "QuorvelKit/Platform/Linux/X11UserActivitySource.h"
#include "QuorvelKit/Platform/Linux/XcbWindowOwnerSource.h"
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <unistd.h>

namespace quorvel {

namespace {

// This process on the live machine and its online processors.
ProcessEnergyProvider::Options ownProcessOptions()
{
    ProcessEnergyProvider::Options options;
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf returns -1 when it can't tell, and the count then falls back to 1 so that it is
    // always positive.
    options.logicalCores = cores > 0 ? static_cast<int>(cores) : 1;
    options.ownPid = static_cast<qint32>(::getpid());
    // /proc/self/exe is a symbolic link to the running program's file; the target is wanted, not
    // the link itself.
    options.ownExecutablePath = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return options;
}

} // namespace

// services.dbus and services.addresses are dereferenced here, so neither may be null. fans may be:
// readFans() then reports an empty sample.
LinuxTelemetryProviders::LinuxTelemetryProviders(Services services)
    : m_battery(std::make_shared<PowerSupplyRegistry>(QStringLiteral("/"), services.dbus)),
      m_cpu(std::make_shared<ProcStatTickSource>()),
      m_gpu(std::make_shared<DrmGraphicsLoad>()),
      m_memory(std::make_shared<ProcMemorySource>()),
      m_disk(QStringLiteral("/"), std::make_shared<LinuxDiskSource>(QStringLiteral("/"), services.dbus)),
      m_network(std::make_shared<LinuxNetworkCounterSource>(QStringLiteral("/"), *services.addresses,
                                                            std::move(services.isCellular))),
      m_thermal(std::make_shared<SysfsThermalZones>(), std::make_shared<HwmonProcessorTemperature>()),
      m_processes(liveProcessSampler(services.applicationIndex)),
      m_dbus(*services.dbus),
      m_fans(services.fans)
{
}

// Called from the constructor's initialiser list, so it must not read members that may not be set
// yet.
ProcessEnergyProvider LinuxTelemetryProviders::liveProcessSampler(const ApplicationIndexSource& applicationIndex)
{
    // One X connection lists the windows' owners and pings them.
    const auto windows = std::make_shared<XcbWindowOwnerSource>(
        XcbWindowOwnerSource::defaultReplyTimeoutMs,
        X11UserActivitySource::isWaylandSession(QProcessEnvironment::systemEnvironment()));
    return ProcessEnergyProvider(ownProcessOptions(),
                                 std::make_shared<ProcProcessTable>(ProcProcessTable::Options::live()),
                                 std::make_shared<LinuxRunningApplicationSource>(QStringLiteral("/proc"), ::getuid(),
                                                                                 windows, applicationIndex),
                                 ServiceOwnerResolver::processOwnerLookup(applicationIndex), windows);
}

LinuxTelemetryProviders::~LinuxTelemetryProviders() = default;

std::optional<BatteryReading> LinuxTelemetryProviders::readBattery()
{
    return m_battery.read();
}

std::optional<CPUSample> LinuxTelemetryProviders::readCPU()
{
    std::optional<CPUSample> sample = m_cpu.read();
    // A failed read leaves the previous load in place, so readThermal() goes on with the last
    // known value.
    if (sample)
        m_lastCpuBusy = sample->busy();
    return sample;
}

std::optional<GPUSample> LinuxTelemetryProviders::readGPU()
{
    std::optional<GPUSample> sample = m_gpu.read();
    // Unlike the processor's load, this falls to 0 when there is no sample, so a GPU that stops
    // answering leaves no stale load behind.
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

FanSample LinuxTelemetryProviders::readFans()
{
    return m_fans ? m_fans->read() : FanSample{{}, false};
}

ProcessEnergyReading LinuxTelemetryProviders::readProcesses(int maxCount, Date at, bool force)
{
    return m_processes.readAll(maxCount, at, force);
}

void LinuxTelemetryProviders::resetRateBaselines()
{
    // The loads kept for readThermal() are not touched here; they stay as they are until the next
    // readings.
    m_cpu.reset();
    m_network.reset();
    m_disk.reset();
    m_processes.reset();
}

LowPowerModeMonitor& LinuxTelemetryProviders::lowPowerMode()
{
    // Made once and then kept, so the current state and the change signal come from the same
    // monitor.
    if (!m_lowPower)
        m_lowPower = std::make_unique<LowPowerModeMonitor>(m_dbus, QDBusConnection::systemBus());
    return *m_lowPower;
}

bool LinuxTelemetryProviders::isLowPowerModeEnabled()
{
    // The engine asks once at creation: the monitor reads the profile then.
    return lowPowerMode().isEnabled();
}

void LinuxTelemetryProviders::watchLowPowerMode(std::function<void()> changed)
{
    // The monitor is also the context object, so the connection ends when it is destroyed. Each
    // call adds another connection, and the new state is not passed on: the callback asks
    // isLowPowerModeEnabled() if it needs it.
    QObject::connect(&lowPowerMode(), &LowPowerModeMonitor::changed, &lowPowerMode(),
                     [changed = std::move(changed)](bool) { changed(); });
}

} // namespace quorvel
