#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <chrono>
#include <functional>
#include <memory>

namespace quorvel {

// The time source of the telemetry engine and the repeating timers it arms.
// The live clock reads the system time and drives Qt timers; tests substitute
// a manual clock and fire the timers themselves, so no test sleeps.
class TelemetryClock {
public:
    // A repeating timer; destroying it cancels it. `fire` never runs after the
    // destructor returned.
    class Timer {
    public:
        virtual ~Timer() = default;
    };

    virtual ~TelemetryClock() = default;

    virtual Date now() const = 0;

    // Calls `fire` every `interval`, the first time one full interval from now,
    // allowing each call to come up to `leeway` late. Called on a thread with a
    // running event loop (the engine's executor); `fire` may run on any thread
    // and must only hand the work on.
    virtual std::unique_ptr<Timer> scheduleRepeating(std::chrono::milliseconds interval,
                                                     std::chrono::milliseconds leeway,
                                                     std::function<void()> fire) = 0;
};

} // namespace quorvel
