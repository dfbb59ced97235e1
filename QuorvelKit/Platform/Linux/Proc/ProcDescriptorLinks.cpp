/*
 * Reads the /proc/[pid]/fd folders to tell what processes hold open. The walkers share
 * forEachLinkOf(), which opens a process's folder once and resolves each name relative to it;
 * forEachHeldItem() goes on to turn links into device and inode pairs. descriptorNames() and
 * forEachShortDescriptorTarget() split the job instead: names first, then the targets of the names
 * passed in. A process that has ended or may not be read is passed over without an error.
 */
#include "QuorvelKit/Platform/Linux/Proc/ProcDescriptorLinks.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quorvel::procfd {
namespace {

// Calls `visit(folderFd, name, target)` for each descriptor link of the
// process `pid`, until `visit` returns false.
void forEachLinkOf(const QByteArray& rootPath, qint32 pid,
                   const std::function<bool(int folderFd, const char* name, QStringView target)>& visit)
{
    const QByteArray fdPath = rootPath + '/' + QByteArray::number(pid) + "/fd";
    const int folder = ::open(fdPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    // On success the stream owns the descriptor and closedir() closes it; only on failure does it
    // have to be closed by hand.
    DIR* fds = ::fdopendir(folder);
    if (!fds) {
        ::close(folder);
        return;
    }
    while (const dirent* fd = ::readdir(fds)) {
        if (fd->d_name[0] == '.')
            continue;
        char buffer[4096];
        // readlinkat() writes no terminating zero, so the returned length alone marks the end of
        // the target.
        const ssize_t length = ::readlinkat(folder, fd->d_name, buffer, sizeof(buffer) - 1);
        if (length <= 0)
            continue;
        // The target is a view of a temporary string and is valid only during the call; a visitor
        // that keeps it has to copy it.
        if (!visit(folder, fd->d_name, QString::fromLocal8Bit(buffer, static_cast<qsizetype>(length))))
            break;
    }
    ::closedir(fds);
}

// The identity of what the link `name` in `folderFd` leads to, from the
// kernel's cached attributes.
std::optional<HeldItem> heldItemAt(int folderFd, const char* name)
{
    struct statx status{};
    // Without AT_SYMLINK_NOFOLLOW the link is followed, so this is the identity of the open file
    // and not of the link. AT_STATX_DONT_SYNC avoids waiting for a server on network file systems.
    if (::statx(folderFd, name, AT_STATX_DONT_SYNC, STATX_INO, &status) != 0)
        return std::nullopt;
    return HeldItem{makedev(status.stx_dev_major, status.stx_dev_minor), static_cast<ino_t>(status.stx_ino)};
}

} // namespace

// Absent means the folder could not be opened, while an empty list means it holds no processes.
std::optional<QList<qint32>> processIds(const QString& procRoot)
{
    DIR* proc = ::opendir(QFile::encodeName(procRoot).constData());
    if (!proc)
        return std::nullopt;
    QList<qint32> pids;
    while (const dirent* entry = ::readdir(proc)) {
        bool numeric = false;
        const qint32 pid = QByteArray(entry->d_name).toInt(&numeric);
        if (numeric && pid > 0)
            pids.append(pid);
    }
    ::closedir(proc);
    std::sort(pids.begin(), pids.end());
    return pids;
}

void forEachDescriptorLink(const QString& procRoot, const std::function<bool(qint32, QStringView)>& visit)
{
    forEachDescriptorLinkOf(procRoot, processIds(procRoot).value_or(QList<qint32>{}), visit);
}

void forEachDescriptorLinkOf(const QString& procRoot, const QList<qint32>& pids,
                             const std::function<bool(qint32, QStringView)>& visit)
{
    const QByteArray rootPath = QFile::encodeName(procRoot);
    // A false from the visitor ends the links of that process only; the walk goes on with the next
    // pid.
    for (const qint32 pid : pids)
        forEachLinkOf(rootPath, pid, [&](int, const char*, QStringView target) { return visit(pid, target); });
}

QList<QByteArray> descriptorNames(const QString& procRoot, qint32 pid)
{
    QList<QByteArray> names;
    const QByteArray fdPath = QFile::encodeName(procRoot) + '/' + QByteArray::number(pid) + "/fd";
    DIR* folder = ::opendir(fdPath.constData());
    if (!folder)
        return names;
    while (const dirent* fd = ::readdir(folder))
        if (fd->d_name[0] != '.')
            names.append(QByteArray(fd->d_name));
    ::closedir(folder);
    return names;
}

void forEachShortDescriptorTarget(const QString& procRoot, qint32 pid, const QList<QByteArray>& names,
                                  const std::function<void(QByteArrayView)>& visit)
{
    const QByteArray fdPath = QFile::encodeName(procRoot) + '/' + QByteArray::number(pid) + "/fd";
    const int folder = ::open(fdPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    char target[64]; // "socket:[" and a 64-bit number fit many times over
    for (const QByteArray& name : names) {
        // A target that fills the buffer may have been cut short, so only lengths up to 63 are
        // reported. Names closed since they were listed fail here and are skipped.
        const ssize_t length = ::readlinkat(folder, name.constData(), target, sizeof target);
        if (length > 0 && length < ssize_t(sizeof target))
            visit(QByteArrayView(target, length));
    }
    ::close(folder);
}

void forEachHeldItem(const QString& procRoot, const QList<qint32>& pids, const std::function<void(qint32, const HeldItem&)>& visit)
{
    const QByteArray rootPath = QFile::encodeName(procRoot);
    for (const qint32 pid : pids) {
        forEachLinkOf(rootPath, pid, [&](int folderFd, const char* name, QStringView target) {
            // Sockets, pipes and anonymous descriptors are no file of a folder.
            if (target.startsWith(QLatin1Char('/'))) {
                if (const std::optional<HeldItem> item = heldItemAt(folderFd, name))
                    visit(pid, *item);
            }
            return true;
        });
        const QByteArray processPath = rootPath + '/' + QByteArray::number(pid);
        const int processFolder = ::open(processPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (processFolder < 0)
            continue;
        // A working directory keeps a folder in use without any descriptor, so it is reported as
        // well. One process can report the same item more than once.
        if (const std::optional<HeldItem> cwd = heldItemAt(processFolder, "cwd"))
            visit(pid, *cwd);
        ::close(processFolder);
    }
}

} // namespace quorvel::procfd
