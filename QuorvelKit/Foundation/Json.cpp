/*
 * Holds the non-template half of the JSON layer: checked decoding of single values, the paths
 * named in errors, and parsing of whole documents. Bytes go through parse(), and decode() in the
 * header then calls the functions here for the basic kinds. Failed checks end in fail(), which
 * throws, so the code after a check can rely on it.
 */
#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

// The base class is built before m_path, so the message can still read path before it is moved
// away.
DecodeError::DecodeError(QString path, const QString& reason)
    : Error(path.isEmpty() ? reason : path + QStringLiteral(": ") + reason), m_path(std::move(path))
{
}

namespace json {

QString memberPath(const QString& parent, const QString& key)
{
    return parent.isEmpty() ? key : parent + QLatin1Char('.') + key;
}

QString indexPath(const QString& parent, qsizetype index)
{
    return parent + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

QString uuidString(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

void fail(const QString& path, const QString& reason)
{
    throw DecodeError(path, reason);
}

qint64 decodeInteger(const QJsonValue& value, const QString& path, double lo, double hi)
{
    if (!value.isDouble())
        fail(path, QStringLiteral("expected a number"));
    const double d = value.toDouble();
    // 2.0 counts as whole and passes, while 1.5 is refused.
    if (d != std::trunc(d))
        fail(path, QStringLiteral("expected a whole number"));
    // toInteger() is exact for integers Qt parsed as such: their range is
    // checked on that value.
    const qint64 exact = value.toInteger(std::numeric_limits<qint64>::min());
    // The smallest qint64 doubles as the "not exact" answer of toInteger(), so a genuine -2^63 is
    // recognised by its double instead.
    if (exact != std::numeric_limits<qint64>::min() || d == -9223372036854775808.0) {
        if (static_cast<double>(exact) < lo || static_cast<double>(exact) > hi)
            fail(path, QStringLiteral("number out of range"));
        return exact;
    }
    // Otherwise the double is all there is. The largest qint64 has no double
    // of its own: as a bound it rounds up to 2^63, which no qint64 holds, so
    // that is refused whatever the bound says.
    if (d < lo || d > hi || d >= 9223372036854775808.0)
        fail(path, QStringLiteral("number out of range"));
    return static_cast<qint64>(d);
}

double decodeDouble(const QJsonValue& value, const QString& path)
{
    if (!value.isDouble())
        fail(path, QStringLiteral("expected a number"));
    return value.toDouble();
}

QString decodeString(const QJsonValue& value, const QString& path)
{
    if (!value.isString())
        fail(path, QStringLiteral("expected a text"));
    return value.toString();
}

QByteArray decodeData(const QJsonValue& value, const QString& path)
{
    const QString text = decodeString(value, path);
    // Without the abort flag Qt skips invalid characters and returns whatever is left.
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        fail(path, QStringLiteral("expected Base64 data"));
    return *result;
}

QUuid decodeUuid(const QJsonValue& value, const QString& path)
{
    const QString text = decodeString(value, path);
    const QUuid id = QUuid::fromString(text);
    // fromString() answers unreadable text with the null UUID, so a null result is accepted only
    // when the text spells it out.
    if (id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000"))
        fail(path, QStringLiteral("expected a UUID"));
    return id;
}

ObjectReader::ObjectReader(const QJsonValue& value, QString path) : m_path(std::move(path))
{
    // path was already moved from, so the error has to use m_path.
    if (!value.isObject())
        fail(m_path, QStringLiteral("expected an object"));
    m_object = value.toObject();
}

bool ObjectReader::has(const char* key) const
{
    const QJsonValue v = m_object.value(QLatin1String(key));
    return !v.isUndefined() && !v.isNull();
}

QJsonValue parse(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        fail(QString(), QStringLiteral("malformed JSON: %1").arg(error.errorString()));
    // Either root kind is returned as it is; decode() then refuses one that does not fit the
    // requested type.
    if (document.isArray())
        return document.array();
    return document.object();
}

} // namespace json
} // namespace quorvel
