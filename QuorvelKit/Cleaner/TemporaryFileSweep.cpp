#include "QuorvelKit/Cleaner/TemporaryFileSweep.h"

#include "QuorvelKit/Cleaner/TreeRemover.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/FileTreeWalker.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>

namespace quorvel {
namespace {

bool isHidden(const QByteArray& name)
{
    return name.startsWith('.');
}

bool isHeld(const ProcessFileSnapshot& processes, const struct stat& status)
{
    return processes.holds(static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino));
}

double secondsOf(const struct timespec& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Whether an item in the temporary folder shows a running program: a socket
// or named pipe, a lock, a name with a running process's id, or an item a
// process holds.
bool showsRunningProgram(const QByteArray& name, const struct stat& status, const ProcessFileSnapshot& processes)
{
    return S_ISSOCK(status.st_mode) || S_ISFIFO(status.st_mode) || TemporaryFileSweep::isLockName(name)
        || TemporaryFileSweep::namesRunningProcess(name, processes.processIds) || isHeld(processes, status);
}

// Whether a file, as it is now, may go (its place already judged).
bool qualifies(const QByteArray& name, const struct stat& status, uid_t uid, const ProcessFileSnapshot& processes, Date now)
{
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1 || status.st_uid != uid || isHidden(name)
        || showsRunningProgram(name, status, processes))
        return false;
    const double lastUse = std::max(secondsOf(status.st_mtim), secondsOf(status.st_atim));
    return now.secondsSince(Date::fromUnixSeconds(lastUse)) > TemporaryFileSweep::minimumIdleSeconds;
}

// One search of the temporary folder.
class Search {
public:
    Search(FsOps& fs, uid_t uid, dev_t device, const ProcessFileSnapshot& processes, Date now, quint64 itemCap)
        : m_fs(fs), m_uid(uid), m_device(device), m_processes(processes), m_now(now), m_itemCap(itemCap)
    {
    }

    // The temporary folder itself: its files are judged one by one, each of
    // its folders as a whole.
    void searchRoot(int fd, const QString& path, QList<TemporaryFileSweep::File>& files)
    {
        for (const DirectoryEntry& entry : listing(fd)) {
            if (!countItem())
                return;
            struct stat status{};
            if (m_fs.statAt(fd, entry.name, status, false) != 0 || status.st_dev != m_device || isHidden(entry.name)
                || showsRunningProgram(entry.name, status, m_processes))
                continue;
            if (S_ISDIR(status.st_mode)) {
                if (status.st_uid != m_uid)
                    continue; // another user's: not entered
                QList<TemporaryFileSweep::File> inside;
                if (searchFolder(fd, entry.name, status, path + QLatin1Char('/') + cleaner::nameText(entry.name), 1, true, inside))
                    files.append(inside);
                continue;
            }
            if (qualifies(entry.name, status, m_uid, m_processes, m_now))
                files.append({path, entry.name, status});
        }
    }

private:
    QList<DirectoryEntry> listing(int fd)
    {
        QList<DirectoryEntry> entries;
        if (m_fs.readDirectory(fd, entries, 0) != 0)
            entries.clear();
        return entries;
    }

    bool countItem() { return m_itemCap == 0 || ++m_handled <= m_itemCap; }

    // A folder below the temporary folder, whole: false when anything in it
    // shows a running program or could not be looked at (the folder is then
    // left alone as a whole). Its qualifying files go to `files`; those of a
    // hidden folder never qualify.
    bool searchFolder(int parentFd, const QByteArray& name, const struct stat& status, const QString& path, int depth,
                      bool filesMayGo, QList<TemporaryFileSweep::File>& files)
    {
        if (depth >= FileTreeWalker::maxDepth)
            return false;
        const DirectoryHandle folder = cleaner::openSameDirectoryAt(m_fs, parentFd, name, status);
        QList<DirectoryEntry> entries;
        if (!folder.isOpen() || m_fs.readDirectory(folder.fd(), entries, 0) != 0)
            return false;
        for (const DirectoryEntry& entry : entries) {
            if (!countItem())
                return false;
            struct stat child{};
            const int rc = m_fs.statAt(folder.fd(), entry.name, child, false);
            if (rc == -ENOENT)
                continue; // gone meanwhile
            if (rc != 0 || showsRunningProgram(entry.name, child, m_processes))
                return false;
            if (child.st_dev != m_device)
                return false; // something is mounted here: a program's doing
            if (S_ISDIR(child.st_mode)) {
                if (child.st_uid != m_uid)
                    continue; // another user's: not entered, and nothing in it goes
                if (!searchFolder(folder.fd(), entry.name, child, path + QLatin1Char('/') + cleaner::nameText(entry.name),
                                  depth + 1, filesMayGo && !isHidden(entry.name), files))
                    return false;
                continue;
            }
            if (filesMayGo && qualifies(entry.name, child, m_uid, m_processes, m_now))
                files.append({path, entry.name, child});
        }
        return true;
    }

    FsOps& m_fs;
    const uid_t m_uid;
    const dev_t m_device;
    const ProcessFileSnapshot& m_processes;
    const Date m_now;
    const quint64 m_itemCap;
    quint64 m_handled = 0;
};

} // namespace

bool TemporaryFileSweep::isSweepable(const QString& root, const QString& home)
{
    const QString folder = cleaner::cleanAbsolutePath(root);
    const QString ownHome = cleaner::cleanAbsolutePath(home);
    if (folder.isEmpty() || folder == QLatin1String("/") || ownHome.isEmpty())
        return false;
    // The home folder, a folder holding it or a folder inside it is the
    // user's own, not a temporary folder.
    if (cleaner::isSameOrInside(ownHome, folder) || cleaner::isInside(folder, ownHome))
        return false;
    for (const QString& system : CleanerSafetyPolicy::linuxSystemRoots()) {
        if (cleaner::isSameOrInside(folder, system))
            return false;
    }
    return true;
}

bool TemporaryFileSweep::isLockName(const QByteArray& name)
{
    const QByteArray lower = name.toLower();
    qsizetype start = -1;
    for (qsizetype i = 0; i <= lower.size(); ++i) {
        const bool word = i < lower.size() && ((lower.at(i) >= 'a' && lower.at(i) <= 'z') || (lower.at(i) >= '0' && lower.at(i) <= '9'));
        if (word && start < 0)
            start = i;
        if (!word && start >= 0) {
            const QByteArrayView token(lower.constData() + start, i - start);
            if (token == "lock" || token == "lck" || token == "lockfile")
                return true;
            start = -1;
        }
    }
    return false;
}

bool TemporaryFileSweep::namesRunningProcess(const QByteArray& name, const QSet<qint32>& pids)
{
    qsizetype start = -1;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        const bool digit = i < name.size() && name.at(i) >= '0' && name.at(i) <= '9';
        if (digit && start < 0)
            start = i;
        if (!digit && start >= 0) {
            const qsizetype length = i - start;
            bool number = false;
            // Process ids have at most ten digits; a longer run is no id.
            const qint64 id = length <= 10 ? name.mid(start, length).toLongLong(&number) : 0;
            if (number && length >= 3 && id <= std::numeric_limits<qint32>::max() && pids.contains(static_cast<qint32>(id)))
                return true;
            start = -1;
        }
    }
    return false;
}

TemporaryFileSweep::Finding TemporaryFileSweep::find(const CleanerSafetyPolicy& policy, FsOps& fs,
                                                     const ProcessFileSnapshot& processes, Date now, Limits limits)
{
    const QString root = cleaner::cleanAbsolutePath(policy.profile().temporaryRoot);
    if (!isSweepable(root, policy.profile().home))
        return {};
    const DirectoryHandle folder = cleaner::openDirectoryBeneath(fs, root, root);
    struct stat status{};
    if (!folder.isOpen() || fs.statDescriptor(folder.fd(), status) != 0)
        return {};
    QList<File> found;
    Search(fs, policy.profile().uid, status.st_dev, processes, now, limits.itemCap).searchRoot(folder.fd(), root, found);

    Finding finding;
    for (const File& file : found) {
        const quint64 size = static_cast<quint64>(std::max<off_t>(file.status.st_size, 0));
        if (size > limits.capBytes - finding.bytes)
            continue;
        finding.bytes += size;
        finding.files.append(file);
        if (!finding.folders.contains(file.folder))
            finding.folders.append(file.folder);
    }
    std::sort(finding.folders.begin(), finding.folders.end(), [&root](const QString& a, const QString& b) {
        return std::make_pair(a != root, a) < std::make_pair(b != root, b);
    });
    return finding;
}

void TemporaryFileSweep::remove(const CleanerSafetyPolicy& policy, FsOps& fs, TreeRemover& remover, const Finding& finding,
                                const ProcessFileSnapshot& processes, Date now)
{
    const QString root = cleaner::cleanAbsolutePath(policy.profile().temporaryRoot);
    if (!isSweepable(root, policy.profile().home))
        return;
    // The files come folder by folder: each folder is opened once, from the
    // temporary folder down through real folders.
    std::optional<QString> openPath;
    DirectoryHandle folder;
    for (const File& file : finding.files) {
        if (remover.isStopped())
            return;
        if (file.folder != openPath) {
            openPath = file.folder;
            folder = cleaner::openDirectoryBeneath(fs, root, file.folder);
        }
        struct stat current{};
        if (!folder.isOpen() || fs.statAt(folder.fd(), file.name, current, false) != 0
            || current.st_dev != file.status.st_dev || current.st_ino != file.status.st_ino
            || !qualifies(file.name, current, policy.profile().uid, processes, now))
            continue;
        remover.removeEntry(folder.fd(), file.name, current);
    }
}

} // namespace quorvel
