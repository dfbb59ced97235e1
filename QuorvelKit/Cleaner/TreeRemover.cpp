/*
 * Deletes one entry of an open folder, with everything below it, and keeps count of what was
 * removed, left and freed. `removeEntry` checks the entry and passes files to `unlinkChecked` and
 * folders to `removeFolder`, which empties them depth first and uses `unlinkChecked` for every
 * entry it deletes. Names are resolved against open folder descriptors, and an item is compared
 * with its earlier status before it goes. A failure below does not end the walk; it is counted,
 * and the folders above it stay.
 */
#include "QuorvelKit/Cleaner/TreeRemover.h"

#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"

#include <cerrno>
#include <vector>

namespace quorvel {
namespace {

bool sameItem(const struct stat& a, const struct stat& b)
{
    // An inode number is unique only within its device, so both are compared. The type is checked
    // too, since a number can be reused for an item of another kind.
    return (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// One level of the walk. The folder stays open while its frame is on the stack, and `next`
// remembers where to go on after a subfolder is done.
struct RemovalFrame {
    DirectoryHandle folder;
    QByteArray name;       // the folder's name in its parent
    struct stat status{};  // the folder as it was entered
    QList<DirectoryEntry> entries;
    qsizetype next = 0;
};

} // namespace

TreeRemover::TreeRemover(FsOps& fs, const CleanerSafetyPolicy& policy, const std::atomic<bool>* stop)
    : m_fs(fs)
    , m_policy(policy)
    , m_stop(stop)
{
}

bool TreeRemover::isRefused() const
{
    // With a privileged profile nothing is removed; each request is counted as left.
    return m_policy.profile().privileged;
}

bool TreeRemover::removeEntry(int parentFd, const QByteArray& name)
{
    struct stat status{};
    if (m_fs.statAt(parentFd, name, status, false) != 0)
        return false;
    return removeEntry(parentFd, name, status);
}

bool TreeRemover::removeEntry(int parentFd, const QByteArray& name, const struct stat& expected)
{
    struct stat parent{};
    // The name must be a single component, because a slash would lead out of the folder that
    // `parentFd` stands for.
    if (isRefused() || name.isEmpty() || name.contains('/') || m_fs.statDescriptor(parentFd, parent) != 0) {
        ++m_totals.itemsLeft;
        return false;
    }
    struct stat now{};
    // The entry must still be the item the caller saw and not a protected one. A device other than
    // the parent's means another file system is mounted there, and that is left alone.
    if (m_fs.statAt(parentFd, name, now, false) != 0 || !sameItem(now, expected) || now.st_dev != parent.st_dev
        || m_policy.isProtectedIdentity(FileIdentity::of(now))) {
        ++m_totals.itemsLeft;
        return false;
    }
    if (S_ISDIR(now.st_mode))
        return removeFolder(parentFd, name, now);
    return unlinkChecked(parentFd, name, now);
}

bool TreeRemover::unlinkChecked(int parentFd, const QByteArray& name, const struct stat& expected)
{
    // Looked up again right before the removal, since much time may have passed: a folder gets
    // here only after its whole content was handled.
    struct stat now{};
    if (m_fs.statAt(parentFd, name, now, false) != 0) {
        return false; // gone already: nothing removed, nothing left
    }
    if (!sameItem(now, expected)) {
        ++m_totals.itemsLeft;
        return false;
    }
    const int rc = m_fs.unlinkAt(parentFd, name, S_ISDIR(now.st_mode));
    if (rc != 0) {
        // An entry that vanished between the check and the removal counts as neither removed nor
        // left.
        if (rc != -ENOENT)
            ++m_totals.itemsLeft;
        return false;
    }
    ++m_totals.itemsRemoved;
    // The data goes only with its last name.
    if (S_ISREG(now.st_mode) && now.st_nlink <= 1)
        m_totals.bytesFreed += static_cast<quint64>(std::max<off_t>(now.st_size, 0));
    return true;
}

bool TreeRemover::removeFolder(int parentFd, const QByteArray& name, const struct stat& status)
{
    // The whole walk stays on the device of the top folder. A stack of frames replaces recursion,
    // and `maxDepth` bounds how many folders are open at once.
    const dev_t device = status.st_dev;
    std::vector<RemovalFrame> stack;
    // Opens `childName` inside `inFd` as a frame, if it still is `childStatus`.
    auto enter = [&](int inFd, const QByteArray& childName, const struct stat& childStatus) -> bool {
        if (stack.size() >= static_cast<std::size_t>(maxDepth))
            return false;
        RemovalFrame frame;
        frame.folder = cleaner::openSameDirectoryAt(m_fs, inFd, childName, childStatus);
        if (!frame.folder.isOpen() || m_fs.readDirectory(frame.folder.fd(), frame.entries, 0) != 0)
            return false;
        frame.name = childName;
        frame.status = childStatus;
        stack.push_back(std::move(frame));
        return true;
    };
    if (!enter(parentFd, name, status)) {
        ++m_totals.itemsLeft;
        return false;
    }
    bool topRemoved = false;
    while (!stack.empty()) {
        RemovalFrame& frame = stack.back();
        if (frame.next < frame.entries.size() && isStopped()) {
            // What is left stays, and so does every folder holding it.
            m_totals.itemsLeft += static_cast<quint64>(frame.entries.size() - frame.next);
            frame.next = frame.entries.size();
        }
        if (frame.next < frame.entries.size()) {
            // The index moves on before the entry is handled, so a subfolder is not entered again
            // when the walk returns to this frame.
            const QByteArray childName = frame.entries.at(frame.next++).name;
            const int folderFd = frame.folder.fd();
            struct stat child{};
            if (m_fs.statAt(folderFd, childName, child, false) != 0)
                continue; // vanished meanwhile
            if (child.st_dev != device || m_policy.isProtectedIdentity(FileIdentity::of(child))) {
                ++m_totals.itemsLeft;
                continue;
            }
            if (S_ISDIR(child.st_mode)) {
                // Entering adds to `stack`, which may move its frames, so `frame` must not be used
                // after this call. A subfolder that cannot be entered counts as one item, whatever
                // it holds.
                if (!enter(folderFd, childName, child))
                    ++m_totals.itemsLeft;
                continue;
            }
            unlinkChecked(folderFd, childName, child);
            continue;
        }
        // Every entry handled: close the folder, then remove it from its parent.
        const QByteArray folderName = frame.name;
        // Name and status are copied because `pop_back` destroys the frame.
        const struct stat folderStatus = frame.status;
        stack.pop_back();
        // The parent is the frame now on top or, for the top folder, the descriptor the caller
        // passed.
        const int inFd = stack.empty() ? parentFd : stack.back().folder.fd();
        const bool removed = unlinkChecked(inFd, folderName, folderStatus);
        if (stack.empty())
            topRemoved = removed;
    }
    // True only when the top folder itself is gone; what happened below it shows in the totals.
    return topRemoved;
}

} // namespace quorvel
