#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"

#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Telemetry/TelemetryLog.h"

#include <QMutexLocker>
#include <QTimer>

namespace quorvel {

namespace {

// Link changes come in bursts (carrier, addresses, routes): read once they settle.
constexpr int kernelEventDebounceMs = 250;

} // namespace

NetworkInterfaceTypeMonitor& NetworkInterfaceTypeMonitor::shared()
{
    return SharedInstance<NetworkInterfaceTypeMonitor>::get("NetworkInterfaceTypeMonitor::shared()");
}

NetworkInterfaceTypeMonitor::NetworkInterfaceTypeMonitor(std::shared_ptr<NetworkPathSource> source,
                                                         NetworkChangeWatchStarter watch)
    : m_source(std::move(source)),
      m_queue(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.network-interface-monitor"), "iface-monitor"))
{
    qRegisterMetaType<quorvel::NetworkPath>();
    if (watch)
        m_queue->post([this, watch = std::move(watch)] { startWatch(watch); });
    refresh();
}

NetworkInterfaceTypeMonitor::~NetworkInterfaceTypeMonitor()
{
    // Work still queued (the watch's start, a read) runs here, while m_queue
    // still names the queue: reset() lets go of the pointer before the
    // executor finishes its work.
    m_queue->submit([this] { stopWatch(); }).waitForFinished();
    m_queue.reset(); // nothing is left to run; joins
}

QSet<QString> NetworkInterfaceTypeMonitor::cellularNames() const
{
    QMutexLocker lock(&m_lock);
    return m_cellularNames;
}

bool NetworkInterfaceTypeMonitor::isCellular(const QString& interfaceName) const
{
    QMutexLocker lock(&m_lock);
    return m_cellularNames.contains(interfaceName);
}

std::optional<NetworkPath> NetworkInterfaceTypeMonitor::currentPath() const
{
    QMutexLocker lock(&m_lock);
    return m_path;
}

void NetworkInterfaceTypeMonitor::refresh()
{
    m_queue->post([this] { readPath(); });
}

void NetworkInterfaceTypeMonitor::refreshNow()
{
    if (m_queue->isCurrent()) {
        readPath();
        return;
    }
    m_queue->submit([this] { readPath(); }).waitForFinished();
}

void NetworkInterfaceTypeMonitor::readPath()
{
    // A failed read keeps the last known path: one D-Bus timeout must not make
    // a tethered phone count as Wi-Fi.
    const auto path = m_source->read();
    if (!path) {
        qCDebug(lcTelemetry) << "the network path did not read, the last known one stands";
        return;
    }
    {
        QMutexLocker lock(&m_lock);
        if (m_path == path)
            return;
        m_path = path;
        m_cellularNames = path->names(NetworkInterfaceKind::cellular);
    }
    emit pathChanged(*path);
}

void NetworkInterfaceTypeMonitor::startWatch(const NetworkChangeWatchStarter& watch)
{
    m_watch = new QObject(m_queue->context());
    NetworkChangeWatch* changes = watch(m_watch);
    if (!changes) {
        qCInfo(lcTelemetry) << "network changes cannot be watched here, the path is read when asked";
        stopWatch();
        return;
    }
    auto* debounce = new QTimer(m_watch);
    debounce->setSingleShot(true);
    debounce->setInterval(kernelEventDebounceMs);
    QObject::connect(debounce, &QTimer::timeout, m_watch, [this] { readPath(); });
    QObject::connect(changes, &NetworkChangeWatch::changed, debounce, qOverload<>(&QTimer::start));
}

void NetworkInterfaceTypeMonitor::stopWatch()
{
    delete m_watch;
    m_watch = nullptr;
}

} // namespace quorvel
