/*
 * Gives a window extra _NET_WM_STATE entries and, if wanted, a place on all desktops. The
 * constructor looks up the atoms once on the connection it is handed; add() then picks one of two
 * ways for each window. With a window manager running, a window that is mapped or managed is
 * changed through messages to the root. Otherwise the properties are written directly, for a
 * manager to read when the window is mapped. Replies are waited for without a time limit.
 */
#include "QuorvelKit/Platform/Linux/X11/XcbWindowStates.h"

#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

namespace quorvel {

namespace {

constexpr std::uint32_t addState = 1;              // _NET_WM_STATE_ADD
constexpr std::uint32_t everyDesktop = 0xFFFFFFFF; // _NET_WM_DESKTOP: on all desktops
constexpr std::uint32_t normalApplication = 1;     // source indication of a client message

template <typename T>
using Reply = XcbDisplayConnection::Reply<T>;

// Takes one round trip per name. A failed lookup gives XCB_ATOM_NONE, which the callers test for
// before using the atom for a state or the desktop.
std::uint32_t atom(xcb_connection_t* c, const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

} // namespace

XcbWindowStates::XcbWindowStates(xcb_connection_t* connection, std::initializer_list<const char*> states,
                                 Desktops desktops)
    : m_connection(connection), m_desktops(desktops)
{
    // Without a usable connection nothing is looked up; add() makes the same test and does
    // nothing.
    if (!m_connection || xcb_connection_has_error(m_connection))
        return;
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    if (screens.rem > 0)
        m_root = screens.data->root;
    m_stateAtom = atom(m_connection, "_NET_WM_STATE");
    m_desktopAtom = atom(m_connection, "_NET_WM_DESKTOP");
    m_checkAtom = atom(m_connection, "_NET_SUPPORTING_WM_CHECK");
    m_wmStateAtom = atom(m_connection, "WM_STATE");
    // Names that gave no atom are left out, so the list may be shorter than the one passed in.
    for (const char* name : states)
        if (const std::uint32_t a = atom(m_connection, name); a != XCB_ATOM_NONE)
            m_states.push_back(a);
}

bool XcbWindowStates::windowManagerRuns() const
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_root, m_checkAtom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    return reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply.get()) >= 4;
}

bool XcbWindowStates::isManaged(std::uint32_t window) const
{
    // The window manager keeps WM_STATE on the windows it manages and removes
    // it, or sets it to WithdrawnState (0), when one is withdrawn.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_wmStateAtom, m_wmStateAtom, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return false;
    // NormalState (1) and IconicState (3) both count as managed.
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())) != 0;
}

void XcbWindowStates::add(quintptr windowId) const
{
    if (windowId == 0 || !m_connection || xcb_connection_has_error(m_connection) || m_stateAtom == XCB_ATOM_NONE)
        return;
    const auto window = static_cast<xcb_window_t>(windowId);
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    if (!attributes)
        return; // no such window
    const bool mapped = attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    // A minimized window may be unmapped but keeps WM_STATE, so the mapped test alone would miss
    // it. Without a manager nobody would act on a message, so the properties are written even for
    // a mapped window.
    if (windowManagerRuns() && (mapped || isManaged(window)))
        askWindowManager(window);
    else
        setProperties(window);
    xcb_flush(m_connection);
}

void XcbWindowStates::setProperties(std::uint32_t window) const
{
    xcb_connection_t* c = m_connection;
    if (!m_states.empty()) {
        // The states the window has, plus ours.
        std::vector<std::uint32_t> states;
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, m_stateAtom, XCB_ATOM_ATOM, 0, 64), nullptr));
        if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* current = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
            states.assign(current, current + xcb_get_property_value_length(reply.get()) / 4);
        }
        // With A and B on the window and B and C wanted, the result is A, B, C. The write below
        // replaces the whole property, so entries not carried over would be lost.
        for (std::uint32_t state : m_states)
            if (std::find(states.begin(), states.end(), state) == states.end())
                states.push_back(state);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, m_stateAtom, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(states.size()), states.data());
    }
    if (m_desktops == Desktops::Every && m_desktopAtom != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, m_desktopAtom, XCB_ATOM_CARDINAL, 32, 1, &everyDesktop);
}

void XcbWindowStates::askWindowManager(std::uint32_t window) const
{
    // A message has room for two states: three go out as two messages, the second with 0 in its
    // free slot.
    for (std::size_t i = 0; i < m_states.size(); i += 2)
        sendToRoot(window, m_stateAtom,
                   {addState, m_states[i], i + 1 < m_states.size() ? m_states[i + 1] : 0, normalApplication, 0});
    // The desktop comes first and the source second here, while the state message has its source
    // fourth.
    if (m_desktops == Desktops::Every && m_desktopAtom != XCB_ATOM_NONE)
        sendToRoot(window, m_desktopAtom, {everyDesktop, normalApplication, 0, 0, 0});
}

// Only queues the event; add() flushes once after either way.
void XcbWindowStates::sendToRoot(std::uint32_t window, std::uint32_t type, const std::uint32_t (&data)[5]) const
{
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(std::begin(data), std::end(data), event.data.data32);
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

} // namespace quorvel
