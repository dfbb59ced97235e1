/*
 * Asks the session bus two blocking questions in turn, whether the portal's name has an owner and
 * whether its object answers a ScreenCast property, and takes an error or a missing owner as no.
 */
#include "QuorvelKit/Platform/Linux/Portal/ScreenCastPortalProbe.h"

#include "dbus/BusDaemonProxy.h"
#include "dbus/DBusPropertiesProxy.h"

#include <QDBusVariant>

namespace quorvel {

bool screenCastPortalOffered(const QDBusConnection& session, int timeoutMs)
{
    const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    if (!session.isConnected())
        return false;
    BusDaemonProxy daemon(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"), session);
    daemon.setTimeout(timeoutMs);
    // Asking the bus daemon first keeps the property read below from going to a name without an
    // owner, which the bus could answer by starting the service.
    QDBusPendingReply<bool> owned = daemon.NameHasOwner(service);
    owned.waitForFinished();
    if (owned.isError() || !owned.value())
        return false;
    DBusPropertiesProxy portal(service, QStringLiteral("/org/freedesktop/portal/desktop"), session);
    portal.setTimeout(timeoutMs);
    // Answered only where the interface is offered.
    QDBusPendingReply<QDBusVariant> modes =
        portal.Get(QStringLiteral("org.freedesktop.portal.ScreenCast"), QStringLiteral("AvailableCursorModes"));
    modes.waitForFinished();
    return !modes.isError();
}

} // namespace quorvel
