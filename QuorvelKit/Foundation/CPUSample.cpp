#include "QuorvelKit/Foundation/CPUSample.h"

#include "QuorvelKit/Foundation/Numeric.h"

namespace quorvel {

double CPUSample::busy() const
{
    return clampedOrLow(100.0 - idle, 0.0, 100.0);
}

} // namespace quorvel
