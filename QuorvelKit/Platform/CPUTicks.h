#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// Cumulative processor ticks in the four classes the load figures use.
// On Linux (see ProcStat): user = user (guest time included by the kernel);
// system = system + irq + softirq + steal; idle = idle + iowait;
// nice = nice (guest_nice included); ioWait = iowait, the part of idle spent
// waiting for a disk or other device.
struct CPUTicks {
    quint64 user = 0;
    quint64 system = 0;
    quint64 idle = 0;
    quint64 nice = 0;
    quint64 ioWait = 0; // counted in idle too

    bool operator==(const CPUTicks&) const = default;
};

// One read of the processor counters: the machine-wide totals and, when they
// could be read, the per-processor counters with the kernel's processor numbers
// (offline processors are missing).
struct CPUTickReading {
    CPUTicks total;
    std::optional<QList<CPUTicks>> perCore;
    QList<int> coreIds; // same length as perCore

    bool operator==(const CPUTickReading&) const = default;
};

} // namespace quorvel
