#pragma once

#include "QuorvelKit/Foundation/AggregatedProcessInfo.h"
#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatterySample.h"
#include "QuorvelKit/Foundation/CPUSample.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/DiskSample.h"
#include "QuorvelKit/Foundation/FanSample.h"
#include "QuorvelKit/Foundation/GPUSample.h"
#include "QuorvelKit/Foundation/MemorySample.h"
#include "QuorvelKit/Foundation/NetworkSample.h"
#include "QuorvelKit/Foundation/ProcessEnergyInfo.h"
#include "QuorvelKit/Foundation/SystemInsight.h"
#include "QuorvelKit/Foundation/ThermalSample.h"

#include <QList>
#include <QtGlobal>
#include <optional>

namespace quorvel {

// Everything one sampling pass reported, stamped with the moment the pass
// began. Held in memory only: it has no stored form.
//
// Equality compares every field with each record's own equality; floating
// fields compare by IEEE rules, so a snapshot holding a NaN never equals any
// snapshot, itself included (the engine then delivers it rather than skipping).
struct TelemetrySnapshot {
    Date timestamp = Date::distantPast();
    std::optional<CPUSample> cpu;
    std::optional<MemorySample> memory;
    std::optional<DiskSample> disk;
    std::optional<NetworkSample> network;
    std::optional<BatterySample> battery;
    std::optional<BatteryDiagnostics> batteryDiagnostics;
    std::optional<GPUSample> gpu;
    std::optional<ThermalSample> thermal;
    std::optional<FanSample> fan;
    QList<ProcessEnergyInfo> topProcesses;          // busiest first, as ranked by the provider
    QList<AggregatedProcessInfo> detailedProcesses; // applications with helpers folded in
    QList<SystemInsight> insights;
    qint64 frozenProcessesCount = 0;

    // Timestamps first, then the same per-field rules as hasSameValues.
    bool operator==(const TelemetrySnapshot& other) const;

    // Every field but the timestamp is equal; lists compare in order.
    bool hasSameValues(const TelemetrySnapshot& other) const;

    // The placeholder before any pass: distant-past timestamp, nothing sampled.
    static const TelemetrySnapshot& empty();
};

} // namespace quorvel
