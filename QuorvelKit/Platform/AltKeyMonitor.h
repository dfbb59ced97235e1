#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// Whether an Alt key is held down anywhere on the desktop, whichever window
// (of this program or another) has the keyboard. A click-through pin lets
// clicks reach it while Alt is held. Watching costs a little, so it runs
// only between start() and stop(). Main thread only.
class AltKeyMonitor {
public:
    virtual ~AltKeyMonitor() = default;

    // Why this session cannot tell (a Wayland session, an X server without
    // the input extension); absent when it can.
    virtual std::optional<QString> unavailableReason() const = 0;
    // Called with the new state after each change while watching; one handler
    // at a time, a new one replaces the last, an empty one calls nothing.
    virtual void setHandler(std::function<void(bool held)> handler) = 0;
    // Starts watching (again); the state is read at once. Nothing when unavailable.
    virtual void start() = 0;
    virtual void stop() = 0;
    // Held now, as last seen while watching; false when not watching.
    virtual bool isHeld() const = 0;
};

} // namespace quorvel
