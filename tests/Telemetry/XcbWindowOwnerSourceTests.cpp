#include "QuorvelKit/Platform/Linux/XcbWindowOwnerSource.h"

#include "tests/support/TestSupport.h"
#include "tests/support/XvfbServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace quorvel;

namespace {

using test::XvfbServer;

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
    const char wmClass[] = "quorvel-test\0QuorvelTest";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof wmClass, wmClass);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, xcbTestAtom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW,
                        32, 1, &window);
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
    EXPECT_EQ(owners, (QList<WindowOwner>{{::getpid(), QStringLiteral("QuorvelTest"), QStringLiteral("quorvel-test")}}));

    // A hung server: the read returns empty instead of blocking its caller.
    server.pause();
    EXPECT_TRUE(source.windowOwners().isEmpty());
    server.resume();
    xcb_disconnect(wm);
}
