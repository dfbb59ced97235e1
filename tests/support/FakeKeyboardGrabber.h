#pragma once

#include "QuorvelKit/Platform/KeyboardGrabber.h"

#include <atomic>

namespace quorvel::test {

// A keyboard grab in memory: answers as scripted, records grabs and
// releases (the watchdog's too, from its own thread) and lets a test type
// on the grabbed keyboard.
class FakeKeyboardGrabber final : public KeyboardGrabber {
public:
    std::optional<QString> unavailableReason() override { return unavailable; }
    Grab grab(Handler handler) override
    {
        ++grabs;
        if (answer == Grab::grabbed) {
            m_handler = std::move(handler);
            held = true;
        }
        return answer;
    }
    void release() override
    {
        ++releases;
        held = false;
        m_handler = nullptr;
    }
    void releaseFromAnyThread() override
    {
        held = false;
        ++releasedFromAnyThread;
    }
    // A key event of the grabbed keyboard (none reaches anyone after a release).
    void key(quint32 keyCode, bool down, bool repeat = false)
    {
        if (held && m_handler)
            m_handler({keyCode, down, repeat});
    }

    std::optional<QString> unavailable;
    Grab answer = Grab::grabbed;
    int grabs = 0;
    int releases = 0;
    std::atomic<bool> held{false};
    std::atomic<int> releasedFromAnyThread{0};

private:
    Handler m_handler;
};

} // namespace quorvel::test
