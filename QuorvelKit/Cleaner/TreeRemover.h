#pragma once

#include "QuorvelKit/Platform/FsOps.h"

#include <atomic>

namespace quorvel {

class CleanerSafetyPolicy;

struct RemovalTotals {
    quint64 bytesFreed = 0;   // logical sizes of the files whose last name went
    quint64 itemsRemoved = 0; // files, links and folders removed
    quint64 itemsLeft = 0;    // items that stayed: refused, changed, protected or failed

    bool operator==(const RemovalTotals&) const = default;
};

// Removes items for good, working only through directory descriptors: each
// folder is opened without following links and entered only when the opened
// descriptor still names the item that was looked at; right before each
// unlink the entry is looked at again and must still be the same item (type,
// device and inode). A symbolic link is removed as a link, never followed.
// Nothing on another file system, and nothing that is one of the safety
// policy's protected items (by device and inode), is entered or removed.
// Freed bytes count only files whose last hard link this removal took away.
// A policy for a privileged user (root) makes the remover refuse everything.
//
// A removal can be stopped from another thread through `stop`: once it is
// set, a folder being emptied stays with what is still in it (the file being
// removed goes, no further one), and the callers that remove item after item
// look at isStopped() before each one, so the last item they removed is
// finished whole (a trashed item and its information record).
class TreeRemover {
public:
    static constexpr int maxDepth = 256;

    TreeRemover(FsOps& fs, const CleanerSafetyPolicy& policy, const std::atomic<bool>* stop = nullptr);

    bool isRefused() const;
    bool isStopped() const { return m_stop && m_stop->load(); }

    // Removes the entry `name` of the open folder `parentFd` with everything
    // below it, provided it still is the item `expected` describes and lies on
    // the parent's file system. Answers whether the entry is gone.
    bool removeEntry(int parentFd, const QByteArray& name, const struct stat& expected);
    // removeEntry() without an earlier look: the item as it is now.
    bool removeEntry(int parentFd, const QByteArray& name);

    const RemovalTotals& totals() const { return m_totals; }

private:
    bool removeFolder(int parentFd, const QByteArray& name, const struct stat& status);
    bool unlinkChecked(int parentFd, const QByteArray& name, const struct stat& expected);

    FsOps& m_fs;
    const CleanerSafetyPolicy& m_policy;
    const std::atomic<bool>* m_stop;
    RemovalTotals m_totals;
};

} // namespace quorvel
