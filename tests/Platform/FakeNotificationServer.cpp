/*
 * Plays a notification server that records each call in public lists and answers by flags the test
 * sets beforehand.
 */
#include "tests/Platform/FakeNotificationServer.h"

#include "dbus/NotificationsAdaptor.h"

namespace quorvel::test {

FakeNotificationServer::FakeNotificationServer()
{
    // The adaptor is a child of this object, which deletes it.
    new NotificationsAdaptor(this);
}

QStringList FakeNotificationServer::GetCapabilities()
{
    return capabilities;
}

uint FakeNotificationServer::Notify(const QString& application, uint replaces, const QString& icon,
                                    const QString& summary, const QString& body, const QStringList& actions,
                                    const QVariantMap& hints, int timeout)
{
    if (!answers) {
        // With a delayed reply Qt sends nothing, so the 0 below never reaches the caller.
        setDelayedReply(true);
        ++held;
        return 0;
    }
    // A replacement keeps its id; new ones count up from lastId, so the first is 41.
    const uint id = replaces != 0 ? replaces : ++lastId;
    shown.append({application, replaces, icon, summary, body, actions, hints, timeout, id});
    return id;
}

void FakeNotificationServer::CloseNotification(uint id)
{
    closed.append(id);
}

uint FakeNotificationServer::Inhibit(const QString&, const QString&, const QVariantMap&)
{
    if (!inhibits) {
        sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), QStringLiteral("no inhibition here"));
        return 0;
    }
    // Cookies run 17, 18 and on; the list never shrinks, so none repeats.
    inhibitions.append(17 + uint(inhibitions.size()));
    return inhibitions.last();
}

void FakeNotificationServer::UnInhibit(uint cookie)
{
    uninhibited.append(cookie);
}

} // namespace quorvel::test
