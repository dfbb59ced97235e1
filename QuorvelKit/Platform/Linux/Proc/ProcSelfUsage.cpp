/*
 * Reports the program's processor time in seconds and its resident memory in bytes. The time comes
 * from stat and the memory from the second column of statm; an unreadable file is treated as empty
 * text, which then fails to parse.
 */
#include "QuorvelKit/Platform/Linux/Proc/ProcSelfUsage.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcPidStat.h"

#include <unistd.h>

namespace quorvel {

std::optional<ProcessUsage> ProcSelfUsage::read(const QString& procSelfDir, long clockTicksPerSecond, long pageSize)
{
    // readLive() passes on the -1 that sysconf() returns on failure, which ends here; a rate of 0
    // would break the division below.
    if (clockTicksPerSecond <= 0 || pageSize <= 0)
        return std::nullopt;
    // The same parser as the process table's: a command name may hold spaces and parentheses.
    const auto stat = ProcPidStat::parse(kernelfs::read(procSelfDir + QStringLiteral("/stat")).value_or(QByteArray()));

    const QList<QByteArray> statm
        = kernelfs::read(procSelfDir + QStringLiteral("/statm")).value_or(QByteArray()).simplified().split(' ');
    const auto residentPages = statm.size() >= 2 ? kernelfs::parseUInt64(statm[1]) : std::nullopt;
    if (!stat || !residentPages)
        return std::nullopt;
    // At 100 ticks a second, 250 ticks are 2.5 seconds; 300 pages of 4096 bytes are 1228800 bytes.
    return ProcessUsage{double(stat->userTicks + stat->systemTicks) / double(clockTicksPerSecond),
                        *residentPages * static_cast<quint64>(pageSize)};
}

std::optional<ProcessUsage> ProcSelfUsage::readLive()
{
    return read(QStringLiteral("/proc/self"), ::sysconf(_SC_CLK_TCK), ::sysconf(_SC_PAGESIZE));
}

} // namespace quorvel
