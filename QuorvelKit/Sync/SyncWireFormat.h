#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel::json {
class ObjectReader;
}

namespace quorvel::wire {

// The stricter rules of the records the user's devices exchange, on top of
// the kit's JSON codec: an identifier is exactly the canonical upper-case
// form (8-4-4-4-12 hexadecimal digits with hyphens, no braces), and raw bytes
// are Base64 in the one spelling a standard encoder writes (padding present,
// unused bits zero, nothing else in the text). Anything else fails the record
// with a DecodeError naming the path.
QUuid uuidFromText(const QString& text, const QString& path);
QByteArray dataFromText(const QString& text, const QString& path);

// Readers over a decoded member (a member that is not a text fails too).
QUuid decodeUuid(const QJsonValue& value, const QString& path);
QByteArray decodeData(const QJsonValue& value, const QString& path);

// Members read through the rules above: required ones fail when missing or
// null, optional ones are absent then.
QUuid requiredUuid(const json::ObjectReader& reader, const char* key);
std::optional<QByteArray> optionalData(const json::ObjectReader& reader, const char* key);

// The compact JSON text of a record, or absent when it holds a number that is
// not finite (JSON has no spelling for it).
std::optional<QByteArray> encodeRecord(const QJsonValue& value);

} // namespace quorvel::wire
