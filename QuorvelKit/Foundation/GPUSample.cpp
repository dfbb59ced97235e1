/*
 * Limits the utilization to 0 through 100 when a sample is built.
 */
#include "QuorvelKit/Foundation/GPUSample.h"

#include "QuorvelKit/Foundation/Numeric.h"

namespace quorvel {

GPUSample::GPUSample(double value) : utilization(clampedOrLow(value, 0.0, 100.0)) {}

} // namespace quorvel
