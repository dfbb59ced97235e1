#pragma once

#include <QtGlobal>

#include <cstdint>
#include <initializer_list>
#include <vector>

struct xcb_connection_t;

namespace quorvel {

// Adds a fixed set of _NET_WM_STATE states (named as "_NET_WM_STATE_STICKY")
// to a window. The property is set directly while the window is unmapped (the
// window manager reads it when the window maps) or where no window manager
// runs; a running window manager is asked for a mapped window with the
// standard client messages. Works over the connection the windows were made
// on, so its requests reach the server after the window's own. Main thread only.
class XcbWindowStates {
public:
    // `connection` (not owned) outlives this object.
    XcbWindowStates(xcb_connection_t* connection, std::initializer_list<const char*> states);
    void add(quintptr windowId) const;

private:
    bool windowManagerRuns() const;

    xcb_connection_t* m_connection;
    std::uint32_t m_root = 0;
    std::uint32_t m_stateAtom = 0;
    std::uint32_t m_checkAtom = 0;
    std::vector<std::uint32_t> m_states;
};

} // namespace quorvel
