#pragma once

#include "QuorvelKit/Platform/AltKeyMonitor.h"

namespace quorvel::test {

// The Alt keys as a test holds them: press() and release() call the handler
// while watching, as the desktop's keys would.
class FakeAltKeyMonitor final : public AltKeyMonitor {
public:
    std::optional<QString> unavailable;
    bool watching = false;
    int starts = 0;
    bool held = false;
    std::function<void(bool)> handler;

    std::optional<QString> unavailableReason() const override { return unavailable; }
    void setHandler(std::function<void(bool held)> h) override { handler = std::move(h); }
    void start() override
    {
        if (unavailable)
            return;
        watching = true;
        ++starts;
    }
    void stop() override { watching = false; }
    bool isHeld() const override { return watching && held; }

    void press() { set(true); }
    void release() { set(false); }

private:
    void set(bool down)
    {
        held = down;
        if (watching && handler)
            handler(down);
    }
};

} // namespace quorvel::test
