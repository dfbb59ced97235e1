#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EnumTraits.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>

namespace quorvel {

// A JSON value that could not be turned into the expected record. path() names
// the member ("cards[2].threshold"); description() reads like
// "cards[2].threshold: expected a number".
class DecodeError : public Error {
public:
    DecodeError(QString path, const QString& reason);
    const QString& path() const noexcept { return m_path; }

private:
    QString m_path;
};

namespace json {

// The JSON conventions shared by every stored and shared record:
// - optionals are omitted when absent and read as absent when missing or null;
// - a required member that is missing or of the wrong kind fails with DecodeError;
// - dates are numbers of seconds since 1 January 2001;
// - identifiers are upper-case UUIDs without braces;
// - raw data is Base64;
// - enumerations are their stored (raw) value.
//
// A record takes part by declaring
//     QJsonObject toJson() const;
//     static T fromJson(const QJsonValue& value, const QString& path = {});
// and usually builds them with ObjectWriter and ObjectReader below.
template <typename T>
concept MemberCodable = requires(const T& t, const QJsonValue& v, const QString& p) {
    { t.toJson() } -> std::convertible_to<QJsonValue>;
    { T::fromJson(v, p) } -> std::same_as<T>;
};

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsList : std::false_type {};
template <typename T> struct IsList<QList<T>> : std::true_type {};
template <typename T> struct IsStringMap : std::false_type {};
template <typename T> struct IsStringMap<QMap<QString, T>> : std::true_type {};

QString memberPath(const QString& parent, const QString& key);
QString indexPath(const QString& parent, qsizetype index);
QString uuidString(const QUuid& id); // upper case, no braces
[[noreturn]] void fail(const QString& path, const QString& reason);

// ---- encoding -------------------------------------------------------------

template <typename T>
QJsonValue encode(const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return QJsonValue(value);
    } else if constexpr (std::is_same_v<T, quint64>) {
        if (value > static_cast<quint64>(std::numeric_limits<qint64>::max()))
            return QJsonValue(static_cast<double>(value));
        return QJsonValue(static_cast<qint64>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return QJsonValue(static_cast<qint64>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return QJsonValue(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, QString>) {
        return QJsonValue(value);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        return QJsonValue(QString::fromLatin1(value.toBase64()));
    } else if constexpr (std::is_same_v<T, QUuid>) {
        return QJsonValue(uuidString(value));
    } else if constexpr (std::is_same_v<T, Date>) {
        return QJsonValue(value.secondsSinceReferenceDate());
    } else if constexpr (RawEnum<T>) {
        return QJsonValue(rawValue(value));
    } else if constexpr (IsOptional<T>::value) {
        return value ? encode(*value) : QJsonValue(QJsonValue::Null);
    } else if constexpr (IsList<T>::value) {
        QJsonArray array;
        for (const auto& element : value)
            array.append(encode(element));
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        QJsonObject object;
        for (auto it = value.cbegin(); it != value.cend(); ++it)
            object.insert(it.key(), encode(it.value()));
        return object;
    } else if constexpr (MemberCodable<T>) {
        return QJsonValue(value.toJson());
    } else {
        static_assert(sizeof(T) == 0, "no JSON encoding for this type");
    }
}

// ---- decoding -------------------------------------------------------------

qint64 decodeInteger(const QJsonValue& value, const QString& path, double lo, double hi);
double decodeDouble(const QJsonValue& value, const QString& path);
QString decodeString(const QJsonValue& value, const QString& path);
QByteArray decodeData(const QJsonValue& value, const QString& path);
QUuid decodeUuid(const QJsonValue& value, const QString& path);

template <typename T>
T decode(const QJsonValue& value, const QString& path)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.isBool())
            fail(path, QStringLiteral("expected a Boolean"));
        return value.toBool();
    } else if constexpr (std::is_same_v<T, quint64>) {
        if (!value.isDouble())
            fail(path, QStringLiteral("expected a number"));
        const double d = value.toDouble();
        // 2^64 itself is accepted: it is how the largest value comes back after a double round trip.
        if (d != std::trunc(d) || d < 0 || d > 18446744073709551616.0)
            fail(path, QStringLiteral("expected a non-negative whole number"));
        if (d >= 9223372036854775807.0)
            return saturatingCast<quint64>(d);
        return static_cast<quint64>(value.toInteger());
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(decodeInteger(value, path, static_cast<double>(std::numeric_limits<T>::min()),
                                            static_cast<double>(std::numeric_limits<T>::max())));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(decodeDouble(value, path));
    } else if constexpr (std::is_same_v<T, QString>) {
        return decodeString(value, path);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        return decodeData(value, path);
    } else if constexpr (std::is_same_v<T, QUuid>) {
        return decodeUuid(value, path);
    } else if constexpr (std::is_same_v<T, Date>) {
        return Date(decodeDouble(value, path));
    } else if constexpr (IntRawEnum<T>) {
        const qint64 raw = decodeInteger(value, path, static_cast<double>(std::numeric_limits<qint64>::min()),
                                         static_cast<double>(std::numeric_limits<qint64>::max()));
        const auto parsed = fromRaw<T>(raw);
        if (!parsed)
            fail(path, QStringLiteral("unknown value %1").arg(raw));
        return *parsed;
    } else if constexpr (RawEnum<T>) {
        const QString raw = decodeString(value, path);
        const auto parsed = fromRaw<T>(raw);
        if (!parsed)
            fail(path, QStringLiteral("unknown value \"%1\"").arg(raw));
        return *parsed;
    } else if constexpr (IsOptional<T>::value) {
        if (value.isNull() || value.isUndefined())
            return std::nullopt;
        return decode<typename T::value_type>(value, path);
    } else if constexpr (IsList<T>::value) {
        if (!value.isArray())
            fail(path, QStringLiteral("expected an array"));
        const QJsonArray array = value.toArray();
        T out;
        out.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i)
            out.append(decode<typename T::value_type>(array.at(i), indexPath(path, i)));
        return out;
    } else if constexpr (IsStringMap<T>::value) {
        if (!value.isObject())
            fail(path, QStringLiteral("expected an object"));
        const QJsonObject object = value.toObject();
        T out;
        for (auto it = object.begin(); it != object.end(); ++it)
            out.insert(it.key(), decode<typename T::mapped_type>(it.value(), memberPath(path, it.key())));
        return out;
    } else if constexpr (MemberCodable<T>) {
        return T::fromJson(value, path);
    } else {
        static_assert(sizeof(T) == 0, "no JSON decoding for this type");
    }
}

// Reads the members of one JSON object, naming the path of any failure.
class ObjectReader {
public:
    // Throws DecodeError when `value` is not an object.
    ObjectReader(const QJsonValue& value, QString path);

    const QJsonObject& object() const { return m_object; }
    const QString& path() const { return m_path; }
    bool has(const char* key) const; // present and not null

    template <typename T>
    T required(const char* key) const
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            fail(memberPath(m_path, QLatin1String(key)), QStringLiteral("required member is missing"));
        return decode<T>(v, memberPath(m_path, QLatin1String(key)));
    }

    // Absent when missing or null; a present value of the wrong kind fails.
    template <typename T>
    std::optional<T> optional(const char* key) const
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return std::nullopt;
        return decode<T>(v, memberPath(m_path, QLatin1String(key)));
    }

    // `fallback` when missing or null; a present value of the wrong kind fails.
    template <typename T>
    T value(const char* key, T fallback) const
    {
        auto v = optional<T>(key);
        return v ? std::move(*v) : std::move(fallback);
    }

    // `fallback` when missing, null, or not decodable (lenient members).
    template <typename T>
    T lenient(const char* key, T fallback) const
    {
        try {
            return value<T>(key, std::move(fallback));
        } catch (const DecodeError&) {
            return fallback;
        }
    }

private:
    QJsonObject m_object;
    QString m_path;
};

// Builds one JSON object; absent optionals are left out.
class ObjectWriter {
public:
    template <typename T>
    ObjectWriter& put(const char* key, const T& value)
    {
        if constexpr (IsOptional<T>::value) {
            if (!value)
                return *this;
        }
        m_object.insert(QLatin1String(key), encode(value));
        return *this;
    }
    QJsonObject take() { return std::move(m_object); }
    operator QJsonObject() const { return m_object; }

private:
    QJsonObject m_object;
};

// Whole documents.
template <typename T>
QByteArray toBytes(const T& value, QJsonDocument::JsonFormat format = QJsonDocument::Compact)
{
    const QJsonValue v = encode(value);
    if (v.isArray())
        return QJsonDocument(v.toArray()).toJson(format);
    return QJsonDocument(v.toObject()).toJson(format);
}

QJsonValue parse(const QByteArray& bytes); // throws DecodeError on malformed JSON

template <typename T>
T fromBytes(const QByteArray& bytes)
{
    return decode<T>(parse(bytes), QString());
}

} // namespace json
} // namespace quorvel
