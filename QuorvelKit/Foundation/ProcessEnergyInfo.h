#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace quorvel {

// One line of the busiest-processes list; identified by `id` (the pid).
struct ProcessEnergyInfo {
    ProcessEnergyInfo() = default;
    // Clamps cpuPercentage into 0...100 (not-a-number becomes 0).
    ProcessEnergyInfo(qint32 id, QString name, double cpuPercentage, quint64 residentMemoryBytes,
                      std::optional<QString> bundleIdentifier, std::optional<quint64> startTime);

    qint32 id = 0;
    QString name;
    double cpuPercentage = 0.0; // share of the whole machine, all cores together = 100
    quint64 residentMemoryBytes = 0;
    std::optional<QString> bundleIdentifier;
    // Kernel start time of the process (clock ticks since boot, /proc/[pid]/stat
    // field 22). A pid is reused once its process ends, so whoever later signals
    // the process checks the pid still has this start time; absent when unknown.
    std::optional<quint64> startTime;

    bool operator==(const ProcessEnergyInfo&) const = default;
};

} // namespace quorvel
