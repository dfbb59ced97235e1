/*
 * Answers zone lookups and changes from `zones`, or refuses changes with a D-Bus error.
 */
#include "tests/support/FakeFirewalld.h"

#include "dbus/FirewallD1ZoneAdaptor.h"

#include <QDBusMessage>

namespace quorvel::test {

FakeFirewalld::FakeFirewalld()
{
    new FirewallD1ZoneAdaptor(this);
}

QString FakeFirewalld::getZoneOfInterface(const QString& interface)
{
    return zones.value(interface);
}

QString FakeFirewalld::changeZoneOfInterface(const QString& zone, const QString& interface)
{
    // Recorded before the refusal, so refused changes count too.
    askedInteractively = message().isInteractiveAuthorizationAllowed();
    if (refuse) {
        // Once an error reply is sent, the returned value is not.
        sendErrorReply(QStringLiteral("org.fedoraproject.FirewallD1.Exception"),
                       QStringLiteral("NOT_AUTHORIZED: changeZoneOfInterface"));
        return {};
    }
    // An empty zone name stands for the default zone.
    zones.insert(interface, zone.isEmpty() ? defaultZone : zone);
    return zone;
}

} // namespace quorvel::test
