#pragma once

#include "QuorvelKit/Platform/DesktopWidgetWindows.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowStates.h"

struct xcb_connection_t;

namespace quorvel {

// Desktop widget windows on X11 (and XWayland): the window's _NET_WM_STATE
// gets _NET_WM_STATE_BELOW, _STICKY, _SKIP_TASKBAR and _SKIP_PAGER (see
// XcbWindowStates). Main thread only.
class XcbDesktopWidgetWindows final : public DesktopWidgetWindows {
public:
    // `connection` (not owned) outlives this object.
    explicit XcbDesktopWidgetWindows(xcb_connection_t* connection);
    void keepOnDesktop(quintptr windowId) override;

private:
    XcbWindowStates m_states;
};

} // namespace quorvel
