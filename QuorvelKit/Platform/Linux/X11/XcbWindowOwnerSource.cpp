/*
 * Lists the client windows with their owning processes, and finds processes whose windows leave a
 * _NET_WM_PING unanswered. windowOwners() and unresponsivePids() both start at connect(), which
 * looks up the atoms once per connection, and then read the root window's client list and each
 * window's properties. Detecting a hang takes several calls: one sends a ping, a later one sees
 * the answer or finds it overdue, with m_pings and m_takesPing carrying the state in between. A
 * failed display is dropped, and the next fresh connection begins with that state cleared.
 */
#include "QuorvelKit/Platform/Linux/X11/XcbWindowOwnerSource.h"

#include <QList>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

namespace quorvel {

namespace {

// Upper bound on the windows read from the client list (in 32-bit words).
constexpr std::uint32_t largestClientList = 4096;

using PropertyReply = XcbDisplayConnection::Reply<xcb_get_property_reply_t>;

} // namespace

bool XcbWindowOwnerSource::connect()
{
    bool fresh = false;
    if (!m_display.ensureConnected(&fresh))
        return false;
    if (!fresh)
        return true;
    // The event selection ended with the old connection, and so did the chance of an answer to its
    // pings. Window ids from an earlier server may now name other windows.
    m_watchingRoot = false;
    m_pings.clear();
    m_takesPing.clear();
    const qint64 deadline = m_display.replyDeadline();
    m_clientListAtom = m_display.internAtom("_NET_CLIENT_LIST", deadline);
    m_pidAtom = m_display.internAtom("_NET_WM_PID", deadline);
    m_protocolsAtom = m_display.internAtom("WM_PROTOCOLS", deadline);
    m_pingAtom = m_display.internAtom("_NET_WM_PING", deadline);
    // Atoms may still be XCB_ATOM_NONE here without a failure; the callers test the ones they
    // need.
    return !dropIfFailed();
}

// After a true result the connection pointer a caller took earlier is no longer valid.
bool XcbWindowOwnerSource::dropIfFailed()
{
    if (!m_display.failed())
        return false;
    m_display.drop();
    return true;
}

QList<WindowOwner> XcbWindowOwnerSource::windowOwners()
{
    QList<WindowOwner> owners;
    if (!connect() || m_clientListAtom == XCB_ATOM_NONE || m_pidAtom == XCB_ATOM_NONE)
        return owners;

    xcb_connection_t* const connection = m_display.get();
    const qint64 deadline = m_display.replyDeadline();
    const auto propertyReply = [&](xcb_get_property_cookie_t cookie) {
        return PropertyReply(static_cast<xcb_get_property_reply_t*>(m_display.replyBefore(cookie.sequence, deadline)));
    };
    const auto listCookie =
        xcb_get_property(connection, 0, m_display.root(), m_clientListAtom, XCB_ATOM_WINDOW, 0, largestClientList);
    PropertyReply list = propertyReply(listCookie);
    // A property that does not exist comes back with format 0, so this also covers a root window
    // without a client list.
    if (!list || list->format != 32) {
        dropIfFailed(); // the server went away or hangs
        return owners;
    }
    // The length is in bytes and a window id takes 4, so 12 bytes are 3 windows. The pointer below
    // leads into the reply, which must outlive both loops.
    const int count = xcb_get_property_value_length(list.get()) / 4;
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));

    // Send every request first, then collect the replies: one round trip.
    std::vector<xcb_get_property_cookie_t> pidCookies(count);
    std::vector<xcb_get_property_cookie_t> classCookies(count);
    for (int i = 0; i < count; ++i) {
        pidCookies[i] = xcb_get_property(connection, 0, windows[i], m_pidAtom, XCB_ATOM_CARDINAL, 0, 1);
        classCookies[i] = xcb_get_property(connection, 0, windows[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    }
    owners.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Both replies are fetched before the window can be skipped, so that no class reply is
        // left unclaimed in xcb.
        PropertyReply pid = propertyReply(pidCookies[i]);
        PropertyReply cls = propertyReply(classCookies[i]);
        // A window closed since the list was read answers with an error, which gives no reply;
        // only that window is left out.
        if (!pid || pid->format != 32 || xcb_get_property_value_length(pid.get()) < 4)
            continue;
        const std::uint32_t value = *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get()));
        // Zero names no client process, and anything above 0x7fffffff would turn negative in the
        // qint32.
        if (value == 0 || value > 0x7fffffffu)
            continue;
        const auto [instance, className] = XcbDisplayConnection::windowClass(cls.get());
        owners.append({static_cast<qint32>(value), className, instance});
    }
    // A server that stops answering midway gives nothing rather than a partial list.
    if (dropIfFailed())
        owners.clear();
    return owners;
}

// A process counts as hung as soon as one of its windows is overdue; the set merges several
// windows of one process.
QSet<qint32> XcbWindowOwnerSource::unresponsivePids()
{
    QSet<qint32> hung;
    if (m_wayland || !connect() || m_clientListAtom == XCB_ATOM_NONE || m_pidAtom == XCB_ATOM_NONE
        || m_protocolsAtom == XCB_ATOM_NONE || m_pingAtom == XCB_ATOM_NONE)
        return hung;
    // An injected clock takes precedence over the steady one. Ages are differences between calls,
    // so the clock must not jump.
    const qint64 nowMs = m_clockMs ? m_clockMs() : XcbDisplayConnection::steadyNowMs();
    xcb_connection_t* const connection = m_display.get();

    // A client answers a ping by sending it back to the root window for the
    // clients that watch its children's changes.
    if (!m_watchingRoot) {
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, m_display.root(), XCB_CW_EVENT_MASK, &mask);
        m_watchingRoot = true;
    }
    // Answers are collected before any age is judged, so a ping answered since the last call is
    // not taken as overdue.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            // The answer is addressed to the root window, so the window it concerns is read from
            // the third data word, where the ping below puts it.
            if (message->format == 32 && message->type == m_protocolsAtom && message->data.data32[0] == m_pingAtom)
                if (const auto ping = m_pings.find(message->data.data32[2]); ping != m_pings.end())
                    ping->outstanding = false;
        }
        std::free(event);
    }

    const qint64 deadline = m_display.replyDeadline();
    const auto propertyReply = [&](xcb_get_property_cookie_t cookie) {
        return PropertyReply(static_cast<xcb_get_property_reply_t*>(m_display.replyBefore(cookie.sequence, deadline)));
    };
    PropertyReply list = propertyReply(
        xcb_get_property(connection, 0, m_display.root(), m_clientListAtom, XCB_ATOM_WINDOW, 0, largestClientList));
    if (!list || list->format != 32) {
        dropIfFailed();
        return hung;
    }
    const int count = xcb_get_property_value_length(list.get()) / 4;
    const auto* listed = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    const std::vector<xcb_window_t> windows(listed, listed + count);

    // Which windows take pings, asked once per window; their owners every time.
    std::vector<xcb_get_property_cookie_t> protocolCookies(count);
    std::vector<xcb_get_property_cookie_t> pidCookies(count);
    for (int i = 0; i < count; ++i) {
        // For a window already known the cookie stays unset; the next loop repeats this test
        // before it uses one.
        if (!m_takesPing.contains(windows[i]))
            protocolCookies[i] = xcb_get_property(connection, 0, windows[i], m_protocolsAtom, XCB_ATOM_ATOM, 0, 32);
        pidCookies[i] = xcb_get_property(connection, 0, windows[i], m_pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    }
    QHash<std::uint32_t, Ping> kept;
    for (int i = 0; i < count; ++i) {
        const xcb_window_t window = windows[i];
        if (!m_takesPing.contains(window)) {
            PropertyReply protocols = propertyReply(protocolCookies[i]);
            bool takes = false;
            if (protocols && protocols->format == 32) {
                const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(protocols.get()));
                const int n = xcb_get_property_value_length(protocols.get()) / 4;
                takes = std::find(atoms, atoms + n, m_pingAtom) != atoms + n;
            }
            // A display that failed says nothing about the window, so no answer is remembered for
            // it.
            if (m_display.failed())
                break;
            m_takesPing.insert(window, takes);
        }
        PropertyReply pid = propertyReply(pidCookies[i]);
        if (!m_takesPing.value(window) || !pid || pid->format != 32 || xcb_get_property_value_length(pid.get()) < 4)
            continue;
        const std::uint32_t owner = *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get()));
        if (owner == 0 || owner > 0x7fffffffu)
            continue;
        Ping ping = m_pings.value(window);
        ping.pid = static_cast<qint32>(owner);
        // A ping still unanswered is not sent again, so sentMs keeps the time of the first one.
        // Sent at 1000 with a limit of, say, 5000 ms, it is not overdue at 5999 but is at 6000.
        if (!ping.outstanding) {
            xcb_client_message_event_t message;
            std::memset(&message, 0, sizeof message);
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = m_protocolsAtom;
            message.data.data32[0] = m_pingAtom;
            // Cut to 32 bits, which does no harm: the answer is matched by window and the age
            // comes from sentMs.
            message.data.data32[1] = static_cast<std::uint32_t>(nowMs);
            message.data.data32[2] = window;
            // With an empty event mask, the X server delivers the event to the client that created
            // the window.
            xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
            ping.outstanding = true;
            ping.sentMs = nowMs;
        } else if (nowMs - ping.sentMs >= unresponsiveAfterMs) {
            hung.insert(ping.pid);
        }
        kept.insert(window, ping);
    }
    // Findings gathered before the failure are thrown away, as the rest of the windows were not
    // examined.
    if (dropIfFailed())
        return {};
    // Sending an event brings no reply, so nothing else would push the pings out before this call
    // ends, while their age already counts.
    xcb_flush(connection);
    m_pings = std::move(kept); // windows that closed are forgotten
    // Windows that left the list need not be asked about again.
    for (auto it = m_takesPing.begin(); it != m_takesPing.end();)
        it = std::find(windows.begin(), windows.end(), it.key()) == windows.end() ? m_takesPing.erase(it) : std::next(it);
    return hung;
}

} // namespace quorvel
