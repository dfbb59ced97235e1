#pragma once

// The median of a benchmark's rounds, the figure it reports beside a peer
// tool's (one slow or one lucky round does not move it). Header-only, shared
// by the benchmark sources.
#include <algorithm>
#include <vector>

namespace quorvel::bench {

// The middle value (the upper middle of an even count); 0 for none.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace quorvel::bench
