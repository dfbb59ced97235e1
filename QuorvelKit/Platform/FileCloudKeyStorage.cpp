#include "QuorvelKit/Platform/FileCloudKeyStorage.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Platform/CloudSeal.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace quorvel {

FileCloudKeyStorage::FileCloudKeyStorage(QString path)
    : FileCloudKeyStorage(std::move(path), CloudSeal::accountKeyBytes, CloudSeal::accountKeyBytes)
{
}

FileCloudKeyStorage::FileCloudKeyStorage(QString path, qsizetype minimumBytes, qsizetype maximumBytes)
    : m_path(std::move(path))
    , m_minimumBytes(minimumBytes)
    , m_maximumBytes(maximumBytes)
{
}

CloudKeyStorage::ReadResult FileCloudKeyStorage::read()
{
    if (!QFileInfo::exists(m_path))
        return {Status::notFound, {}, {}};
    auto bytes = files::readAll(m_path);
    if (!bytes)
        return {Status::unavailable, {}, QStringLiteral("The key file cannot be read.")};
    // Stored as Base64 text so a stray newline added by hand does no harm.
    const QByteArray key = QByteArray::fromBase64(bytes->trimmed());
    if (key.size() < m_minimumBytes || key.size() > m_maximumBytes)
        return {Status::unavailable, {}, QStringLiteral("The key file is damaged.")};
    return {Status::found, key, {}};
}

bool FileCloudKeyStorage::write(const QByteArray& key)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!files::ensurePrivateFolder(folder))
        return false;
    return files::writeAtomically(m_path, key.toBase64() + '\n');
}

void FileCloudKeyStorage::erase()
{
    QFile::remove(m_path);
}

QString FileCloudKeyStorage::changeToken() const
{
    struct stat st {};
    if (::stat(QFile::encodeName(m_path).constData(), &st) != 0)
        return QStringLiteral("none");
    return QStringLiteral("%1:%2:%3").arg(st.st_ino).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
}

} // namespace quorvel
