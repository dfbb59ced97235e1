#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QThread>

// Starting values of the telemetry components' stored properties: what each
// holds when the component is created. They are gathered here so that every
// component starts exactly alike in both programs; each component takes its
// values from here rather than repeating the literals. Later changes are the
// component's own business.
//
// Times are seconds. "Absent" starting states are the empty std::optional, and
// maps and lists start empty; those need no constant and are listed only as
// comments so the table stays complete. The records of the kit start from
// member initializers beside their fields (CardPreferences: no graph style,
// no ceiling and no interface filter).
namespace quorvel::kitdefaults {

namespace diskProvider {
// The telemetry engine's disk provider measures the root volume.
inline constexpr const char* enginePath = "/";
// Volume metadata shown until the first refresh, and the fallback when the
// name or format cannot be read.
inline constexpr const char* cachedVolumeName = "Macintosh HD";
inline constexpr const char* cachedFilesystemType = "Internal - APFS";
inline constexpr double metadataRefreshIntervalSeconds = 15.0;
// The metadata counts as never read, so the first read refreshes it.
inline constexpr Date lastMetadataRead = Date::distantPast();
// previousRead, previousWrite, previousTime: absent; cachedExternalDisks: empty.
} // namespace diskProvider

namespace processEnergyProvider {
inline constexpr double refreshIntervalSeconds = 5.0;
inline constexpr double appFactsTTLSeconds = 10.0;
inline constexpr Date lastSampleTime = Date::distantPast();
inline constexpr Date appFactsReadAt = Date::distantPast();
inline constexpr qint64 resolvedCount = 0;
// previousTimes, appFacts, executablePaths and both result caches: empty.
} // namespace processEnergyProvider

namespace wifiInfoTracker {
// Age after which the cached network name counts as stale. The tracker's lock
// is its own, made with it.
inline constexpr double cacheDurationSeconds = 15.0;
} // namespace wifiInfoTracker

namespace telemetryEngine {
// The engine's serial queue. Its "utility" quality of service is a
// below-normal thread priority.
inline constexpr const char* queueLabel = "com.quorvel.telemetry";
inline constexpr QThread::Priority queuePriority = QThread::LowPriority;
// Age after which the cached disk sample is read again.
inline constexpr double diskRefreshIntervalSeconds = 30.0;
// cpu: a new processor provider with no previous ticks (neither total nor per
// core); network: no previous interface counters; diskProvider: for
// diskProvider::enginePath with the values above; processEnergyProvider: with
// the values above; fan: the process-wide fan provider; lowPowerModeEnabled:
// read from the system when the engine is created; continuations: empty;
// lastSnapshot and lastDisk: absent.
} // namespace telemetryEngine

// Starting states held in the components' own enumerations:
// - LifecycleObserver::activeCadence starts at Cadence::background;
// - DeviceIdentity::bluetooth starts at BluetoothRadioStatus::unknown.
// And the empty or absent ones: ConnectedDeviceProvider::devicesByIdentifier
// (empty), CPUProvider::previousTotal (absent), NetworkProvider::previous (absent).

} // namespace quorvel::kitdefaults
