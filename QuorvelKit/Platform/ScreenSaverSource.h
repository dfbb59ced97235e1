#pragma once

#include <functional>

namespace quorvel {

// The session's screen saver coming on (true) and going off (false). Each
// announcement is reported as it arrives. Main thread.
class ScreenSaverSource {
public:
    using Handler = std::function<void(bool active)>;

    virtual ~ScreenSaverSource() = default;

    virtual void start(Handler handler) = 0;
    virtual void stop() = 0;
};

} // namespace quorvel
