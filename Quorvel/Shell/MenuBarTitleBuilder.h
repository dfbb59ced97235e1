#pragma once

#include "QuorvelKit/Foundation/MetricKind.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <QFont>
#include <QSet>
#include <QString>

#include <optional>

namespace quorvel {

// The tray title for one snapshot: one segment per selected metric, in the
// order of MenuBarPreferences::availableMetrics (the disk is never shown),
// joined by two spaces, for example "CPU  42% ▄ 55°C  RAM  63% ▅". A metric
// whose sample is absent gives no segment; none when no segment is left.
// Percentages are clamped to 0...100 (not a number counts as 0); rates below
// 0 or not finite count as 0; a battery level that is not finite, and a power
// reading that is not finite, are left out.
std::optional<QString> makeMenuBarTitle(const TelemetrySnapshot& snapshot, const QSet<MetricKind>& metrics,
                                        bool showMiniBars, bool showThermalAndPower);

// The title's font: the desktop's fixed-width font at 11 points, made once.
const QFont& menuBarTitleFont();

// The short value drawn into the tray icon when exactly one metric is shown:
// the rounded percentage for the processor, memory and battery ("42"), the
// download rate in at most four characters for the network ("850K", "1.5M").
// None when the snapshot lacks the sample, or for the disk.
std::optional<QString> makeMenuBarIconValue(const TelemetrySnapshot& snapshot, MetricKind metric);

} // namespace quorvel
