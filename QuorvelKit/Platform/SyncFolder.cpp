#include "QuorvelKit/Platform/SyncFolder.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

bool isPlainByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

// Lines for engines that read an ignore file: temporary files of atomic writes
// (where the file system cannot create them unnamed) are never replicated.
constexpr char ignoreFileContent[] =
    "// Written by Quorvel: temporary files of atomic writes are not replicated.\n"
    "*.qkv.*\n"
    "*.qrec.*\n"
    "*.qasset.*\n";

} // namespace

const QString SyncFolder::keyValueExtension = QStringLiteral(".qkv");
const QString SyncFolder::recordExtension = QStringLiteral(".qrec");
const QString SyncFolder::assetExtension = QStringLiteral(".qasset");

SyncFolder::SyncFolder(QString root)
    : m_root(std::move(root))
{
}

QString SyncFolder::keyValueFolder() const
{
    return m_root + QStringLiteral("/kv");
}

QString SyncFolder::recordsFolder() const
{
    return m_root + QStringLiteral("/records");
}

QString SyncFolder::recordTypeFolder(const QString& recordType) const
{
    return recordsFolder() + QLatin1Char('/') + escape(recordType);
}

QString SyncFolder::keyValuePath(const QString& key, const QString& writer) const
{
    return keyValueFolder() + QLatin1Char('/') + fileName(escape(key), writer, keyValueExtension);
}

QString SyncFolder::recordPath(const QString& recordType, const QString& recordName, const QString& writer) const
{
    return recordTypeFolder(recordType) + QLatin1Char('/') + fileName(escape(recordName), writer, recordExtension);
}

QString SyncFolder::assetPath(const QString& recordType, const QString& assetID, const QString& writer) const
{
    return recordTypeFolder(recordType) + QLatin1Char('/') + fileName(escape(assetID), writer, assetExtension);
}

bool SyncFolder::prepare() const
{
    if (m_root.isEmpty())
        return false;
    if (!files::ensurePrivateFolder(m_root) || !files::ensurePrivateFolder(keyValueFolder())
        || !files::ensurePrivateFolder(recordsFolder()))
        return false;
    const QString ignoreFile = m_root + QStringLiteral("/.stignore");
    if (!QFileInfo::exists(ignoreFile))
        files::writeAtomically(ignoreFile, QByteArray(ignoreFileContent));
    return QFileInfo(keyValueFolder()).isWritable() && QFileInfo(recordsFolder()).isWritable();
}

QString SyncFolder::escape(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QString out;
    out.reserve(utf8.size());
    static const char hex[] = "0123456789ABCDEF";
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        if (isPlainByte(c) && !(i == 0 && c == '.')) {
            out.append(QLatin1Char(c));
        } else {
            const auto b = static_cast<unsigned char>(c);
            out.append(QLatin1Char('%'));
            out.append(QLatin1Char(hex[b >> 4]));
            out.append(QLatin1Char(hex[b & 0x0F]));
        }
    }
    if (out.size() > maxEscapedLength) {
        const QByteArray digest = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex().left(16);
        out = out.left(maxEscapedLength - 18) + QStringLiteral("%%") + QString::fromLatin1(digest);
    }
    return out;
}

bool SyncFolder::isValidWriterID(const QString& writer)
{
    if (writer.isEmpty() || writer.size() > maxWriterLength)
        return false;
    for (const QChar c : writer) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

std::optional<SyncFolder::ParsedName> SyncFolder::parseFileName(const QString& fileName, const QString& extension)
{
    if (!fileName.endsWith(extension))
        return std::nullopt;
    const QString stem = fileName.left(fileName.size() - extension.size());
    const qsizetype tilde = stem.lastIndexOf(QLatin1Char('~'));
    if (tilde < 0)
        return std::nullopt;
    ParsedName parsed{stem.left(tilde), stem.mid(tilde + 1)};
    if (!isValidWriterID(parsed.writer))
        return std::nullopt;
    return parsed;
}

QString SyncFolder::fileName(const QString& escapedSubject, const QString& writer, const QString& extension)
{
    return escapedSubject + QLatin1Char('~') + writer + extension;
}

QList<SyncFolder::FileStat> SyncFolder::listFiles(const QString& folder, const QString& extension)
{
    QList<FileStat> out;
    const QByteArray encoded = QFile::encodeName(folder);
    DIR* dir = ::opendir(encoded.constData());
    if (!dir)
        return out;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!name.endsWith(extension))
            continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        out.append(FileStat{name, static_cast<quint64>(st.st_ino), static_cast<qint64>(st.st_size),
                            static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec});
    }
    ::closedir(dir);
    return out;
}

QStringList SyncFolder::listFolders(const QString& folder)
{
    QStringList out;
    const QByteArray encoded = QFile::encodeName(folder);
    DIR* dir = ::opendir(encoded.constData());
    if (!dir)
        return out;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
            out.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    return out;
}

std::optional<QByteArray> SyncFolder::readFile(const QString& path, qint64 maxBytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray out;
    out.reserve(static_cast<qsizetype>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        out.append(buffer, n);
        if (out.size() > maxBytes) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return out;
}

QString SyncFolder::configuredRoot(const Settings& settings)
{
    QString root = qEnvironmentVariable("QUORVEL_CLOUD_DIR");
    if (root.isEmpty())
        root = settings.string(QStringLiteral("quorvel.cloudFolder")).value_or(QString());
    if (root.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quorvel/cloud");
    if (root == QLatin1String("~") || root.startsWith(QLatin1String("~/")))
        root = QDir::homePath() + root.mid(1);
    return QDir::cleanPath(root);
}

QString SyncFolder::writerIDForThisProgram(Settings& settings)
{
    QString program;
    for (const QChar c : QCoreApplication::applicationName()) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            program.append(c);
    }
    const QString key = QStringLiteral("quorvel.cloud.writer.") + (program.isEmpty() ? QStringLiteral("program") : program);
    const QString stored = settings.string(key).value_or(QString());
    if (isValidWriterID(stored))
        return stored;
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    settings.setValue(key, made);
    return made;
}

} // namespace quorvel
