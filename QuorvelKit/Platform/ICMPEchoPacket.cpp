/*
 * Builds the echo request and judges replies on plain byte arrays, keeping no state between calls.
 * The request is filled in field by field and summed last; a reply is judged by its length, type
 * and identifier alone.
 */
#include "QuorvelKit/Platform/ICMPEchoPacket.h"

namespace quorvel {

namespace {

quint16 readBigEndian16(QByteArrayView bytes, qsizetype offset)
{
    return quint16((quint8(bytes[offset]) << 8) | quint8(bytes[offset + 1]));
}

void writeBigEndian16(QByteArray& bytes, qsizetype offset, quint16 value)
{
    bytes[offset] = char(value >> 8);
    bytes[offset + 1] = char(value & 0xFF);
}

} // namespace

QByteArray ICMPEchoPacket::request(quint16 identifier, quint16 sequence)
{
    QByteArray packet(requestSize, '\0');
    packet[0] = char(echoRequestType);
    packet[1] = 0;
    writeBigEndian16(packet, 4, identifier);
    writeBigEndian16(packet, 6, sequence);
    for (int i = headerSize; i < requestSize; ++i)
        packet[i] = char(i); // 0x08 … 0x0F
    // Comes last, while bytes 2 and 3 are still zero, because the sum covers the whole packet.
    // Identifier 0 and sequence 1 add up to 0x3431, so 0xCBCE is stored.
    writeBigEndian16(packet, 2, internetChecksum(packet));
    return packet;
}

quint16 ICMPEchoPacket::internetChecksum(QByteArrayView bytes)
{
    quint32 sum = 0;
    qsizetype i = 0;
    for (; i + 1 < bytes.size(); i += 2)
        sum += readBigEndian16(bytes, i);
    if (i < bytes.size())
        sum += quint32(quint8(bytes[i])) << 8;
    // Repeats because a fold can carry again: 0x1FFFF gives 0x10000, then 1.
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return quint16(~sum & 0xFFFF);
}

std::optional<ICMPPing::PingError> ICMPEchoPacket::checkReply(QByteArrayView datagram, quint16 identifier)
{
    // Must precede the reads at offsets 0 and 4.
    if (datagram.size() < headerSize)
        return ICMPPing::PingError::malformedReply;
    if (quint8(datagram[0]) != echoReplyType)
        return ICMPPing::PingError::malformedReply;
    if (readBigEndian16(datagram, 4) != identifier)
        return ICMPPing::PingError::malformedReply;
    return std::nullopt;
}

} // namespace quorvel
