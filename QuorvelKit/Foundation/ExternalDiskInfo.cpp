/*
 * Hands the volume's figures to shared helpers; both shares start from used(), so reserved bytes
 * stay out of them.
 */
#include "QuorvelKit/Foundation/ExternalDiskInfo.h"

#include "QuorvelKit/Foundation/VolumeFigures.h"

namespace quorvel {

quint64 ExternalDiskInfo::used() const
{
    return volumeUsedBytes(total, free, reserved);
}

double ExternalDiskInfo::usedFraction() const
{
    return volumeUsedFraction(used(), free);
}

int ExternalDiskInfo::usePercent() const
{
    return volumeUsePercent(used(), free);
}

} // namespace quorvel
