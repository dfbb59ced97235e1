/*
 * Maps a density to its bar count, doubling at each step.
 */
#include "QuorvelKit/Foundation/TimelineDensity.h"

namespace quorvel {

int barCount(TimelineDensity density)
{
    switch (density) {
    case TimelineDensity::compact: return 12;
    case TimelineDensity::medium: return 24;
    case TimelineDensity::detailed: return 48;
    }
    // A value outside the enumerators counts as compact.
    return 12;
}

} // namespace quorvel
