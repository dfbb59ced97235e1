#pragma once

#include "QuorvelKit/Foundation/GPUSample.h"
#include "QuorvelKit/Platform/GraphicsLoadSource.h"

#include <memory>
#include <optional>

namespace quorvel {

// Graphics load where the driver publishes it. Copies share the load source.
class GPUProvider {
public:
    explicit GPUProvider(std::shared_ptr<GraphicsLoadSource> source);

    // The busy percent, capped at 0...100; absent when no card reports one.
    std::optional<GPUSample> read() const;

private:
    std::shared_ptr<GraphicsLoadSource> m_source;
};

} // namespace quorvel
