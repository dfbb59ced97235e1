#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"

#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QMutexLocker>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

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
                                                         bool watchKernelEvents)
    : m_source(std::move(source)),
      m_queue(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.network-interface-monitor"), "iface-monitor"))
{
    qRegisterMetaType<quorvel::NetworkPath>();
    if (watchKernelEvents)
        m_queue->post([this] { startKernelWatch(); });
    refresh();
}

NetworkInterfaceTypeMonitor::~NetworkInterfaceTypeMonitor()
{
    m_queue->post([this] { stopKernelWatch(); });
    m_queue.reset(); // finishes queued work and joins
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
    if (!path)
        return;
    {
        QMutexLocker lock(&m_lock);
        if (m_path == path)
            return;
        m_path = path;
        m_cellularNames = path->names(NetworkInterfaceKind::cellular);
    }
    emit pathChanged(*path);
}

void NetworkInterfaceTypeMonitor::startKernelWatch()
{
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0)
        return;
    sockaddr_nl address {};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return;
    }
    m_netlinkFd = fd;
    m_watch = new QObject(m_queue->context());
    auto* debounce = new QTimer(m_watch);
    debounce->setSingleShot(true);
    debounce->setInterval(kernelEventDebounceMs);
    QObject::connect(debounce, &QTimer::timeout, m_watch, [this] { readPath(); });
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, m_watch);
    QObject::connect(notifier, &QSocketNotifier::activated, m_watch, [fd, debounce] {
        // Only the fact that something changed matters; drain and read later.
        char buffer[8192];
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0 || (n < 0 && errno == EINTR))
                continue;
            break;
        }
        debounce->start();
    });
}

void NetworkInterfaceTypeMonitor::stopKernelWatch()
{
    delete m_watch;
    m_watch = nullptr;
    if (m_netlinkFd >= 0)
        ::close(m_netlinkFd);
    m_netlinkFd = -1;
}

} // namespace quorvel
