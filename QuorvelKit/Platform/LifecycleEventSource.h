#pragma once

#include "QuorvelKit/Platform/LifecycleEvent.h"

#include <functional>
#include <memory>

namespace quorvel {

// Delivers the session's sleep and wake events on the main thread.
class LifecycleEventSource {
public:
    // Held while the system's sleep waits for us; dropping the last copy lets
    // it proceed. Empty for events that wait for nothing.
    using SleepHold = std::shared_ptr<void>;
    using Handler = std::function<void(LifecycleEvent, SleepHold)>;

    virtual ~LifecycleEventSource() = default;

    // Starts delivering events to `handler` until stop(). Called on the main thread.
    virtual void start(Handler handler) = 0;
    virtual void stop() = 0;
};

} // namespace quorvel
