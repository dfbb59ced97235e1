/*
 * Works in two passes: the pids are collected from the proc root and sorted, then each process's
 * fd folder is opened and its links are handed to the visitor. An unreadable root leaves the list
 * empty, so nothing is visited.
 */
#include "QuorvelKit/Platform/Linux/ProcDescriptorLinks.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace quorvel::procfd {

void forEachDescriptorLink(const QString& procRoot, const std::function<bool(qint32, QStringView)>& visit)
{
    const QByteArray rootPath = QFile::encodeName(procRoot);
    QList<qint32> pids;
    if (DIR* proc = ::opendir(rootPath.constData())) {
        while (const dirent* entry = ::readdir(proc)) {
            bool numeric = false;
            // Entries such as "self" or "meminfo" fail the conversion, which leaves the process
            // folders.
            const qint32 pid = QByteArray(entry->d_name).toInt(&numeric);
            if (numeric && pid > 0)
                pids.append(pid);
        }
        ::closedir(proc);
    }
    std::sort(pids.begin(), pids.end());
    for (const qint32 pid : pids) {
        const QByteArray fdPath = rootPath + '/' + QByteArray::number(pid) + "/fd";
        const int folder = ::open(fdPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            continue;
        // On success the stream owns the descriptor and closedir closes it; only on failure must
        // it be closed by hand.
        DIR* fds = ::fdopendir(folder);
        if (!fds) {
            ::close(folder);
            continue;
        }
        while (const dirent* fd = ::readdir(fds)) {
            if (fd->d_name[0] == '.')
                continue;
            char buffer[4096];
            // readlinkat adds no terminating zero, so the returned length bounds the text.
            const ssize_t length = ::readlinkat(folder, fd->d_name, buffer, sizeof(buffer) - 1);
            if (length <= 0)
                continue;
            if (!visit(pid, QString::fromLocal8Bit(buffer, static_cast<qsizetype>(length))))
                break;
        }
        ::closedir(fds);
    }
}

} // namespace quorvel::procfd
