/*
 * Runs XcbWindowOwnerSource against a private Xvfb server while the tests play the window manager
 * and the applications over a connection of their own. They publish windows and a client list as X
 * properties, force a round trip, and then compare what the source reads back. The ping test adds
 * a clock it moves by hand and a client that answers chosen pings through the root window. DISPLAY
 * has to be set before a source is built, because the source is not told which server to use.
 */
#include "QuorvelKit/Platform/Linux/X11/XcbWindowOwnerSource.h"

#include "tests/support/TestSupport.h"
#include "tests/support/XvfbServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace quorvel;

namespace {

using test::XvfbServer;

// Creates the atom if the server does not know it yet, and gives XCB_ATOM_NONE when no reply
// comes. XCB hands the reply over to the caller, so it is freed here.
xcb_atom_t xcbTestAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Plays the window manager's part: one window of this process in the client list.
void publishTestWindow(xcb_connection_t* c)
{
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const uint32_t pid = static_cast<uint32_t>(::getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, xcbTestAtom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    // WM_CLASS holds two NUL-terminated strings, instance then class. Using sizeof sends the final
    // NUL too, 25 bytes in all; strlen would stop after the instance.
    const char wmClass[] = "quorvel-test\0QuorvelTest";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof wmClass, wmClass);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, xcbTestAtom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW,
                        32, 1, &window);
    // The source reads over another connection, and X keeps requests in order only within one, so
    // without this wait it could look before the list exists.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // round trip: all applied
}

} // namespace

TEST(XcbWindowOwnerSource, ReadsTheClientListAndGivesUpOnAServerThatStopsAnswering)
{
    XvfbServer server;
    if (!server.start())
        GTEST_SKIP() << "Xvfb is not available";
    test::ScopedEnv display("DISPLAY", server.display());

    xcb_connection_t* wm = xcb_connect(server.display().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(wm));
    publishTestWindow(wm);

    XcbWindowOwnerSource source(200);
    const QList<WindowOwner> owners = source.windowOwners();
    // The class comes before the instance here, the reverse of their order in the property.
    EXPECT_EQ(owners, (QList<WindowOwner>{{::getpid(), QStringLiteral("QuorvelTest"), QStringLiteral("quorvel-test")}}));

    // A hung server: the read returns empty instead of blocking its caller.
    server.pause();
    EXPECT_TRUE(source.windowOwners().isEmpty());
    // The server has to run again before the connection and the server object are torn down.
    server.resume();
    xcb_disconnect(wm);
}

namespace {

// A window of a client that takes pings, owned by `pid`.
xcb_window_t pingableTestWindow(xcb_connection_t* c, uint32_t pid, bool takesPing)
{
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, xcbTestAtom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    // The ping atom must stay second: a window that takes no pings publishes just the first entry.
    const xcb_atom_t protocols[] = {xcbTestAtom(c, "WM_DELETE_WINDOW"), xcbTestAtom(c, "_NET_WM_PING")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, xcbTestAtom(c, "WM_PROTOCOLS"), XCB_ATOM_ATOM, 32,
                        takesPing ? 2 : 1, protocols);
    // The last request may still sit in the connection's buffer; the caller's later round trip
    // sends it.
    return window;
}

// The applications' side of the pings: keeps those that reached `c` and
// answers the ones for the windows asked, as a toolkit does: the message goes
// back to the root window. True when one was answered.
struct TestPingClient {
    // Borrowed: the test that opened the connection also closes it.
    xcb_connection_t* c = nullptr;
    // Pings received but not answered yet. They stay here across calls, so a window can be silent
    // at first and answer late.
    QList<xcb_client_message_event_t> held;

    bool answer(std::initializer_list<xcb_window_t> windows)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_atom_t ping = xcbTestAtom(c, "_NET_WM_PING");
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            // The mask drops the top bit, which X sets on events that another client sent, as
            // pings are.
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto message = *reinterpret_cast<xcb_client_message_event_t*>(event);
                // In a ping, data32[0] is the protocol atom and data32[2] the window being asked.
                if (message.data.data32[0] == ping)
                    held.append(message);
            }
            std::free(event);
        }
        bool answered = false;
        // The index moves on only past a ping that is kept, because takeAt shifts the next one
        // into the current place.
        for (qsizetype i = 0; i < held.size();) {
            if (std::find(windows.begin(), windows.end(), held[i].data.data32[2]) == windows.end()) {
                ++i;
                continue;
            }
            xcb_client_message_event_t reply = held.takeAt(i);
            // Only the destination window changes; the timestamp and the pinged window go back
            // untouched, so the sender can tell which ping this answers.
            reply.window = root;
            xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                           reinterpret_cast<const char*>(&reply));
            answered = true;
        }
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // round trip: sent
        return answered;
    }
};

} // namespace

TEST(XcbWindowOwnerSource, AWindowThatNeverAnswersThePingIsUnresponsiveAfterFiveSeconds)
{
    XvfbServer server;
    if (!server.start())
        GTEST_SKIP() << "Xvfb is not available";
    test::ScopedEnv display("DISPLAY", server.display());

    xcb_connection_t* apps = xcb_connect(server.display().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(apps));
    // The pids are made-up numbers that tell the windows apart in the result; none needs to be a
    // running process.
    const xcb_window_t answering = pingableTestWindow(apps, 1111, true);
    const xcb_window_t silent = pingableTestWindow(apps, 2222, true);
    const xcb_window_t noPing = pingableTestWindow(apps, 3333, false);
    const xcb_window_t listed[] = {answering, silent, noPing};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(apps)).data->root;
    xcb_change_property(apps, XCB_PROP_MODE_REPLACE, root, xcbTestAtom(apps, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32,
                        3, listed);
    std::free(xcb_get_input_focus_reply(apps, xcb_get_input_focus(apps), nullptr));

    // The source's clock reads this variable by reference, so it is declared before the source and
    // outlives it. Moving it by hand spares the test the real wait.
    qint64 nowMs = 0;
    XcbWindowOwnerSource source(2000, false, [&nowMs] { return nowMs; });
    EXPECT_TRUE(source.unresponsivePids().isEmpty()) << "the pings only went out";
    TestPingClient client{apps, {}};
    // Waits until the ping has arrived and been answered. The silent window's ping, once read,
    // stays in the held list.
    ASSERT_TRUE(test::waitUntil([&] { return client.answer({answering}); }));

    // One millisecond before the limit nobody is overdue; at exactly the limit the silent window
    // is.
    nowMs = XcbWindowOwnerSource::unresponsiveAfterMs - 1;
    EXPECT_TRUE(source.unresponsivePids().isEmpty());
    nowMs = XcbWindowOwnerSource::unresponsiveAfterMs;
    // The answer may still be on its way to the source: it counts once read.
    EXPECT_TRUE(test::waitUntil([&] {
        // Answers on every round, as asking the source again may send new pings. The window that
        // announced no ping support, pid 3333, must not turn up in the set although it never
        // answers.
        client.answer({answering});
        return source.unresponsivePids() == QSet<qint32>{2222};
    }));

    // A late answer makes it responsive again.
    nowMs += 1000;
    EXPECT_TRUE(test::waitUntil([&] {
        // Now the silent window's held pings are answered too, which must clear its pid.
        client.answer({answering, silent});
        return source.unresponsivePids().isEmpty();
    }));

    // A Wayland session is never pinged.
    XcbWindowOwnerSource wayland(2000, true, [&nowMs] { return nowMs; });
    EXPECT_TRUE(wayland.unresponsivePids().isEmpty());
    // Moves well past the limit, so a ping sent by the call before would now be overdue and show
    // up.
    nowMs += 60'000;
    EXPECT_TRUE(wayland.unresponsivePids().isEmpty());
    xcb_disconnect(apps);
}
