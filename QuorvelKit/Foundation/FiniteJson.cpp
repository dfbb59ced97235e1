/*
 * Searches a JSON value depth first for non-finite numbers and encodes it only once the whole tree
 * has passed, so no partial text comes out.
 */
#include "QuorvelKit/Foundation/FiniteJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace quorvel {

bool isFiniteJson(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return std::isfinite(value.toDouble());
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        // An empty array passes, as does an empty object below.
        return std::all_of(array.begin(), array.end(), [](const QJsonValue& v) { return isFiniteJson(v); });
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!isFiniteJson(it.value()))
                return false;
        return true;
    }
    // Text, booleans, null and undefined hold no number to check.
    default:
        return true;
    }
}

std::optional<QByteArray> encodeFiniteJson(const QJsonValue& value)
{
    if (!isFiniteJson(value))
        return std::nullopt;
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    // QJsonDocument takes only an array or object at the top, so a lone 3.5 is absent although
    // finite.
    return std::nullopt;
}

} // namespace quorvel
