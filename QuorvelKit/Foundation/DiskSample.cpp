#include "QuorvelKit/Foundation/DiskSample.h"

namespace quorvel {

quint64 DiskSample::used() const
{
    return free > total ? 0 : total - free;
}

double DiskSample::usedFraction() const
{
    return total == 0 ? 0.0 : static_cast<double>(used()) / static_cast<double>(total);
}

} // namespace quorvel
