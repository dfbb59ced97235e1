/*
 * Reads the busy percent from the load source and clamps it, so 104 becomes 100 while an absent
 * figure stays absent.
 */
#include "QuorvelKit/Telemetry/GPUProvider.h"

#include <algorithm>

namespace quorvel {

GPUProvider::GPUProvider(std::shared_ptr<GraphicsLoadSource> source) : m_source(std::move(source))
{
}

std::optional<GPUSample> GPUProvider::read() const
{
    const auto percent = m_source->busyPercent();
    if (!percent)
        return std::nullopt;
    return GPUSample(double(std::clamp<qint64>(*percent, 0, 100)));
}

} // namespace quorvel
