#pragma once

#include <functional>

namespace quorvel {

// Whether the system's low-power mode is on, and word when it changes.
class LowPowerModeSource {
public:
    virtual ~LowPowerModeSource() = default;

    virtual bool isEnabled() const = 0;
    // `changed` runs on the source's thread each time the mode may have changed.
    virtual void watch(std::function<void()> changed) = 0;
};

} // namespace quorvel
