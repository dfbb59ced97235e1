#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// The fields of one /proc/[pid]/stat line the process sampler needs. Times
// are in clock ticks (sysconf(_SC_CLK_TCK)), the resident size in pages.
struct ProcPidStat {
    QByteArray comm; // the name between the parentheses, as the kernel keeps it (at most 15 bytes for tasks)
    char state = '?';
    qint32 ppid = 0;
    quint64 userTicks = 0;
    quint64 systemTicks = 0;
    quint64 startTimeTicks = 0; // since boot; with the pid, identifies the process
    quint64 residentPages = 0;

    bool operator==(const ProcPidStat&) const = default;

    // Parses a stat line. The name may hold spaces and parentheses (a process
    // can rename itself to anything), so the fields are split after the last ')'.
    static std::optional<ProcPidStat> parse(QByteArrayView line);
};

} // namespace quorvel
