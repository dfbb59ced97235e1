/*
 * Fixes four window-manager state names at construction and passes each window id on to
 * XcbWindowStates, which holds the connection-related work.
 */
#include "QuorvelKit/Platform/Linux/X11/XcbDesktopWidgetWindows.h"

namespace quorvel {

XcbDesktopWidgetWindows::XcbDesktopWidgetWindows(xcb_connection_t* connection)
    : m_states(connection, {"_NET_WM_STATE_BELOW", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR",
                            "_NET_WM_STATE_SKIP_PAGER"})
{
}

void XcbDesktopWidgetWindows::keepOnDesktop(quintptr windowId)
{
    m_states.add(windowId);
}

} // namespace quorvel
