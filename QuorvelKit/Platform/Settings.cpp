#include "QuorvelKit/Platform/Settings.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>

namespace quorvel {
namespace {

// Leading number of a text, as the defaults read "12abc" (12) or " 3.5" (3.5).
double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const auto match = number.match(text);
    if (!match.hasMatch())
        return 0.0;
    return match.captured(0).trimmed().toDouble();
}

bool isTrueText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    return saturatingCast<qint64>(leadingNumber(t)) != 0;
}

} // namespace

Settings::Settings(const QString& filePath, QObject* parent)
    : QObject(parent)
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    m_settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

Settings::~Settings() = default;

QString Settings::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/quorvel/quorvel.conf");
}

Settings& Settings::shared()
{
    return SharedInstance<Settings>::get("Settings::shared()");
}

QString Settings::filePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->fileName();
}

void Settings::registerDefaults(const QVariantMap& defaults)
{
    QMutexLocker lock(&m_mutex);
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        m_registered.insert(it.key(), it.value());
}

QVariant Settings::object(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    if (m_settings->contains(key))
        return m_settings->value(key);
    return m_registered.value(key);
}

bool Settings::contains(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->contains(key) || m_registered.contains(key);
}

bool Settings::hasStoredValue(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->contains(key);
}

bool Settings::toBool(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong() != 0;
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble() != 0.0;
    case QMetaType::QString:
        return isTrueText(value.toString());
    default:
        return false;
    }
}

qint64 Settings::toInteger(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return saturatingCast<qint64>(value.toDouble());
    case QMetaType::QString: {
        // The INI file keeps Booleans as "true"/"false".
        const QString t = value.toString().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return 1;
        return saturatingCast<qint64>(leadingNumber(t));
    }
    default:
        return 0;
    }
}

double Settings::toDouble(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString: {
        const QString t = value.toString().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return 1.0;
        return leadingNumber(t);
    }
    default:
        return 0.0;
    }
}

bool Settings::boolValue(const QString& key) const
{
    return toBool(object(key));
}

qint64 Settings::integer(const QString& key) const
{
    return toInteger(object(key));
}

double Settings::doubleValue(const QString& key) const
{
    return toDouble(object(key));
}

std::optional<QString> Settings::string(const QString& key) const
{
    const QVariant v = object(key);
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toString();
    default:
        return std::nullopt;
    }
}

std::optional<QByteArray> Settings::data(const QString& key) const
{
    const QVariant v = object(key);
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return std::nullopt;
}

QStringList Settings::stringList(const QString& key) const
{
    const QVariant v = object(key);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList();
    if (v.typeId() == QMetaType::QVariantList) {
        QStringList out;
        for (const QVariant& e : v.toList())
            if (e.typeId() == QMetaType::QString)
                out.append(e.toString());
        return out;
    }
    if (v.typeId() == QMetaType::QString) // a one-element list reads back as a text from INI
        return {v.toString()};
    return {};
}

void Settings::setValue(const QString& key, const QVariant& value)
{
    {
        QMutexLocker lock(&m_mutex);
        m_settings->setValue(key, value);
        syncAndReport();
    }
    emit valueChanged(key);
}

void Settings::remove(const QString& key)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_settings->contains(key))
            return;
        m_settings->remove(key);
        syncAndReport();
    }
    emit valueChanged(key);
}

void Settings::synchronize()
{
    QMutexLocker lock(&m_mutex);
    syncAndReport();
}

void Settings::syncAndReport()
{
    m_settings->sync();
    const QSettings::Status status = m_settings->status();
    files::noteWriteResult(m_settings->fileName(), status != QSettings::AccessError,
                           QStringLiteral("the settings file cannot be written (read-only or no space)"));
}

} // namespace quorvel
