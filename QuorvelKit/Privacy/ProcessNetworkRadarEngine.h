#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/ListeningPortInfo.h"
#include "QuorvelKit/Foundation/ProcessNetworkConnection.h"
#include "QuorvelKit/Platform/RunningApplication.h"
#include "QuorvelKit/Platform/SocketTable.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace quorvel {

class ApplicationIndex;
struct RadarCore;
struct RadarStreamSlot;

// A running subscription to the radar's connection lists. Move-only; while it
// exists its handler gets each scan's list on the subscriber's thread, newest
// only (a slow subscriber never builds a backlog). Destroying or cancelling it
// stops the scan timer, unless a newer stream has replaced it meanwhile.
class RadarStream {
public:
    RadarStream() = default;
    explicit RadarStream(std::shared_ptr<RadarStreamSlot> slot);
    ~RadarStream();
    RadarStream(RadarStream&& other) noexcept;
    RadarStream& operator=(RadarStream&& other) noexcept;
    RadarStream(const RadarStream&) = delete;
    RadarStream& operator=(const RadarStream&) = delete;

    // False once cancelled, or ended by a newer stream.
    bool isActive() const;
    void cancel();

private:
    std::shared_ptr<RadarStreamSlot> m_slot;
};

// Which network connections every process holds open and which TCP ports it
// listens on, named by their owning application and rated for safety, as a
// periodic stream or one-off scans, with cached reverse host-name lookups.
// Its state lives on its own serial queue; the scans read the kernel's socket
// table once and match sockets to processes by their descriptors.
class ProcessNetworkRadarEngine {
public:
    static constexpr int lookupTimeoutMs = 1500;
    // The host-name cache is bounded and its entries expire: a name for an
    // hour, a failed or timed-out lookup for five minutes.
    static constexpr qsizetype hostnameCacheLimit = 4096;
    static constexpr double nameLifetimeSeconds = 3600;
    static constexpr double absenceLifetimeSeconds = 300;

    struct Dependencies {
        std::shared_ptr<SocketTableSource> sockets;
        std::shared_ptr<HostnameResolver> resolver;
        std::function<QList<RunningApplication>()> runningApplications;
        std::function<std::shared_ptr<const ApplicationIndex>()> applicationIndex;
        std::function<Date()> clock; // default: the wall clock
        qint32 ownPid = 0;           // 0: this process
    };

    struct Scan {
        QList<ProcessNetworkConnection> connections;
        QList<ListeningPortInfo> listeningPorts;
    };

    using ConnectionsHandler = std::function<void(const QList<ProcessNetworkConnection>&)>;

    explicit ProcessNetworkRadarEngine(Dependencies dependencies);
    ~ProcessNetworkRadarEngine();
    ProcessNetworkRadarEngine(const ProcessNetworkRadarEngine&) = delete;
    ProcessNetworkRadarEngine& operator=(const ProcessNetworkRadarEngine&) = delete;

    // The instance the program's assembly installed.
    static ProcessNetworkRadarEngine& shared();

    // Scans at once and then every `intervalSeconds`, handing each list to
    // `onConnections` on `context`'s thread (changed or not). Ends the stream
    // that was running: its `onFinished` runs. Both handlers stop when
    // `context` goes.
    RadarStream stream(double intervalSeconds, QObject* context, ConnectionsHandler onConnections,
                       std::function<void()> onFinished = {});
    QFuture<QList<ProcessNetworkConnection>> scanConnections();
    QFuture<QList<ListeningPortInfo>> scanListeningPorts();
    // The registered name of the address, from the cache or one lookup bounded
    // to 1.5 s; none when there is none. Finishes on the engine's queue.
    QFuture<std::optional<QString>> resolveHostname(const QString& address);

    // One full scan over the socket table (pure apart from `sockets`).
    static Scan scanAllSockets(SocketTableSource& sockets, const QList<RunningApplication>& running,
                               const ApplicationIndex& index, qint32 ownPid);
    static QString stateText(InetSocketRow::TcpState state);
    // Address text of 4 or 16 bytes; "0.0.0.0" or "::" when it cannot be written.
    static QString addressText(const QByteArray& bytes, bool isIPv6);

private:
    std::shared_ptr<RadarCore> m_core;
};

} // namespace quorvel
