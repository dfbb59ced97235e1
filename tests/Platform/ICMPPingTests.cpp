/*
 * Checks the bytes of ICMP echo packets and the ping exchange built on them. Most ping tests
 * replace the system calls with ScriptedSocket, which returns scripted results and records what it
 * was given, so failures and time-outs need neither a network nor privileges. Its default script
 * is a successful exchange, and a test changes only the field it is about. The last test uses the
 * real calls and picks its expectation by whether this process may open ping sockets.
 */
#include "QuorvelKit/Platform/ICMPEchoPacket.h"
#include "QuorvelKit/Platform/ICMPPingError.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxICMPPing.h"

#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace quorvel;
using PingError = ICMPPing::PingError;

namespace {

// An echo reply as a Linux ping socket hands it over: no IPv4 header.
QByteArray linuxEchoReply(quint16 identifier)
{
    // Starting from a request gives the reply the same identifier, sequence and payload; only the
    // type and the checksum differ.
    QByteArray reply = ICMPEchoPacket::request(identifier);
    reply[0] = char(ICMPEchoPacket::echoReplyType);
    // The checksum is computed with its own field at zero and then stored high byte first. For
    // identifier 0x0042 the words add up to 0x2c73, whose complement 0xd38c is stored as the bytes
    // d3 and 8c.
    reply[2] = reply[3] = 0;
    const quint16 checksum = ICMPEchoPacket::internetChecksum(reply);
    reply[2] = char(checksum >> 8);
    reply[3] = char(checksum & 0xFF);
    return reply;
}

// System calls that record what the exchange did and answer from a script.
struct ScriptedSocket {
    // Stands for a descriptor and is never used as a real one. A negative value plays a failed
    // open and carries the negated errno.
    int openResult = 7;
    qint64 sendResult = ICMPEchoPacket::requestSize;
    QByteArray reply = linuxEchoReply(0xBEEF);
    qint64 receiveResult = -1; // -1: the reply's length
    // The identifier the socket reports as its own, which a reply has to carry. It matches the
    // default reply above; a test breaks the match by changing either one.
    std::optional<quint16> kernelIdentifier = 0xBEEF;

    int opens = 0;
    QList<int> closed;
    QByteArray sentPacket;
    quint32 sentTo = 0;
    int receiveTimeoutMs = -1;

    // The calls capture this object and read its fields when they run, so it must stay in place
    // and outlive the LinuxICMPPing that uses them.
    LinuxICMPPing::SocketCalls calls()
    {
        return LinuxICMPPing::SocketCalls{
            [this] {
                ++opens;
                return openResult;
            },
            [this](int, QByteArrayView packet, quint32 address) {
                sentPacket = packet.toByteArray();
                sentTo = address;
                return sendResult;
            },
            [this](int, char* buffer, qsizetype capacity, int timeoutMs) -> qint64 {
                receiveTimeoutMs = timeoutMs;
                // Because -1 selects the scripted reply, a test cannot use it as a receive error;
                // other negative values and 0 are returned as they are, with the buffer left
                // untouched.
                if (receiveResult != -1)
                    return receiveResult;
                const qsizetype size = std::min(capacity, reply.size());
                std::memcpy(buffer, reply.constData(), size_t(size));
                return size;
            },
            [this](int) { return kernelIdentifier; },
            [this](int fd) { closed.append(fd); },
        };
    }
};

// Empty when the ping succeeds. The flag is written only when an ICMPPingError is caught, so
// callers set it beforehand; exceptions of other types pass through and fail the test.
std::optional<PingError> pingFailure(LinuxICMPPing& ping, const QString& host, double timeout,
                                     bool* permissionDenied = nullptr)
{
    try {
        ping.ping(host, timeout);
    } catch (const ICMPPingError& error) {
        if (permissionDenied)
            *permissionDenied = error.permissionDenied();
        return error.kind();
    }
    return std::nullopt;
}

// Whether one of this process's groups lies in net.ipv4.ping_group_range.
bool pingSocketsPermittedHere()
{
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ping_group_range"));
    if (!range.open(QIODevice::ReadOnly))
        return false;
    // The kernel separates the two bounds with a tab, which simplified() turns into one space
    // while it drops the newline. A range such as "1 0" is empty: no group is both at least 1 and
    // at most 0, so the answer is false.
    const QList<QByteArray> bounds = range.readAll().simplified().split(' ');
    const qint64 low = bounds.value(0).toLongLong();
    const qint64 high = bounds.value(1).toLongLong();
    // The first call only asks for the number of groups, and the second fills the list and trims
    // it to the count returned.
    QList<gid_t> groups(::getgroups(0, nullptr));
    groups.resize(::getgroups(int(groups.size()), groups.data()));
    // getgroups() may leave out the effective group, which counts for the permission too.
    groups.append(::getegid());
    return std::any_of(groups.cbegin(), groups.cend(), [&](gid_t g) { return qint64(g) >= low && qint64(g) <= high; });
}

} // namespace

TEST(ICMPEchoPacket, RequestCarriesIdentifierSequencePayloadAndChecksum)
{
    const QByteArray packet = ICMPEchoPacket::request(0x1234);
    // Type 8 and code 0, the checksum, the identifier, sequence 1 and eight payload bytes. The
    // checksum is copied from the packet itself here, and the next check is the one that proves
    // it.
    EXPECT_EQ(packet.toHex(), QByteArray("0800") + packet.mid(2, 2).toHex() + "12340001" + "08090a0b0c0d0e0f");
    // A packet with its checksum in place sums to zero.
    EXPECT_EQ(ICMPEchoPacket::internetChecksum(packet), 0);
    // The worked example of RFC 1071, and an odd length padded with zero.
    EXPECT_EQ(ICMPEchoPacket::internetChecksum(QByteArray::fromHex("0001f203f4f5f6f7")), 0x220d);
    EXPECT_EQ(ICMPEchoPacket::internetChecksum(QByteArray::fromHex("01")), 0xfeff);
}

TEST(ICMPEchoPacket, ChecksLinuxFormReplies)
{
    const QByteArray good = linuxEchoReply(0x0042);
    QByteArray request = good;
    request[0] = char(ICMPEchoPacket::echoRequestType);
    QByteArray unreachable = good;
    unreachable[0] = 3;
    struct Case {
        const char* name;
        QByteArray datagram;
        bool valid;
    };
    // The header-only reply keeps a checksum that was computed over the payload as well, yet it
    // has to pass, so acceptance rests on length, type and identifier and not on the checksum.
    const Case cases[] = {
        {"echo reply, header only", good.left(8), true},
        {"echo reply with payload", good, true},
        {"seven bytes", good.left(7), false},
        {"empty", QByteArray(), false},
        {"echo request", request, false},
        {"destination unreachable", unreachable, false},
        {"another socket's identifier", linuxEchoReply(0x0043), false},
        // The IPv4-header form of raw sockets is not what a ping socket delivers.
        {"reply behind an IPv4 header", QByteArray::fromHex("4500001c00000000400100007f0000017f000001") + good, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto verdict = ICMPEchoPacket::checkReply(c.datagram, 0x0042);
        EXPECT_EQ(verdict, c.valid ? std::nullopt : std::optional(PingError::malformedReply));
    }
}

TEST(LinuxICMPPing, AnswersTheRoundTripOfAMatchingReply)
{
    ScriptedSocket socket;
    LinuxICMPPing ping(socket.calls());
    const double millis = ping.ping(QStringLiteral("192.0.2.10"), 1.0);
    EXPECT_GE(millis, 0.0);
    EXPECT_LT(millis, 1000.0);
    EXPECT_EQ(socket.sentTo, 0xC000020Au);
    ASSERT_EQ(socket.sentPacket.size(), ICMPEchoPacket::requestSize);
    EXPECT_EQ(socket.sentPacket.at(0), char(8));
    EXPECT_EQ(socket.receiveTimeoutMs, 1000);
    // The descriptor that open returned is closed after a success too, and only once.
    EXPECT_EQ(socket.closed, QList<int>{7});
}

TEST(LinuxICMPPing, FailuresCloseTheSocketExactlyOnce)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedSocket&)> script;
        QString host;
        PingError error;
        bool permissionDenied;
        int opens;
        int closes;
    };
    const QString target = QStringLiteral("127.0.0.1");
    // The host is checked before a socket is opened, so bad addresses expect no opens, and "127.1"
    // is refused although some parsers accept it. A failed open leaves nothing to close; every
    // later failure must close once. Of the two open errors only EACCES counts as permission
    // denied, and a receive error is reported as timedOut, like silence.
    const Case cases[] = {
        {"a host name", [](ScriptedSocket&) {}, QStringLiteral("localhost"), PingError::resolutionFailed, false, 0, 0},
        {"a short address", [](ScriptedSocket&) {}, QStringLiteral("127.1"), PingError::resolutionFailed, false, 0,
         0},
        {"not permitted", [](ScriptedSocket& s) { s.openResult = -EACCES; }, target, PingError::socketFailed, true, 1,
         0},
        {"out of descriptors", [](ScriptedSocket& s) { s.openResult = -EMFILE; }, target, PingError::socketFailed,
         false, 1, 0},
        {"nothing sent", [](ScriptedSocket& s) { s.sendResult = 0; }, target, PingError::sendFailed, false, 1, 1},
        {"send refused", [](ScriptedSocket& s) { s.sendResult = -ENETUNREACH; }, target, PingError::sendFailed,
         false, 1, 1},
        {"no reply in time", [](ScriptedSocket& s) { s.receiveResult = 0; }, target, PingError::timedOut, false, 1,
         1},
        {"receive failed", [](ScriptedSocket& s) { s.receiveResult = -ECONNREFUSED; }, target, PingError::timedOut,
         false, 1, 1},
        {"foreign reply", [](ScriptedSocket& s) { s.reply = linuxEchoReply(0x0101); }, target,
         PingError::malformedReply, false, 1, 1},
        {"short reply", [](ScriptedSocket& s) { s.reply = s.reply.left(6); }, target, PingError::malformedReply,
         false, 1, 1},
        {"socket without identifier", [](ScriptedSocket& s) { s.kernelIdentifier.reset(); }, target,
         PingError::malformedReply, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedSocket socket;
        c.script(socket);
        LinuxICMPPing ping(socket.calls());
        bool denied = false;
        EXPECT_EQ(pingFailure(ping, c.host, 1.0, &denied), c.error);
        EXPECT_EQ(denied, c.permissionDenied);
        EXPECT_EQ(socket.opens, c.opens);
        EXPECT_EQ(socket.closed.size(), c.closes);
    }
}

TEST(LinuxICMPPing, TimeOutsAreBounded)
{
    // Seconds become whole milliseconds between 0 and 60,000. Negative and NaN values give 0, and
    // 0.0004 s, or 0.4 ms, is rounded up to 1 so that a small positive time-out does not turn into
    // no wait at all. The scripted reply is there at once, so even a time-out of 0 succeeds.
    for (const auto& [timeout, expectedMs] :
         {std::pair{0.25, 250}, {-1.0, 0}, {test::nan, 0}, {1e9, 60'000}, {0.0004, 1}}) {
        ScriptedSocket socket;
        LinuxICMPPing ping(socket.calls());
        ping.ping(QStringLiteral("127.0.0.1"), timeout);
        EXPECT_EQ(socket.receiveTimeoutMs, expectedMs) << timeout;
    }
}

TEST(LinuxICMPPing, LoopbackEchoWorksWherePingSocketsArePermitted)
{
    LinuxICMPPing ping;
    // Both outcomes are checked instead of skipping: without permission the real open has to fail,
    // and the error has to say that permission was the reason.
    if (pingSocketsPermittedHere()) {
        const double millis = ping.ping(QStringLiteral("127.0.0.1"), 1.0);
        EXPECT_GE(millis, 0.0);
        EXPECT_LT(millis, 1000.0);
    } else {
        bool denied = false;
        EXPECT_EQ(pingFailure(ping, QStringLiteral("127.0.0.1"), 1.0, &denied), PingError::socketFailed);
        EXPECT_TRUE(denied);
    }
}
