/*
 * Clamps the fraction while a progress value is built, so callers may pass a raw ratio.
 */
#include "QuorvelKit/Capture/VideoCompressionProgress.h"

#include "QuorvelKit/Foundation/Numeric.h"

namespace quorvel {

VideoCompressionProgress::VideoCompressionProgress(VideoCompressionStage stage_, double fractionCompleted_)
    : stage(stage_), fractionCompleted(clampedOrLow(fractionCompleted_, 0.0, 1.0))
{
}

} // namespace quorvel
