#pragma once

#include <functional>

namespace quorvel {

enum class SessionEvent {
    willSleep, // the system is about to suspend or hibernate
    didWake,   // it has resumed
    locked,    // the user's session was locked
    unlocked,  // and unlocked again
};

// Sleep, wake, lock and unlock of the user's session. Each transition is
// reported once. Main thread.
class SessionEventSource {
public:
    using Handler = std::function<void(SessionEvent)>;

    virtual ~SessionEventSource() = default;

    virtual void start(Handler handler) = 0;
    virtual void stop() = 0;
    // The lock state as last learned; false until something says otherwise.
    virtual bool isLocked() const = 0;
};

} // namespace quorvel
