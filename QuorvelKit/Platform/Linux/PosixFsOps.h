#pragma once

#include "QuorvelKit/Cleaner/FsOps.h"

namespace quorvel {

// The cleaners' file-system calls on the real kernel: openat, fstatat,
// getdents64 and unlinkat on directory descriptors.
class PosixFsOps final : public FsOps {
public:
    int openDirectoryAt(int dirFd, const QByteArray& name, bool followLinks) override;
    int statAt(int dirFd, const QByteArray& name, struct stat& status, bool followLinks) override;
    int statDescriptor(int fd, struct stat& status) override;
    int readDirectory(int dirFd, QList<DirectoryEntry>& entries, std::size_t maxEntries) override;
    int unlinkAt(int dirFd, const QByteArray& name, bool directory) override;
    void closeDescriptor(int fd) override;
};

} // namespace quorvel
