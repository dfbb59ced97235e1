/*
 * Finds free names in a folder and writes finished bytes under one of them. The data goes to a
 * temporary file first and gets its final name only once complete, so a partly written file never
 * appears there. Finding a name and taking it are separate steps, so the rename itself refuses to
 * replace, and a lost race leads to a new search.
 */
#include "QuorvelKit/Foundation/MediaCompressionPaths.h"

#include "QuorvelKit/Foundation/MediaCompressionFailure.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

namespace {

bool somethingAt(const QString& path)
{
    struct stat info {};
    // lstat does not follow links, so a dangling link counts as taken. So does any error but
    // ENOENT, since the name is then not known to be free.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 || errno != ENOENT;
}

QString candidateName(const QString& folder, const QString& name, const QString& extension)
{
    return QDir(folder).filePath(extension.isEmpty() ? name : name + u'.' + extension);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Moves `from` to `to` only when nothing is at `to`; false with errno EEXIST when something is.
bool renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL and ENOSYS lead to the hard link; other errors, EEXIST among them, reach the caller
    // through errno.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without no-replace renames: a hard link fails on an existing name too.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

} // namespace

QString MediaCompressionPaths::uniqueDestinationURL(const QString& folder, const QString& baseName,
                                                    const QString& fileExtension)
{
    const QString first = candidateName(folder, baseName, fileExtension);
    if (!somethingAt(first))
        return first;
    // With "clip.mp4" taken, the first candidate here is "clip 2.mp4".
    for (int n = 2; n <= 999; ++n) {
        const QString candidate = candidateName(folder, baseName + u' ' + QString::number(n), fileExtension);
        if (!somethingAt(candidate))
            return candidate;
    }
    return candidateName(folder, baseName + u' ' + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                         fileExtension);
}

qint64 MediaCompressionPaths::fileSize(const QString& path)
{
    struct stat info {};
    // stat follows links, so a link to a regular file gives its target's size.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    return static_cast<qint64>(info.st_size);
}

QString MediaCompressionPaths::writeNewFile(const QByteArray& bytes, const QString& folder, const QString& baseName,
                                            const QString& fileExtension)
{
    // The same folder keeps both names on one file system, which rename and link require.
    const QString temporary = QDir(folder).filePath(QStringLiteral(".quorvel-compress-") +
                                                    QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() +
                                                    QStringLiteral(".tmp"));
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        throw MediaCompressionFailure::encodeFailed(systemReason(errno));
    // Always throws. The caller closes the descriptor first and passes the error by value, because
    // unlink may change errno.
    const auto giveUp = [&](int error) {
        ::unlink(temporaryName.constData());
        throw MediaCompressionFailure::encodeFailed(systemReason(error));
    };
    qsizetype written = 0;
    // One write may take only part of the bytes, so the loop goes on from `written`; empty input
    // leaves an empty file.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so EIO stands in.
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            giveUp(error);
        }
        written += n;
    }
    if (::fsync(fd) != 0) {
        // Saved before close can overwrite it.
        const int error = errno;
        ::close(fd);
        giveUp(error);
    }
    if (::close(fd) != 0)
        giveUp(errno);
    // The name is chosen again whenever another writer took it first.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString destination = uniqueDestinationURL(folder, baseName, fileExtension);
        if (renameWithoutReplacing(temporaryName, QFile::encodeName(destination)))
            return destination;
        // Only a taken name is worth another attempt.
        if (errno != EEXIST)
            giveUp(errno);
    }
    giveUp(EEXIST);
    return {};
}

} // namespace quorvel
