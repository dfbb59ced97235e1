#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace quorvel {

// A timer that calls its tick on the thread that made it, every interval,
// until it is destroyed.
class RepeatingTimer {
public:
    virtual ~RepeatingTimer() = default;
};

using RepeatingTimerFactory =
    std::function<std::unique_ptr<RepeatingTimer>(std::chrono::milliseconds interval, std::function<void()> tick)>;

// Precise QTimers of the calling thread: they keep firing while a menu is open.
RepeatingTimerFactory qtRepeatingTimers();

} // namespace quorvel
