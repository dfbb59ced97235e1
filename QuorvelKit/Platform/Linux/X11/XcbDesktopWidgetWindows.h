#pragma once

#include "QuorvelKit/Platform/DesktopWidgetWindows.h"

#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace quorvel {

// Desktop widget windows on X11 (and XWayland): the window's _NET_WM_STATE
// gets _NET_WM_STATE_BELOW, _STICKY, _SKIP_TASKBAR and _SKIP_PAGER. The
// property is set directly while the window is unmapped (the window manager
// reads it when the window maps) or where no window manager runs; a running
// window manager is asked for a mapped window with the standard client
// messages. Works over the connection the windows were made on, so its
// requests reach the server after the window's own. Main thread only.
class XcbDesktopWidgetWindows final : public DesktopWidgetWindows {
public:
    // `connection` (not owned) outlives this object.
    explicit XcbDesktopWidgetWindows(xcb_connection_t* connection);
    void keepOnDesktop(quintptr windowId) override;

private:
    bool windowManagerRuns() const;

    xcb_connection_t* m_connection;
    std::uint32_t m_root = 0;
    std::uint32_t m_stateAtom = 0;
    std::uint32_t m_checkAtom = 0;
    std::vector<std::uint32_t> m_states;
};

} // namespace quorvel
