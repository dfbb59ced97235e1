/*
 * Compares snapshots with or without their timestamps and supplies a shared blank one. Two passes
 * with identical readings taken a second apart satisfy hasSameValues() but are not equal under ==.
 */
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include "QuorvelKit/Foundation/ElementwiseEqual.h"

namespace quorvel {

bool TelemetrySnapshot::hasSameValues(const TelemetrySnapshot& other) const
{
    // In declaration order, stopping at the first difference; timestamp is never read.
    return cpu == other.cpu && memory == other.memory && disk == other.disk && network == other.network
           && battery == other.battery && batteryDiagnostics == other.batteryDiagnostics && gpu == other.gpu
           && thermal == other.thermal && fan == other.fan && elementwiseEqual(topProcesses, other.topProcesses)
           && elementwiseEqual(detailedProcesses, other.detailedProcesses)
           && elementwiseEqual(insights, other.insights)
           && frozenProcessesCount == other.frozenProcessesCount;
}

bool TelemetrySnapshot::operator==(const TelemetrySnapshot& other) const
{
    // The cheap timestamp test comes first, so differing times skip the list comparisons.
    return timestamp == other.timestamp && hasSameValues(other);
}

const TelemetrySnapshot& TelemetrySnapshot::empty()
{
    // Built on the first call, and thread-safely; later calls return the same object.
    static const TelemetrySnapshot snapshot{};
    return snapshot;
}

} // namespace quorvel
