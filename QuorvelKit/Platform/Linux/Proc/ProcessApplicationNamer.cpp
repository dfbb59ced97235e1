/*
 * Asks up to three sources under the process's /proc folder and stops at the first that yields a
 * name. Desktop ids guessed from the cgroup's unit and the path behind the exe link count only
 * when the index knows them, so a miss there just moves on to the next source.
 */
#include "QuorvelKit/Platform/Linux/Proc/ProcessApplicationNamer.h"

#include "QuorvelKit/Platform/ApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationSource.h"

#include <QFileInfo>

namespace quorvel {

ProcessNaming nameProcessApplication(const QString& procRoot, qint32 pid, const ApplicationIndex& index)
{
    if (pid <= 0)
        return {};
    const QString base = QStringLiteral("/%1").arg(pid);
    if (const auto cgroup = kernelfs::read(kernelfs::path(procRoot, base + QStringLiteral("/cgroup")), 4096)) {
        if (const auto unit = LinuxRunningApplicationSource::unitOfCgroup(*cgroup)) {
            for (const QString& id : LinuxRunningApplicationSource::desktopIdCandidates(*unit)) {
                if (const DesktopApplication* app = index.byId(id))
                    return {app->id, app->name};
            }
        }
    }
    // The target is empty when the link cannot be read, as for many processes of other users; the
    // comm file is then still readable.
    const QString executable = QFileInfo(kernelfs::path(procRoot, base + QStringLiteral("/exe"))).symLinkTarget();
    if (!executable.isEmpty()) {
        if (const DesktopApplication* app = index.byExecutable(executable))
            return {app->id, app->name};
    }
    const auto comm = kernelfs::readTrimmed(kernelfs::path(procRoot, base + QStringLiteral("/comm")));
    if (!comm)
        return {};
    return {std::nullopt, QString::fromUtf8(*comm)};
}

} // namespace quorvel
