#include "QuorvelKit/Platform/IdentityFile.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QUuid>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcIdentity, "quorvel.identity")

constexpr int identityLockTimeoutMs = 2000;
// Far more than a few identifiers; a larger file is not ours.
constexpr qint64 largestIdentityFileBytes = 16 * 1024;

constexpr char fileHeader[] = "# This computer's identity for Quorvel: kept apart from the settings so that damage to "
                              "them never makes it a new device.\n";

struct Line {
    QString name;
    QString value;
};

// The file's "name=value" lines; anything else (the header, a damaged line) is skipped.
QList<Line> linesOf(const QByteArray& bytes)
{
    QList<Line> lines;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString text = QString::fromUtf8(raw).trimmed();
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (text.startsWith(QLatin1Char('#')) || equals <= 0)
            continue;
        lines.append({text.left(equals).trimmed(), text.mid(equals + 1).trimmed()});
    }
    return lines;
}

std::optional<QString> validSettingsValue(const Settings& settings, const IdentityFile::Entry& entry)
{
    const std::optional<QString> stored = settings.string(entry.settingsKey);
    if (!stored || !entry.isValid(*stored))
        return std::nullopt;
    return stored;
}

} // namespace

IdentityFile::IdentityFile(QString path)
    : m_path(std::move(path))
{
}

IdentityFile IdentityFile::besideSettings(const Settings& settings)
{
    const QFileInfo info(settings.filePath());
    return IdentityFile(info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".identity"));
}

std::optional<QString> IdentityFile::read(const Entry& entry) const
{
    const std::optional<QByteArray> bytes = files::readAll(m_path);
    if (!bytes || bytes->size() > largestIdentityFileBytes)
        return std::nullopt;
    std::optional<QString> found;
    for (const Line& line : linesOf(*bytes)) {
        if (line.name == entry.name)
            found = line.value;
    }
    if (!found || !entry.isValid(*found))
        return std::nullopt;
    return found;
}

bool IdentityFile::write(const QString& name, const QString& value) const
{
    QList<Line> lines = linesOf(files::readAll(m_path).value_or(QByteArray()));
    lines.removeIf([&name](const Line& line) { return line.name == name; });
    lines.append({name, value});
    QByteArray bytes(fileHeader);
    for (const Line& line : std::as_const(lines))
        bytes += line.name.toUtf8() + '=' + line.value.toUtf8() + '\n';
    return files::writeAtomically(m_path, bytes);
}

QString IdentityFile::take(Settings& settings, const Entry& entry) const
{
    std::optional<QString> inSettings = validSettingsValue(settings, entry);
    if (inSettings && read(entry) == inSettings)
        return *inSettings;
    // Both programs use the file: take the lock, then look again, since the
    // other one may have made or copied the value while we waited. If the
    // lock cannot be had in time we still answer; at worst the later write wins.
    const files::FileLock lock(m_path + QStringLiteral(".lock"), identityLockTimeoutMs);
    settings.synchronize();
    inSettings = validSettingsValue(settings, entry);
    const std::optional<QString> inFile = read(entry);
    QString value;
    if (inSettings)
        value = *inSettings;
    else if (inFile)
        value = *inFile;
    else
        value = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    if (inFile != value) {
        if (!inSettings && !inFile)
            qCInfo(lcIdentity).noquote() << QStringLiteral("made this computer's %1").arg(entry.name);
        else if (inFile)
            qCWarning(lcIdentity).noquote()
                << QStringLiteral("%1 holds another %2 than the settings; the settings' is kept").arg(m_path, entry.name);
        write(entry.name, value); // a failure is reported by the write
    }
    if (inSettings != value) {
        if (inFile)
            qCWarning(lcIdentity).noquote()
                << QStringLiteral("the settings had lost this computer's %1; it was taken from %2").arg(entry.name, m_path);
        settings.setValue(entry.settingsKey, value);
        settings.synchronize(); // on disk before the lock is released
    }
    return value;
}

} // namespace quorvel
