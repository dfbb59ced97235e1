#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvel {

// Reads a MAC address written as text and builds the Wake-on-LAN magic packet
// for it: six 0xFF bytes, then the address sixteen times (102 bytes). Nothing
// here sends a packet; the builder serves the requesting side, and the parser
// checks the addresses this computer publishes.
class WakeOnLANPacketBuilder {
public:
    WakeOnLANPacketBuilder() = delete;

    static constexpr int macAddressBytes = 6;
    static constexpr int magicPacketBytes = 6 + 16 * macAddressBytes;

    // Twelve hexadecimal digits, with any ':' and '-' anywhere and white space
    // around them. The all-zero and the broadcast address give nothing.
    static std::optional<QByteArray> parseMACAddress(const QString& text);
    static std::optional<QByteArray> buildMagicPacket(const QString& macAddress);

    // Six lower-case two-digit hexadecimal numbers joined by ':'.
    static QString formatMACAddress(const QByteArray& bytes);
};

} // namespace quorvel
