#include "QuorvelKit/Foundation/CPUSample.h"

#include "QuorvelKit/Foundation/ElementwiseEqual.h"
#include "QuorvelKit/Foundation/Numeric.h"

namespace quorvel {

// The one place a busy percent is derived from a sample: every class but
// idle (user, system and nice), taken as 100 - idle so the figure holds where
// the shares were rounded apart; 0 when idle is not a number. The Linux reader
// folds I/O wait into idle (see CPUTicks): a processor waiting on a disk is
// free to run other work.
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
