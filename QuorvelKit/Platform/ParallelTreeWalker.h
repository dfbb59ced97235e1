#pragma once

#include "QuorvelKit/Platform/FileTreeWalker.h"

#include <functional>

namespace quorvel {

struct ParallelWalkOptions {
    bool skipHidden = true;            // names beginning with "." are neither counted nor entered
    quint64 itemCap = 0;               // handle at most this many items (0: no cap)
    std::function<bool()> isCancelled; // asked every few hundred items, from any of the walking threads
    int threads = 0;                   // 0: the processors this process may use, at most maxThreads
};

// Sizes a folder tree the way FileTreeWalker does (each entry looked at
// itself, no link followed, one file system, a file with several hard links
// counted once, a folder entered only when the descriptor opened still names
// the item looked at, at most maxDepth levels), with several threads: folders
// opened by one thread wait in a small queue for another, and a thread whose
// queue is full walks on depth first itself. The calling thread walks too;
// the others come from a pool kept for walks. The totals are the same as
// FileTreeWalker's; with a cap, which items are counted up to it depends on
// the threads' timing (the result is a lower bound either way).
//
// Holds at most one descriptor per level per thread plus the queue's.
class ParallelTreeWalker {
public:
    static constexpr int maxThreads = 16;
    static constexpr int maxDepth = FileTreeWalker::maxDepth;

    explicit ParallelTreeWalker(FsOps& fs) : m_fs(fs) {}

    // Everything below the open folder `folderFd` (not the folder itself).
    WalkResult walk(int folderFd, const ParallelWalkOptions& options);

private:
    FsOps& m_fs;
};

} // namespace quorvel
