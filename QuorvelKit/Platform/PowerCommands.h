#pragma once

namespace quorvel {

// Puts the display or the whole computer to sleep. Calls block for at most a
// few seconds: never call from the main thread. Each answers true only when
// the system took the request.
class PowerCommands {
public:
    virtual ~PowerCommands() = default;
    virtual bool sleepDisplay() = 0;
    virtual bool suspend() = 0;
};

} // namespace quorvel
