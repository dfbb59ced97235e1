/*
 * Reports how long the user has been idle and registers activity through round trips on one xcb
 * connection kept between calls. Each request to the server goes through connectIfNeeded first,
 * which reuses a working connection or opens a new one and refills the root window and extension
 * flags with it. The caller then blocks until the server's reply or error is in, and a failure
 * comes back as nullopt or false.
 */
#include "QuorvelKit/Platform/Linux/X11/X11UserActivitySource.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

namespace quorvel {

X11UserActivitySource::X11UserActivitySource(QByteArray display, bool waylandSession)
    : m_display(std::move(display)), m_wayland(waylandSession)
{
}

X11UserActivitySource::~X11UserActivitySource()
{
    disconnect();
}

bool X11UserActivitySource::isWaylandSession(const QProcessEnvironment& environment)
{
    const QString type = environment.value(QStringLiteral("XDG_SESSION_TYPE"));
    // A session type that is set decides alone: "x11" gives false even when WAYLAND_DISPLAY is set
    // too.
    if (!type.isEmpty())
        return type == QLatin1String("wayland");
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

void X11UserActivitySource::disconnect()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    // Null marks "not connected", so the destructor can call this again after a failed connect.
    m_connection = nullptr;
}

bool X11UserActivitySource::connectIfNeeded()
{
    if (m_wayland || m_display.isEmpty())
        return false;
    // An xcb connection never recovers from an error, so a broken one is replaced below.
    if (m_connection && xcb_connection_has_error(m_connection) == 0)
        return true;
    disconnect();
    int screenNumber = 0;
    m_connection = xcb_connect(m_display.constData(), &screenNumber);
    // xcb_connect returns an object even on failure, and that object must still be released with
    // xcb_disconnect.
    if (xcb_connection_has_error(m_connection) != 0) {
        disconnect();
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // A display of ":0.1" gives screenNumber 1, so one step reaches the second root.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        disconnect();
        return false;
    }
    m_root = screens.data->root;
    const xcb_query_extension_reply_t* saver = xcb_get_extension_data(m_connection, &xcb_screensaver_id);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(m_connection, &xcb_test_id);
    m_hasScreenSaver = saver && saver->present;
    m_hasXTest = xtest && xtest->present;
    return true;
}

std::optional<double> X11UserActivitySource::idleSeconds()
{
    if (!connectIfNeeded() || !m_hasScreenSaver)
        return std::nullopt;
    const xcb_screensaver_query_info_cookie_t cookie = xcb_screensaver_query_info(m_connection, m_root);
    std::unique_ptr<xcb_screensaver_query_info_reply_t, decltype(&std::free)> reply(
        xcb_screensaver_query_info_reply(m_connection, cookie, nullptr), &std::free);
    if (!reply)
        return std::nullopt;
    // The server counts milliseconds: 2500 becomes 2.5.
    return reply->ms_since_user_input / 1000.0;
}

bool X11UserActivitySource::declareUserActivity()
{
    if (!connectIfNeeded())
        return false;
    // Restarts the server's screen saver and display power timers.
    const xcb_void_cookie_t cookie = xcb_force_screen_saver_checked(m_connection, XCB_SCREEN_SAVER_RESET);
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(m_connection, cookie), &std::free);
    return !error;
}

bool X11UserActivitySource::postZeroDistancePointerMove()
{
    if (!connectIfNeeded() || !m_hasXTest)
        return false;
    // A relative motion (detail 1) of 0, 0: the pointer stays, the server sees input.
    const xcb_void_cookie_t cookie =
        xcb_test_fake_input_checked(m_connection, XCB_MOTION_NOTIFY, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(m_connection, cookie), &std::free);
    return !error;
}

} // namespace quorvel
