/*
 * Converts between QVariant trees and CBOR in two mirrored recursive functions, one for each
 * direction. encode() builds the CBOR tree and then its bytes; decode() parses the bytes and then
 * walks the tree. Both walks count depth from 0 at the outermost value and refuse the whole value
 * as soon as one nested part is refused, so a caller never gets a partly converted list or map. A
 * kind added to one walk needs its counterpart in the other.
 */
#include "QuorvelKit/Platform/CloudValueCodec.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborParserError>
#include <QDateTime>
#include <QStringList>

#include <limits>

namespace quorvel {
namespace {

std::optional<QCborValue> toCborAt(const QVariant& value, int depth)
{
    // The limit is inclusive: a string inside 32 nested lists sits at depth 32 and passes, while
    // one inside 33 lists is refused. The same test in fromCborAt lets whatever was encoded within
    // the limit be decoded again.
    if (depth > CloudValueCodec::maxDepth)
        return std::nullopt;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return QCborValue(value.toString());
    case QMetaType::Bool:
        return QCborValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // The narrower integer kinds all widen to 64 bits, so their original type is lost: an int
        // 7 reads back as a qlonglong 7.
        return QCborValue(value.toLongLong());
    case QMetaType::ULongLong: {
        const qulonglong v = value.toULongLong();
        // The cast below would turn 9223372036854775808 into a negative number, so anything above
        // the signed maximum is refused instead.
        if (v > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return QCborValue(static_cast<qint64>(v));
    }
    case QMetaType::Float:
    case QMetaType::Double:
        return QCborValue(value.toDouble());
    case QMetaType::QByteArray:
        return QCborValue(value.toByteArray());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            return std::nullopt;
        // Normalized to UTC, so the same instant given in different time zones is stored alike.
        return QCborValue(dt.toUTC());
    }
    case QMetaType::QStringList: {
        QCborArray array;
        for (const QString& s : value.toStringList())
            array.append(QCborValue(s));
        return QCborValue(array);
    }
    case QMetaType::QVariantList: {
        QCborArray array;
        for (const QVariant& element : value.toList()) {
            auto item = toCborAt(element, depth + 1);
            if (!item)
                return std::nullopt;
            array.append(*item);
        }
        return QCborValue(array);
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        // A hash is turned into a map first, so one loop serves both kinds and visits the keys in
        // sorted order.
        const QVariantMap map = value.toMap();
        QCborMap out;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            auto item = toCborAt(it.value(), depth + 1);
            if (!item)
                return std::nullopt;
            out.insert(it.key(), *item);
        }
        return QCborValue(out);
    }
    default:
        return std::nullopt;
    }
}

std::optional<QVariant> fromCborAt(const QCborValue& value, int depth)
{
    if (depth > CloudValueCodec::maxDepth)
        return std::nullopt;
    switch (value.type()) {
    case QCborValue::String:
        return QVariant(value.toString());
    case QCborValue::True:
    case QCborValue::False:
        return QVariant(value.toBool());
    case QCborValue::Integer:
        return QVariant(static_cast<qlonglong>(value.toInteger()));
    case QCborValue::Double:
        return QVariant(value.toDouble());
    case QCborValue::ByteArray:
        return QVariant(value.toByteArray());
    case QCborValue::DateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            return std::nullopt;
        return QVariant(dt.toUTC());
    }
    case QCborValue::Array: {
        QVariantList list;
        for (const QCborValue& element : value.toArray()) {
            auto item = fromCborAt(element, depth + 1);
            if (!item)
                return std::nullopt;
            list.append(*item);
        }
        return QVariant(list);
    }
    case QCborValue::Map: {
        QVariantMap map;
        const QCborMap in = value.toMap();
        for (auto it = in.cbegin(); it != in.cend(); ++it) {
            // CBOR allows keys of any type, but QVariantMap has only string keys. One integer key
            // therefore refuses the whole map rather than being dropped or turned into text.
            if (!it.key().isString())
                return std::nullopt;
            auto item = fromCborAt(it.value(), depth + 1);
            if (!item)
                return std::nullopt;
            map.insert(it.key().toString(), *item);
        }
        return QVariant(map);
    }
    // CBOR null, undefined and unhandled tags end here, matching the kinds that toCborAt never
    // writes.
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QCborValue> CloudValueCodec::toCbor(const QVariant& value)
{
    return toCborAt(value, 0);
}

std::optional<QVariant> CloudValueCodec::fromCbor(const QCborValue& value)
{
    return fromCborAt(value, 0);
}

std::optional<QByteArray> CloudValueCodec::encode(const QVariant& value)
{
    auto cbor = toCbor(value);
    if (!cbor)
        return std::nullopt;
    return cbor->toCbor();
}

std::optional<QVariant> CloudValueCodec::decode(const QByteArray& bytes)
{
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(bytes, &error);
    // Malformed or truncated input stops here, before any partly parsed value can reach the
    // conversion.
    if (error.error != QCborError::NoError)
        return std::nullopt;
    return fromCbor(value);
}

} // namespace quorvel
