/*
 * Drives the X11 activity source against an Xvfb server started for the test, so idle time and
 * pointer come from that server and not from the desktop. One test lets idle time grow, reports
 * activity and sends a pointer move of zero distance, then checks that the idle time fell while
 * the pointer stayed put. The others check that the source gives no answer without a usable X
 * display, or once its server is gone. Without Xvfb the tests that need it are skipped.
 */
#include "QuorvelKit/Platform/Linux/X11/X11UserActivitySource.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XvfbServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace quorvel {
namespace {

struct PointerPosition {
    int x = -1;
    int y = -1;
    bool operator==(const PointerPosition&) const = default;
};

PointerPosition pointerOn(const QByteArray& display)
{
    // xcb_connect returns a connection object even when it fails, so the error check decides, and
    // the disconnect below is needed on both paths.
    xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
    PointerPosition position;
    if (xcb_connection_has_error(c) == 0) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        // The reply is allocated with malloc by xcb, hence std::free as the deleter.
        std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
            xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr), &std::free);
        if (reply)
            position = {reply->root_x, reply->root_y};
    }
    xcb_disconnect(c);
    return position;
}

TEST(X11UserActivitySource, IdleTimeStartsAgainAfterAZeroDistanceMotion)
{
    test::XvfbServer server;
    if (!server.start())
        GTEST_SKIP() << "Xvfb is not available";
    X11UserActivitySource activity(server.display(), false);

    std::optional<double> idle = activity.idleSeconds();
    ASSERT_TRUE(idle) << "the screen saver extension answers";
    // Let some idle time build up on the server's clock.
    ASSERT_TRUE(test::waitUntil([&] { return activity.idleSeconds().value_or(0) >= 0.3; }, 60000));
    // Taken after at least 0.3 s of idleness, so a restart from zero is clearly below it.
    const double before = *activity.idleSeconds();
    const PointerPosition where = pointerOn(server.display());

    EXPECT_TRUE(activity.declareUserActivity());
    EXPECT_TRUE(activity.postZeroDistancePointerMove());
    // A missing answer becomes `before`, which is not less than itself, so the next check fails.
    const double after = activity.idleSeconds().value_or(before);
    EXPECT_LT(after, before);
    EXPECT_EQ(pointerOn(server.display()), where) << "the pointer stays where it was";
}

TEST(X11UserActivitySource, WaylandOrNoDisplayIsUnavailable)
{
    test::XvfbServer server;
    if (!server.start())
        GTEST_SKIP() << "Xvfb is not available";
    // In turn: a live display in a Wayland session, an empty display name, and a display name
    // other than the server's.
    for (X11UserActivitySource* activity :
         {new X11UserActivitySource(server.display(), true), new X11UserActivitySource(QByteArray(), false),
          new X11UserActivitySource(QByteArray(":4711"), false)}) {
        EXPECT_FALSE(activity->idleSeconds());
        EXPECT_FALSE(activity->declareUserActivity());
        EXPECT_FALSE(activity->postZeroDistancePointerMove());
        delete activity;
    }

    QProcessEnvironment environment;
    EXPECT_FALSE(X11UserActivitySource::isWaylandSession(environment));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    EXPECT_TRUE(X11UserActivitySource::isWaylandSession(environment));
    // An explicit session type outranks WAYLAND_DISPLAY, which is still set here.
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
    EXPECT_FALSE(X11UserActivitySource::isWaylandSession(environment));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    EXPECT_TRUE(X11UserActivitySource::isWaylandSession(environment));
}

TEST(X11UserActivitySource, ConnectsAgainAfterTheServerWentAway)
{
    auto server = std::make_unique<test::XvfbServer>();
    if (!server->start())
        GTEST_SKIP() << "Xvfb is not available";
    // Copied now, because the server object is destroyed below.
    const QByteArray display = server->display();
    X11UserActivitySource activity(display, false);
    ASSERT_TRUE(activity.idleSeconds());
    server.reset();
    EXPECT_FALSE(activity.idleSeconds());
    EXPECT_FALSE(activity.postZeroDistancePointerMove());
}

} // namespace
} // namespace quorvel
