#pragma once

#include "QuorvelKit/Platform/ProcessUsage.h"

#include <QString>

#include <optional>

namespace quorvel {

// The program's own usage from /proc/self.
class ProcSelfUsage {
public:
    ProcSelfUsage() = delete;

    // Reads <procSelfDir>/stat and /statm. Absent when either cannot be read or parsed.
    static std::optional<ProcessUsage> read(const QString& procSelfDir, long clockTicksPerSecond, long pageSize);
    // /proc/self with the kernel's tick rate and page size.
    static std::optional<ProcessUsage> readLive();
};

} // namespace quorvel
