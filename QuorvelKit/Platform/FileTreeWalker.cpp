/*
 * Measures a folder tree without recursion, keeping an explicit stack of open folders, each with
 * its full entry list and a cursor. The loop takes one entry from the top folder, counts a regular
 * file at once, or pushes a folder so its contents come before its remaining siblings. One path
 * buffer is shared by all levels, so every step that extends it must have a matching truncation. A
 * failure below the starting folder skips that entry, while a failure on the starting folder ends
 * the walk with an incomplete result.
 */
#include "QuorvelKit/Platform/FileTreeWalker.h"

#include "QuorvelKit/Platform/CleanerPaths.h"

#include <QSet>

#include <vector>

namespace quorvel {
namespace {

struct WalkFrame {
    DirectoryHandle folder;
    QList<DirectoryEntry> entries;
    qsizetype next = 0;
    qsizetype pathLength = 0; // length of the path buffer that names this folder
};

constexpr quint64 cancellationCheckInterval = 256;

} // namespace

WalkResult FileTreeWalker::walk(int folderFd, const WalkOptions& options)
{
    WalkResult result;
    struct stat rootStatus{};
    if (m_fs.statDescriptor(folderFd, rootStatus) != 0) {
        result.complete = false;
        return result;
    }
    const dev_t device = rootStatus.st_dev;
    QSet<FileIdentity> linkedFilesSeen;
    QByteArray path;

    std::vector<WalkFrame> stack;
    {
        WalkFrame root;
        if (m_fs.readDirectory(folderFd, root.entries, 0) != 0) {
            result.complete = false;
            return result;
        }
        stack.push_back(std::move(root));
    }
    // The root frame has no handle of its own: its descriptor belongs to the caller and is not
    // closed here.
    auto folderFdOf = [&](const WalkFrame& frame) { return frame.folder.isOpen() ? frame.folder.fd() : folderFd; };

    while (!stack.empty()) {
        WalkFrame& frame = stack.back();
        if (frame.next >= frame.entries.size()) {
            path.truncate(frame.pathLength);
            stack.pop_back();
            // Drops the finished folder's name: after "a/b" (length 3) the buffer returns to "a"
            // (length 1).
            if (!stack.empty())
                path.truncate(stack.back().pathLength);
            continue;
        }
        const DirectoryEntry& entry = frame.entries.at(frame.next++);
        if (options.skipHidden && entry.name.startsWith('.'))
            continue;
        // Tested before counting, so with a cap of 10 a tree of exactly 10 items ends uncapped and
        // only an eleventh sets the flag.
        if (options.itemCap != 0 && result.itemsHandled >= options.itemCap) {
            result.capped = true;
            break;
        }
        ++result.itemsHandled;
        if (options.isCancelled && result.itemsHandled % cancellationCheckInterval == 0 && options.isCancelled()) {
            result.cancelled = true;
            break;
        }
        const int parentFd = folderFdOf(frame);
        struct stat status{};
        if (m_fs.statAt(parentFd, entry.name, status, false) != 0)
            continue; // vanished or unreadable: skipped
        if (S_ISREG(status.st_mode)) {
            if (options.countsFile && !options.countsFile(status))
                continue;
            bool firstLink = true;
            // Only files with several links are remembered, which keeps the set small. A 4096-byte
            // file met under two names adds 4096 bytes and one file, even when onFile sees both.
            if (status.st_nlink > 1) {
                const FileIdentity identity = FileIdentity::of(status);
                firstLink = !linkedFilesSeen.contains(identity);
                if (!firstLink && !options.reportsEveryLink)
                    continue;
                linkedFilesSeen.insert(identity);
            }
            if (firstLink) {
                // A negative size would become a huge number in the unsigned cast.
                result.bytes += static_cast<quint64>(std::max<off_t>(status.st_size, 0));
                ++result.files;
            }
            if (options.onFile) {
                const qsizetype base = path.size();
                if (options.wantsPaths) {
                    if (!path.isEmpty())
                        path.append('/');
                    path.append(entry.name);
                }
                options.onFile(WalkedFile{QByteArrayView(path), QByteArrayView(entry.name), status});
                path.truncate(base);
            }
            continue;
        }
        if (!S_ISDIR(status.st_mode) || status.st_dev != device)
            continue; // links, devices, pipes, sockets; other file systems
        if (options.entersFolder && !options.entersFolder(status))
            continue;
        // The stack includes the starting folder, so at 256 frames the deepest folder read lies
        // 255 levels below it.
        if (stack.size() >= static_cast<std::size_t>(maxDepth)) {
            result.complete = false;
            continue;
        }
        WalkFrame child;
        child.folder = cleaner::openSameDirectoryAt(m_fs, parentFd, entry.name, status);
        if (!child.folder.isOpen()) {
            result.complete = false; // unreadable, or replaced between the look and the open
            continue;
        }
        if (m_fs.readDirectory(child.folder.fd(), child.entries, 0) != 0) {
            result.complete = false;
            continue;
        }
        if (options.wantsPaths) {
            if (!path.isEmpty())
                path.append('/');
            path.append(entry.name);
        }
        // Taken after the name is appended, so files inside extend this folder's path.
        child.pathLength = path.size();
        stack.push_back(std::move(child)); // `frame` is not used past this point
    }
    return result;
}

} // namespace quorvel
