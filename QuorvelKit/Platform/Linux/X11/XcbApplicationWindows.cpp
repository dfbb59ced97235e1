/*
 * Lists the window manager's client windows with their pid and hidden state, and sends requests to
 * iconify or restore one of them. Both paths begin with connect(), which reuses the held
 * connection and looks up the atoms again whenever a new one was made. windows() sends its
 * property requests in a batch and reads the replies under one deadline, while iconify and restore
 * differ only in the message they pass to sendToRoot. A connection that has failed is dropped, so
 * a later call can make a new one.
 */
#include "QuorvelKit/Platform/Linux/X11/XcbApplicationWindows.h"

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <vector>

namespace quorvel {
namespace {

// Upper bound on the windows read from the client list and the states of one window (32-bit words).
constexpr std::uint32_t windowsLargestList = 4096;
constexpr std::uint32_t windowsLargestState = 64;
// ICCCM IconicState, and the source indication of a pager or another desktop tool.
constexpr std::uint32_t iconicState = 3;
constexpr std::uint32_t sourcePager = 2;

} // namespace

bool XcbApplicationWindows::connect()
{
    bool fresh = false;
    if (!m_display.ensureConnected(&fresh))
        return false;
    // Atom numbers belong to one running server and may differ after a restart, so they are read
    // once per connection. The six lookups share one deadline.
    if (fresh) {
        const qint64 deadline = m_display.replyDeadline();
        m_clientList = m_display.internAtom("_NET_CLIENT_LIST", deadline);
        m_pid = m_display.internAtom("_NET_WM_PID", deadline);
        m_state = m_display.internAtom("_NET_WM_STATE", deadline);
        m_stateHidden = m_display.internAtom("_NET_WM_STATE_HIDDEN", deadline);
        m_changeState = m_display.internAtom("WM_CHANGE_STATE", deadline);
        m_activeWindow = m_display.internAtom("_NET_ACTIVE_WINDOW", deadline);
    }
    // Catches a failure during the lookups above as well as one left over from an earlier call,
    // such as a time-out in sendToRoot.
    if (m_display.failed()) {
        m_display.drop();
        return false;
    }
    return m_clientList != XCB_ATOM_NONE;
}

std::optional<QList<XcbApplicationWindows::Window>> XcbApplicationWindows::windows()
{
    if (!connect())
        return std::nullopt;
    xcb_connection_t* connection = m_display.get();
    const qint64 deadline = m_display.replyDeadline();
    using PropertyReply = XcbDisplayConnection::Reply<xcb_get_property_reply_t>;
    // Every reply in this pass uses the same deadline, so the number of windows does not stretch
    // the longest wait.
    const auto reply = [&](xcb_get_property_cookie_t cookie) {
        return PropertyReply(static_cast<xcb_get_property_reply_t*>(m_display.replyBefore(cookie.sequence, deadline)));
    };
    PropertyReply list =
        reply(xcb_get_property(connection, 0, m_display.root(), m_clientList, XCB_ATOM_WINDOW, 0, windowsLargestList));
    // Only a failed connection is dropped; a server that merely has no client list keeps its
    // connection for the next call.
    if (!list || list->format != 32) {
        if (m_display.failed())
            m_display.drop();
        return std::nullopt; // no window manager keeps a client list
    }
    const int count = xcb_get_property_value_length(list.get()) / 4;
    const auto* ids = static_cast<const std::uint32_t*>(xcb_get_property_value(list.get()));
    std::vector<xcb_get_property_cookie_t> pidCookies(count);
    std::vector<xcb_get_property_cookie_t> stateCookies(count);
    // Both requests for each window are sent before any reply is awaited, which saves two round
    // trips per window.
    for (int i = 0; i < count; ++i) {
        pidCookies[i] = xcb_get_property(connection, 0, ids[i], m_pid, XCB_ATOM_CARDINAL, 0, 1);
        stateCookies[i] = xcb_get_property(connection, 0, ids[i], m_state, XCB_ATOM_ATOM, 0, windowsLargestState);
    }
    QList<Window> windows;
    for (int i = 0; i < count; ++i) {
        Window window;
        window.id = ids[i];
        PropertyReply pid = reply(pidCookies[i]);
        // A missing or malformed pid leaves the default 0, and the window stays in the list. The
        // same goes for a value above 0x7fffffff, which does not fit a qint32.
        if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) >= 4) {
            const std::uint32_t value = *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get()));
            if (value <= 0x7fffffffu)
                window.pid = static_cast<qint32>(value);
        }
        PropertyReply state = reply(stateCookies[i]);
        if (state && state->format == 32) {
            const int atoms = xcb_get_property_value_length(state.get()) / 4;
            const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(state.get()));
            for (int a = 0; a < atoms; ++a)
                window.hidden = window.hidden || values[a] == m_stateHidden;
        }
        windows.append(window);
    }
    // After a time-out the remaining windows would hold only defaults, looking just like windows
    // without a pid, so the whole list is given up rather than returned half read.
    if (m_display.failed()) {
        m_display.drop();
        return std::nullopt;
    }
    return windows;
}

bool XcbApplicationWindows::sendToRoot(std::uint32_t window, std::uint32_t type, std::uint32_t first,
                                       std::uint32_t second)
{
    // XCB_ATOM_NONE means the server did not know the message's name when the atoms were read, so
    // there is nothing to send.
    if (!connect() || type == XCB_ATOM_NONE)
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    event.data.data32[0] = first;
    event.data.data32[1] = second;
    xcb_send_event(m_display.get(), 0, m_display.root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    // A round trip, so the request reached the server.
    XcbDisplayConnection::Reply<xcb_get_input_focus_reply_t> sync(static_cast<xcb_get_input_focus_reply_t*>(
        m_display.replyBefore(xcb_get_input_focus(m_display.get()).sequence, m_display.replyDeadline())));
    // The server handles a connection's requests in order, so an answer to the later one shows the
    // message was processed. It does not show that the window manager acted on it.
    return sync != nullptr;
}

bool XcbApplicationWindows::iconify(std::uint32_t window)
{
    return sendToRoot(window, m_changeState, iconicState, 0);
}

bool XcbApplicationWindows::restore(std::uint32_t window)
{
    // The argument order differs from iconify: here the first word is the source indication (2)
    // and the second the timestamp, whereas WM_CHANGE_STATE carries the wanted state (3) first.
    return sendToRoot(window, m_activeWindow, sourcePager, XCB_CURRENT_TIME);
}

} // namespace quorvel
