#pragma once

namespace quorvel {

// What the session tells about the machine's state. Each sleep-type event has
// a wake-type partner.
enum class LifecycleEvent {
    systemWillSleep,        // suspend or hibernate is about to begin
    screensDidSleep,        // the screen saver started or the session was locked
    sessionDidResignActive, // another session took the seat (user switch)
    systemDidWake,
    screensDidWake,
    sessionDidBecomeActive,
};

constexpr bool isSleepType(LifecycleEvent event)
{
    return event == LifecycleEvent::systemWillSleep || event == LifecycleEvent::screensDidSleep
           || event == LifecycleEvent::sessionDidResignActive;
}

} // namespace quorvel
