#include "QuorvelKit/Telemetry/ActivePathTracker.h"

#include "QuorvelKit/Platform/LinuxPathSource.h"

#include <QDBusConnection>
#include <QMutexLocker>
#include <QTimer>

namespace quorvel {

// Lives on the tracker's queue thread: owns the poll timer and receives
// NetworkManager's change signals, each of which triggers one read.
class ActivePathTracker::Watcher : public QObject {
    Q_OBJECT
public:
    explicit Watcher(ActivePathTracker& tracker) : m_tracker(tracker) {}

public Q_SLOTS:
    void networkChanged() { m_tracker.readSource(); }

private:
    ActivePathTracker& m_tracker;
};

ActivePathTracker::ActivePathTracker(std::shared_ptr<PathSource> source, Options options)
    : m_source(std::move(source)), m_options(options),
      m_queue(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.active-path")))
{
    m_queue->post([this, context = m_queue->context()] {
        startWatching(context);
        readSource();
    });
}

ActivePathTracker::~ActivePathTracker()
{
    // The watcher and its timer are children of the queue's context object and
    // go with the queue; let queued reads finish first.
    m_queue.reset();
}

ActivePathTracker& ActivePathTracker::shared()
{
    static auto* tracker = new ActivePathTracker(
        std::shared_ptr<PathSource>(&LinuxPathSource::shared(), [](PathSource*) {}), Options{});
    return *tracker;
}

void ActivePathTracker::startWatching(QObject* context)
{
    auto* watcher = new Watcher(*this);
    watcher->setParent(context);
    if (m_options.pollIntervalMs > 0) {
        auto* timer = new QTimer(watcher);
        timer->setTimerType(Qt::CoarseTimer);
        QObject::connect(timer, &QTimer::timeout, watcher, &Watcher::networkChanged);
        timer->start(m_options.pollIntervalMs);
    }
    if (m_options.watchNetworkManager) {
        QDBusConnection bus = QDBusConnection::systemBus();
        if (bus.isConnected()) {
            const QString service = QStringLiteral("org.freedesktop.NetworkManager");
            const QString path = QStringLiteral("/org/freedesktop/NetworkManager");
            for (const char* signal : {"StateChanged", "DeviceAdded", "DeviceRemoved"})
                bus.connect(service, path, service, QLatin1String(signal), watcher, SLOT(networkChanged()));
        }
    }
}

void ActivePathTracker::readSource()
{
    const auto path = m_source->currentPath(m_options.readTimeoutMs);
    if (!path)
        return; // keep what we knew: an unanswered read says nothing new
    const Flags flags = flagsForPath(*path);
    QMutexLocker lock(&m_lock);
    m_flags = flags;
    m_hasReading = true;
}

QFuture<void> ActivePathTracker::refresh()
{
    return m_queue->submit([this] { readSource(); });
}

ActivePathTracker::Flags ActivePathTracker::flagsForPath(const NetworkPath& path)
{
    Flags flags{path.available.contains(InterfaceKind::wifi), path.available.contains(InterfaceKind::cellular),
                path.available.contains(InterfaceKind::ethernet)};
    if (flags == Flags{})
        flags = Flags{path.used.contains(InterfaceKind::wifi), path.used.contains(InterfaceKind::cellular),
                      path.used.contains(InterfaceKind::ethernet)};
    return flags;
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

#include "ActivePathTracker.moc"
