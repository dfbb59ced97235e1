/*
 * Tries the display on a detached thread while the caller waits on a condition variable, at most
 * until the deadline. The two sides meet only in the shared Attempt, and its xcb error code is
 * turned into a sentence for the user.
 */
#include "QuorvelKit/Platform/Linux/X11/X11DisplayProbe.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <xcb/xcb.h>

namespace quorvel::X11DisplayProbe {
namespace {

// Shared with the connecting thread, which may outlive the wait.
struct Attempt {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    int error = 0;
};

QString describe(int error, const QString& name)
{
    switch (error) {
    case XCB_CONN_CLOSED_PARSE_ERR:
        return QStringLiteral("\"%1\" is not a valid display name").arg(name);
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return QStringLiteral("display %1 has no such screen").arg(name);
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
        return QStringLiteral("there was not enough memory to connect to display %1").arg(name);
    default:
        return QStringLiteral("no X server answers on display %1, or it refused this user").arg(name);
    }
}

} // namespace

std::optional<QString> problem(const QByteArray& display, int deadlineMs)
{
    const QString name = QString::fromLocal8Bit(display.isEmpty() ? qgetenv("DISPLAY") : display);
    auto attempt = std::make_shared<Attempt>();
    // xcb_connect() blocks and takes no time limit, so it needs a thread that can be left behind.
    // That thread owns copies of all it uses and touches nothing of this stack frame.
    std::thread([attempt, display] {
        xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
        // A failed xcb_connect() still returns an object, which carries the error and must be
        // disconnected like a good one.
        const int error = xcb_connection_has_error(connection);
        xcb_disconnect(connection);
        const std::lock_guard lock(attempt->mutex);
        attempt->finished = true;
        attempt->error = error;
        attempt->done.notify_all();
    }).detach();

    std::unique_lock lock(attempt->mutex);
    // The predicate also covers a thread that finished before the wait began. A deadline of 1500
    // reads as 1.5 seconds.
    if (!attempt->done.wait_for(lock, std::chrono::milliseconds(deadlineMs), [&] { return attempt->finished; }))
        return QStringLiteral("display %1 did not answer within %2 seconds").arg(name).arg(deadlineMs / 1000.0);
    if (attempt->error != 0)
        return describe(attempt->error, name);
    return std::nullopt;
}

} // namespace quorvel::X11DisplayProbe
