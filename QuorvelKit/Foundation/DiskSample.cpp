/*
 * Derives df-style figures on demand: total 100, free 30 and reserved 10 give used 60 and 60/90,
 * or 67 percent.
 */
#include "QuorvelKit/Foundation/DiskSample.h"

#include "QuorvelKit/Foundation/VolumeFigures.h"

namespace quorvel {

quint64 DiskSample::used() const
{
    return volumeUsedBytes(total, free, reserved);
}

double DiskSample::usedFraction() const
{
    return volumeUsedFraction(used(), free);
}

int DiskSample::usePercent() const
{
    return volumeUsePercent(used(), free);
}

} // namespace quorvel
