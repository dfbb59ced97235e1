#pragma once

#include <QtGlobal>

#include <cstdint>
#include <initializer_list>
#include <vector>

struct xcb_connection_t;

namespace quorvel {

// Adds a fixed set of _NET_WM_STATE states (named as "_NET_WM_STATE_STICKY")
// to a window and, when asked, puts it on every desktop (_NET_WM_DESKTOP
// 0xFFFFFFFF: window managers such as openbox keep "on every workspace" there
// only and drop a sticky state they do not list in _NET_SUPPORTED).
//
// Who owns these properties decides how they are changed. A withdrawn window
// (never shown, or hidden) is the client's: the properties are set directly
// and the window manager reads them when it manages the window. A window the
// window manager has mapped is the manager's: it is asked with the standard
// client messages, which it ignores for a window it does not manage yet. So
// call add() right before the window is shown and again once it is exposed
// (the window manager maps a window only after it has taken it over). A
// window counts as the manager's once it is mapped or has a WM_STATE other
// than withdrawn.
// Where no window manager runs the properties are set directly.
//
// Works over the connection the windows were made on, so its requests reach
// the server after the window's own. Main thread only.
class XcbWindowStates {
public:
    enum class Desktops { Unchanged, Every };

    // `connection` (not owned) outlives this object.
    XcbWindowStates(xcb_connection_t* connection, std::initializer_list<const char*> states,
                    Desktops desktops = Desktops::Unchanged);
    void add(quintptr windowId) const;

private:
    bool windowManagerRuns() const;
    bool isManaged(std::uint32_t window) const;
    void setProperties(std::uint32_t window) const;
    void askWindowManager(std::uint32_t window) const;
    void sendToRoot(std::uint32_t window, std::uint32_t type, const std::uint32_t (&data)[5]) const;

    xcb_connection_t* m_connection;
    std::uint32_t m_root = 0;
    std::uint32_t m_stateAtom = 0;
    std::uint32_t m_desktopAtom = 0;
    std::uint32_t m_checkAtom = 0;
    std::uint32_t m_wmStateAtom = 0;
    std::vector<std::uint32_t> m_states;
    Desktops m_desktops;
};

} // namespace quorvel
