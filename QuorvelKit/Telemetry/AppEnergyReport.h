#pragma once

#include <QString>

namespace quorvel {

// What the program itself costs: processor and memory use and the battery
// drain they are estimated to cause.
struct AppEnergyReport {
    QString processName;              // always "Quorvel"
    double cpuUsagePercent = 0.0;     // percent of one core
    quint64 residentMemoryBytes = 0;
    double hourlyBatteryDrainPercent = 0.0;
    double dailyBatteryDrainPercent = 0.0;
    QString efficiencyGrade;
    bool isLowPowerModeActive = false;

    bool operator==(const AppEnergyReport&) const = default;
};

} // namespace quorvel
