/*
 * Asks an application to quit through its windows, and falls back to signals when there are none
 * to ask. requestQuit gathers the application's pid and its helpers' pids and hands them to
 * closeWindowsOf, which opens a short-lived X connection, matches the managed windows against
 * those pids and sends the close requests. Only when that count is 0, for whatever reason, does
 * the main process get SIGTERM. forceQuit skips the windows and sends SIGKILL to the main process
 * and each helper.
 */
#include "QuorvelKit/Platform/Linux/X11/XcbApplicationQuitter.h"

#include "QuorvelKit/Platform/Linux/Proc/ProcessHandle.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <poll.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xproto.h>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcQuit, "quorvel.platform.quit")

// Upper bound on the windows read from the client list (in 32-bit words).
constexpr std::uint32_t quitterLargestClientList = 4096;
// _NET_CLOSE_WINDOW's source indication: a pager or another desktop tool.
constexpr std::uint32_t closeSourcePager = 2;

struct QuitterFree {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using QuitterReply = std::unique_ptr<T, QuitterFree>;

// Owns the connection for one closeWindowsOf call, so each early return there disconnects. clock
// and deadlineMs form one time budget shared by all replies, not one per request.
struct QuitterConnection {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    QElapsedTimer clock;
    qint64 deadlineMs = 0;

    ~QuitterConnection()
    {
        if (connection)
            xcb_disconnect(connection);
    }

    // The reply to `sequence` before the deadline; null on an error, a broken
    // connection or a server that does not answer in time.
    void* reply(unsigned int sequence)
    {
        // xcb buffers requests; unsent, they would leave the loop waiting for an answer the server
        // was never asked for.
        xcb_flush(connection);
        for (;;) {
            void* answer = nullptr;
            xcb_generic_error_t* error = nullptr;
            if (xcb_poll_for_reply(connection, sequence, &answer, &error)) {
                std::free(error);
                return answer;
            }
            if (xcb_connection_has_error(connection))
                return nullptr;
            const qint64 remaining = deadlineMs - clock.elapsed();
            if (remaining <= 0)
                return nullptr;
            // Sleeps until data arrives, in slices of at most 50 ms: with 500 ms left it waits 50,
            // with 20 left it waits 20. The result of poll is not needed, because the loop looks
            // for the reply again either way.
            pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(std::min<qint64>(remaining, 50)));
        }
    }

    xcb_atom_t atom(const char* name)
    {
        // The 1 means only-if-exists: a name nobody has interned on this server comes back as
        // XCB_ATOM_NONE instead of being created.
        const auto cookie = xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
        QuitterReply<xcb_intern_atom_reply_t> answer(static_cast<xcb_intern_atom_reply_t*>(reply(cookie.sequence)));
        return answer ? answer->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
};

bool signalProcess(qint32 pid, std::optional<quint64> startTime, int signal)
{
    // Zero and negative numbers do not name a single process; kill() reads them as process groups.
    if (pid <= 0)
        return false;
    const std::optional<ProcessHandle> handle = ProcessHandle::open(pid, startTime);
    return handle && handle->sendSignal(signal);
}

} // namespace

int XcbApplicationQuitter::closeWindowsOf(const QSet<qint32>& pids) const
{
    if (pids.isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY"))
        return 0;
    QuitterConnection x;
    int screenNumber = 0;
    x.connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x.connection))
        return 0;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x.connection));
    // The number comes from the display name: ":0.1" gives 1, so the iterator advances once to the
    // second screen.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return 0;
    x.root = screens.data->root;
    // The budget counts from here. With 500 ms, replies that took 450 ms leave 50 ms for all that
    // follow.
    x.clock.start();
    x.deadlineMs = m_replyTimeoutMs;
    const xcb_atom_t clientList = x.atom("_NET_CLIENT_LIST");
    const xcb_atom_t pidAtom = x.atom("_NET_WM_PID");
    const xcb_atom_t closeWindow = x.atom("_NET_CLOSE_WINDOW");
    if (clientList == XCB_ATOM_NONE || pidAtom == XCB_ATOM_NONE || closeWindow == XCB_ATOM_NONE)
        return 0;
    using PropertyReply = QuitterReply<xcb_get_property_reply_t>;
    PropertyReply list(static_cast<xcb_get_property_reply_t*>(
        x.reply(xcb_get_property(x.connection, 0, x.root, clientList, XCB_ATOM_WINDOW, 0, quitterLargestClientList).sequence)));
    if (!list || list->format != 32)
        return 0; // no window manager keeps a client list
    // The length is in bytes and a window id takes four, so 12 bytes are 3 windows.
    const int count = xcb_get_property_value_length(list.get()) / 4;
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    // All the pid requests go out before the first reply is read, so the windows cost about one
    // round trip together rather than one each.
    std::vector<xcb_get_property_cookie_t> cookies(count);
    for (int i = 0; i < count; ++i)
        cookies[i] = xcb_get_property(x.connection, 0, windows[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    int asked = 0;
    for (int i = 0; i < count; ++i) {
        PropertyReply pid(static_cast<xcb_get_property_reply_t*>(x.reply(cookies[i].sequence)));
        // A window that has closed meanwhile, or that carries no pid, is passed over without
        // ending the loop.
        if (!pid || pid->format != 32 || xcb_get_property_value_length(pid.get()) < 4)
            continue;
        const std::uint32_t value = *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get()));
        // The upper bound keeps the cast from turning negative: 0xffffffff would otherwise become
        // -1.
        if (value == 0 || value > 0x7fffffffu || !pids.contains(static_cast<qint32>(value)))
            continue;
        // The message goes to the root window, where the window manager listens; event.window
        // names the window to close.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = windows[i];
        event.type = closeWindow;
        event.data.data32[0] = XCB_CURRENT_TIME;
        event.data.data32[1] = closeSourcePager;
        xcb_send_event(x.connection, 0, x.root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
        ++asked;
    }
    // A round trip, so the requests have reached the server before we go.
    QuitterReply<xcb_get_input_focus_reply_t> sync(
        static_cast<xcb_get_input_focus_reply_t*>(x.reply(xcb_get_input_focus(x.connection).sequence)));
    // Counts the requests sent, not the windows that closed: a program may still refuse or ask its
    // user first.
    return asked;
}

bool XcbApplicationQuitter::requestQuit(const RunningApplication& application)
{
    QSet<qint32> pids{application.pid};
    for (const ProcessIdentity& helper : application.helpers)
        pids.insert(helper.pid);
    if (closeWindowsOf(pids) > 0)
        return true;
    // No window to close: the polite request a service manager would send.
    const bool sent = signalProcess(application.pid, application.startTime, SIGTERM);
    if (!sent)
        qCInfo(lcQuit) << "could not ask process" << application.pid << "to quit";
    return sent;
}

bool XcbApplicationQuitter::forceQuit(const RunningApplication& application)
{
    bool any = signalProcess(application.pid, application.startTime, SIGKILL);
    // signalProcess stands left of the || so that it runs for every helper; with any first, one
    // success would skip the rest.
    for (const ProcessIdentity& helper : application.helpers)
        any = signalProcess(helper.pid, helper.startTime, SIGKILL) || any;
    return any;
}

} // namespace quorvel
