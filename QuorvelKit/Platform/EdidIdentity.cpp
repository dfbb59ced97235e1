/*
 * Extracts a monitor's maker, product code, serial number and text descriptors from the fixed
 * offsets of an EDID base block. The length and header are tested before any of those offsets is
 * read.
 */
#include "QuorvelKit/Platform/DisplayControl.h"

namespace quorvel {

namespace {

// A display descriptor's text: up to 13 bytes, ended by a line feed, padded with spaces.
QString descriptorText(const QByteArray& edid, int offset)
{
    QByteArray text = edid.mid(offset + 5, 13);
    const int end = text.indexOf('\n');
    if (end >= 0)
        text.truncate(end);
    QString out;
    // Bytes outside printable ASCII become spaces, and trimming then drops those at either end.
    for (char c : text)
        out.append(c >= 0x20 && c < 0x7F ? QLatin1Char(c) : QLatin1Char(' '));
    return out.trimmed();
}

} // namespace

std::optional<EdidIdentity> EdidIdentity::fromEdid(const QByteArray& edid)
{
    static const QByteArray header = QByteArray::fromHex("00ffffffffffff00");
    if (edid.size() < 128 || !edid.startsWith(header))
        return std::nullopt;
    const auto byte = [&](int i) { return static_cast<quint8>(edid.at(i)); };
    EdidIdentity id;
    // Three 5-bit letters, A being 1, packed high byte first: 0x10AC splits into 4, 5 and 12,
    // "DEL". Values outside 1 to 26 show as "?".
    const quint16 packed = static_cast<quint16>(byte(8) << 8 | byte(9));
    for (int shift : {10, 5, 0}) {
        const int letter = (packed >> shift) & 0x1F;
        id.manufacturer.append(letter >= 1 && letter <= 26 ? QChar(u'A' + letter - 1) : QChar(u'?'));
    }
    id.productCode = static_cast<quint16>(byte(10) | byte(11) << 8);
    // Unlike the maker id, these numbers are stored low byte first. The casts keep the top byte's
    // shift out of a signed int's sign bit.
    id.serialNumber = static_cast<quint32>(byte(12)) | static_cast<quint32>(byte(13)) << 8
        | static_cast<quint32>(byte(14)) << 16 | static_cast<quint32>(byte(15)) << 24;
    for (int offset : {54, 72, 90, 108}) {
        if (byte(offset) != 0 || byte(offset + 1) != 0 || byte(offset + 2) != 0)
            continue; // a timing, not a text descriptor
        if (byte(offset + 3) == 0xFC)
            id.model = descriptorText(edid, offset);
        else if (byte(offset + 3) == 0xFF)
            id.serial = descriptorText(edid, offset);
    }
    return id;
}

} // namespace quorvel
