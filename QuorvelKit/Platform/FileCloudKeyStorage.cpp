/*
 * Keeps one secret as Base64 text in a file, reaching it through a PrivateFolder opened afresh on
 * each call. Reading separates a missing key from one that exists but cannot be used, and
 * FallbackCloudKeyStorage relies on that difference. The change token comes from the file's
 * metadata, without decoding the key.
 */
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"

#include "QuorvelKit/Platform/PrivateFolder.h"
#include "QuorvelKit/Platform/CloudSeal.h"

#include <QFileInfo>
#include <QLoggingCategory>

namespace quorvel {

namespace {

Q_LOGGING_CATEGORY(lcKeyFile, "quorvel.cloud.keyfile")

// Far more than any secret kept here; a larger file is not ours.
constexpr qint64 largestKeyFileBytes = 64 * 1024;

// The key's folder, opened without following a link, and the file's name in it.
std::pair<files::PrivateFolder, QString> keyFolder(const QString& path, files::PrivateFolder::Use use)
{
    const QFileInfo info(path);
    return {files::PrivateFolder::open(info.absolutePath(), use, lcKeyFile()), info.fileName()};
}

} // namespace

// Equal bounds make the accepted length exact.
FileCloudKeyStorage::FileCloudKeyStorage(QString path)
    : FileCloudKeyStorage(std::move(path), CloudSeal::accountKeyBytes, CloudSeal::accountKeyBytes)
{
}

// Both bounds are inclusive and apply to the decoded bytes, not to the Base64 text.
FileCloudKeyStorage::FileCloudKeyStorage(QString path, qsizetype minimumBytes, qsizetype maximumBytes)
    : m_path(std::move(path))
    , m_minimumBytes(minimumBytes)
    , m_maximumBytes(maximumBytes)
{
}

CloudKeyStorage::ReadResult FileCloudKeyStorage::read()
{
    auto [folder, name] = keyFolder(m_path, files::PrivateFolder::Use::reading);
    // Only a missing folder or file means "no key". Reporting another failure that way could lead
    // a caller to make a second key.
    if (folder.problem() == files::PrivateFolder::Problem::missing
        || (folder && folder.entry(name).kind == files::PrivateFolder::EntryKind::missing))
        return {Status::notFound, {}, {}};
    auto bytes = folder.read(name, largestKeyFileBytes);
    if (!bytes)
        return {Status::unavailable, {}, QStringLiteral("The key file cannot be read.")};
    // Stored as Base64 text so a stray newline added by hand does no harm.
    const QByteArray key = QByteArray::fromBase64(bytes->trimmed());
    // This also catches text that decodes to too few or too many bytes.
    if (key.size() < m_minimumBytes || key.size() > m_maximumBytes)
        return {Status::unavailable, {}, QStringLiteral("The key file is damaged."), true};
    return {Status::found, key, {}};
}

bool FileCloudKeyStorage::write(const QByteArray& key)
{
    auto [folder, name] = keyFolder(m_path, files::PrivateFolder::Use::writing);
    // A 32-byte key becomes 44 Base64 characters and a newline.
    if (folder.write(name, key.toBase64() + '\n'))
        return true;
    // Logs the folder's error, never the key; the false result lets the caller leave its own
    // records unchanged.
    qCWarning(lcKeyFile).noquote() << "the key file was not stored:" << folder.error();
    return false;
}

void FileCloudKeyStorage::erase()
{
    auto [folder, name] = keyFolder(m_path, files::PrivateFolder::Use::reading);
    folder.remove(name);
}

QString FileCloudKeyStorage::changeToken() const
{
    const auto [folder, name] = keyFolder(m_path, files::PrivateFolder::Use::reading);
    const files::PrivateFolder::Entry entry = folder.entry(name);
    if (entry.kind == files::PrivateFolder::EntryKind::missing)
        return QStringLiteral("none");
    // Inode, whole seconds and leftover nanoseconds: replacing the file or changing its
    // modification time alters the token.
    return QStringLiteral("%1:%2:%3").arg(entry.inode).arg(entry.modifiedNs / 1000000000).arg(entry.modifiedNs % 1000000000);
}

} // namespace quorvel
