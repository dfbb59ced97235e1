#pragma once

#include <optional>

namespace quorvel {

// The user's input as the window system sees it, and a way to count the user
// as present. Where the window system does not allow it (a Wayland session),
// idleSeconds() is absent and the other calls answer false. Main thread.
class UserActivitySource {
public:
    virtual ~UserActivitySource() = default;

    // Seconds since the last pointer or key input.
    virtual std::optional<double> idleSeconds() = 0;
    // Tells the desktop the user is active (its idle timers start again).
    virtual bool declareUserActivity() = 0;
    // Posts a pointer motion of zero distance: the pointer stays where it is,
    // the window system sees input.
    virtual bool postZeroDistancePointerMove() = 0;
};

} // namespace quorvel
