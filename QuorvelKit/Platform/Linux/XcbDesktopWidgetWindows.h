#pragma once

#include "QuorvelKit/Platform/DesktopWidgetWindows.h"
#include "QuorvelKit/Platform/Linux/XcbDisplayConnection.h"

#include <cstdint>
#include <vector>

namespace quorvel {

// Desktop widget windows on X11 (and XWayland): the window's _NET_WM_STATE
// gets _NET_WM_STATE_BELOW, _STICKY, _SKIP_TASKBAR and _SKIP_PAGER. The
// property is set directly, which counts before the window is mapped and
// where no window manager runs; a running window manager is asked with the
// standard client messages. Uses a connection of its own whose replies have
// a deadline. Main thread only.
class XcbDesktopWidgetWindows final : public DesktopWidgetWindows {
public:
    XcbDesktopWidgetWindows();
    void keepOnDesktop(quintptr windowId) override;

private:
    bool ensureAtoms();
    bool windowManagerRuns();

    XcbDisplayConnection m_connection;
    std::uint32_t m_stateAtom = 0;
    std::uint32_t m_checkAtom = 0;
    std::vector<std::uint32_t> m_states;
};

} // namespace quorvel
