/*
 * Turns MAC address text into six raw bytes, and those bytes into a wake packet or back into text.
 * buildMagicPacket() relies on parseMACAddress() for all checking, so text the parser refuses
 * never yields a packet.
 */
#include "QuorvelKit/Sync/WakeOnLANPacketBuilder.h"

namespace quorvel {
namespace {

int wakeHexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    // Zero is a valid digit, so failure needs a negative value.
    return -1;
}

} // namespace

std::optional<QByteArray> WakeOnLANPacketBuilder::parseMACAddress(const QString& text)
{
    QString digits = text.trimmed();
    digits.remove(QLatin1Char(':'));
    digits.remove(QLatin1Char('-'));
    // Checked before the loop, which reads positions 0 to 11 without further bounds checks.
    if (digits.size() != 2 * macAddressBytes)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(macAddressBytes);
    for (int i = 0; i < macAddressBytes; ++i) {
        const int high = wakeHexDigit(digits.at(2 * i));
        const int low = wakeHexDigit(digits.at(2 * i + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        // "a7" gives 10 * 16 + 7 = 167, the byte 0xA7.
        bytes.append(static_cast<char>(high * 16 + low));
    }
    // Compared as bytes, so separators and letter case cannot hide either address.
    if (bytes == QByteArray(macAddressBytes, '\0') || bytes == QByteArray(macAddressBytes, '\xff'))
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> WakeOnLANPacketBuilder::buildMagicPacket(const QString& macAddress)
{
    const std::optional<QByteArray> address = parseMACAddress(macAddress);
    if (!address)
        return std::nullopt;
    QByteArray packet(6, '\xff');
    packet.reserve(magicPacketBytes);
    for (int i = 0; i < 16; ++i)
        packet.append(*address);
    return packet;
}

QString WakeOnLANPacketBuilder::formatMACAddress(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(':'));
}

} // namespace quorvel
