#include "QuorvelKit/Platform/Settings.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtDebug>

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

// How long opening waits for the other program's QSettings to finish a write.
constexpr int settingsLockTimeoutMs = 2000;

// Whether one line (without its newline) reads as QSettings writes lines: UTF-8
// without control characters (it escapes them), and blank, a comment, a
// "[section]" or "key=value" with a key.
bool settingsLineReads(QByteArrayView line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    for (const char c : line) {
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(line);
    if (utf8.hasError())
        return false;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
        return true;
    if (trimmed.startsWith(QLatin1Char('[')))
        return trimmed.endsWith(QLatin1Char(']'));
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    return equals > 0 && !trimmed.left(equals).trimmed().isEmpty();
}

struct SettingsFileCheck {
    bool damaged = false;
    QByteArray readable; // the lines that read, in their order
};

// Checks a settings file line by line. A last line without its newline was
// cut short (QSettings ends every line with one) and is not kept either: its
// value may be cut.
SettingsFileCheck checkSettingsFile(const QByteArray& bytes)
{
    SettingsFileCheck check;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            check.damaged = true;
            break;
        }
        const QByteArrayView line(bytes.constData() + start, end - start);
        if (settingsLineReads(line))
            check.readable.append(line.data(), line.size()).append('\n');
        else
            check.damaged = true;
        start = end + 1;
    }
    return check;
}

// What keeps a settings file from being read as it stands.
struct SettingsFileTrouble {
    enum class Kind { damaged, empty, unreadable };
    Kind kind = Kind::damaged;
    QByteArray readable; // the lines that read, in their order
    QString reason;      // why it could not be read (unreadable)
};

std::optional<SettingsFileTrouble> troubleOf(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        // Missing (a first start, or a link to a file not made yet) is no trouble.
        if (!QFileInfo::exists(filePath))
            return std::nullopt;
        return SettingsFileTrouble{SettingsFileTrouble::Kind::unreadable, {}, file.errorString()};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return SettingsFileTrouble{SettingsFileTrouble::Kind::unreadable, {}, file.errorString()};
    // The programs always keep their identity in the file: an empty one was
    // cut to nothing (a write the system never finished).
    if (bytes.isEmpty())
        return SettingsFileTrouble{SettingsFileTrouble::Kind::empty, {}, {}};
    SettingsFileCheck check = checkSettingsFile(bytes);
    if (!check.damaged)
        return std::nullopt;
    return SettingsFileTrouble{SettingsFileTrouble::Kind::damaged, std::move(check.readable), {}};
}

QString troubleText(const SettingsFileTrouble& trouble, const QString& filePath)
{
    switch (trouble.kind) {
    case SettingsFileTrouble::Kind::empty:
        return QStringLiteral("The settings file %1 is empty").arg(filePath);
    case SettingsFileTrouble::Kind::unreadable:
        return QStringLiteral("The settings file %1 cannot be read (%2)").arg(filePath, trouble.reason);
    case SettingsFileTrouble::Kind::damaged:
        break;
    }
    return QStringLiteral("The settings file %1 is damaged").arg(filePath);
}

} // namespace

Settings::Settings(const QString& filePath, QObject* parent)
    : QObject(parent)
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    setDamagedFileAside(filePath);
    m_settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

void Settings::setDamagedFileAside(const QString& filePath)
{
    if (QFileInfo(filePath).isDir()) {
        // Not ours to move: someone made it. Nothing can be stored until it goes.
        m_storageProblem = QStringLiteral("The settings file %1 is a folder, not a file: settings are kept only until "
                                          "the program ends. Move the folder away so they can be stored.")
                               .arg(filePath);
        qWarning().noquote() << m_storageProblem;
        return;
    }
    if (!troubleOf(filePath))
        return;
    // QSettings holds "<file>.lock" while it writes. Holding it here keeps the
    // other program's writes out while the file is replaced; when both
    // programs start at once, the second finds the file mended when it looks again.
    QLockFile lock(filePath + QStringLiteral(".lock"));
    lock.tryLock(settingsLockTimeoutMs);
    const auto trouble = troubleOf(filePath);
    if (!trouble)
        return;
    const QString what = troubleText(*trouble, filePath);
    const QFileDevice::Permissions permissions = QFile::permissions(filePath);
    const auto aside = files::moveDamagedFileAside(filePath, QDateTime::currentDateTimeUtc());
    if (!aside) {
        m_storageProblem = what + QStringLiteral(" and could not be moved aside; it is read as far as it goes.");
    } else if (!trouble->readable.isEmpty()
               && !files::writeAtomically(filePath, trouble->readable, permissions)) {
        // The whole file back in place is better than none: QSettings reads what it can.
        QFile::rename(*aside, filePath);
        m_storageProblem = what + QStringLiteral(" and what could be read of it could not be written; it is read as "
                                                 "far as it goes.");
    } else if (trouble->readable.isEmpty()) {
        m_storageProblem = what + QStringLiteral("; it was moved to %1 and the settings start afresh (this computer's "
                                                 "identity is kept apart from them).")
                                      .arg(*aside);
    } else {
        m_storageProblem = QStringLiteral("The settings file could not be read in full; it was moved to %1 and the "
                                          "settings that could be read were kept.")
                               .arg(*aside);
    }
    qWarning().noquote() << m_storageProblem;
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
    if (status != QSettings::AccessError) {
        files::noteWriteResult(m_settings->fileName(), true);
        return;
    }
    files::noteWriteResult(m_settings->fileName(), false,
                           QFileInfo(m_settings->fileName()).isDir()
                               ? QStringLiteral("a folder stands where the settings file belongs")
                               : QStringLiteral("the settings file cannot be written (read-only or no space)"));
}

} // namespace quorvel
