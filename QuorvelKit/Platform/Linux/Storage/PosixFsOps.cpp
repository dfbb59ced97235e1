/*
 * Wraps Linux file-system calls so that the result itself carries the error: zero, a descriptor or
 * a byte count on success, a negative errno value on failure. Names are resolved relative to an
 * open directory descriptor, so a walk can go down level by level with openDirectoryAt(),
 * readDirectory() and the stat calls. Descriptors from the open methods belong to the caller, who
 * gives them back through closeDescriptor(). No state is kept between calls.
 */
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quorvel {
namespace {

// Must run straight after the failed call, before anything else changes errno. ENOENT (2) becomes
// -2; the EIO fallback keeps a failure from being returned as 0, which reads as success.
int failure() { return errno > 0 ? -errno : -EIO; }

} // namespace

int PosixFsOps::openDirectoryAt(int dirFd, const QByteArray& name, bool followLinks)
{
    // O_NOFOLLOW refuses a symbolic link only as the last component of `name`; links earlier in it
    // are still followed.
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    int fd;
    do {
        fd = ::openat(dirFd, name.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    return fd >= 0 ? fd : failure();
}

int PosixFsOps::statAt(int dirFd, const QByteArray& name, struct stat& status, bool followLinks)
{
    return ::fstatat(dirFd, name.constData(), &status, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) == 0 ? 0 : failure();
}

int PosixFsOps::sizeStatAt(int dirFd, const QByteArray& name, struct stat& status)
{
    struct statx item{};
    constexpr unsigned int wanted = STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_INO | STATX_SIZE;
    if (::statx(dirFd, name.constData(), AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT, wanted, &item) != 0)
        return failure();
    if ((item.stx_mask & wanted) != wanted)
        return statAt(dirFd, name, status, false); // a file system that could not tell: asked in full
    // On this path the times, owner and block counts stay zero, so callers must not rely on them.
    status = {};
    status.st_mode = item.stx_mode;
    status.st_nlink = item.stx_nlink;
    status.st_ino = static_cast<ino_t>(item.stx_ino);
    status.st_size = static_cast<off_t>(item.stx_size);
    // statx gives the device as two numbers; makedev() joins them so that st_dev compares equal to
    // one from fstat().
    status.st_dev = makedev(item.stx_dev_major, item.stx_dev_minor);
    return 0;
}

int PosixFsOps::statDescriptor(int fd, struct stat& status)
{
    return ::fstat(fd, &status) == 0 ? 0 : failure();
}

// With `maxEntries` 0 there is no limit. Otherwise the call returns 0 as soon as that many names
// are collected, so a full list does not tell whether more follow. After a read error `entries`
// may hold the part listed so far.
int PosixFsOps::readDirectory(int dirFd, QList<DirectoryEntry>& entries, std::size_t maxEntries)
{
    entries.clear();
    // The descriptor keeps its read position between calls; without this rewind a second listing
    // would start where the last one stopped.
    if (::lseek(dirFd, 0, SEEK_SET) < 0)
        return failure();
    // getdents64 fills records laid out as glibc's dirent64 (glibc 2.36 has
    // no wrapper for the call).
    alignas(struct dirent64) char buffer[32768];
    for (;;) {
        const long read = ::syscall(SYS_getdents64, dirFd, buffer, sizeof buffer);
        if (read < 0) {
            if (errno == EINTR)
                continue;
            return failure();
        }
        if (read == 0)
            return 0;
        for (long offset = 0; offset < read;) {
            const auto* record = reinterpret_cast<const struct dirent64*>(buffer + offset);
            // Records vary in length, so d_reclen leads to the next one. The step comes before the
            // `continue` below, which would otherwise loop on "." for ever.
            offset += record->d_reclen;
            const char* name = record->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
                continue;
            // The name is copied, since the next getdents64 call overwrites the buffer. d_type may
            // be DT_UNKNOWN on some file systems.
            entries.append(DirectoryEntry{QByteArray(name), record->d_type});
            if (maxEntries != 0 && static_cast<std::size_t>(entries.size()) >= maxEntries)
                return 0;
        }
    }
}

int PosixFsOps::unlinkAt(int dirFd, const QByteArray& name, bool directory)
{
    // AT_REMOVEDIR removes only an empty directory, so its contents must go first.
    return ::unlinkat(dirFd, name.constData(), directory ? AT_REMOVEDIR : 0) == 0 ? 0 : failure();
}

void PosixFsOps::closeDescriptor(int fd)
{
    ::close(fd);
}

int PosixFsOps::openFileAt(int dirFd, const QByteArray& name)
{
    // O_NONBLOCK: an item swapped for a pipe since it was looked at must not
    // hold the caller in open(); regular files ignore the flag.
    int fd;
    do {
        fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd >= 0 ? fd : failure();
}

qint64 PosixFsOps::readAt(int fd, char* buffer, qint64 size, qint64 offset)
{
    ssize_t read;
    do {
        // May read fewer bytes than asked, and 0 at the end of the file. The descriptor's own
        // position is neither used nor moved.
        read = ::pread(fd, buffer, static_cast<std::size_t>(size), static_cast<off_t>(offset));
    } while (read < 0 && errno == EINTR);
    return read >= 0 ? static_cast<qint64>(read) : failure();
}

int PosixFsOps::birthTimeAt(int dirFd, const QByteArray& name, struct timespec& birth)
{
    struct statx status{};
    if (::statx(dirFd, name.constData(), AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT, STATX_BTIME, &status) != 0)
        return failure();
    // statx can succeed without supplying a birth time, so the mask decides; -ENODATA sets that
    // case apart from a failed call.
    if (!(status.stx_mask & STATX_BTIME))
        return -ENODATA;
    birth.tv_sec = status.stx_btime.tv_sec;
    birth.tv_nsec = status.stx_btime.tv_nsec;
    return 0;
}

int PosixFsOps::statWithBirthAt(int dirFd, const QByteArray& name, struct stat& status,
                                std::optional<struct timespec>& birth)
{
    struct statx item{};
    if (::statx(dirFd, name.constData(), AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME,
                &item) != 0)
        return failure();
    if ((item.stx_mask & STATX_BASIC_STATS) != STATX_BASIC_STATS)
        return FsOps::statWithBirthAt(dirFd, name, status, birth); // a file system that could not tell: asked in full
    status = {};
    status.st_dev = makedev(item.stx_dev_major, item.stx_dev_minor);
    status.st_ino = static_cast<ino_t>(item.stx_ino);
    status.st_mode = item.stx_mode;
    status.st_nlink = item.stx_nlink;
    status.st_uid = item.stx_uid;
    status.st_gid = item.stx_gid;
    status.st_rdev = makedev(item.stx_rdev_major, item.stx_rdev_minor);
    status.st_size = static_cast<off_t>(item.stx_size);
    status.st_blksize = static_cast<blksize_t>(item.stx_blksize);
    status.st_blocks = static_cast<blkcnt_t>(item.stx_blocks);
    status.st_atim = {static_cast<time_t>(item.stx_atime.tv_sec), static_cast<long>(item.stx_atime.tv_nsec)};
    status.st_mtim = {static_cast<time_t>(item.stx_mtime.tv_sec), static_cast<long>(item.stx_mtime.tv_nsec)};
    status.st_ctim = {static_cast<time_t>(item.stx_ctime.tv_sec), static_cast<long>(item.stx_ctime.tv_nsec)};
    // Unlike in birthTimeAt(), a missing birth time is no error: the call still returns 0 and
    // leaves `birth` as passed in, so the caller should start with it empty.
    if (item.stx_mask & STATX_BTIME)
        birth = timespec{static_cast<time_t>(item.stx_btime.tv_sec), static_cast<long>(item.stx_btime.tv_nsec)};
    return 0;
}

int PosixFsOps::readLinkAt(int dirFd, const QByteArray& name, QByteArray& target)
{
    // A target longer than a path can be is not one the kernel would follow.
    char buffer[PATH_MAX];
    const ssize_t length = ::readlinkat(dirFd, name.constData(), buffer, sizeof buffer);
    if (length < 0)
        return failure();
    // readlinkat() cuts a long target without an error, so a completely filled buffer is treated
    // as cut. With PATH_MAX at 4096, 4095 bytes is the longest target accepted.
    if (static_cast<std::size_t>(length) >= sizeof buffer)
        return -ENAMETOOLONG;
    target = QByteArray(buffer, static_cast<qsizetype>(length));
    return 0;
}

} // namespace quorvel
