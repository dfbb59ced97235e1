#pragma once

#include "QuorvelKit/Platform/MachineFacts.h"

#include <QString>

#include <memory>

namespace quorvel {

class LinuxDBusClient;
class LinuxDriveHealthSource;
class LinuxExternalVolumeSource;
class PowerSupplyRegistry;
class ProcMemorySource;
class SysfsBusDevices;
class SysfsFans;
class SysfsNVMeDrive;
class SysfsThermalZones;

// Every reader of this machine's files that the programs' roots build outside
// the telemetry engine (which LinuxTelemetrySources builds), below the same
// root folder: "/" on the live machine, `$QUORVEL_SYSTEM_ROOT` when it names
// a fixture tree. The assemblies take their readers, and the kernel folders
// they hand to process and device readers, from here only, so a run over a
// fixture tree reads nothing of the real machine.
class LinuxMachineReaders {
public:
    explicit LinuxMachineReaders(QString root);
    // Below LinuxTelemetrySources::configuredRoot().
    static LinuxMachineReaders configured();

    const QString& root() const { return m_root; }
    // The kernel's folders below the root.
    QString proc() const;
    QString sys() const;
    QString dev() const;

    // The firmware's, the processor's and the memory's facts.
    MachineFacts machineFacts() const;
    // /proc/meminfo and the caches' release (the memory purges).
    std::shared_ptr<ProcMemorySource> memory() const;
    // The thermal zones (the system information's thermal state).
    std::shared_ptr<SysfsThermalZones> thermalZones() const;
    std::shared_ptr<SysfsFans> fans() const;
    // The USB and Thunderbolt buses, and the power supplies (with UPower's
    // word over `dbus`).
    std::shared_ptr<SysfsBusDevices> busDevices() const;
    std::shared_ptr<PowerSupplyRegistry> powerSupplies(LinuxDBusClient* dbus) const;
    // The NVMe drive's health log, and the startup drive's health (UDisks
    // over `dbus`, else the NVMe log).
    std::shared_ptr<SysfsNVMeDrive> nvme() const;
    std::shared_ptr<LinuxDriveHealthSource> driveHealth(LinuxDBusClient* dbus) const;
    // The mounted external volumes.
    std::shared_ptr<LinuxExternalVolumeSource> externalVolumes() const;

private:
    QString m_root;
};

} // namespace quorvel
