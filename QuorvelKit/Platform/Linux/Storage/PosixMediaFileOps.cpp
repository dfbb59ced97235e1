/*
 * Creates, moves, copies and cleans up files without overwriting existing ones; the steps that
 * report a result return 0 or a positive errno value. createExclusive() holds an flock on the new
 * file for as long as the returned claim lives, and sweepUnclaimed() removes matching files whose
 * lock is free. The two may overlap, even across processes, which the lock and the identity check
 * in createExclusive() settle between them.
 */
#include "QuorvelKit/Platform/Linux/Storage/PosixMediaFileOps.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

// Owns the descriptor and with it the lock: closing it releases the flock, as does the end of the
// process.
class FlockClaim final : public MediaFileOps::Claim {
public:
    explicit FlockClaim(int fd) : m_fd(fd) {}
    ~FlockClaim() override { ::close(m_fd); }

private:
    int m_fd;
};

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Leaves -1 behind, which the destructor skips, so the descriptor is not closed twice.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

} // namespace

int PosixMediaFileOps::createExclusive(const QString& path, std::unique_ptr<Claim>* claim)
{
    Descriptor fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (fd.get() < 0)
        return errno;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::unlink(QFile::encodeName(path).constData());
        return error;
    }
    // A sweep that came between creating and locking may have removed the
    // name: then this descriptor no longer stands for the file at `path`.
    struct stat held{};
    struct stat named{};
    if (::fstat(fd.get(), &held) != 0 || ::lstat(QFile::encodeName(path).constData(), &named) != 0
        || held.st_ino != named.st_ino || held.st_dev != named.st_dev)
        return EAGAIN;
    // Without a `claim` to fill, the descriptor closes on return and the lock goes with it, so a
    // sweep may then take the file.
    if (claim)
        *claim = std::make_unique<FlockClaim>(fd.release());
    return 0;
}

int PosixMediaFileOps::renameNoReplace(const QString& from, const QString& to)
{
    // The kernel checks and renames in one step: an existing target gives EEXIST, a move between
    // file systems EXDEV.
    const int rc = ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                               QFile::encodeName(to).constData(), RENAME_NOREPLACE);
    return rc == 0 ? 0 : errno;
}

int PosixMediaFileOps::copyNoReplace(const QString& from, const QString& to)
{
    const QByteArray target = QFile::encodeName(to);
    Descriptor in(::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        return errno;
    struct stat info{};
    if (::fstat(in.get(), &info) != 0)
        return errno;
    Descriptor out(::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (out.get() < 0)
        return errno;
    off_t offset = 0;
    int error = 0;
    while (offset < info.st_size) {
        // sendfile() may copy less than asked and advances `offset` itself: after 4 of 10 MB the
        // next call asks for 6.
        const ssize_t sent = ::sendfile(out.get(), in.get(), &offset, size_t(info.st_size - offset));
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0) {
            // Zero bytes before the noted size means the source has shrunk; without the break the
            // loop would never end.
            error = sent < 0 ? errno : EIO;
            break;
        }
    }
    // Write errors may show up only at fsync() or close(), so both count. The first error is the
    // one returned, and an error removes the partial target.
    if (error == 0 && ::fsync(out.get()) != 0)
        error = errno;
    if (::close(out.release()) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(target.constData());
    return error;
}

void PosixMediaFileOps::remove(const QString& path)
{
    ::unlink(QFile::encodeName(path).constData());
}

void PosixMediaFileOps::sweepUnclaimed(const QString& folder, const QString& prefix, const QString& suffix)
{
    const QStringList names = QDir(folder).entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        // O_NONBLOCK keeps a pipe with a matching name from holding up the open, and a symbolic
        // link fails to open.
        Descriptor fd(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (fd.get() < 0)
            continue;
        struct stat info{};
        if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        // Getting the lock shows that no claim is held. The name goes while the lock is still
        // held, so a creator locking at that moment is refused.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
    }
}

} // namespace quorvel
