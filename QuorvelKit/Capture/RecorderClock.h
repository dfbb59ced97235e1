#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace quorvel {

// The screen recorder's time: a monotonic clock, one-shot waits (the
// countdown's seconds) and the repeating duration ticker. The live clock uses
// precise Qt timers of the calling (main) thread, which keep firing while a
// menu is open; tests substitute a manual clock and run in virtual time.
class RecorderClock {
public:
    // Destroying a timer cancels it; its callback never runs after that.
    class Timer {
    public:
        virtual ~Timer() = default;
    };

    virtual ~RecorderClock() = default;
    virtual double nowSeconds() const = 0;
    virtual std::unique_ptr<Timer> after(std::chrono::milliseconds delay, std::function<void()> fire) = 0;
    virtual std::unique_ptr<Timer> every(std::chrono::milliseconds interval, std::function<void()> tick) = 0;
};

// The steady clock and precise QTimers.
std::unique_ptr<RecorderClock> makeSteadyRecorderClock();

} // namespace quorvel
