/*
 * Measures the round trip of one ICMP echo to an IPv4 address, in milliseconds. ping() opens a
 * datagram ICMP socket, sends the request, waits for a single reply and checks it against the
 * socket's identifier, throwing an ICMPPingError for each kind of failure. The socket work goes
 * through a table of functions, filled with the system's calls by default, which report failure as
 * a negative errno value.
 */
#include "QuorvelKit/Platform/Linux/Network/LinuxICMPPing.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Platform/ICMPEchoPacket.h"
#include "QuorvelKit/Platform/ICMPPingError.h"

#include <QRandomGenerator>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvel {

namespace {

using PingClock = std::chrono::steady_clock;

// Closes the descriptor when the exchange ends, whichever way it ends.
class PingDescriptor {
public:
    // Keeps a reference to the close function, not a copy, so the function has to outlive this
    // object. Copying is disabled because two owners would close the same descriptor twice.
    PingDescriptor(int fd, const std::function<void(int)>& close) : m_fd(fd), m_close(close) {}
    ~PingDescriptor() { m_close(m_fd); }
    PingDescriptor(const PingDescriptor&) = delete;
    PingDescriptor& operator=(const PingDescriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
    const std::function<void(int)>& m_close;
};

int systemPingOpen()
{
    // An ICMP datagram socket needs no raw-socket privilege on Linux, but the kernel opens it only
    // for permitted groups.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    return fd >= 0 ? fd : -errno;
}

qint64 systemPingSend(int fd, QByteArrayView packet, quint32 ipv4)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = htonl(ipv4);
    for (;;) {
        const ssize_t sent = ::sendto(fd, packet.data(), size_t(packet.size()), 0,
                                      reinterpret_cast<const sockaddr*>(&target), sizeof target);
        if (sent >= 0)
            return sent;
        if (errno != EINTR)
            return -errno;
    }
}

qint64 systemPingReceive(int fd, char* buffer, qsizetype capacity, int timeoutMs)
{
    const auto deadline = PingClock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Worked out afresh each round, so interruptions do not lengthen the wait: of 1000 ms, an
        // interruption after 300 leaves about 700 for the next poll.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - PingClock::now());
        pollfd watched{fd, POLLIN, 0};
        const int ready = ::poll(&watched, 1, int(std::max<qint64>(0, left.count())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return -errno;
        if (ready == 0)
            return 0;
        // Linux may report a socket as readable and then have no datagram to give. Without
        // MSG_DONTWAIT the read could then block past the deadline; this way the loop polls again.
        const ssize_t received = ::recv(fd, buffer, size_t(capacity), MSG_DONTWAIT);
        if (received >= 0)
            return received;
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return -errno;
        if (PingClock::now() >= deadline)
            return 0;
    }
}

std::optional<quint16> systemPingIdentifier(int fd)
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET)
        return std::nullopt;
    // For an ICMP datagram socket the kernel keeps the echo identifier where the local port
    // normally sits.
    return ntohs(local.sin_port);
}

} // namespace

LinuxICMPPing::SocketCalls LinuxICMPPing::systemCalls()
{
    return SocketCalls{systemPingOpen, systemPingSend, systemPingReceive, systemPingIdentifier,
                       [](int fd) { ::close(fd); }};
}

LinuxICMPPing::LinuxICMPPing() : LinuxICMPPing(systemCalls()) {}

LinuxICMPPing::LinuxICMPPing(SocketCalls calls) : m_calls(std::move(calls)) {}

std::optional<quint32> LinuxICMPPing::parseIPv4(const QString& host)
{
    // Accepts dotted decimal only; host names are not resolved. inet_pton stops at a null
    // character, so a host with one inside is refused separately, or the text after it would be
    // ignored.
    in_addr address{};
    if (::inet_pton(AF_INET, host.toLatin1().constData(), &address) != 1 || host.contains(QChar(0)))
        return std::nullopt;
    return ntohl(address.s_addr);
}

double LinuxICMPPing::ping(const QString& host, double timeoutSeconds)
{
    const std::optional<quint32> address = parseIPv4(host);
    if (!address)
        throw ICMPPingError(PingError::resolutionFailed);

    const int opened = m_calls.open();
    // The flag is set when the socket was refused for lack of permission, which callers can tell
    // apart from other socket failures.
    if (opened < 0)
        throw ICMPPingError(PingError::socketFailed, opened == -EACCES || opened == -EPERM);
    const PingDescriptor socket(opened, m_calls.close);

    // Rounded up so that a short wait does not become none: 0.0005 s is 0.5 ms and gives 1 ms.
    const double boundedTimeout = clampedOrLow(timeoutSeconds, 0.0, longestTimeoutSeconds);
    const int timeoutMs = int(std::ceil(boundedTimeout * 1000.0));
    // The kernel puts the socket's own identifier into the request; a random
    // one is drawn anyway, as other systems send it as it stands.
    const QByteArray request =
        ICMPEchoPacket::request(quint16(QRandomGenerator::global()->generate() & 0xFFFF));
    char reply[replyCapacity] = {};

    // The clock starts before the send and stops right after the receive, so checking the reply
    // does not count towards the time.
    const auto start = PingClock::now();
    if (m_calls.send(socket.fd(), request, *address) <= 0)
        throw ICMPPingError(PingError::sendFailed);
    // No reply in time (zero) and a receive error (negative) both end as a time-out.
    const qint64 received = m_calls.receive(socket.fd(), reply, replyCapacity, timeoutMs);
    const auto end = PingClock::now();
    if (received <= 0)
        throw ICMPPingError(PingError::timedOut);

    // The reply carries the kernel's identifier, not the one drawn above, so it is read from the
    // socket. The kernel assigns it at the latest when the first packet is sent, which is why this
    // comes after the send. A result from checkReply() means the reply was rejected.
    const std::optional<quint16> identifier = m_calls.identifier(socket.fd());
    if (!identifier
        || ICMPEchoPacket::checkReply(QByteArrayView(reply, std::min<qint64>(received, replyCapacity)), *identifier))
        throw ICMPPingError(PingError::malformedReply);
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count()) / 1'000'000.0;
}

} // namespace quorvel
