#include "QuorvelKit/Foundation/CPUSample.h"

#include "QuorvelKit/Foundation/ElementwiseEqual.h"
#include "QuorvelKit/Foundation/Numeric.h"

namespace quorvel {

double CPUSample::busy() const
{
    return clampedOrLow(100.0 - idle, 0.0, 100.0);
}

bool CPUSample::operator==(const CPUSample& other) const
{
    return user == other.user && system == other.system && idle == other.idle && nice == other.nice
           && ioWait == other.ioWait
           && elementwiseEqual(perCore, other.perCore);
}

} // namespace quorvel
