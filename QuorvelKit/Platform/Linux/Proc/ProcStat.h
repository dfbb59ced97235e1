#pragma once

#include "QuorvelKit/Platform/CPUTicks.h"

#include <QByteArrayView>
#include <optional>

namespace quorvel {

// The parts of /proc/stat the samplers use.
struct ProcStat {
    CPUTickReading ticks;
    std::optional<qint64> bootTime; // "btime": Unix seconds

    // Absent when the text has no machine-wide "cpu" line.
    static std::optional<ProcStat> parse(QByteArrayView text);
    static std::optional<ProcStat> read(const QString& root);
};

} // namespace quorvel
