#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <optional>

namespace quorvel {

// One internet socket of the machine as the kernel lists it.
struct InetSocketRow {
    enum class Protocol { tcp, udp };
    // The kernel's TCP state names; UDP sockets use established and closed
    // for connected and unconnected.
    enum class TcpState {
        unknown,
        established,
        synSent,
        synReceived,
        finWait1,
        finWait2,
        timeWait,
        closed,
        closeWait,
        lastAck,
        listen,
        closing,
    };

    Protocol protocol = Protocol::tcp;
    bool isIPv6 = false;
    QByteArray localAddress;  // 4 bytes (IPv4) or 16 bytes (IPv6), network order
    quint16 localPort = 0;    // host order
    QByteArray remoteAddress; // as localAddress
    quint16 remotePort = 0;   // host order
    TcpState state = TcpState::unknown;
    quint64 inode = 0;        // 0: no process holds it (time wait, orphans)

    bool operator==(const InetSocketRow&) const = default;
};

// The machine's socket table and the processes that hold its sockets. The
// table and the holders may be read at the same time on two threads.
class SocketTableSource {
public:
    virtual ~SocketTableSource() = default;
    // Every TCP and UDP socket over IPv4 and IPv6; none when the table cannot be read.
    virtual std::optional<QList<InetSocketRow>> inetSockets() = 0;
    // The sockets each process holds (socket inode numbers), in process-id
    // order; a socket shared by several processes is listed under each.
    virtual QList<QPair<qint32, QList<quint64>>> socketHolders() = 0;
    // The process's short name, program and current folder; none when unreadable.
    virtual std::optional<QString> processName(qint32 pid) = 0;
    virtual std::optional<QString> executablePath(qint32 pid) = 0;
    virtual std::optional<QString> workingDirectory(qint32 pid) = 0;
    // Kernel start time (clock ticks since boot), which tells the process
    // apart from a later one given the same id.
    virtual std::optional<quint64> startTime(qint32 pid) = 0;
};

// Reverse (PTR) lookups of addresses.
class HostnameResolver {
public:
    virtual ~HostnameResolver() = default;
    // The name registered for the address text, or none. Returns within
    // `timeoutMs`, or soon after `cancelled` becomes true, whatever the
    // servers do.
    virtual std::optional<QString> reverseLookup(const QString& address, int timeoutMs,
                                                 const std::atomic_bool& cancelled) = 0;
};

} // namespace quorvel
