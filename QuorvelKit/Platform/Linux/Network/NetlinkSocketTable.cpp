#include "QuorvelKit/Platform/Linux/Network/NetlinkSocketTable.h"

#include "QuorvelKit/Foundation/SideBySide.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcDescriptorLinks.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcPidStat.h"

#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace quorvel {

namespace {

// A netlink socket closed when it goes.
struct NetlinkSocket {
    int fd = -1;
    NetlinkSocket() : fd(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG))
    {
        if (fd >= 0) {
            // The kernel answers at once; a dump that stalls is given up.
            timeval timeout{2, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        }
    }
    ~NetlinkSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    NetlinkSocket(const NetlinkSocket&) = delete;
    NetlinkSocket& operator=(const NetlinkSocket&) = delete;
};

// Sends a dump request and reads its answer to the end.
template <typename Request>
bool dump(int fd, const Request& message, InetSocketRow::Protocol protocol, QList<InetSocketRow>& rows)
{
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(fd, &message, sizeof message, 0, reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel) < 0)
        return false;
    // Held for this dump only: a buffer kept per thread would sit in the
    // static TLS block every thread of the program carries (and zeroes at its
    // start), whether or not it ever dumps a table.
    constexpr std::size_t bufferBytes = 32768;
    const auto buffer = std::make_unique_for_overwrite<char[]>(bufferBytes); // new[] aligns for nlmsghdr
    for (;;) {
        const ssize_t received = ::recv(fd, buffer.get(), bufferBytes, 0);
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0)
            return false;
        switch (NetlinkSocketTable::parseDump(buffer.get(), std::size_t(received), protocol, rows)) {
        case NetlinkSocketTable::ParseResult::more:
            break;
        case NetlinkSocketTable::ParseResult::done:
            return true;
        case NetlinkSocketTable::ParseResult::failed:
            return false;
        }
    }
}

// The sockets of one protocol and family.
bool dumpFamily(int fd, int family, InetSocketRow::Protocol protocol, QList<InetSocketRow>& rows)
{
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    message.header.nlmsg_seq = 1;
    message.request.sdiag_family = static_cast<__u8>(family);
    message.request.sdiag_protocol = protocol == InetSocketRow::Protocol::tcp ? IPPROTO_TCP : IPPROTO_UDP;
    message.request.idiag_states = ~0u;
    return dump(fd, message, protocol, rows);
}

// The TCP sockets of both families in one pass over the kernel's tables:
// the older request, which dumps IPv4 and IPv6 together (a dump by family
// walks every table once per family, which costs as much as the sockets do
// on a machine with large tables).
bool dumpTcpBothFamilies(int fd, QList<InetSocketRow>& rows)
{
    struct {
        nlmsghdr header;
        inet_diag_req request;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = TCPDIAG_GETSOCK;
    message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    message.header.nlmsg_seq = 2;
    message.request.idiag_family = AF_INET;
    message.request.idiag_states = ~0u;
    return dump(fd, message, InetSocketRow::Protocol::tcp, rows);
}

// The socket inode a descriptor link's target names ("socket:[4711]"), or 0.
quint64 socketInodeOf(QByteArrayView target)
{
    static constexpr QByteArrayView prefix("socket:[");
    if (!target.startsWith(prefix) || !target.endsWith(']'))
        return 0;
    bool number = false;
    const quint64 inode = target.sliced(prefix.size(), target.size() - prefix.size() - 1).toULongLong(&number);
    return number ? inode : 0;
}

} // namespace

NetlinkSocketTable::NetlinkSocketTable(QString procRoot)
    : m_procRoot(std::move(procRoot))
{
}

InetSocketRow::TcpState NetlinkSocketTable::stateFromKernel(int state)
{
    using S = InetSocketRow::TcpState;
    switch (state) {
    case TCP_ESTABLISHED: return S::established;
    case TCP_SYN_SENT: return S::synSent;
    case TCP_SYN_RECV: return S::synReceived;
    case TCP_FIN_WAIT1: return S::finWait1;
    case TCP_FIN_WAIT2: return S::finWait2;
    case TCP_TIME_WAIT: return S::timeWait;
    case TCP_CLOSE: return S::closed;
    case TCP_CLOSE_WAIT: return S::closeWait;
    case TCP_LAST_ACK: return S::lastAck;
    case TCP_LISTEN: return S::listen;
    case TCP_CLOSING: return S::closing;
    case 12: return S::synReceived; // a request socket (TCP_NEW_SYN_RECV) waiting for its handshake
    default: return S::unknown;
    }
}

NetlinkSocketTable::ParseResult NetlinkSocketTable::parseDump(const char* data, std::size_t length,
                                                              InetSocketRow::Protocol protocol,
                                                              QList<InetSocketRow>& rows)
{
    std::size_t offset = 0;
    while (length - offset >= sizeof(nlmsghdr)) {
        nlmsghdr header;
        std::memcpy(&header, data + offset, sizeof header);
        if (header.nlmsg_len < sizeof(nlmsghdr) || header.nlmsg_len > length - offset)
            return ParseResult::failed;
        if (header.nlmsg_type == NLMSG_DONE)
            return ParseResult::done;
        if (header.nlmsg_type == NLMSG_ERROR)
            return ParseResult::failed;
        if (header.nlmsg_type == SOCK_DIAG_BY_FAMILY || header.nlmsg_type == TCPDIAG_GETSOCK) {
            if (header.nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
                return ParseResult::failed;
            inet_diag_msg message;
            std::memcpy(&message, data + offset + NLMSG_HDRLEN, sizeof message);
            if (message.idiag_family == AF_INET || message.idiag_family == AF_INET6) {
                InetSocketRow row;
                row.protocol = protocol;
                row.isIPv6 = message.idiag_family == AF_INET6;
                const int addressBytes = row.isIPv6 ? 16 : 4;
                row.localAddress = QByteArray(reinterpret_cast<const char*>(message.id.idiag_src), addressBytes);
                row.remoteAddress = QByteArray(reinterpret_cast<const char*>(message.id.idiag_dst), addressBytes);
                row.localPort = ntohs(message.id.idiag_sport);
                row.remotePort = ntohs(message.id.idiag_dport);
                row.state = stateFromKernel(message.idiag_state);
                row.inode = message.idiag_inode;
                rows.append(row);
            }
        }
        offset += NLMSG_ALIGN(header.nlmsg_len);
        if (offset > length)
            break;
    }
    return ParseResult::more;
}

std::optional<QList<InetSocketRow>> NetlinkSocketTable::inetSockets()
{
    NetlinkSocket socket;
    if (socket.fd < 0)
        return std::nullopt;
    QList<InetSocketRow> rows;
    if (!dumpTcpBothFamilies(socket.fd, rows)) {
        // A kernel without the older request: one dump per family.
        rows.clear();
        for (const int family : {AF_INET, AF_INET6})
            if (!dumpFamily(socket.fd, family, InetSocketRow::Protocol::tcp, rows))
                return std::nullopt;
    }
    for (const int family : {AF_INET, AF_INET6})
        if (!dumpFamily(socket.fd, family, InetSocketRow::Protocol::udp, rows))
            return std::nullopt;
    return rows;
}

QList<QPair<qint32, QList<quint64>>> NetlinkSocketTable::socketHolders()
{
    // Reading every process's descriptor links is most of a scan, and one
    // process may hold most of the machine's descriptors (a server, a
    // program with thousands of connections). So the work is shared out by
    // descriptors, not by processes: each process's descriptor names are
    // listed first, then runs of at most linksPerHolderRun links are read,
    // both side by side on a few threads (one of them this one), and the
    // runs are joined in pid order, each process's in its descriptors' order.
    const QList<qint32> pids = procfd::processIds(m_procRoot).value_or(QList<qint32>{});
    const int threads = std::min(QThread::idealThreadCount(), maxHolderThreads);

    std::vector<QList<QByteArray>> names(static_cast<std::size_t>(pids.size()));
    runSideBySide(pids.size(), std::clamp<qsizetype>(pids.size() / processesPerHolderThread, 1, threads), [&](qsizetype i, qsizetype) {
        names[std::size_t(i)] = procfd::descriptorNames(m_procRoot, pids.at(i));
    });

    struct Run {
        qsizetype process; // in `pids`
        qsizetype from;    // in its names
        qsizetype to;
        QList<quint64> inodes;
    };
    std::vector<Run> runs;
    qsizetype links = 0;
    for (qsizetype i = 0; i < pids.size(); ++i) {
        const qsizetype count = names[std::size_t(i)].size();
        links += count;
        for (qsizetype from = 0; from < count; from += linksPerHolderRun)
            runs.push_back(Run{i, from, std::min(count, from + linksPerHolderRun), {}});
    }
    runSideBySide(qsizetype(runs.size()), std::clamp<qsizetype>(links / linksPerHolderRun, 1, threads), [&](qsizetype r, qsizetype) {
        Run& run = runs[std::size_t(r)];
        procfd::forEachShortDescriptorTarget(m_procRoot, pids.at(run.process),
                                             names[std::size_t(run.process)].mid(run.from, run.to - run.from),
                                             [&run](QByteArrayView target) {
                                                 if (const quint64 inode = socketInodeOf(target))
                                                     run.inodes.append(inode);
                                             });
    });

    QList<QPair<qint32, QList<quint64>>> holders;
    for (Run& run : runs) {
        if (run.inodes.isEmpty())
            continue;
        const qint32 pid = pids.at(run.process);
        if (holders.isEmpty() || holders.last().first != pid)
            holders.append(qMakePair(pid, QList<quint64>{}));
        holders.last().second.append(run.inodes);
    }
    return holders;
}

std::optional<QString> NetlinkSocketTable::processName(qint32 pid)
{
    return kernelfs::readText(QStringLiteral("%1/%2/comm").arg(m_procRoot).arg(pid));
}

std::optional<QString> NetlinkSocketTable::executablePath(qint32 pid)
{
    return kernelfs::linkTarget(QStringLiteral("%1/%2/exe").arg(m_procRoot).arg(pid));
}

std::optional<QString> NetlinkSocketTable::workingDirectory(qint32 pid)
{
    return kernelfs::linkTarget(QStringLiteral("%1/%2/cwd").arg(m_procRoot).arg(pid));
}

std::optional<quint64> NetlinkSocketTable::startTime(qint32 pid)
{
    const std::optional<QByteArray> line = kernelfs::read(QStringLiteral("%1/%2/stat").arg(m_procRoot).arg(pid));
    const std::optional<ProcPidStat> stat = line ? ProcPidStat::parse(*line) : std::nullopt;
    return stat ? std::optional<quint64>(stat->startTimeTicks) : std::nullopt;
}

} // namespace quorvel
