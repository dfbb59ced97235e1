/*
 * Builds file readers that all start from one root folder, m_root, which is set at construction
 * and handed unchanged to each of them. The factory methods keep nothing: every call makes a new
 * object, so a caller who wants one reader to live on between readings must hold on to the shared
 * pointer it got. proc(), sys() and dev() give the matching folder paths for code that takes a
 * folder rather than the root.
 */
#include "QuorvelKit/Platform/Linux/LinuxMachineReaders.h"

#include "QuorvelKit/Platform/Linux/LinuxTelemetrySources.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxDriveHealthSource.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxExternalVolumeSource.h"
#include "QuorvelKit/Platform/Linux/Storage/SysfsNVMeDrive.h"
#include "QuorvelKit/Platform/Linux/Sysfs/MachineFactsReader.h"
#include "QuorvelKit/Platform/Linux/Sysfs/PowerSupplyRegistry.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsBusDevices.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsFans.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsThermalZones.h"

namespace quorvel {

LinuxMachineReaders::LinuxMachineReaders(QString root) : m_root(std::move(root)) {}

LinuxMachineReaders LinuxMachineReaders::configured()
{
    // The root is asked for on each call and stored in the result, so an object keeps its root
    // even if a later call gets another one.
    return LinuxMachineReaders(LinuxTelemetrySources::configuredRoot());
}

QString LinuxMachineReaders::proc() const
{
    return kernelfs::path(m_root, QStringLiteral("/proc"));
}

QString LinuxMachineReaders::sys() const
{
    return kernelfs::path(m_root, QStringLiteral("/sys"));
}

QString LinuxMachineReaders::dev() const
{
    return kernelfs::path(m_root, QStringLiteral("/dev"));
}

MachineFacts LinuxMachineReaders::machineFacts() const
{
    return MachineFactsReader::read(m_root);
}

std::shared_ptr<ProcMemorySource> LinuxMachineReaders::memory() const
{
    return std::make_shared<ProcMemorySource>(m_root);
}

std::shared_ptr<SysfsThermalZones> LinuxMachineReaders::thermalZones() const
{
    return std::make_shared<SysfsThermalZones>(m_root);
}

std::shared_ptr<SysfsFans> LinuxMachineReaders::fans() const
{
    return std::make_shared<SysfsFans>(m_root);
}

std::shared_ptr<SysfsBusDevices> LinuxMachineReaders::busDevices() const
{
    return std::make_shared<SysfsBusDevices>(m_root);
}

std::shared_ptr<PowerSupplyRegistry> LinuxMachineReaders::powerSupplies(LinuxDBusClient* dbus) const
{
    return std::make_shared<PowerSupplyRegistry>(m_root, dbus);
}

std::shared_ptr<SysfsNVMeDrive> LinuxMachineReaders::nvme() const
{
    return std::make_shared<SysfsNVMeDrive>(m_root);
}

std::shared_ptr<LinuxDriveHealthSource> LinuxMachineReaders::driveHealth(LinuxDBusClient* dbus) const
{
    // The drive health source gets an NVMe reader of its own, made by nvme() on the same root; it
    // is not shared with one a caller made earlier.
    return std::make_shared<LinuxDriveHealthSource>(m_root, dbus, nvme());
}

std::shared_ptr<LinuxExternalVolumeSource> LinuxMachineReaders::externalVolumes() const
{
    return std::make_shared<LinuxExternalVolumeSource>(m_root);
}

} // namespace quorvel
