#include "QuorvelKit/Platform/Linux/Proc/ProgramCopy.h"

#include <QFile>

#include <unistd.h>

namespace quorvel::ProgramCopy {

quint64 ownStartTime()
{
    const std::optional<ProcessHandle> self = ProcessHandle::open(static_cast<qint32>(::getpid()), std::nullopt);
    return self ? self->startTime() : 0;
}

QString executableOf(const QString& procEntry)
{
    QString target = QFile::symLinkTarget(procEntry + QStringLiteral("/exe"));
    // The kernel marks a program whose file was replaced since it started (an
    // update installed over it); the path still names this program.
    const QLatin1String deletedMark(" (deleted)");
    if (target.endsWith(deletedMark))
        target.chop(deletedMark.size());
    return target;
}

std::optional<ProcessHandle> open(qint32 pid, quint64 startTime)
{
    if (pid <= 0 || pid == static_cast<qint32>(::getpid()))
        return std::nullopt;
    std::optional<ProcessHandle> handle = ProcessHandle::open(pid, startTime);
    if (!handle || handle->uid() != static_cast<quint32>(::getuid()))
        return std::nullopt;
    const QString ours = executableOf(QStringLiteral("/proc/self"));
    const QString theirs = executableOf(QStringLiteral("/proc/%1").arg(pid));
    if (ours.isEmpty() || theirs != ours)
        return std::nullopt;
    // Checked after the facts were read: the handle still refers to the
    // process that had them, so what it signals is what was checked.
    if (!handle->sendSignal(0))
        return std::nullopt;
    return handle;
}

} // namespace quorvel::ProgramCopy
