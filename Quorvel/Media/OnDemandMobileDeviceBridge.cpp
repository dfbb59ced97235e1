#include "Quorvel/Media/OnDemandMobileDeviceBridge.h"

#include "QuorvelKit/Foundation/Error.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace quorvel {

namespace {
Q_LOGGING_CATEGORY(phoneBridgeLog, "quorvel.phones")
} // namespace

OnDemandMobileDeviceBridge::OnDemandMobileDeviceBridge(Opener open, QString daemonSocket)
    : m_open(std::move(open)), m_daemonSocket(std::move(daemonSocket))
{
}

OnDemandMobileDeviceBridge::~OnDemandMobileDeviceBridge()
{
    QList<SubscriptionID> held;
    std::vector<std::thread> watchers;
    {
        std::lock_guard lock(m_mutex);
        stopWatchLocked();
        if (m_watcher.joinable())
            m_retired.push_back(std::move(m_watcher));
        for (const Subscription& subscription : std::as_const(m_subscriptions))
            if (subscription.realID)
                held.append(*subscription.realID);
        m_subscriptions.clear();
        watchers = std::exchange(m_retired, {});
    }
    // Outside the lock: a watcher that found the socket takes it to attach.
    for (std::thread& watcher : watchers)
        watcher.join();
    for (const SubscriptionID id : std::as_const(held))
        m_real->unsubscribe(id);
}

QString OnDemandMobileDeviceBridge::standardDaemonSocket()
{
    const QByteArray address = qgetenv("USBMUXD_SOCKET_ADDRESS");
    if (address.isEmpty())
        return QStringLiteral("/var/run/usbmuxd");
    if (address.startsWith("UNIX:"))
        return QString::fromLocal8Bit(address.mid(5));
    return {};
}

bool OnDemandMobileDeviceBridge::daemonPresent() const
{
    return m_daemonSocket.isEmpty() || QFileInfo::exists(m_daemonSocket);
}

MobileDeviceBridge* OnDemandMobileDeviceBridge::realLocked()
{
    if (!m_real && !m_openFailed) {
        try {
            m_real = m_open();
        } catch (const Error& error) {
            qCWarning(phoneBridgeLog) << "phones cannot be reached:" << error.description();
        }
        // A module that is missing stays missing: it is not looked for again.
        m_openFailed = !m_real;
    }
    return m_real;
}

bool OnDemandMobileDeviceBridge::anyWaitingLocked() const
{
    for (const Subscription& subscription : m_subscriptions)
        if (subscription.handler && !subscription.realID)
            return true;
    return false;
}

std::optional<MobileDeviceBridge::SubscriptionID> OnDemandMobileDeviceBridge::subscribe(NoticeHandler handler)
{
    std::lock_guard lock(m_mutex);
    if (m_real || daemonPresent()) {
        MobileDeviceBridge* bridge = realLocked();
        if (!bridge)
            return std::nullopt;
        const std::optional<SubscriptionID> realID = bridge->subscribe(std::move(handler));
        if (!realID)
            return std::nullopt;
        const SubscriptionID id = m_nextSubscription++;
        m_subscriptions.insert(id, Subscription{{}, realID});
        return id;
    }
    const SubscriptionID id = m_nextSubscription++;
    m_subscriptions.insert(id, Subscription{std::move(handler), std::nullopt});
    startWatchLocked();
    return id;
}

void OnDemandMobileDeviceBridge::unsubscribe(SubscriptionID subscription)
{
    std::optional<SubscriptionID> realID;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_subscriptions.constFind(subscription);
        if (found == m_subscriptions.constEnd())
            return;
        realID = found->realID;
        m_subscriptions.erase(found);
        if (!anyWaitingLocked())
            stopWatchLocked();
    }
    // Outside the lock: the real bridge waits for a delivery in progress.
    if (realID)
        m_real->unsubscribe(*realID);
}

std::unique_ptr<MobileDeviceConnection> OnDemandMobileDeviceBridge::connect(const QString& deviceID)
{
    MobileDeviceBridge* bridge = nullptr;
    {
        std::lock_guard lock(m_mutex);
        // Without the daemon no device can be reached: the library stays unopened.
        if (m_real || daemonPresent())
            bridge = realLocked();
    }
    return bridge ? bridge->connect(deviceID) : nullptr;
}

void OnDemandMobileDeviceBridge::attachLocked()
{
    MobileDeviceBridge* bridge = realLocked();
    for (Subscription& subscription : m_subscriptions) {
        if (!subscription.handler || subscription.realID)
            continue;
        // A subscription the real bridge refuses hears nothing, as with the
        // daemon missing; it is not offered again.
        subscription.realID = bridge ? bridge->subscribe(std::exchange(subscription.handler, {})) : std::nullopt;
    }
}

void OnDemandMobileDeviceBridge::startWatchLocked()
{
    if (m_watching)
        return;
    if (m_watcher.joinable())
        m_retired.push_back(std::move(m_watcher));
    const int inotifyFd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const int stopFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    const QByteArray folder = QFileInfo(m_daemonSocket).path().toLocal8Bit();
    if (inotifyFd < 0 || stopFd < 0 || inotify_add_watch(inotifyFd, folder.constData(), IN_CREATE | IN_MOVED_TO) < 0) {
        // Nothing to wait on: open the bridge now, as before there was a watch.
        if (inotifyFd >= 0)
            ::close(inotifyFd);
        if (stopFd >= 0)
            ::close(stopFd);
        attachLocked();
        return;
    }
    m_stopFd = stopFd;
    m_watching = true;
    m_watcher = std::thread([this, inotifyFd, stopFd, generation = m_generation] { watch(inotifyFd, stopFd, generation); });
}

void OnDemandMobileDeviceBridge::stopWatchLocked()
{
    if (!m_watching)
        return;
    const quint64 one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_stopFd, &one, sizeof one);
    // The thread closes its descriptors once it sees the stop; nothing here
    // writes to them again.
    m_stopFd = -1;
    m_watching = false;
    ++m_generation;
    m_retired.push_back(std::move(m_watcher));
}

void OnDemandMobileDeviceBridge::watch(int inotifyFd, int stopFd, quint64 generation)
{
    bool stopped = false;
    // The socket is looked for after the watch was set up, so one made in
    // between is not missed.
    while (!QFileInfo::exists(m_daemonSocket)) {
        pollfd polled[2] = {{inotifyFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        if (::poll(polled, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break; // cannot wait: open the bridge now
        }
        if (polled[1].revents) {
            stopped = true;
            break;
        }
        char events[4096];
        while (::read(inotifyFd, events, sizeof events) > 0) {
        }
    }
    if (!stopped) {
        std::lock_guard lock(m_mutex);
        if (generation == m_generation) {
            m_watching = false;
            m_stopFd = -1;
            ++m_generation;
            attachLocked();
        }
    }
    ::close(inotifyFd);
    ::close(stopFd);
}

} // namespace quorvel
