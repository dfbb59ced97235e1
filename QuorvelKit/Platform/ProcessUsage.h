#pragma once

#include <QtGlobal>

namespace quorvel {

// A process's processor time so far and its resident size.
struct ProcessUsage {
    double cpuSeconds = 0.0; // user + system time
    quint64 residentBytes = 0;

    bool operator==(const ProcessUsage&) const = default;
};

} // namespace quorvel
