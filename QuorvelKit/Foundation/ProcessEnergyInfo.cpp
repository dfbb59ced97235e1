/*
 * Builds a process's energy record, storing its arguments as given except the CPU percentage.
 */
#include "QuorvelKit/Foundation/ProcessEnergyInfo.h"

#include "QuorvelKit/Foundation/Numeric.h"

namespace quorvel {

// The percentage is held within 0 to 100: 250 is stored as 100, and NaN as 0.
ProcessEnergyInfo::ProcessEnergyInfo(qint32 id_, QString name_, double cpuPercentage_, quint64 residentMemoryBytes_,
                                     std::optional<QString> bundleIdentifier_, std::optional<quint64> startTime_)
    : id(id_),
      name(std::move(name_)),
      cpuPercentage(clampedOrLow(cpuPercentage_, 0.0, 100.0)),
      residentMemoryBytes(residentMemoryBytes_),
      bundleIdentifier(std::move(bundleIdentifier_)),
      startTime(startTime_)
{
}

} // namespace quorvel
