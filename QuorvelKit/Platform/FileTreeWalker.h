#pragma once

#include "QuorvelKit/Platform/FsOps.h"

#include <QByteArrayView>

#include <functional>

namespace quorvel {

// One regular file met by a walk.
struct WalkedFile {
    QByteArrayView relativePath; // from the walk's folder, components joined by "/" (empty unless asked for)
    QByteArrayView name;
    const struct stat& status;
};

struct WalkOptions {
    bool skipHidden = true;     // names beginning with "." are neither counted nor entered
    quint64 itemCap = 0;        // stop before handling one more item than this (0: no cap)
    bool wantsPaths = false;    // fill WalkedFile::relativePath
    bool reportsEveryLink = false; // onFile sees every hard link of a file, not only the first (bytes still count once)
    std::function<bool()> isCancelled;                      // asked every few hundred items
    std::function<bool(const struct stat&)> countsFile;     // which regular files add to the total (all)
    std::function<bool(const struct stat&)> entersFolder;   // which folders are entered (all)
    std::function<void(const WalkedFile&)> onFile;          // each regular file that counts
};

struct WalkResult {
    quint64 bytes = 0;         // logical sizes of the files that count, each inode once
    quint64 files = 0;
    quint64 itemsHandled = 0;  // every entry the walk looked at (hidden ones skipped are not)
    bool capped = false;       // the cap ended the walk: `bytes` is a lower bound
    bool cancelled = false;
    bool complete = true;      // false when some folder could not be read or was too deep

    bool isLowerBound() const { return capped || cancelled || !complete; }
};

// Walks a folder tree the way every cleaner measures one: depth first in the
// file system's order, looking at each entry itself (a symbolic link is never
// followed: it is neither a file nor a folder here), staying on the file
// system of the folder it starts from, counting a file with several hard
// links once, and entering a folder only when the descriptor it opened still
// names the item it looked at. Unreadable folders and vanished entries are
// skipped. Holds one descriptor per level, and goes at most `maxDepth` levels down.
class FileTreeWalker {
public:
    static constexpr int maxDepth = 256;

    explicit FileTreeWalker(FsOps& fs) : m_fs(fs) {}

    // Everything below the open folder `folderFd` (not the folder itself).
    WalkResult walk(int folderFd, const WalkOptions& options);

private:
    FsOps& m_fs;
};

} // namespace quorvel
