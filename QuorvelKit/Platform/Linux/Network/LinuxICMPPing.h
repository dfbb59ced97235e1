#pragma once

#include "QuorvelKit/Platform/ICMPPing.h"

#include <QByteArrayView>

#include <functional>
#include <optional>

namespace quorvel {

// ICMP echo over a Linux ping socket (SOCK_DGRAM, IPPROTO_ICMP), which needs
// no privilege but is only open to the groups in net.ipv4.ping_group_range
// (on many systems nobody's). A refused socket fails with socketFailed and
// permissionDenied set; there is no raw-socket or helper-tool fallback.
//
// The kernel replaces the request's identifier by the socket's own and hands
// back the reply without its IPv4 header; the reply is checked in that form.
// The wait for the reply is a poll() bounded by the time-out, so a ping never
// outlasts it, and the descriptor is closed exactly once on every path.
class LinuxICMPPing final : public ICMPPing {
public:
    // The system calls of one exchange; tests replace them to script refusals
    // and replies. A negative answer is a negated errno.
    struct SocketCalls {
        std::function<int()> open;                                              // the descriptor
        std::function<qint64(int fd, QByteArrayView packet, quint32 ipv4)> send; // bytes sent; address in host order
        // Bytes received into `buffer`; 0 when nothing arrived within `timeoutMs`.
        std::function<qint64(int fd, char* buffer, qsizetype capacity, int timeoutMs)> receive;
        std::function<std::optional<quint16>(int fd)> identifier; // the identifier the kernel gave the socket
        std::function<void(int fd)> close;
    };

    static constexpr int replyCapacity = 128;
    // Longer time-outs are cut to this.
    static constexpr double longestTimeoutSeconds = 60.0;

    static SocketCalls systemCalls();

    LinuxICMPPing();
    explicit LinuxICMPPing(SocketCalls calls);

    double ping(const QString& host, double timeoutSeconds) override;

    // The address of dotted-decimal IPv4 text, in host order; none for any
    // other text (names are never looked up).
    static std::optional<quint32> parseIPv4(const QString& host);

private:
    SocketCalls m_calls;
};

} // namespace quorvel
