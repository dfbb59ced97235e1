#include "QuorvelKit/Platform/PairingCode.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CloudSeal.h"

#include <QCryptographicHash>

#include <cstring>

namespace quorvel {
namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr int checkBytes = 2;
constexpr int codeLetters = ((CloudSeal::accountKeyBytes + checkBytes) * 8 + 4) / 5; // 55

QByteArray checkOf(const QByteArray& key)
{
    return QCryptographicHash::hash(key, QCryptographicHash::Sha256).left(checkBytes);
}

[[noreturn]] void invalid()
{
    throw PairingCodeError(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The pairing code is not valid. Check it and try again.")));
}

} // namespace

QString PairingCode::encode(const QByteArray& accountKey)
{
    const QByteArray bytes = accountKey + checkOf(accountKey);
    QString letters;
    quint32 buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        buffer = (buffer << 8) | static_cast<unsigned char>(c);
        bits += 8;
        while (bits >= 5) {
            letters.append(QLatin1Char(alphabet[(buffer >> (bits - 5)) & 0x1F]));
            bits -= 5;
        }
    }
    if (bits > 0)
        letters.append(QLatin1Char(alphabet[(buffer << (5 - bits)) & 0x1F]));
    QString grouped;
    for (qsizetype i = 0; i < letters.size(); i += 5) {
        if (!grouped.isEmpty())
            grouped.append(QLatin1Char('-'));
        grouped.append(letters.mid(i, 5));
    }
    return grouped;
}

QByteArray PairingCode::decode(const QString& text)
{
    QByteArray letters;
    for (const QChar ch : text) {
        if (ch.isSpace() || ch == QLatin1Char('-'))
            continue;
        char c = static_cast<char>(ch.toUpper().unicode() < 128 ? ch.toUpper().unicode() : '?');
        if (c == '0')
            c = 'O';
        else if (c == '1')
            c = 'I';
        else if (c == '8')
            c = 'B';
        letters.append(c);
    }
    if (letters.size() != codeLetters)
        invalid();
    QByteArray bytes;
    quint32 buffer = 0;
    int bits = 0;
    for (const char c : letters) {
        const char* at = std::strchr(alphabet, c);
        if (c == '\0' || !at)
            invalid();
        buffer = (buffer << 5) | static_cast<quint32>(at - alphabet);
        bits += 5;
        if (bits >= 8) {
            bytes.append(static_cast<char>((buffer >> (bits - 8)) & 0xFF));
            bits -= 8;
        }
    }
    if (bytes.size() != CloudSeal::accountKeyBytes + checkBytes)
        invalid();
    const QByteArray key = bytes.left(CloudSeal::accountKeyBytes);
    if (bytes.mid(CloudSeal::accountKeyBytes) != checkOf(key))
        invalid();
    return key;
}

} // namespace quorvel
