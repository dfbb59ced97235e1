#include "QuorvelKit/Platform/Linux/X11/XcbDesktopWidgetWindows.h"

#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

namespace quorvel {

namespace {

constexpr std::uint32_t addState = 1; // _NET_WM_STATE_ADD

template <typename T>
using Reply = XcbDisplayConnection::Reply<T>;

std::uint32_t atom(xcb_connection_t* c, const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

} // namespace

XcbDesktopWidgetWindows::XcbDesktopWidgetWindows(xcb_connection_t* connection) : m_connection(connection)
{
    if (!m_connection || xcb_connection_has_error(m_connection))
        return;
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    if (screens.rem > 0)
        m_root = screens.data->root;
    m_stateAtom = atom(m_connection, "_NET_WM_STATE");
    m_checkAtom = atom(m_connection, "_NET_SUPPORTING_WM_CHECK");
    for (const char* name : {"_NET_WM_STATE_BELOW", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR",
                             "_NET_WM_STATE_SKIP_PAGER"})
        if (const std::uint32_t a = atom(m_connection, name); a != XCB_ATOM_NONE)
            m_states.push_back(a);
}

bool XcbDesktopWidgetWindows::windowManagerRuns() const
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_root, m_checkAtom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    return reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply.get()) >= 4;
}

void XcbDesktopWidgetWindows::keepOnDesktop(quintptr windowId)
{
    if (windowId == 0 || !m_connection || xcb_connection_has_error(m_connection) || m_stateAtom == XCB_ATOM_NONE
        || m_states.empty())
        return;
    xcb_connection_t* c = m_connection;
    const auto window = static_cast<xcb_window_t>(windowId);

    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    if (!attributes)
        return; // no such window
    const bool mapped = attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    const bool managed = windowManagerRuns();

    if (!mapped || !managed) {
        // The states the window has, plus ours.
        std::vector<std::uint32_t> states;
        Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, m_stateAtom, XCB_ATOM_ATOM, 0, 64), nullptr));
        if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* current = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
            states.assign(current, current + xcb_get_property_value_length(reply.get()) / 4);
        }
        for (std::uint32_t state : m_states)
            if (std::find(states.begin(), states.end(), state) == states.end())
                states.push_back(state);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, m_stateAtom, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(states.size()), states.data());
    } else {
        // A mapped window's states belong to the window manager: ask it.
        for (std::size_t i = 0; i < m_states.size(); i += 2) {
            xcb_client_message_event_t event;
            std::memset(&event, 0, sizeof event);
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = window;
            event.type = m_stateAtom;
            event.data.data32[0] = addState;
            event.data.data32[1] = m_states[i];
            event.data.data32[2] = i + 1 < m_states.size() ? m_states[i + 1] : 0;
            event.data.data32[3] = 1; // a normal application
            xcb_send_event(c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&event));
        }
    }
    xcb_flush(c);
}

} // namespace quorvel
