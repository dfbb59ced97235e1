/*
 * Typed reads of a record's fields. Each looks the field up in the map, where a missing name gives
 * an invalid QVariant, and converts only when the stored type matches, so absent and mistyped
 * fields look alike to the caller.
 */
#include "QuorvelKit/Platform/CloudRecord.h"

namespace quorvel {

std::optional<QString> CloudRecord::string(const QString& field) const
{
    const QVariant v = fields.value(field);
    if (v.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<qint64> CloudRecord::integer(const QString& field) const
{
    const QVariant v = fields.value(field);
    // A double is refused rather than rounded: 3.0 gives nothing, not 3.
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return v.toLongLong();
    default:
        return std::nullopt;
    }
}

std::optional<QDateTime> CloudRecord::date(const QString& field) const
{
    const QVariant v = fields.value(field);
    if (v.metaType().id() != QMetaType::QDateTime)
        return std::nullopt;
    return v.toDateTime();
}

std::optional<CloudAsset> CloudRecord::asset(const QString& field) const
{
    const QVariant v = fields.value(field);
    if (v.metaType() != QMetaType::fromType<CloudAsset>())
        return std::nullopt;
    return v.value<CloudAsset>();
}

} // namespace quorvel
