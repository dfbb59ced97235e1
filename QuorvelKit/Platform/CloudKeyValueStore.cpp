/*
 * Typed reads built on the virtual object(), plus the lookup of the shared instance. Each read
 * fetches the value once, tests the type it is stored as and only then converts it, so a missing
 * key and a value of another kind both come back absent. No state is kept here; the values come
 * from whichever subclass implements object().
 */
#include "QuorvelKit/Platform/CloudKeyValueStore.h"

#include "QuorvelKit/Foundation/SharedInstance.h"

namespace quorvel {

CloudKeyValueStore& CloudKeyValueStore::shared()
{
    return SharedInstance<CloudKeyValueStore>::get("CloudKeyValueStore::shared()");
}

std::optional<QString> CloudKeyValueStore::string(const QString& key) const
{
    const QVariant v = object(key);
    // QVariant::toString() would also turn the number 5 into "5", so the stored type decides. A
    // missing key gives an invalid QVariant, which fails the same test.
    if (v.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<QByteArray> CloudKeyValueStore::data(const QString& key) const
{
    const QVariant v = object(key);
    if (v.metaType().id() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

std::optional<QVariantMap> CloudKeyValueStore::dictionary(const QString& key) const
{
    const QVariant v = object(key);
    if (v.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    return v.toMap();
}

std::optional<QVariantList> CloudKeyValueStore::array(const QString& key) const
{
    const QVariant v = object(key);
    if (v.metaType().id() != QMetaType::QVariantList)
        return std::nullopt;
    return v.toList();
}

std::optional<QDateTime> CloudKeyValueStore::date(const QString& key) const
{
    const QVariant v = object(key);
    if (v.metaType().id() != QMetaType::QDateTime)
        return std::nullopt;
    return v.toDateTime();
}

std::optional<double> CloudKeyValueStore::number(const QString& key) const
{
    const QVariant v = object(key);
    // A bool is no number here: true gives nothing, not 1.0. Integers beyond 2^53 may be rounded
    // by the conversion to double.
    switch (v.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
        return v.toDouble();
    default:
        return std::nullopt;
    }
}

std::optional<bool> CloudKeyValueStore::boolean(const QString& key) const
{
    const QVariant v = object(key);
    if (v.metaType().id() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

} // namespace quorvel
