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
    m_hasReading = true;
}

ActivePathTracker::Flags ActivePathTracker::flagsForPath(const NetworkPath& path)
{
    return {path.uses(NetworkInterfaceKind::wifi), path.uses(NetworkInterfaceKind::cellular),
            path.uses(NetworkInterfaceKind::wiredEthernet)};
}

ActiveConnectionMedium ActivePathTracker::preferredMedium() const
{
    QMutexLocker lock(&m_lock);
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

bool ActivePathTracker::hasReading() const
{
    QMutexLocker lock(&m_lock);
    return m_hasReading;
}

} // namespace quorvel
