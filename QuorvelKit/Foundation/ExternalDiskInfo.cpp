#include "QuorvelKit/Foundation/ExternalDiskInfo.h"

namespace quorvel {

quint64 ExternalDiskInfo::used() const
{
    return free > total ? 0 : total - free;
}

double ExternalDiskInfo::usedFraction() const
{
    return total == 0 ? 0.0 : static_cast<double>(used()) / static_cast<double>(total);
}

} // namespace quorvel
