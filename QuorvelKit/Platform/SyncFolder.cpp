/*
 * Turns keys, record names and asset ids into file names inside the sync folder, and opens, checks
 * and lists that folder. The path builders only join text; work on the disk goes through the open
 * functions, which step down from the root one handle at a time. A name is built by escape() and
 * then fileName(), and parseFileName() splits a listed name again but leaves its subject escaped.
 * check() calls prepare() when the part it looks at is missing. The root path is the only state,
 * so each call sees the disk as it is then.
 */
#include "QuorvelKit/Platform/SyncFolder.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Platform/IdentityFile.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcSyncFolder, "quorvel.cloud.folder")

const QString keyValueFolderName = QStringLiteral("kv");
const QString recordsFolderName = QStringLiteral("records");
const QString pairingFolderName = QStringLiteral("pairing");
// The patterns below need a further dot after the extension, so "x~pc.qkv.tmp" is held back while
// the finished "x~pc.qkv" still replicates.
const QString ignoreFileName = QStringLiteral(".stignore");

// Explicit ranges keep the result independent of the locale, which matters because the names must
// come out the same on every machine. '%', '~' and '/' are left out on purpose: they carry meaning
// in an escaped name, a file name and a path.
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
    "*.qasset.*\n"
    "*.qoffer.*\n"
    "*.qjoined.*\n";
// What earlier versions wrote, brought up to date; an ignore file the user
// edited is left as it is.
constexpr char earlierIgnoreFileContent[] =
    "// Written by Quorvel: temporary files of atomic writes are not replicated.\n"
    "*.qkv.*\n"
    "*.qrec.*\n"
    "*.qasset.*\n";

} // namespace

// These are part of the names on disk: with another value here, files already in the folder would
// no longer be listed or parsed.
const QString SyncFolder::keyValueExtension = QStringLiteral(".qkv");
const QString SyncFolder::recordExtension = QStringLiteral(".qrec");
const QString SyncFolder::assetExtension = QStringLiteral(".qasset");

SyncFolder::SyncFolder(QString root)
    : m_root(std::move(root))
{
}

QString SyncFolder::keyValueFolder() const
{
    return m_root + QLatin1Char('/') + keyValueFolderName;
}

QString SyncFolder::recordsFolder() const
{
    return m_root + QLatin1Char('/') + recordsFolderName;
}

QString SyncFolder::pairingFolder() const
{
    return m_root + QLatin1Char('/') + pairingFolderName;
}

QString SyncFolder::recordTypeFolder(const QString& recordType) const
{
    return recordsFolder() + QLatin1Char('/') + escape(recordType);
}

QString SyncFolder::keyValuePath(const QString& key, const QString& writer) const
{
    return keyValueFolder() + QLatin1Char('/') + keyValueFileName(key, writer);
}

QString SyncFolder::recordPath(const QString& recordType, const QString& recordName, const QString& writer) const
{
    return recordTypeFolder(recordType) + QLatin1Char('/') + recordFileName(recordName, writer);
}

QString SyncFolder::assetPath(const QString& recordType, const QString& assetID, const QString& writer) const
{
    return recordTypeFolder(recordType) + QLatin1Char('/') + assetFileName(assetID, writer);
}

QString SyncFolder::keyValueFileName(const QString& key, const QString& writer)
{
    return fileName(escape(key), writer, keyValueExtension);
}

QString SyncFolder::recordFileName(const QString& recordName, const QString& writer)
{
    return fileName(escape(recordName), writer, recordExtension);
}

QString SyncFolder::assetFileName(const QString& assetID, const QString& writer)
{
    return fileName(escape(assetID), writer, assetExtension);
}

// Only the key-value and records folders decide the answer. The pairing folder is not made here,
// and a failed write of the ignore file does not make the result false.
bool SyncFolder::prepare() const
{
    if (m_root.isEmpty())
        return false;
    files::PrivateFolder root = openRoot(Use::writing);
    const files::PrivateFolder keyValues = root.folder(keyValueFolderName, Use::writing);
    const files::PrivateFolder records = root.folder(recordsFolderName, Use::writing);
    if (!keyValues || !records)
        return false;
    // Made when missing; a link at its name refuses the write (which reports
    // it) and stays as it is.
    const auto ignoreFile = root.entry(ignoreFileName).kind;
    if (ignoreFile == files::PrivateFolder::EntryKind::missing || ignoreFile == files::PrivateFolder::EntryKind::link
        || root.read(ignoreFileName, sizeof ignoreFileContent) == QByteArray(earlierIgnoreFileContent))
        root.write(ignoreFileName, QByteArray(ignoreFileContent));
    // Creating or replacing an entry needs both write and search permission on its folder. Asking
    // for "." relative to the descriptor tests the folder that was opened, even if its path has
    // since come to name another one, and AT_EACCESS asks for the effective user, as the later
    // writes do.
    return ::faccessat(keyValues.descriptor(), ".", W_OK | X_OK, AT_EACCESS) == 0
        && ::faccessat(records.descriptor(), ".", W_OK | X_OK, AT_EACCESS) == 0;
}

namespace {

// Whether `entry` is one of `writer`'s files by its name yet no regular file.
bool blocksOwnFile(const files::PrivateFolder::Entry& entry, const QString& writer, const QStringList& extensions)
{
    if (entry.kind == files::PrivateFolder::EntryKind::file)
        return false;
    for (const QString& extension : extensions) {
        // The whole name has to parse: for writer "pc", a folder called "theme~pc.qkv" is in the
        // way, while "theme~mac.qkv" belongs to another writer and does not matter.
        const auto name = SyncFolder::parseFileName(entry.name, extension);
        if (name && name->writer == writer)
            return true;
    }
    return false;
}

std::optional<SyncFolderTrouble> blockedOwnFile(const files::PrivateFolder& folder, const QString& writer,
                                                const QStringList& extensions)
{
    for (const files::PrivateFolder::Entry& entry : folder.entries()) {
        if (blocksOwnFile(entry, writer, extensions))
            return SyncFolderTrouble{SyncFolderTrouble::Kind::blockedFile, folder.path() + QLatin1Char('/') + entry.name};
    }
    return std::nullopt;
}

} // namespace

// The tests run from the outside in and the first trouble found is returned, so a later one shows
// only once the earlier is gone.
std::optional<SyncFolderTrouble> SyncFolder::check(Part part, const QString& writer) const
{
    const QString& name = part == Part::keyValues ? keyValueFolderName : recordsFolderName;
    // Starts at the root on each call, so the second attempt sees folders that prepare() has just
    // made instead of a stale handle.
    const auto open = [this, &name] { return openRoot(Use::reading).folder(name, Use::reading); };
    files::PrivateFolder folder = open();
    if (folder.problem() == files::PrivateFolder::Problem::missing) {
        // The result is not needed: if the folder could not be made, the second open fails and its
        // problem is what gets reported below.
        prepare();
        folder = open();
        if (folder)
            qCInfo(lcSyncFolder).noquote() << "made the sync folder's" << name << "folder again:" << folder.path();
    }
    if (auto trouble = SyncFolderTrouble::ofFolder(folder))
        return trouble;
    if (::faccessat(folder.descriptor(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        return SyncFolderTrouble{SyncFolderTrouble::Kind::unwritable, folder.path()};
    if (part == Part::keyValues)
        return blockedOwnFile(folder, writer, {keyValueExtension});
    // Records lie one level deeper, so each type folder needs its own permission test and its own
    // search for blocked names.
    for (const QString& type : listFolders(folder)) {
        const files::PrivateFolder typeFolder = folder.folder(type, Use::reading);
        if (typeFolder && ::faccessat(typeFolder.descriptor(), ".", W_OK | X_OK, AT_EACCESS) != 0)
            return SyncFolderTrouble{SyncFolderTrouble::Kind::unwritable, typeFolder.path()};
        if (auto trouble = blockedOwnFile(typeFolder, writer, {recordExtension, assetExtension}))
            return trouble;
    }
    return std::nullopt;
}

files::PrivateFolder SyncFolder::openRoot(Use use) const
{
    return files::PrivateFolder::open(m_root, use, lcSyncFolder());
}

files::PrivateFolder SyncFolder::openKeyValueFolder(Use use) const
{
    return openRoot(use).folder(keyValueFolderName, use);
}

files::PrivateFolder SyncFolder::openRecordsFolder(Use use) const
{
    return openRoot(use).folder(recordsFolderName, use);
}

files::PrivateFolder SyncFolder::openPairingFolder(Use use) const
{
    return openRoot(use).folder(pairingFolderName, use);
}

// Takes the name as it stands on disk. Escaping it again would miss the folder: type "a b" lives
// in "a%20b", which would become "a%2520b".
files::PrivateFolder SyncFolder::openRecordTypeFolder(const QString& escapedType, Use use) const
{
    // An escaped name is one plain component; "." names no folder of ours.
    const bool plain = !escapedType.isEmpty() && !escapedType.contains(QLatin1Char('/'));
    return openRecordsFolder(use).folder(plain ? escapedType : QStringLiteral("."), use);
}

// Works on UTF-8 bytes, not characters: "é" becomes "%C3%A9" and "a b" becomes "a%20b". Only a
// leading '.' is escaped, so ".x" gives "%2Ex" but "a.x" stays, and no result is hidden, "." or
// "..".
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
            // Where char is signed, a byte above 127 would be negative and index outside the hex
            // table without this cast.
            const auto b = static_cast<unsigned char>(c);
            out.append(QLatin1Char('%'));
            out.append(QLatin1Char(hex[b >> 4]));
            out.append(QLatin1Char(hex[b & 0x0F]));
        }
    }
    // 182 characters are kept, then "%%" and 16 hash digits follow, which makes exactly 200. An
    // uncut result never holds "%%", since there each '%' is followed by two hex digits, so the
    // two forms cannot be confused. The hash covers the full text, which keeps long keys with the
    // same beginning apart.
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

// With ".qkv", "theme~pc-1.qkv" gives "theme" and "pc-1". "theme~pc-1.copy.qkv" is refused because
// a writer id holds no dot. The subject is not checked and may be empty.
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

// Neither part is checked: the subject must already be escaped and the writer a valid id, or
// parseFileName() will not split the name the same way.
QString SyncFolder::fileName(const QString& escapedSubject, const QString& writer, const QString& extension)
{
    return escapedSubject + QLatin1Char('~') + writer + extension;
}

// Matches the ending only, so conflict copies can be among the results; callers sort them out with
// parseFileName().
QList<SyncFolder::FileStat> SyncFolder::listFiles(const files::PrivateFolder& folder, const QString& extension)
{
    QList<FileStat> out;
    for (const files::PrivateFolder::Entry& entry : folder.entries()) {
        if (entry.kind == files::PrivateFolder::EntryKind::file && entry.name.endsWith(extension))
            out.append(FileStat{entry.name, entry.inode, entry.size, entry.modifiedNs});
    }
    return out;
}

QStringList SyncFolder::listFolders(const files::PrivateFolder& folder)
{
    QStringList out;
    for (const files::PrivateFolder::Entry& entry : folder.entries()) {
        // Skipping dot names loses no record type, because escape() never lets a name begin with a
        // dot.
        if (entry.kind == files::PrivateFolder::EntryKind::folder && !entry.name.startsWith(QLatin1Char('.')))
            out.append(entry.name);
    }
    return out;
}

std::optional<QByteArray> SyncFolder::readFile(const QString& path, qint64 maxBytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    // Asked of the open descriptor, so the type and size belong to the very file that is read. A
    // file of exactly maxBytes is accepted.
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
        // The file may grow after fstat(), so the limit is enforced again while reading. An empty
        // file gives empty bytes, not an absent result.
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
    // Only the user's own home is expanded: "~/Sync" becomes the home path plus "/Sync", while
    // "~other/Sync" is kept literally.
    if (root == QLatin1String("~") || root.startsWith(QLatin1String("~/")))
        root = QDir::homePath() + root.mid(1);
    return QDir::cleanPath(root);
}

QString SyncFolder::writerIDForThisProgram(Settings& settings)
{
    QString program;
    // Keeps ASCII letters and digits only, so "My App" is stored under "MyApp". Programs that
    // share a settings file need names that still differ after this, or they would share one
    // writer id.
    for (const QChar c : QCoreApplication::applicationName()) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            program.append(c);
    }
    if (program.isEmpty())
        program = QStringLiteral("program");
    return IdentityFile::besideSettings(settings).take(
        settings, {QStringLiteral("writer.") + program, QStringLiteral("quorvel.cloud.writer.") + program, &isValidWriterID});
}

} // namespace quorvel
