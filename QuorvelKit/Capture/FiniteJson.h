#pragma once

#include "QuorvelKit/Foundation/Json.h"

#include <cmath>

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
