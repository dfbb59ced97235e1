#pragma once

#include "QuorvelKit/Telemetry/BatteryProvider.h"
#include "QuorvelKit/Telemetry/CPUProvider.h"
#include "QuorvelKit/Telemetry/DiskProvider.h"
#include "QuorvelKit/Telemetry/FanSpeedProvider.h"
#include "QuorvelKit/Telemetry/GPUProvider.h"
#include "QuorvelKit/Telemetry/MemoryProvider.h"
#include "QuorvelKit/Telemetry/NetworkProvider.h"
#include "QuorvelKit/Telemetry/ProcessEnergyProvider.h"
#include "QuorvelKit/Telemetry/TelemetryProviders.h"
#include "QuorvelKit/Telemetry/ThermalProvider.h"

#include <memory>

namespace quorvel {

class DBusClient;
class DesktopApplicationIndex;
class InterfaceAddressSource;
class LowPowerModeMonitor;

// The providers of the live machine, each keeping its previous reading, over
// the kernel's files below "/" and the system services the program's
// assembly hands over (which must outlive the providers).
class LinuxTelemetryProviders final : public TelemetryProviders {
public:
    using ApplicationIndexSource = std::function<std::shared_ptr<const DesktopApplicationIndex>()>;

    struct Services {
        DBusClient* dbus = nullptr;                 // UPower, the disks' mounts, the power profile
        InterfaceAddressSource* addresses = nullptr; // the local address of the counted interfaces
        // Whether an interface is a cellular modem; none: none is.
        std::function<bool(const QString& interfaceName)> isCellular;
        // The installed desktop applications, for naming processes and their owners.
        ApplicationIndexSource applicationIndex;
        FanSpeedProviding* fans = nullptr;          // none: no fan is known, none is denied
    };

    explicit LinuxTelemetryProviders(Services services);
    ~LinuxTelemetryProviders() override;

    // The process sampler of the live machine: /proc, the desktop's running
    // applications, and owners named after the installed applications.
    static ProcessEnergyProvider liveProcessSampler(const ApplicationIndexSource& applicationIndex);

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
    LowPowerModeMonitor& lowPowerMode();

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
    DBusClient& m_dbus;
    FanSpeedProviding* m_fans;
    // Created on first use on the engine's thread, which it listens on; the
    // engine destroys the providers there too.
    std::unique_ptr<LowPowerModeMonitor> m_lowPower;
};

} // namespace quorvel
