/*
 * Lists the processes behind the windows in the window manager's client list, and finds those
 * whose windows leave a ping unanswered. windowOwners() and unresponsivePids() both start with
 * connect(), send their property requests in a batch and collect the answers through
 * replyBefore(). m_timedOut ties these together: the first expired wait sets it, later waits then
 * return at once, and the caller drops the connection and discards its partial result.
 * unresponsivePids() also keeps state between calls, because a ping sent in one call is judged in
 * a later one.
 */
#include "QuorvelKit/Platform/Linux/XcbWindowOwnerSource.h"

#include <QElapsedTimer>
#include <QList>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply
#include <xcb/xproto.h>

namespace quorvel {

namespace {

constexpr qint64 retryIntervalMs = 60 * 1000;
// Upper bound on the windows read from the client list (in 32-bit words).
constexpr std::uint32_t largestClientList = 4096;

// xcb hands out replies allocated with malloc, so they have to be released with free() and not
// delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

qint64 xcbSteadyNowMs()
{
    // Starts at the first call and does not follow changes of the wall clock, so deadlines and
    // retry times stay valid when the system time is set.
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// WM_CLASS holds two NUL-terminated strings: instance, then class.
std::pair<QString, QString> windowClass(const xcb_get_property_reply_t* reply)
{
    // Covers a missing reply as well as a window without WM_CLASS, whose reply has format 0.
    if (!reply || reply->format != 8)
        return {};
    const int length = xcb_get_property_value_length(reply);
    const char* value = static_cast<const char*>(xcb_get_property_value(reply));
    const QByteArray bytes(value, length);
    // "term\0Term\0" splits into "term", "Term" and an empty rest. value() gives an empty array
    // for a missing part, so a property without a second string is no problem.
    const QList<QByteArray> parts = bytes.split('\0');
    return {parts.value(0).isEmpty() ? QString() : QString::fromLocal8Bit(parts.value(0)),
            parts.value(1).isEmpty() ? QString() : QString::fromLocal8Bit(parts.value(1))};
}

} // namespace

XcbWindowOwnerSource::~XcbWindowOwnerSource()
{
    disconnect();
}

void* XcbWindowOwnerSource::replyBefore(unsigned int sequence, qint64 deadlineMs)
{
    // Once one wait has expired, the remaining replies of the batch are not waited for, so a hung
    // server costs one timeout and not one per window.
    if (!m_connection || m_timedOut)
        return nullptr;
    // Requests may still sit in the output buffer; without the flush the loop would wait for
    // answers to something never sent.
    xcb_flush(m_connection);
    for (;;) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        // Reads what the socket has without blocking.
        if (xcb_poll_for_reply(m_connection, sequence, &reply, &error)) {
            // An error reply ends the wait with a null reply but leaves m_timedOut alone: only
            // this request failed, for example because its window has closed.
            std::free(error);
            return reply;
        }
        if (xcb_connection_has_error(m_connection))
            return nullptr;
        // Checked after polling, so a reply that has already arrived is returned even when the
        // deadline has passed.
        const qint64 remaining = deadlineMs - xcbSteadyNowMs();
        if (remaining <= 0) {
            m_timedOut = true;
            return nullptr;
        }
        // Sleeps until the socket has data, but at most 50 ms at a time: with 500 ms left it waits
        // 50 and with 20 ms left it waits 20, then polls again.
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(std::min<qint64>(remaining, 50)));
    }
}

std::uint32_t XcbWindowOwnerSource::internAtom(const char* name, qint64 deadlineMs)
{
    // The 1 asks for existing atoms only: a name that no client has interned yields XCB_ATOM_NONE
    // instead of being created.
    const auto cookie = xcb_intern_atom(m_connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
    Reply<xcb_intern_atom_reply_t> reply(static_cast<xcb_intern_atom_reply_t*>(replyBefore(cookie.sequence, deadlineMs)));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

bool XcbWindowOwnerSource::connect()
{
    if (m_connection)
        return true;
    const qint64 nowMs = xcbSteadyNowMs();
    // The last attempt is optional because 0 is a valid time on this clock; a plain 0 would block
    // the first attempt for a minute.
    if (m_lastAttemptMs && nowMs - *m_lastAttemptMs < retryIntervalMs)
        return false;
    // Set before anything can fail, so each failure below also starts the retry interval.
    m_lastAttemptMs = nowMs;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect() returns an object even on failure, and that object still has to be released
    // with xcb_disconnect().
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    // Walks to the screen named in DISPLAY: ":0.1" gives screenNumber 1 and one step. If the
    // server has fewer screens, rem reaches 0 and the connection is given up.
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return false;
    }
    // Has to be set before the atom lookups, since replyBefore() returns null without a
    // connection.
    m_connection = connection;
    m_root = screens.data->root;
    const qint64 deadline = xcbSteadyNowMs() + m_replyTimeoutMs;
    m_clientListAtom = internAtom("_NET_CLIENT_LIST", deadline);
    m_pidAtom = internAtom("_NET_WM_PID", deadline);
    m_protocolsAtom = internAtom("WM_PROTOCOLS", deadline);
    m_pingAtom = internAtom("_NET_WM_PING", deadline);
    // Only a time-out fails the connection. An atom that does not exist is accepted here, and the
    // public methods check for it themselves.
    if (m_timedOut) {
        disconnect();
        return false;
    }
    return true;
}

// Clears what belongs to one connection. m_timedOut has to be reset or every wait on the next
// connection would fail at once, and m_watchingRoot because the event selection ends with the
// connection. Calling it without a connection does no harm.
void XcbWindowOwnerSource::disconnect()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
    m_timedOut = false;
    m_watchingRoot = false;
    m_pings.clear();
    m_takesPing.clear();
}

// m_lastAttemptMs still holds the time this connection was opened, possibly long ago; setting it
// to now is what makes the next attempt wait the full interval.
void XcbWindowOwnerSource::dropConnection()
{
    disconnect();
    m_lastAttemptMs = xcbSteadyNowMs();
}

QList<WindowOwner> XcbWindowOwnerSource::windowOwners()
{
    QList<WindowOwner> owners;
    if (!connect() || m_clientListAtom == XCB_ATOM_NONE || m_pidAtom == XCB_ATOM_NONE)
        return owners;

    // A single deadline for the list and all window properties, however many windows there are.
    const qint64 deadline = xcbSteadyNowMs() + m_replyTimeoutMs;
    using PropertyReply = Reply<xcb_get_property_reply_t>;
    const auto propertyReply = [&](xcb_get_property_cookie_t cookie) {
        return PropertyReply(static_cast<xcb_get_property_reply_t*>(replyBefore(cookie.sequence, deadline)));
    };
    const auto listCookie =
        xcb_get_property(m_connection, 0, m_root, m_clientListAtom, XCB_ATOM_WINDOW, 0, largestClientList);
    PropertyReply list = propertyReply(listCookie);
    // A missing client list has format 0 and merely gives an empty answer; the connection is
    // dropped only after a time-out or a connection error.
    if (!list || list->format != 32) {
        if (m_timedOut || xcb_connection_has_error(m_connection))
            dropConnection(); // the server went away or hangs
        return owners;
    }
    // The value length is in bytes and a window id takes four: 40 bytes are 10 windows.
    const int count = xcb_get_property_value_length(list.get()) / 4;
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));

    // Send every request first, then collect the replies: one round trip.
    std::vector<xcb_get_property_cookie_t> pidCookies(count);
    std::vector<xcb_get_property_cookie_t> classCookies(count);
    for (int i = 0; i < count; ++i) {
        pidCookies[i] = xcb_get_property(m_connection, 0, windows[i], m_pidAtom, XCB_ATOM_CARDINAL, 0, 1);
        // Lengths are requested in 32-bit words, so 256 allows up to 1024 bytes of WM_CLASS.
        classCookies[i] = xcb_get_property(m_connection, 0, windows[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    }
    owners.reserve(count);
    for (int i = 0; i < count; ++i) {
        PropertyReply pid = propertyReply(pidCookies[i]);
        PropertyReply cls = propertyReply(classCookies[i]);
        // A window that closed meanwhile or does not state its process is skipped; a missing
        // WM_CLASS only leaves the names empty.
        if (!pid || pid->format != 32 || xcb_get_property_value_length(pid.get()) < 4)
            continue;
        const std::uint32_t value = *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get()));
        // 0 names no process, and larger values would turn negative in the qint32 below.
        if (value == 0 || value > 0x7fffffffu)
            continue;
        const auto [instance, className] = windowClass(cls.get());
        owners.append({static_cast<qint32>(value), className, instance});
    }
    if (m_timedOut || xcb_connection_has_error(m_connection)) {
        // A server that stops answering midway gives nothing rather than a partial list.
        dropConnection();
        owners.clear();
    }
    return owners;
}

QSet<qint32> XcbWindowOwnerSource::unresponsivePids()
{
    QSet<qint32> hung;
    // An empty set therefore also means that nothing could be determined, not only that everything
    // answers.
    if (m_wayland || !connect() || m_clientListAtom == XCB_ATOM_NONE || m_pidAtom == XCB_ATOM_NONE
        || m_protocolsAtom == XCB_ATOM_NONE || m_pingAtom == XCB_ATOM_NONE)
        return hung;
    // This time is used for the age of pings only; waits for replies stay on the steady clock,
    // also when m_clockMs is set.
    const qint64 nowMs = m_clockMs ? m_clockMs() : xcbSteadyNowMs();

    // A client answers a ping by sending it back to the root window for the
    // clients that watch its children's changes.
    if (!m_watchingRoot) {
        // The event mask is kept per client, so this does not disturb what the window manager
        // selected on the root window.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_watchingRoot = true;
    }
    // Takes in answers to earlier calls' pings before any window is judged below.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        // Events sent by a client have the top bit set: 0xA1 & 0x7f is 0x21, the client message
        // type.
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            // The pinged window is in data32[2], where the ping below put it; the message's own
            // window field can name the root window, to which the answer is sent.
            if (message->format == 32 && message->type == m_protocolsAtom && message->data.data32[0] == m_pingAtom)
                if (const auto ping = m_pings.find(message->data.data32[2]); ping != m_pings.end())
                    ping->outstanding = false;
        }
        std::free(event);
    }

    const qint64 deadline = xcbSteadyNowMs() + m_replyTimeoutMs;
    using PropertyReply = Reply<xcb_get_property_reply_t>;
    const auto propertyReply = [&](xcb_get_property_cookie_t cookie) {
        return PropertyReply(static_cast<xcb_get_property_reply_t*>(replyBefore(cookie.sequence, deadline)));
    };
    PropertyReply list = propertyReply(
        xcb_get_property(m_connection, 0, m_root, m_clientListAtom, XCB_ATOM_WINDOW, 0, largestClientList));
    if (!list || list->format != 32) {
        if (m_timedOut || xcb_connection_has_error(m_connection))
            dropConnection();
        return hung;
    }
    const int count = xcb_get_property_value_length(list.get()) / 4;
    const auto* listed = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    const std::vector<xcb_window_t> windows(listed, listed + count);

    // Which windows take pings, asked once per window; their owners every time.
    std::vector<xcb_get_property_cookie_t> protocolCookies(count);
    std::vector<xcb_get_property_cookie_t> pidCookies(count);
    for (int i = 0; i < count; ++i) {
        // The cookie stays zeroed for a window already in m_takesPing; the loop below does not
        // read it then.
        if (!m_takesPing.contains(windows[i]))
            protocolCookies[i] = xcb_get_property(m_connection, 0, windows[i], m_protocolsAtom, XCB_ATOM_ATOM, 0, 32);
        pidCookies[i] = xcb_get_property(m_connection, 0, windows[i], m_pidAtom, XCB_ATOM_CARDINAL, 0, 1);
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
            // Leaves before the insert, since a time-out is no answer and must not be remembered
            // as "takes no pings".
            if (m_timedOut)
                break;
            m_takesPing.insert(window, takes);
        }
        // Collected before the window is filtered out, because xcb keeps an unclaimed reply in
        // memory.
        PropertyReply pid = propertyReply(pidCookies[i]);
        if (!m_takesPing.value(window) || !pid || pid->format != 32 || xcb_get_property_value_length(pid.get()) < 4)
            continue;
        const std::uint32_t owner = *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get()));
        if (owner == 0 || owner > 0x7fffffffu)
            continue;
        Ping ping = m_pings.value(window);
        ping.pid = static_cast<qint32>(owner);
        // A new ping goes out only after the last one was answered. Sending again while one is
        // outstanding would renew sentMs on every call, and the age would never reach the limit.
        if (!ping.outstanding) {
            xcb_client_message_event_t message;
            std::memset(&message, 0, sizeof message);
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = m_protocolsAtom;
            message.data.data32[0] = m_pingAtom;
            message.data.data32[1] = static_cast<std::uint32_t>(nowMs);
            message.data.data32[2] = window;
            // With an empty event mask the server delivers the message to the client that created
            // the window.
            xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
            ping.outstanding = true;
            ping.sentMs = nowMs;
        } else if (nowMs - ping.sentMs >= unresponsiveAfterMs) {
            // One silent window is enough to report its process, and several of the same process
            // give one entry.
            hung.insert(ping.pid);
        }
        kept.insert(window, ping);
    }
    // Dropping the connection also clears m_pings, so after a reconnect waiting times start from
    // zero.
    if (m_timedOut || xcb_connection_has_error(m_connection)) {
        dropConnection();
        return {};
    }
    // Pings queued after the last wait would otherwise stay in the buffer until the next call
    // while their age already counts.
    xcb_flush(m_connection);
    m_pings = std::move(kept); // windows that closed are forgotten
    // Windows that left the list need not be asked about again.
    for (auto it = m_takesPing.begin(); it != m_takesPing.end();)
        it = std::find(windows.begin(), windows.end(), it.key()) == windows.end() ? m_takesPing.erase(it) : std::next(it);
    return hung;
}

} // namespace quorvel
