/*
 * Turns the display off over a short-lived X connection and suspends the machine through a
 * blocking logind call. The two share no state beyond the object's construction, and both report
 * failure by returning false.
 */
#include "QuorvelKit/Platform/Linux/DBus/LinuxPowerCommands.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindCalls.h"
#include "dbus/Login1ManagerProxy.h"

#include <xcb/dpms.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace quorvel {

LinuxPowerCommands::LinuxPowerCommands(LinuxDBusClient& bus, QByteArray display)
    : m_system(bus.connection(DBusBus::system)), m_display(std::move(display))
{
}

bool LinuxPowerCommands::sleepDisplay()
{
    if (m_display.isEmpty())
        return false;
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect(m_display.constData(), nullptr), &xcb_disconnect);
    xcb_connection_t* c = connection.get();
    // xcb_connect() returns an object even when it fails, so the error has to be asked for here;
    // the unique_ptr disconnects on each return path.
    if (xcb_connection_has_error(c))
        return false;
    xcb_dpms_capable_reply_t* capable = xcb_dpms_capable_reply(c, xcb_dpms_capable(c), nullptr);
    // The reply is null when the request failed, which counts as not capable.
    const bool isCapable = capable && capable->capable;
    std::free(capable);
    if (!isCapable)
        return false;
    // Power management must be on for a forced level to take.
    xcb_generic_error_t* error = xcb_request_check(c, xcb_dpms_enable_checked(c));
    // Forced only if enabling succeeded, so at most one error is held, and it is freed below;
    // free() accepts null.
    if (!error)
        error = xcb_request_check(c, xcb_dpms_force_level_checked(c, XCB_DPMS_DPMS_MODE_OFF));
    const bool ok = !error;
    std::free(error);
    return ok;
}

bool LinuxPowerCommands::suspend()
{
    // Not interactive: polkit decides without asking. Made on the calling thread, which blocks on it.
    Login1ManagerProxy manager(LogindCalls::service, LogindCalls::managerPath, m_system);
    manager.setTimeout(suspendTimeoutMs);
    QDBusPendingReply<> reply = manager.Suspend(false);
    reply.waitForFinished();
    return !reply.isError();
}

} // namespace quorvel
