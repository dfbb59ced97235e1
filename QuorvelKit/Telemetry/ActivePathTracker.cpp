#include "QuorvelKit/Telemetry/ActivePathTracker.h"

#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"

#include <QMutexLocker>

namespace quorvel {

ActivePathTracker::ActivePathTracker(NetworkInterfaceTypeMonitor& monitor) : m_monitor(monitor)
{
    // Direct: runs on the monitor's queue as each new path is stored.
    m_connection = QObject::connect(&m_monitor, &NetworkInterfaceTypeMonitor::pathChanged,
                                    [this](const NetworkPath&) { update(); });
    update();
}

ActivePathTracker::~ActivePathTracker()
{
    QObject::disconnect(m_connection);
}

ActivePathTracker& ActivePathTracker::shared()
{
    return SharedInstance<ActivePathTracker>::get("ActivePathTracker::shared()");
}

void ActivePathTracker::update()
{
    // The path is taken from the monitor while our lock is held, so of two
    // updates racing each other the later one always stores the newer path.
    QMutexLocker lock(&m_lock);
    const auto path = m_monitor.currentPath();
    if (!path)
        return;
    m_flags = flagsForPath(*path);
    m_primary = primaryMedium(*path);
    m_carrier = path->cellularCarrierName();
    m_hasReading = true;
}

ActivePathTracker::Flags ActivePathTracker::flagsForPath(const NetworkPath& path)
{
    return {path.uses(NetworkInterfaceKind::wifi), path.uses(NetworkInterfaceKind::cellular),
            path.uses(NetworkInterfaceKind::wiredEthernet)};
}

std::optional<ActiveConnectionMedium> ActivePathTracker::primaryMedium(const NetworkPath& path)
{
    const NetworkPathInterface* primary = path.primary();
    if (!primary)
        return std::nullopt;
    switch (primary->kind) {
    case NetworkInterfaceKind::wifi: return ActiveConnectionMedium::wifi;
    case NetworkInterfaceKind::cellular: return ActiveConnectionMedium::cellular;
    case NetworkInterfaceKind::wiredEthernet: return ActiveConnectionMedium::ethernet;
    case NetworkInterfaceKind::loopback:
    case NetworkInterfaceKind::other: break;
    }
    // A tunnel or another link: the medium beneath it is not known here.
    return std::nullopt;
}

ActiveConnectionMedium ActivePathTracker::preferredMedium() const
{
    QMutexLocker lock(&m_lock);
    if (m_primary)
        return *m_primary;
    if (m_flags.isEthernet)
        return ActiveConnectionMedium::ethernet;
    if (m_flags.isWiFi)
        return ActiveConnectionMedium::wifi;
    if (m_flags.isCellular)
        return ActiveConnectionMedium::cellular;
    return ActiveConnectionMedium::other;
}

ActivePathTracker::Flags ActivePathTracker::flags() const
{
    QMutexLocker lock(&m_lock);
    return m_flags;
}

std::optional<QString> ActivePathTracker::cellularCarrierName() const
{
    QMutexLocker lock(&m_lock);
    return m_carrier;
}

bool ActivePathTracker::hasReading() const
{
    QMutexLocker lock(&m_lock);
    return m_hasReading;
}

} // namespace quorvel
