#pragma once

#include "QuorvelKit/Foundation/PopoverDismissGuard.h"

namespace quorvel {

// One window's hold on the guard, the state a sheet or panel keeps: it takes at
// most one hold however often the window reports "shown", and gives it back
// once, when the window reports "hidden" or goes away (destruction), whichever
// comes first.
class PopoverDismissHold {
public:
    explicit PopoverDismissHold(PopoverDismissGuard& guard) : m_guard(guard) {}
    ~PopoverDismissHold() { setActive(false); }
    PopoverDismissHold(const PopoverDismissHold&) = delete;
    PopoverDismissHold& operator=(const PopoverDismissHold&) = delete;

    bool isRetained() const { return m_retained; }
    void setActive(bool active)
    {
        if (active == m_retained)
            return;
        m_retained = active;
        if (active)
            m_guard.retain();
        else
            m_guard.release();
    }

private:
    PopoverDismissGuard& m_guard;
    bool m_retained = false;
};

} // namespace quorvel
