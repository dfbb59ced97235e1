/*
 * Matches the system's internet sockets to the processes holding them and reports remote
 * connections and listening ports, either once or as a repeating stream. The core's stream, timer
 * and hostname cache are used on its serial executor, while subscribers are called on the thread
 * of their context object. One stream runs at a time: starting another ends the earlier one, and a
 * timer then rescans and hands each list to the current slot. Reverse lookups wait on pool threads
 * and return to the executor to be cached. Destroying the engine first cancels lookups, then stops
 * the stream and waits for that.
 */
#include "QuorvelKit/Privacy/ProcessNetworkRadarEngine.h"

#include "QuorvelKit/Foundation/ProcessSafetyClassifier.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/ApplicationIndex.h"
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"

#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QPromise>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <future>
#include <system_error>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvel {

// Shared by the subscriber's handle, the core and the deliveries under way, so it lives until the
// last of them lets go.
struct RadarStreamSlot : std::enable_shared_from_this<RadarStreamSlot> {
    // Weak, so a handle that outlives the engine does not keep the core alive.
    std::weak_ptr<RadarCore> core;
    quint64 generation = 0;
    // Becomes null when the context object is destroyed, after which nothing more is posted.
    QPointer<QObject> context;
    ProcessNetworkRadarEngine::ConnectionsHandler onConnections;
    std::function<void()> onFinished;
    // Cleared by whichever comes first, the holder's cancel or the core's finish.
    std::atomic_bool active{true};

    // Guards the two members below, which the executor and the context's thread both use.
    QMutex mutex;
    std::optional<QList<ProcessNetworkConnection>> pending;
    bool deliveryPosted = false;

    // Keeps only the newest list; at most one delivery is on its way.
    void deliver(QList<ProcessNetworkConnection> connections)
    {
        QMutexLocker lock(&mutex);
        // If three scans finish while the subscriber's thread is busy, the first posts a delivery
        // and the others only replace the list, so the handler gets the third alone.
        pending = std::move(connections);
        if (deliveryPosted || !context)
            return;
        deliveryPosted = true;
        QMetaObject::invokeMethod(
            context.data(),
            [self = shared_from_this()] {
                std::optional<QList<ProcessNetworkConnection>> list;
                {
                    QMutexLocker pendingLock(&self->mutex);
                    // The list is taken out under the lock but handed over after its release, so a
                    // slow handler does not hold up the next deliver call.
                    list.swap(self->pending);
                    self->deliveryPosted = false;
                }
                // Checked again here because the stream may have ended while this call was queued.
                if (list && self->active.load() && self->onConnections)
                    self->onConnections(*list);
            },
            Qt::QueuedConnection);
    }

    // Ends the stream once: its subscriber hears of it on its own thread.
    void finish()
    {
        // After a cancel by the holder the flag is already false, so onFinished is called only
        // when the core ends the stream, such as on replacement or when the engine goes.
        if (!active.exchange(false))
            return;
        if (context && onFinished)
            QMetaObject::invokeMethod(context.data(), [self = shared_from_this()] { self->onFinished(); },
                                      Qt::QueuedConnection);
    }
};

struct RadarCore {
    using Dependencies = ProcessNetworkRadarEngine::Dependencies;

    // An absent name records a failed lookup, so the same address is not looked up again at once.
    struct CachedName {
        std::optional<QString> name;
        Date storedAt;
    };

    explicit RadarCore(Dependencies d)
        : dependencies(std::move(d))
    {
        if (!dependencies.clock)
            dependencies.clock = [] { return Date::now(); };
        if (dependencies.ownPid == 0)
            dependencies.ownPid = qint32(::getpid());
    }

    // Runs on the executor. The local shared pointer keeps the index alive during the scan, and
    // the fallback ensures there is one to refer to.
    ProcessNetworkRadarEngine::Scan scan()
    {
        const QList<RunningApplication> running =
            dependencies.runningApplications ? dependencies.runningApplications() : QList<RunningApplication>{};
        std::shared_ptr<const ApplicationIndex> index =
            dependencies.applicationIndex ? dependencies.applicationIndex() : nullptr;
        if (!index)
            index = ApplicationIndex::none();
        return ProcessNetworkRadarEngine::scanAllSockets(*dependencies.sockets, running, *index,
                                                         dependencies.ownPid);
    }

    // Executor only.
    void stopStreaming()
    {
        // The timer goes first so that no tick follows; with no stream running, the whole method
        // does nothing.
        delete timer;
        timer = nullptr;
        if (current)
            current->finish();
        current.reset();
    }

    // Executor only: a stop from an earlier stream leaves a newer one running.
    void stopStreaming(quint64 generation)
    {
        // If stream 2 has replaced stream 1, a late stop naming 1 does not match and stream 2 goes
        // on.
        if (current && current->generation == generation)
            stopStreaming();
    }

    void emitConnections()
    {
        if (current)
            current->deliver(scan().connections);
    }

    // A name is kept for an hour, a failed or timed-out lookup for five minutes.
    static bool hasExpired(const CachedName& entry, Date now)
    {
        const double lifetime = entry.name ? ProcessNetworkRadarEngine::nameLifetimeSeconds
                                           : ProcessNetworkRadarEngine::absenceLifetimeSeconds;
        // An entry whose age equals its lifetime already counts as expired.
        return now.secondsSince(entry.storedAt) >= lifetime;
    }

    // No result means the address must be looked up; a result without a name means a recent lookup
    // found none. An expired entry is removed on the way.
    std::optional<CachedName> cached(const QString& address)
    {
        const auto found = hostnames.constFind(address);
        if (found == hostnames.constEnd())
            return std::nullopt;
        if (hasExpired(*found, dependencies.clock())) {
            hostnames.remove(address);
            return std::nullopt;
        }
        return *found;
    }

    void store(const QString& address, const std::optional<QString>& name)
    {
        const Date now = dependencies.clock();
        // Room is needed only for a new address, since replacing an existing entry does not make
        // the table grow.
        if (hostnames.size() >= ProcessNetworkRadarEngine::hostnameCacheLimit && !hostnames.contains(address)) {
            hostnames.removeIf([now](QHash<QString, CachedName>::iterator it) { return hasExpired(it.value(), now); });
            // If dropping expired entries freed nothing, the one stored longest ago gives way, so
            // the table stays within its limit.
            if (hostnames.size() >= ProcessNetworkRadarEngine::hostnameCacheLimit) {
                auto oldest = std::min_element(hostnames.begin(), hostnames.end(), [](const CachedName& a, const CachedName& b) {
                    return a.storedAt < b.storedAt;
                });
                hostnames.erase(oldest);
            }
        }
        hostnames.insert(address, {name, now});
    }

    Dependencies dependencies;
    // Set when the engine goes: lookups still running give up at once.
    std::shared_ptr<std::atomic_bool> cancelled = std::make_shared<std::atomic_bool>(false);
    // Created and deleted on the executor, where its ticks also run.
    QTimer* timer = nullptr;
    std::shared_ptr<RadarStreamSlot> current;
    // Starts at 1, so a slot still carrying its initial 0 matches no numbered stream.
    quint64 nextGeneration = 1;
    QHash<QString, CachedName> hostnames;
    // Last, so it is the first to go: it runs what is still queued while the
    // state above is intact.
    SerialExecutor executor{QStringLiteral("com.quorvel.processNetworkRadar"), QThread::LowPriority};
};

RadarStream::RadarStream(std::shared_ptr<RadarStreamSlot> slot)
    : m_slot(std::move(slot))
{
}

RadarStream::~RadarStream()
{
    // Dropping the handle ends the stream, so the caller must keep it for as long as lists are
    // wanted.
    cancel();
}

RadarStream::RadarStream(RadarStream&& other) noexcept
    : m_slot(std::move(other.m_slot))
{
}

RadarStream& RadarStream::operator=(RadarStream&& other) noexcept
{
    if (this != &other) {
        // The stream held so far is cancelled before the other is taken over; the moved-from
        // handle is left empty, and its own cancel then does nothing.
        cancel();
        m_slot = std::move(other.m_slot);
    }
    return *this;
}

bool RadarStream::isActive() const
{
    return m_slot && m_slot->active.load() && m_slot->context;
}

void RadarStream::cancel()
{
    if (!m_slot)
        return;
    // Moving the slot out makes a second cancel harmless.
    const std::shared_ptr<RadarStreamSlot> slot = std::move(m_slot);
    // Cleared at once, so a delivery already queued is dropped when its turn comes, even though
    // the timer is stopped later on the executor.
    slot->active.store(false);
    if (const std::shared_ptr<RadarCore> core = slot->core.lock()) {
        RadarCore* c = core.get();
        c->executor.post([c, generation = slot->generation] { c->stopStreaming(generation); });
    }
}

ProcessNetworkRadarEngine::ProcessNetworkRadarEngine(Dependencies dependencies)
    : m_core(std::make_shared<RadarCore>(std::move(dependencies)))
{
    // Scans use the socket source without checking it, whereas the other sources may be left out.
    Q_ASSERT(m_core->dependencies.sockets);
}

ProcessNetworkRadarEngine::~ProcessNetworkRadarEngine()
{
    // Set before the wait, so that running lookups can give up early and drop their results.
    m_core->cancelled->store(true);
    RadarCore* c = m_core.get();
    c->executor.submit([c] { c->stopStreaming(); }).waitForFinished();
}

ProcessNetworkRadarEngine& ProcessNetworkRadarEngine::shared()
{
    return SharedInstance<ProcessNetworkRadarEngine>::get("ProcessNetworkRadarEngine::shared()");
}

RadarStream ProcessNetworkRadarEngine::stream(double intervalSeconds, QObject* context,
                                              ConnectionsHandler onConnections, std::function<void()> onFinished)
{
    auto slot = std::make_shared<RadarStreamSlot>();
    slot->core = m_core;
    slot->context = context;
    slot->onConnections = std::move(onConnections);
    slot->onFinished = std::move(onFinished);
    RadarCore* c = m_core.get();
    // Clamped before the conversion so that it fits an int: 2.5 seconds gives 2500 ms, zero or
    // less gives 1 ms, and more than a day gives 86400000 ms.
    const int intervalMs = int(std::clamp(intervalSeconds * 1000.0, 1.0, 86400000.0));
    // The generation is fixed before anything else can see the slot, so a
    // stop of this stream always names it.
    c->executor.submit([c, slot, intervalMs] {
        // Ending the earlier stream first tells its subscriber, through onFinished, that it was
        // replaced.
        c->stopStreaming();
        slot->generation = c->nextGeneration++;
        c->current = slot;
        // The parent belongs to the executor, so ticks arrive there and not on the caller's
        // thread.
        c->timer = new QTimer(c->executor.context());
        c->timer->setInterval(intervalMs);
        QObject::connect(c->timer, &QTimer::timeout, c->timer, [c] { c->emitConnections(); });
        c->timer->start();
        // The first list does not wait for an interval. As this is part of the awaited task, the
        // caller blocks until the first scan is done.
        c->emitConnections();
    }).waitForFinished();
    return RadarStream(slot);
}

QFuture<QList<ProcessNetworkConnection>> ProcessNetworkRadarEngine::scanConnections()
{
    RadarCore* c = m_core.get();
    // The scan always builds both lists; this call and the next each keep one, so a caller needing
    // both should use scan().
    return c->executor.submit([c] { return c->scan().connections; });
}

QFuture<QList<ListeningPortInfo>> ProcessNetworkRadarEngine::scanListeningPorts()
{
    RadarCore* c = m_core.get();
    return c->executor.submit([c] { return c->scan().listeningPorts; });
}

QFuture<ProcessNetworkRadarEngine::Scan> ProcessNetworkRadarEngine::scan()
{
    RadarCore* c = m_core.get();
    return c->executor.submit([c] { return c->scan(); });
}

// Answers from the cache when it can, else starts a lookup. The promise is shared because it
// passes through several tasks, and each path must finish it or the caller would wait forever.
QFuture<std::optional<QString>> ProcessNetworkRadarEngine::resolveHostname(const QString& address)
{
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    QFuture<std::optional<QString>> future = promise->future();
    RadarCore* c = m_core.get();
    std::weak_ptr<RadarCore> weak = m_core;
    c->executor.post([c, weak, address, promise] {
        if (const std::optional<RadarCore::CachedName> hit = c->cached(address)) {
            // A remembered failure is an answer too and gives an absent name without a new lookup.
            promise->addResult(hit->name);
            promise->finish();
            return;
        }
        // Without a resolver the address has no name, and nothing is cached.
        if (!c->dependencies.resolver) {
            promise->addResult(std::nullopt);
            promise->finish();
            return;
        }
        // The lookup ends by its own deadline on a pool thread; its result is
        // stored back on the engine's queue.
        QThreadPool::globalInstance()->start([resolver = c->dependencies.resolver, cancelled = c->cancelled, weak,
                                              address, promise] {
            // The flag is held by shared pointer, so it can still be read if the core has gone
            // while the lookup ran.
            std::optional<QString> name = resolver->reverseLookup(address, lookupTimeoutMs, *cancelled);
            const std::shared_ptr<RadarCore> core = weak.lock();
            if (!core || cancelled->load()) {
                promise->addResult(std::nullopt);
                promise->finish();
                return;
            }
            RadarCore* owner = core.get();
            owner->executor.post([owner, address, name, promise] {
                // Stored before the result is published, so a caller that asks again on receiving
                // it finds the cached entry.
                owner->store(address, name);
                promise->addResult(name);
                promise->finish();
            });
        });
    });
    return future;
}

// These texts are also compared, not just shown: scanAllSockets tests for "Closed", so changing
// that word here means changing it there.
QString ProcessNetworkRadarEngine::stateText(InetSocketRow::TcpState state)
{
    using S = InetSocketRow::TcpState;
    switch (state) {
    case S::closed: return QStringLiteral("Closed");
    case S::listen: return QStringLiteral("Listening");
    case S::synSent: return QStringLiteral("Syn Sent");
    case S::synReceived: return QStringLiteral("Syn Received");
    case S::established: return QStringLiteral("Established");
    case S::closeWait: return QStringLiteral("Close Wait");
    case S::finWait1: return QStringLiteral("Fin Wait 1");
    case S::closing: return QStringLiteral("Closing");
    case S::lastAck: return QStringLiteral("Last Ack");
    case S::finWait2: return QStringLiteral("Fin Wait 2");
    case S::timeWait: return QStringLiteral("Time Wait");
    case S::unknown: break;
    }
    return QStringLiteral("Unknown");
}

QString ProcessNetworkRadarEngine::addressText(const QByteArray& bytes, bool isIPv6)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (isIPv6) {
        if (bytes.size() != 16 || !::inet_ntop(AF_INET6, bytes.constData(), text, sizeof text))
            return QStringLiteral("::");
    } else if (bytes.size() < 4 || !::inet_ntop(AF_INET, bytes.constData(), text, INET_ADDRSTRLEN)) {
        return QStringLiteral("0.0.0.0");
    }
    return QString::fromLatin1(text);
}

// Joins table and holders by socket inode, then sorts each row into connections, listening ports
// or neither. The source must allow its holders and its table to be read at the same time from two
// threads.
ProcessNetworkRadarEngine::Scan ProcessNetworkRadarEngine::scanAllSockets(SocketTableSource& sockets,
                                                                         const QList<RunningApplication>& running,
                                                                         const ApplicationIndex& index,
                                                                         qint32 ownPid)
{
    Scan result;
    // The holders (every process's descriptors) take longer than the table;
    // both are read at once, the holders on a thread of their own when one
    // can be had.
    std::future<QList<QPair<qint32, QList<quint64>>>> holding;
    try {
        holding = std::async(std::launch::async, [&sockets] { return sockets.socketHolders(); });
    } catch (const std::system_error&) {
    }
    const std::optional<QList<InetSocketRow>> rows = sockets.inetSockets();
    // An invalid future means no thread could be started, and the holders are then read here,
    // after the table.
    const QList<QPair<qint32, QList<quint64>>> holders = holding.valid() ? holding.get() : sockets.socketHolders();
    // Lets the caller tell an unreadable table from one that is merely empty, as both return empty
    // lists.
    result.tableReadable = rows.has_value();
    if (!rows || rows->isEmpty())
        return result;
    // Points into the rows, which must not change from here on. Rows with inode 0 cannot be
    // matched to a holder and are left out.
    QHash<quint64, const InetSocketRow*> byInode;
    for (const InetSocketRow& row : *rows)
        if (row.inode != 0)
            byInode.insert(row.inode, &row);
    QHash<qint32, const RunningApplication*> applications;
    for (const RunningApplication& application : running)
        applications.insert(application.pid, &application);

    // Rows that yield an id already listed are skipped, so the first one met is kept.
    QSet<QString> seenConnections;
    QSet<QString> seenPorts;
    for (const auto& [pid, inodes] : holders) {
        if (pid <= 0 || pid == ownPid)
            continue;
        QList<const InetSocketRow*> held;
        for (const quint64 inode : inodes)
            if (const InetSocketRow* row = byInode.value(inode))
                held.append(row);
        // Leaves before any name is looked up, which spares that work for processes without
        // internet sockets.
        if (held.isEmpty())
            continue;

        // The name comes from the running application, else from the process itself, else from the
        // number, as in "PID 1234".
        const RunningApplication* application = applications.value(pid);
        QString name;
        if (application && application->localizedName)
            name = *application->localizedName;
        else if (const std::optional<QString> comm = sockets.processName(pid))
            name = *comm;
        else
            name = QStringLiteral("PID %1").arg(pid);
        const ProcessOwnerResolution owner = ServiceOwnerResolver::resolve(
            name, application ? application->executablePath : std::nullopt,
            application ? application->localizedName : std::nullopt,
            application ? application->bundleIdentifier : std::nullopt, std::nullopt, std::nullopt, index);
        const ProcessSafetyLevel safety =
            ProcessSafetyClassifier::classify(pid, owner.processName, owner.bundleIdentifier, false);

        // Start time and directory are read at most once per process, and only if it has a
        // listening port to report.
        bool processRead = false;
        std::optional<QString> directory;
        std::optional<quint64> started;
        for (const InetSocketRow* row : held) {
            const bool tcp = row->protocol == InetSocketRow::Protocol::tcp;
            // UDP rows get a fixed text in place of a state, so the test for "Closed" below cannot
            // exclude them.
            const QString state = tcp ? stateText(row->state) : QStringLiteral("Active");
            const QString remote = addressText(row->remoteAddress, row->isIPv6);
            if (row->remotePort != 0 && remote != QLatin1String("0.0.0.0") && remote != QLatin1String("::")
                && state != QLatin1String("Closed")) {
                ProcessNetworkConnection connection;
                connection.pid = pid;
                connection.processName = owner.processName;
                connection.bundleIdentifier = owner.bundleIdentifier;
                connection.protocolName = tcp ? QStringLiteral("TCP") : QStringLiteral("UDP");
                connection.localPort = row->localPort;
                connection.remoteAddress = remote;
                connection.remotePort = row->remotePort;
                connection.state = state;
                // The set grows only if the id was new, which is how duplicates are told apart.
                const qsizetype seen = seenConnections.size();
                seenConnections.insert(connection.id());
                if (seenConnections.size() > seen)
                    result.connections.append(connection);
                continue;
            }
            // A UDP socket without a remote end therefore appears in neither list.
            if (!tcp || row->state != InetSocketRow::TcpState::listen || row->localPort == 0)
                continue;
            QString local = addressText(row->localAddress, row->isIPv6);
            // Both unspecified addresses mean listening on every local address and are shown
            // alike.
            if (local == QLatin1String("0.0.0.0") || local == QLatin1String("::"))
                local = QStringLiteral("*");
            if (!processRead) {
                processRead = true;
                started = sockets.startTime(pid);
                directory = sockets.workingDirectory(pid);
                if (directory && directory->isEmpty())
                    directory.reset();
            }
            ListeningPortInfo port;
            port.pid = pid;
            port.processName = owner.processName;
            port.ownerAppName = owner.ownerAppName;
            port.bundleIdentifier = owner.bundleIdentifier;
            port.protocolName = QStringLiteral("TCP");
            port.port = row->localPort;
            port.localAddress = local;
            port.safetyLevel = safety;
            port.workingDirectory = directory;
            port.startTime = started;
            const qsizetype seen = seenPorts.size();
            seenPorts.insert(port.id());
            if (seenPorts.size() > seen)
                result.listeningPorts.append(port);
        }
    }
    std::stable_sort(result.connections.begin(), result.connections.end(),
                     [](const ProcessNetworkConnection& a, const ProcessNetworkConnection& b) {
                         if (a.processName != b.processName)
                             return a.processName < b.processName;
                         // Addresses compare as text, so one starting with "10." comes before one
                         // starting with "9.".
                         return a.remoteAddress < b.remoteAddress;
                     });
    std::stable_sort(result.listeningPorts.begin(), result.listeningPorts.end(),
                     [](const ListeningPortInfo& a, const ListeningPortInfo& b) {
                         // Ports compare as numbers, so 80 comes before 443 and 443 before 8080;
                         // names decide between equal ports, ignoring case.
                         if (a.port != b.port)
                             return a.port < b.port;
                         return QString::localeAwareCompare(a.processName.toLower(), b.processName.toLower()) < 0;
                     });
    return result;
}

} // namespace quorvel
