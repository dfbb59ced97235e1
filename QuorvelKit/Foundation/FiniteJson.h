#pragma once

#include "QuorvelKit/Foundation/Json.h"

#include <QByteArray>
#include <QJsonValue>

#include <cmath>
#include <optional>

namespace quorvel {

// True when no number anywhere in `value` is NaN or infinite. Qt writes such
// numbers as null without complaint, so every writer of a shared or stored
// file checks first and skips the write instead of storing a changed value.
bool isFiniteJson(const QJsonValue& value);

// Compact JSON text of an object or array, or absent when it holds a
// non-finite number (see isFiniteJson).
std::optional<QByteArray> encodeFiniteJson(const QJsonValue& value);

} // namespace quorvel

namespace quorvel::json {

// A number that must be finite: the annotation model's readers refuse
// infinities and not-a-number, which no drawing or text form can use.
inline double decodeFiniteDouble(const QJsonValue& value, const QString& path)
{
    const double number = decodeDouble(value, path);
    if (!std::isfinite(number))
        fail(path, QStringLiteral("expected a finite number"));
    return number;
}

inline double requiredFinite(const ObjectReader& reader, const char* key)
{
    const QJsonValue v = reader.object().value(QLatin1String(key));
    const QString path = memberPath(reader.path(), QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        fail(path, QStringLiteral("required member is missing"));
    return decodeFiniteDouble(v, path);
}

} // namespace quorvel::json
