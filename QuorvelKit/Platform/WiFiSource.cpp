#include "QuorvelKit/Platform/WiFiSource.h"

#include <QList>
#include <QStringDecoder>

namespace quorvel {
namespace {

constexpr qsizetype maxSSIDBytes = 32;

// Characters that would change how the surrounding text is laid out or hide
// parts of it: C0/C1 controls, DEL, bidirectional overrides and isolates, and
// the zero-width marks that can make two names look alike.
bool isUnsafeForDisplay(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    if (c >= 0x202A && c <= 0x202E)
        return true;
    if (c >= 0x2066 && c <= 0x2069)
        return true;
    return c == 0x200B || c == 0x200E || c == 0x200F || c == 0xFEFF;
}

QString hexEscape(unsigned value, int width)
{
    return QStringLiteral("\\x") + QString::number(value, 16).rightJustified(width, QLatin1Char('0')).toUpper();
}

} // namespace

std::optional<QString> decodeSSID(const QByteArray& raw)
{
    const QByteArray bytes = raw.left(maxSSIDBytes);
    if (bytes.isEmpty() || bytes.count('\0') == bytes.size())
        return std::nullopt;

    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    QString out;
    if (!decoder.hasError()) {
        for (const char32_t c : text.toUcs4()) {
            if (isUnsafeForDisplay(c)) {
                out += c <= 0xFF ? hexEscape(c, 2)
                                 : QStringLiteral("\\u{") + QString::number(c, 16).toUpper() + QLatin1Char('}');
            } else {
                out += QString::fromUcs4(&c, 1);
            }
        }
        return out;
    }
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b >= 0x20 && b < 0x7F)
            out += QLatin1Char(static_cast<char>(b));
        else
            out += hexEscape(b, 2);
    }
    return out;
}

WiFiChannel wifiChannelForFrequency(int f)
{
    if (f == 2484)
        return {14, QStringLiteral("2.4 GHz")};
    if (f >= 2412 && f <= 2472 && (f - 2407) % 5 == 0)
        return {(f - 2407) / 5, QStringLiteral("2.4 GHz")};
    // 6 GHz: channel 2 sits at 5935, the rest every 20 MHz from 5955.
    if (f == 5935)
        return {2, QStringLiteral("6 GHz")};
    if (f >= 5955 && f <= 7115 && (f - 5950) % 5 == 0)
        return {(f - 5950) / 5, QStringLiteral("6 GHz")};
    if (f >= 5150 && f <= 5925 && (f - 5000) % 5 == 0)
        return {(f - 5000) / 5, QStringLiteral("5 GHz")};
    // The 4.9 GHz public-safety / Japanese channels count from 4000 MHz.
    if (f >= 4910 && f <= 4980 && (f - 4000) % 5 == 0)
        return {(f - 4000) / 5, QStringLiteral("5 GHz")};
    return {0, QStringLiteral("Wi-Fi")};
}

} // namespace quorvel
