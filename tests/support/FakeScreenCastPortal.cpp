/*
 * Plays the portal's side of a screen sharing conversation: CreateSession, SelectSources and Start
 * log the call, return a request path and send their results later as a Response on that path,
 * while OpenPipeWireRemote replies directly with a descriptor. A call naming another session is
 * noted in wrongSessions but still answered, so a test has to look at that list. The request path
 * is built from the caller's bus name, so those first three must be reached over D-Bus.
 */
#include "tests/support/FakeScreenCastPortal.h"

#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCastStream.h"
#include "dbus/PortalScreenCastAdaptor.h"
#include "dbus/PortalSessionAdaptor.h"
#include "tests/support/FakeScreenshotPortal.h"

#include <QDBusMessage>
#include <QTimer>

namespace quorvel::test {

FakePortalSession::FakePortalSession()
{
    new PortalSessionAdaptor(this);
}

FakeScreenCastPortal::FakeScreenCastPortal(QDBusConnection bus, int remoteFd)
    : m_bus(std::move(bus)), m_remoteFd(remoteFd)
{
    // QtDBus can marshal custom types, such as the streams in Start's results, only once they are
    // registered.
    registerPortalScreenCastTypes();
    new PortalScreenCastAdaptor(this);
}

QDBusObjectPath FakeScreenCastPortal::CreateSession(const QVariantMap& o)
{
    return respond(QStringLiteral("CreateSession"), o, {{QStringLiteral("session_handle"), sessionPath}});
}

QDBusObjectPath FakeScreenCastPortal::SelectSources(const QDBusObjectPath& session, const QVariantMap& o)
{
    checkSession(QStringLiteral("SelectSources"), session);
    return respond(QStringLiteral("SelectSources"), o, {});
}

QDBusObjectPath FakeScreenCastPortal::Start(const QDBusObjectPath& session, const QString&, const QVariantMap& o)
{
    checkSession(QStringLiteral("Start"), session);
    const PortalScreenCastStream stream{42,
                                        {{QStringLiteral("size"), QVariant::fromValue(PortalIntPair{1280, 800})},
                                         {QStringLiteral("position"), QVariant::fromValue(PortalIntPair{0, 0})},
                                         {QStringLiteral("source_type"), QVariant::fromValue(uint(1))}}};
    return respond(QStringLiteral("Start"), o,
                   {{QStringLiteral("streams"), QVariant::fromValue(PortalScreenCastStreams{stream})},
                    {QStringLiteral("restore_token"), nextToken}});
}

QDBusUnixFileDescriptor FakeScreenCastPortal::OpenPipeWireRemote(const QDBusObjectPath& session, const QVariantMap& o)
{
    checkSession(QStringLiteral("OpenPipeWireRemote"), session);
    calls.append(QStringLiteral("OpenPipeWireRemote"));
    options[QStringLiteral("OpenPipeWireRemote")] = o;
    // QDBusUnixFileDescriptor duplicates the descriptor, so m_remoteFd stays open and is not
    // closed here.
    return QDBusUnixFileDescriptor(m_remoteFd);
}

void FakeScreenCastPortal::checkSession(const QString& method, const QDBusObjectPath& session)
{
    if (session.path() != sessionPath)
        wrongSessions.append(method);
}

QDBusObjectPath FakeScreenCastPortal::respond(const QString& method, const QVariantMap& o, QVariantMap results)
{
    calls.append(method);
    options[method] = o;
    // Caller :1.42 with handle_token t1 gets a path ending in /request/1_42/t1. The caller can
    // work this out beforehand and listen there before it calls.
    QString sender = message().service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/')
        + o.value(QStringLiteral("handle_token")).toString();
    const uint code = codes.value(method, 0);
    // The zero timer waits for the event loop, so the method's reply goes out before the Response.
    // Code and results are copied now: changing codes or nextToken afterwards does not alter this
    // answer.
    QTimer::singleShot(0, this, [this, path, code, results] {
        // The signal leaves from the connection's own thread, so the request
        // stays served (until the portal goes) rather than going at once.
        auto* request = new FakePortalRequest;
        request->setParent(this);
        // Each call needs its own handle_token, since registerObject refuses a path that is
        // already taken.
        m_bus.registerObject(path, request, QDBusConnection::ExportAdaptors);
        emit request->Response(code, code == 0 ? results : QVariantMap());
    });
    return QDBusObjectPath(path);
}

} // namespace quorvel::test
