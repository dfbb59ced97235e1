#pragma once

#include "QuorvelKit/Platform/BatterySource.h"
#include "QuorvelKit/Platform/CPUTickSource.h"
#include "QuorvelKit/Platform/DiskSource.h"
#include "QuorvelKit/Platform/GraphicsLoadSource.h"
#include "QuorvelKit/Platform/LowPowerModeSource.h"
#include "QuorvelKit/Platform/MemorySource.h"
#include "QuorvelKit/Platform/NetworkCounterSource.h"
#include "QuorvelKit/Platform/ProcessTableSource.h"
#include "QuorvelKit/Platform/ProcessorTemperatureSource.h"
#include "QuorvelKit/Platform/RunningApplicationSource.h"
#include "QuorvelKit/Platform/ThermalZoneSource.h"
#include "QuorvelKit/Platform/WindowResponsivenessSource.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace quorvel {

// The readers the telemetry providers sample, as a platform backend builds
// them (Platform/Linux/LinuxTelemetrySources) for the program's assembly,
// which hands them to Telemetry/TelemetryProviderSet.
struct TelemetrySources {
    // This program's own process, which the process list names after the program.
    struct OwnProcess {
        int logicalCores = 1;
        qint32 pid = 0;
        QString executablePath;
    };

    std::shared_ptr<BatterySource> battery;
    std::shared_ptr<CPUTickSource> cpu;
    std::shared_ptr<GraphicsLoadSource> graphics;
    std::shared_ptr<MemorySource> memory;
    // The folder whose file system the disk figures describe.
    QString diskPath = QStringLiteral("/");
    std::shared_ptr<DiskSource> disk;
    std::shared_ptr<NetworkCounterSource> network;
    std::shared_ptr<ThermalZoneSource> thermalZones;
    std::shared_ptr<ProcessorTemperatureSource> processorTemperature;

    // The process sampler's readers.
    std::shared_ptr<ProcessTableSource> processTable;
    std::shared_ptr<RunningApplicationSource> runningApplications;
    std::shared_ptr<WindowResponsivenessSource> responsiveness;
    OwnProcess ownProcess;

    // Made on first use, on the thread that samples (the source listens there).
    std::function<std::unique_ptr<LowPowerModeSource>()> lowPowerMode;
};

} // namespace quorvel
