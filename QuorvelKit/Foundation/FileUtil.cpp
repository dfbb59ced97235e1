/*
 * Writes, reads, sets aside and locks files, reporting failure through return values rather than
 * exceptions. A write goes to a temporary file that replaces the target only on commit, and each
 * outcome passes through noteWriteResult, which shares one set of failed paths between threads.
 * FileLock keeps separate processes apart, but only those that take the same lock, and its
 * constructors return whether or not they got it.
 */
#include "QuorvelKit/Foundation/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace quorvel::files {

namespace {
Q_LOGGING_CATEGORY(lcFiles, "quorvel.files")

// Paths whose last write failed and was reported; a success forgets the path,
// so a later failure is reported again.
QMutex failedWritesMutex;
QSet<QString> failedWrites;
} // namespace

void noteWriteResult(const QString& path, bool succeeded, const QString& reason)
{
    // Held through the lookup and the insert, so two threads failing on the same path give one
    // warning.
    QMutexLocker lock(&failedWritesMutex);
    if (succeeded) {
        failedWrites.remove(path);
        return;
    }
    if (failedWrites.contains(path))
        return;
    failedWrites.insert(path);
    qCWarning(lcFiles).noquote() << "cannot write" << path << ":" << reason;
}

bool ensurePrivateFolder(const QString& path)
{
    // A folder that is there keeps the mode its owner gave it.
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkpath(path))
        return false;
    // Only the last folder is narrowed; parents made by mkpath keep their default mode. Masking
    // can only remove permissions: 0755 becomes 0700.
    return QFile::setPermissions(path, QFileInfo(path).permissions() & privateFolder);
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        noteWriteResult(path, false, QStringLiteral("the folder %1 cannot be created").arg(folder));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        noteWriteResult(path, false, file.errorString());
        return false;
    }
    // Set while the file still has its temporary name and no content, so the target never appears
    // with wider permissions.
    file.setPermissions(permissions);
    if (file.write(bytes) != bytes.size()) {
        // Read before cancelWriting(), which puts its own error text in place of the cause.
        const QString reason = file.errorString();
        file.cancelWriting();
        noteWriteResult(path, false, reason);
        return false;
    }
    // fsync covers only what the kernel already has, so Qt's buffer must be emptied first. Both
    // come before the rename in commit(), or a power loss could leave the new name on incomplete
    // data.
    file.flush();
    ::fsync(file.handle());
    const bool committed = file.commit();
    noteWriteResult(path, committed, committed ? QString() : file.errorString());
    return committed;
}

std::optional<QString> moveDamagedFileAside(const QString& path, const QDateTime& when,
                                            const QStringList& companionSuffixes)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const QString base = path + QStringLiteral(".damaged-") + when.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = base;
    // exists() follows links and reports a dangling one as absent, so links are tested separately
    // to keep their names taken.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(path, aside))
        return std::nullopt;
    // The main file has already moved here: if a companion fails, the result is absent although
    // the main file is at its new name.
    for (const QString& suffix : companionSuffixes) {
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, aside + suffix))
            return std::nullopt;
    }
    return aside;
}

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QByteArray> readAll(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    // A missing file has size 0 and passes the first test; open() then turns it away.
    if (file.size() > maxBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more tells a file that grew past the bound since.
    QByteArray content = file.read(maxBytes + 1);
    if (content.size() > maxBytes)
        return std::nullopt;
    return content;
}

FileLock::FileLock(const QString& lockFilePath, int timeoutMs)
{
    QDir().mkpath(QFileInfo(lockFilePath).absolutePath());
    m_fd = ::open(QFile::encodeName(lockFilePath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    take(timeoutMs);
}

FileLock::FileLock(int folderDescriptor, const QString& name, int timeoutMs)
{
    if (folderDescriptor >= 0)
        m_fd = ::openat(folderDescriptor, QFile::encodeName(name).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    take(timeoutMs);
}

void FileLock::take(int timeoutMs)
{
    if (m_fd < 0)
        return;
    // The steady clock keeps the wait right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // flock has no timeout of its own, so the lock is tried without blocking every 5 ms. The
        // deadline is checked after the attempt, so a timeout of 0 still tries once.
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_locked = true;
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

FileLock::~FileLock()
{
    // The lock file itself stays: deleting it would let one process lock the old file while
    // another locks a new one of the same name.
    if (m_fd >= 0) {
        if (m_locked)
            ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}

} // namespace quorvel::files
