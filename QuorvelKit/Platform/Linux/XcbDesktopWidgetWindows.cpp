/*
 * Merges the desktop-widget states into a window's _NET_WM_STATE and keeps the states it already
 * has. keepOnDesktop() first needs ensureAtoms() to succeed, then asks the server for the window's
 * map state and windowManagerRuns() for a manager. Those two answers pick one of two routes:
 * rewriting the property itself, or sending requests to the root window. Failures are not
 * reported; the call returns and a later call tries again.
 */
#include "QuorvelKit/Platform/Linux/XcbDesktopWidgetWindows.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

namespace quorvel {

namespace {
constexpr int replyTimeoutMs = 2000;
constexpr std::uint32_t addState = 1; // _NET_WM_STATE_ADD
} // namespace

XcbDesktopWidgetWindows::XcbDesktopWidgetWindows() : m_connection(replyTimeoutMs) {}

bool XcbDesktopWidgetWindows::ensureAtoms()
{
    bool fresh = false;
    if (!m_connection.ensureConnected(&fresh))
        return false;
    // Atoms are looked up again after ensureConnected() reports a fresh connection; otherwise a
    // set m_stateAtom means the lookup was done.
    if (!fresh && m_stateAtom != XCB_ATOM_NONE)
        return true;
    // One deadline covers all six lookups, so a slow server cannot use up the timeout once per
    // atom.
    const qint64 deadline = m_connection.replyDeadline();
    m_stateAtom = m_connection.internAtom("_NET_WM_STATE", deadline);
    m_checkAtom = m_connection.internAtom("_NET_SUPPORTING_WM_CHECK", deadline);
    m_states.clear();
    for (const char* name : {"_NET_WM_STATE_BELOW", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR",
                             "_NET_WM_STATE_SKIP_PAGER"}) {
        const std::uint32_t atom = m_connection.internAtom(name, deadline);
        // A state whose atom was not obtained is left out, so the remaining ones can still be
        // applied.
        if (atom != XCB_ATOM_NONE)
            m_states.push_back(atom);
    }
    return m_stateAtom != XCB_ATOM_NONE && !m_states.empty();
}

bool XcbDesktopWidgetWindows::windowManagerRuns()
{
    // A missing property comes back with type None and no value, so it counts as no window
    // manager, as does a missing reply.
    const auto cookie = xcb_get_property(m_connection.get(), 0, m_connection.root(), m_checkAtom, XCB_ATOM_WINDOW, 0, 1);
    XcbDisplayConnection::Reply<xcb_get_property_reply_t> reply(static_cast<xcb_get_property_reply_t*>(
        m_connection.replyBefore(cookie.sequence, m_connection.replyDeadline())));
    return reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply.get()) >= 4;
}

void XcbDesktopWidgetWindows::keepOnDesktop(quintptr windowId)
{
    if (windowId == 0 || !ensureAtoms())
        return;
    xcb_connection_t* c = m_connection.get();
    const auto window = static_cast<xcb_window_t>(windowId);

    const auto attributesCookie = xcb_get_window_attributes(c, window);
    XcbDisplayConnection::Reply<xcb_get_window_attributes_reply_t> attributes(
        static_cast<xcb_get_window_attributes_reply_t*>(
            m_connection.replyBefore(attributesCookie.sequence, m_connection.replyDeadline())));
    if (!attributes) {
        if (m_connection.failed())
            m_connection.drop();
        return; // no such window, or the server does not answer
    }
    // Mapped but unviewable windows, such as those below an unmapped parent, count as mapped here.
    const bool mapped = attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    const bool managed = windowManagerRuns();

    // The window's own property counts while it is unmapped (the window
    // manager reads it when the window maps) and wherever nothing manages it.
    if (!mapped || !managed) {
        std::vector<std::uint32_t> states;
        const auto cookie = xcb_get_property(c, 0, window, m_stateAtom, XCB_ATOM_ATOM, 0, 64);
        XcbDisplayConnection::Reply<xcb_get_property_reply_t> reply(static_cast<xcb_get_property_reply_t*>(
            m_connection.replyBefore(cookie.sequence, m_connection.replyDeadline())));
        // A window without the property answers with format 0; the list then starts empty and only
        // our states are written.
        if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* current = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
            states.assign(current, current + xcb_get_property_value_length(reply.get()) / 4);
        }
        // The write below replaces the whole property, so existing states are carried over and
        // duplicates skipped: a window with only STICKY ends up with STICKY, BELOW, SKIP_TASKBAR,
        // SKIP_PAGER.
        for (std::uint32_t state : m_states)
            if (std::find(states.begin(), states.end(), state) == states.end())
                states.push_back(state);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, m_stateAtom, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(states.size()), states.data());
    }

    // A mapped window's states belong to the window manager: ask it.
    if (mapped && managed) {
        // One message carries up to two states: four states take two messages (i = 0 and 2), and
        // with three the last one has 0 as its second state.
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
            // The message goes to the root window, where the window manager is the client that
            // selects substructure redirection.
            xcb_send_event(c, 0, m_connection.root(),
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&event));
        }
    }
    // No reply is awaited after these requests, so without the flush they could stay in the output
    // buffer.
    xcb_flush(c);
}

} // namespace quorvel
