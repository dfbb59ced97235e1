#pragma once

#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <QList>
#include <QtGlobal>

#include <cstdint>
#include <optional>

namespace quorvel {

// The managed top-level windows of the X server named by $DISPLAY (X11 and
// XWayland clients), which can be iconified and brought back through the
// window manager. Every reply has a deadline. Not thread-safe: one caller.
class XcbApplicationWindows {
public:
    static constexpr int defaultReplyTimeoutMs = 500;

    struct Window {
        std::uint32_t id = 0;
        qint32 pid = 0;      // _NET_WM_PID; 0 when the window does not say
        bool hidden = false; // iconified (_NET_WM_STATE_HIDDEN)
        bool operator==(const Window&) const = default;
    };

    explicit XcbApplicationWindows(int replyTimeoutMs = defaultReplyTimeoutMs) : m_display(replyTimeoutMs) {}

    // Absent without an X server or a window manager that lists its clients.
    std::optional<QList<Window>> windows();
    // Asks the window manager to iconify the window (ICCCM WM_CHANGE_STATE).
    bool iconify(std::uint32_t window);
    // Asks the window manager to show and raise the window (_NET_ACTIVE_WINDOW).
    bool restore(std::uint32_t window);

private:
    bool connect();
    bool sendToRoot(std::uint32_t window, std::uint32_t type, std::uint32_t first, std::uint32_t second);

    XcbDisplayConnection m_display;
    std::uint32_t m_clientList = 0;
    std::uint32_t m_pid = 0;
    std::uint32_t m_state = 0;
    std::uint32_t m_stateHidden = 0;
    std::uint32_t m_changeState = 0;
    std::uint32_t m_activeWindow = 0;
};

} // namespace quorvel
