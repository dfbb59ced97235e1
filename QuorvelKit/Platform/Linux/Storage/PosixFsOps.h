#pragma once

#include "QuorvelKit/Platform/FsOps.h"

namespace quorvel {

// The cleaners' file-system calls on the real kernel: openat, fstatat,
// getdents64, unlinkat and readlinkat on directory descriptors, openat, pread
// and statx on files (statx too for the sizing walks, asking for the fields
// they read alone).
class PosixFsOps final : public FsOps {
public:
    int openDirectoryAt(int dirFd, const QByteArray& name, bool followLinks) override;
    int statAt(int dirFd, const QByteArray& name, struct stat& status, bool followLinks) override;
    int statDescriptor(int fd, struct stat& status) override;
    int sizeStatAt(int dirFd, const QByteArray& name, struct stat& status) override;
    int readDirectory(int dirFd, QList<DirectoryEntry>& entries, std::size_t maxEntries) override;
    int unlinkAt(int dirFd, const QByteArray& name, bool directory) override;
    void closeDescriptor(int fd) override;
    int openFileAt(int dirFd, const QByteArray& name) override;
    qint64 readAt(int fd, char* buffer, qint64 size, qint64 offset) override;
    int birthTimeAt(int dirFd, const QByteArray& name, struct timespec& birth) override;
    int statWithBirthAt(int dirFd, const QByteArray& name, struct stat& status,
                        std::optional<struct timespec>& birth) override;
    int readLinkAt(int dirFd, const QByteArray& name, QByteArray& target) override;
};

} // namespace quorvel
