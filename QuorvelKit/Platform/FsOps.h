#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QList>

#include <cstddef>
#include <optional>
#include <sys/stat.h>

namespace quorvel {

// One name read from a directory, with the kernel's type hint (DT_DIR,
// DT_REG, DT_LNK... or DT_UNKNOWN). The hint is never trusted for a decision:
// every cleaner looks at the item again with statAt() before acting on it.
struct DirectoryEntry {
    QByteArray name;
    unsigned char typeHint = 0;
};

// The file-system calls of the cleaners' walker and remover, so tests can
// inject failures (EACCES, EBUSY, EIO) and change the tree between two calls,
// which the machine's permissions cannot show when the tests run as root.
// Every call answers 0 (or a descriptor) on success and -errno on failure.
// Names are single path components relative to an open directory; only
// statAt() and readLinkAt() with AT_FDCWD take a whole path.
class FsOps {
public:
    virtual ~FsOps() = default;

    // openat(O_RDONLY | O_DIRECTORY | O_CLOEXEC), with O_NOFOLLOW unless `followLinks`.
    virtual int openDirectoryAt(int dirFd, const QByteArray& name, bool followLinks) = 0;
    // fstatat(), with AT_SYMLINK_NOFOLLOW unless `followLinks`.
    virtual int statAt(int dirFd, const QByteArray& name, struct stat& status, bool followLinks) = 0;
    virtual int statDescriptor(int fd, struct stat& status) = 0;
    // What a walk that sizes folders needs of an item, without following a
    // link: st_mode, st_size, st_nlink, st_ino and st_dev are filled, the
    // other fields may be left at zero. Asking for less lets a file system
    // that fetches attributes one by one (network, FUSE) answer sooner; by
    // default the whole statAt().
    virtual int sizeStatAt(int dirFd, const QByteArray& name, struct stat& status)
    {
        return statAt(dirFd, name, status, false);
    }
    // The names of an open directory ("." and ".." left out), in the order the
    // file system gives them, at most `maxEntries` of them (0: all).
    virtual int readDirectory(int dirFd, QList<DirectoryEntry>& entries, std::size_t maxEntries) = 0;
    // unlinkat(), with AT_REMOVEDIR for a directory. Never follows a link.
    virtual int unlinkAt(int dirFd, const QByteArray& name, bool directory) = 0;
    virtual void closeDescriptor(int fd) = 0;
    // openat(O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) of a file; with
    // AT_FDCWD `name` may be a whole path (only its last component is never
    // followed).
    virtual int openFileAt(int dirFd, const QByteArray& name) = 0;
    // pread(): the number of bytes read (0 at the end of the file) or -errno.
    virtual qint64 readAt(int fd, char* buffer, qint64 size, qint64 offset) = 0;
    // The item's birth time (statx), without following a link; -ENODATA when
    // the file system keeps none.
    virtual int birthTimeAt(int dirFd, const QByteArray& name, struct timespec& birth) = 0;
    // statAt() without following a link and birthTimeAt() in one: `birth`
    // is set only when the file system keeps the birth time. A system call
    // that answers both (statx) spares a scan of many files the second one;
    // by default the two calls.
    virtual int statWithBirthAt(int dirFd, const QByteArray& name, struct stat& status, std::optional<struct timespec>& birth)
    {
        const int rc = statAt(dirFd, name, status, false);
        struct timespec time{};
        if (rc == 0 && birthTimeAt(dirFd, name, time) == 0)
            birth = time;
        return rc;
    }
    // readlinkat(): the target of the link `name` as it is stored (not
    // resolved), in `target`; -EINVAL when the item is not a link.
    virtual int readLinkAt(int dirFd, const QByteArray& name, QByteArray& target) = 0;
};

// The identity of a file: its device and inode.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    static FileIdentity of(const struct stat& status) { return {status.st_dev, status.st_ino}; }
    bool operator==(const FileIdentity&) const = default;
};

inline size_t qHash(const FileIdentity& identity, size_t seed = 0) noexcept
{
    return qHashMulti(seed, static_cast<quint64>(identity.device), static_cast<quint64>(identity.inode));
}

// An open directory descriptor, closed with its guard.
class DirectoryHandle {
public:
    DirectoryHandle() = default;
    DirectoryHandle(FsOps& fs, int fd) : m_fs(&fs), m_fd(fd) {}
    ~DirectoryHandle() { reset(); }
    DirectoryHandle(DirectoryHandle&& other) noexcept : m_fs(other.m_fs), m_fd(other.m_fd) { other.m_fd = -1; }
    DirectoryHandle& operator=(DirectoryHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_fs = other.m_fs;
            m_fd = other.m_fd;
            other.m_fd = -1;
        }
        return *this;
    }
    DirectoryHandle(const DirectoryHandle&) = delete;
    DirectoryHandle& operator=(const DirectoryHandle&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    void reset()
    {
        if (m_fd >= 0 && m_fs)
            m_fs->closeDescriptor(m_fd);
        m_fd = -1;
    }

private:
    FsOps* m_fs = nullptr;
    int m_fd = -1;
};

} // namespace quorvel
