/*
 * Turns a placement into a JSON object and back. Writing puts in all seven members; reading checks
 * them one after another and throws DecodeError at the first one it refuses, so a caller gets
 * either a complete placement or none. The path handed in goes into the error text.
 */
#include "QuorvelWidgets/Host/WidgetPlacement.h"

#include "QuorvelKit/Foundation/Json.h"

#include <algorithm>

namespace quorvel {

QJsonObject WidgetPlacement::toJson() const
{
    QJsonObject intentObject;
    for (auto it = intent.cbegin(); it != intent.cend(); ++it)
        intentObject.insert(it.key(), *it);
    return QJsonObject{
        {QStringLiteral("instanceID"), instanceID.toString(QUuid::WithoutBraces).toUpper()},
        {QStringLiteral("kind"), kind},
        {QStringLiteral("family"), rawValue(family)},
        {QStringLiteral("screen"), screen},
        {QStringLiteral("x"), position.x()},
        {QStringLiteral("y"), position.y()},
        {QStringLiteral("intent"), intentObject},
    };
}

WidgetPlacement WidgetPlacement::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    WidgetPlacement placement;
    const QString id = r.required<QString>("instanceID");
    placement.instanceID = QUuid::fromString(id);
    // QUuid::fromString gives the null id for text it cannot parse, so this one test catches
    // malformed ids as well as the all-zero id.
    if (placement.instanceID.isNull())
        throw DecodeError(path + QStringLiteral(".instanceID"), QStringLiteral("not a UUID"));
    placement.kind = r.required<QString>("kind");
    const QString family = r.required<QString>("family");
    const auto decodedFamily = fromRaw<WidgetFamily>(family);
    if (!decodedFamily)
        throw DecodeError(path + QStringLiteral(".family"), QStringLiteral("unknown size ") + family);
    placement.family = *decodedFamily;
    placement.screen = r.optional<QString>("screen").value_or(QString());
    // Desktop coordinates: anything beyond a million points is kept at that.
    const auto coordinate = [&](const char* key) {
        // Read as 64 bits and clamped before the cast, so a stored 5000000000 becomes 1000000
        // instead of overflowing int.
        return static_cast<int>(std::clamp<qint64>(r.required<qint64>(key), -1000000, 1000000));
    };
    placement.position = QPoint(coordinate("x"), coordinate("y"));
    const QJsonValue intent = value.toObject().value(QStringLiteral("intent"));
    // Intent is lenient: a missing or non-object member leaves the values empty, and entries that
    // are not strings are skipped without an error.
    if (intent.isObject()) {
        const QJsonObject object = intent.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            if (it->isString())
                placement.intent.insert(it.key(), it->toString());
    }
    return placement;
}

} // namespace quorvel
