#pragma once

#include "QuorvelKit/Platform/ICMPPing.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace quorvel {

// The ICMP echo exchange as bytes: the 16-byte request and the check of a
// reply. Multi-byte fields are big-endian.
//
// Replies are checked in the form a Linux ping socket (SOCK_DGRAM,
// IPPROTO_ICMP) hands them over: the ICMP message alone, without the IPv4
// header, and with the identifier the kernel put into the request (the
// socket's local "port"), whatever identifier the request was built with.
struct ICMPEchoPacket {
    static constexpr int requestSize = 16;
    static constexpr int headerSize = 8;
    static constexpr quint8 echoRequestType = 8;
    static constexpr quint8 echoReplyType = 0;
    static constexpr quint16 sequenceNumber = 1;

    // Type 8, code 0, checksum, identifier, sequence, then the payload bytes 0x08 to 0x0F.
    static QByteArray request(quint16 identifier, quint16 sequence = sequenceNumber);

    // RFC 1071: the one's complement of the one's-complement sum of the
    // big-endian 16-bit words (an odd last byte is padded with zero).
    static quint16 internetChecksum(QByteArrayView bytes);

    // None when `datagram` is an echo reply carrying `identifier`; otherwise
    // malformedReply. Only this one datagram is judged.
    static std::optional<ICMPPing::PingError> checkReply(QByteArrayView datagram, quint16 identifier);
};

} // namespace quorvel
