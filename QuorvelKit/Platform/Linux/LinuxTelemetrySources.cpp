/*
 * Assembles the readers that telemetry is sampled from, out of a root folder, the bus client and
 * the X server. processReaders() builds those about processes, and make() starts from its result
 * and adds the hardware, disk, network and power readers, so both give the same process readers
 * for the same arguments. The low power source is handed over as a factory rather than as an
 * object, and is built when that factory is called.
 */
#include "QuorvelKit/Platform/Linux/LinuxTelemetrySources.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LowPowerModeMonitor.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxNetworkCounterSource.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationSource.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcProcessTable.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcStatTickSource.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxDiskSource.h"
#include "QuorvelKit/Platform/Linux/Sysfs/DrmGraphicsLoad.h"
#include "QuorvelKit/Platform/Linux/Sysfs/HwmonProcessorTemperature.h"
#include "QuorvelKit/Platform/Linux/Sysfs/PowerSupplyRegistry.h"
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsThermalZones.h"
#include "QuorvelKit/Platform/Linux/X11/X11UserActivitySource.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowOwnerSource.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <unistd.h>

namespace quorvel {

QString LinuxTelemetrySources::configuredRoot()
{
    const QString root = qEnvironmentVariable("QUORVEL_SYSTEM_ROOT");
    // An unset variable and an empty one both read as an empty string, so either gives "/".
    return root.isEmpty() ? QStringLiteral("/") : root;
}

TelemetrySources LinuxTelemetrySources::processReaders(const QString& root, const ApplicationIndexSource& applicationIndex)
{
    TelemetrySources sources;
    const QString procRoot = kernelfs::path(root, QStringLiteral("/proc"));
    // One X connection lists the windows' owners and pings them.
    const auto windows = std::make_shared<XcbWindowOwnerSource>(
        XcbWindowOwnerSource::defaultReplyTimeoutMs,
        X11UserActivitySource::isWaylandSession(QProcessEnvironment::systemEnvironment()));
    ProcProcessTable::Options table = ProcProcessTable::Options::live();
    // The live options are kept except for the folder, which has to be replaced before the table
    // is built from them.
    table.procRoot = procRoot;
    sources.processTable = std::make_shared<ProcProcessTable>(table);
    sources.runningApplications =
        std::make_shared<LinuxRunningApplicationSource>(procRoot, ::getuid(), windows, applicationIndex);
    // Shares ownership of the window source, which lives as long as any holder keeps it.
    sources.responsiveness = windows;

    // This process and the online processors.
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf() returns -1 on failure: 8 stays 8, -1 becomes 1, so the count is at least 1.
    sources.ownProcess.logicalCores = cores > 0 ? static_cast<int>(cores) : 1;
    sources.ownProcess.pid = static_cast<qint32>(::getpid());
    // Read from the live /proc, not from `root`: even over a fixture tree it names the program
    // that is really running.
    sources.ownProcess.executablePath = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return sources;
}

TelemetrySources LinuxTelemetrySources::make(const QString& root, const Services& services)
{
    TelemetrySources sources = processReaders(root, services.applicationIndex);
    sources.battery = std::make_shared<PowerSupplyRegistry>(root, services.dbus);
    sources.cpu = std::make_shared<ProcStatTickSource>(root);
    sources.graphics = std::make_shared<DrmGraphicsLoad>(root);
    sources.memory = std::make_shared<ProcMemorySource>(root);
    // Stays "/" whatever `root` is; only the reader on the next line gets the root.
    sources.diskPath = QStringLiteral("/");
    sources.disk = std::make_shared<LinuxDiskSource>(root, services.dbus);
    // `addresses` is dereferenced here, so the caller must set it although it defaults to null.
    sources.network = std::make_shared<LinuxNetworkCounterSource>(root, *services.addresses, services.isCellular);
    sources.thermalZones = std::make_shared<SysfsThermalZones>(root);
    sources.processorTemperature = std::make_shared<HwmonProcessorTemperature>(root);
    // Captures the pointer by value, not `services`, which may be gone when the factory runs. The
    // client must still exist then, and must not be null.
    sources.lowPowerMode = [dbus = services.dbus]() -> std::unique_ptr<LowPowerModeSource> {
        return std::make_unique<LowPowerModeMonitor>(*dbus, QDBusConnection::systemBus());
    };
    return sources;
}

} // namespace quorvel
