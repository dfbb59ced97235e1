/*
 * Reads and writes the strict text forms of identifiers and bytes in exchanged records. The two
 * FromText functions hold the rules; the other readers first get a string out of JSON and then
 * hand it to them with the path to name in an error. Each value therefore has one accepted
 * spelling, whichever reader it comes through.
 */
#include "QuorvelKit/Sync/SyncWireFormat.h"

#include "QuorvelKit/Foundation/FiniteJson.h"
#include "QuorvelKit/Foundation/Json.h"

namespace quorvel::wire {
namespace {

bool isUpperHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool isCanonicalUuidText(const QString& text)
{
    // 32 digits and 4 hyphens make 36. The form is checked by hand because QUuid::fromString()
    // also takes braces and lower case.
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text.at(i) != QLatin1Char('-') : !isUpperHexDigit(text.at(i)))
            return false;
    }
    return true;
}

} // namespace

QUuid uuidFromText(const QString& text, const QString& path)
{
    if (!isCanonicalUuidText(text))
        json::fail(path, QStringLiteral("expected an upper-case UUID"));
    return QUuid::fromString(text);
}

QByteArray dataFromText(const QString& text, const QString& path)
{
    const QByteArray latin = text.toLatin1();
    // For example, "QQ==" and "QR==" both stand for the single byte 0x41, but that byte encodes as
    // "QQ==", so "QR==" is refused.
    auto decoded = QByteArray::fromBase64Encoding(latin, QByteArray::AbortOnBase64DecodingErrors);
    // Re-encoding gives back the text only for the canonical spelling: this
    // refuses missing or extra padding, set unused bits, white space and
    // characters outside Latin-1 that toLatin1() would have replaced.
    if (!decoded || decoded.decoded.toBase64() != latin || QString::fromLatin1(latin) != text)
        json::fail(path, QStringLiteral("expected Base64 data"));
    return decoded.decoded;
}

QUuid decodeUuid(const QJsonValue& value, const QString& path)
{
    return uuidFromText(json::decodeString(value, path), path);
}

QByteArray decodeData(const QJsonValue& value, const QString& path)
{
    return dataFromText(json::decodeString(value, path), path);
}

QUuid requiredUuid(const json::ObjectReader& reader, const char* key)
{
    // The key is added to the reader's path so that an error names the member, not just the object
    // around it.
    return uuidFromText(reader.required<QString>(key), json::memberPath(reader.path(), QLatin1String(key)));
}

std::optional<QByteArray> optionalData(const json::ObjectReader& reader, const char* key)
{
    const std::optional<QString> text = reader.optional<QString>(key);
    // Only a missing or null member is absent; an empty text is valid Base64 and gives an empty
    // array.
    if (!text)
        return std::nullopt;
    return dataFromText(*text, json::memberPath(reader.path(), QLatin1String(key)));
}

std::optional<QByteArray> encodeRecord(const QJsonValue& value)
{
    return encodeFiniteJson(value);
}

} // namespace quorvel::wire
