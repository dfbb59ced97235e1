/*
 * Cuts a received line at its first line feed and parses it, ends an outgoing one with a line
 * feed, and compares texts in constant time.
 */
#include "QuorvelKit/Sync/LANRemoteFraming.h"

#include "QuorvelKit/Platform/AeadCrypto.h"
#include "QuorvelKit/Sync/SyncWireFormat.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace quorvel {

bool LANRemoteFraming::constantTimeEqual(const QString& a, const QString& b)
{
    const QByteArray left = a.toUtf8();
    if (left.isEmpty())
        return false;
    return crypto::constantTimeEqual(left, b.toUtf8());
}

std::optional<QJsonValue> LANRemoteFraming::parseLine(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    // For "{}\n[]" only "{}" is parsed; a leading line feed leaves an empty line, which fails to
    // parse.
    const QByteArrayView line = end < 0 ? bytes : bytes.first(end);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isObject())
        return QJsonValue(document.object());
    if (document.isArray())
        return QJsonValue(document.array());
    return std::nullopt;
}

std::optional<QByteArray> LANRemoteFraming::encodeValueLine(const QJsonValue& value)
{
    std::optional<QByteArray> text = wire::encodeRecord(value);
    if (!text)
        return std::nullopt;
    // JSON escapes line feeds inside strings, so compact text holds no raw one that would make
    // parseLine cut early.
    text->append('\n');
    return text;
}

} // namespace quorvel
