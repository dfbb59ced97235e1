#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCast.h"

#include "QuorvelKit/Platform/DBusClient.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QPointer>
#include <QUuid>

#include <fcntl.h>
#include <unistd.h>

namespace quorvel {
namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenCastInterface = QStringLiteral("org.freedesktop.portal.ScreenCast");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");

constexpr uint sourceMonitor = 1;
constexpr uint cursorHidden = 1;
constexpr uint cursorEmbedded = 2;
constexpr uint persistUntilRevoked = 2;

QString newToken()
{
    return QStringLiteral("quorvel") + QUuid::createUuid().toString(QUuid::Id128);
}

std::optional<QPair<int, int>> pairOf(const QVariant& value)
{
    const QVariantList list = value.toList();
    if (list.size() != 2)
        return std::nullopt;
    return QPair<int, int>(list[0].toInt(), list[1].toInt());
}

} // namespace

ScreenCastGrant::~ScreenCastGrant()
{
    if (pipeWireFd >= 0)
        ::close(pipeWireFd);
    if (closeSession)
        closeSession();
}

void ScreenCastEnd::setHandler(std::function<void()> handler)
{
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
    if (m_ended && m_handler)
        std::exchange(m_handler, nullptr)();
}

void ScreenCastEnd::fire()
{
    std::lock_guard lock(m_mutex);
    m_ended = true;
    if (m_handler)
        std::exchange(m_handler, nullptr)();
}

PortalScreenCast::PortalScreenCast(QDBusConnection bus, Settings& settings, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_settings(settings)
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        finish(Answer::unavailable, QStringLiteral("The desktop's screen sharing service did not answer."));
    });
}

PortalScreenCast::~PortalScreenCast()
{
    stopListening();
    for (const QString& handle : m_watched.keys())
        unwatchSession(handle);
    if (!m_session.isEmpty())
        closeSession(m_session);
    std::lock_guard lock(m_grantMutex);
    m_grant.reset();
}

void PortalScreenCast::request(const Request& request, std::function<void(Answer, QString)> answer)
{
    if (m_step != Step::idle) {
        QTimer::singleShot(0, this, [answer] {
            answer(Answer::unavailable, QStringLiteral("Screen sharing is already being asked for."));
        });
        return;
    }
    release(); // a grant nobody took is given up before asking again
    m_request = request;
    m_answer = std::move(answer);
    readCursorModes();
}

void PortalScreenCast::release()
{
    std::unique_ptr<ScreenCastGrant> grant;
    {
        std::lock_guard lock(m_grantMutex);
        grant = std::move(m_grant);
    }
}

std::unique_ptr<ScreenCastGrant> PortalScreenCast::takeGrant()
{
    std::lock_guard lock(m_grantMutex);
    return std::move(m_grant);
}

std::optional<std::pair<std::optional<QSize>, std::optional<QPoint>>> PortalScreenCast::grantGeometry() const
{
    std::lock_guard lock(m_grantMutex);
    if (!m_grant)
        return std::nullopt;
    return std::make_pair(m_grant->logicalSize, m_grant->position);
}

void PortalScreenCast::readCursorModes()
{
    // Also tells whether the desktop has a screen sharing portal at all.
    m_step = Step::cursorModes;
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath,
                                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << screenCastInterface << QStringLiteral("AvailableCursorModes");
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (m_step != Step::cursorModes)
            return;
        const QDBusPendingReply<QDBusVariant> reply = *w;
        if (reply.isError()) {
            finish(Answer::unavailable, QStringLiteral("This desktop offers no screen sharing service."));
            return;
        }
        m_cursorModes = reply.value().variant().toUInt();
        createSession();
    });
}

void PortalScreenCast::listenOn(const QString& requestPath)
{
    stopListening();
    m_requestPath = requestPath;
    // QtDBus delivers bus signals to slots named by signature only.
    m_bus.connect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                  SLOT(response(uint, QVariantMap)));
}

void PortalScreenCast::stopListening()
{
    if (m_requestPath.isEmpty())
        return;
    m_bus.disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                     SLOT(response(uint, QVariantMap)));
    m_requestPath.clear();
}

void PortalScreenCast::callWithResponse(const QString& method, QList<QVariant> arguments, QVariantMap options,
                                        int responseTimeoutMs)
{
    // The portal answers on a request object whose path follows from our bus
    // name and a token of ours; listening before the call misses no answer.
    const QString token = newToken();
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listenOn(portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);
    options.insert(QStringLiteral("handle_token"), token);

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, screenCastInterface, method);
    arguments.append(options);
    call.setArguments(arguments);
    const Step step = m_step;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, step](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (m_step != step)
            return;
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            finish(Answer::unavailable,
                   QStringLiteral("The desktop's screen sharing service failed: %1").arg(reply.error().message()));
            return;
        }
        // An older portal may answer on a path of its own choosing.
        if (reply.value().path() != m_requestPath)
            listenOn(reply.value().path());
    });
    m_timeout.start(responseTimeoutMs);
}

void PortalScreenCast::createSession()
{
    m_step = Step::createSession;
    callWithResponse(QStringLiteral("CreateSession"), {},
                     {{QStringLiteral("session_handle_token"), newToken()}}, stepTimeoutMs);
}

void PortalScreenCast::selectSources(uint cursorModes)
{
    m_step = Step::selectSources;
    QVariantMap options{{QStringLiteral("types"), QVariant::fromValue(sourceMonitor)},
                        {QStringLiteral("multiple"), false},
                        {QStringLiteral("persist_mode"), QVariant::fromValue(persistUntilRevoked)}};
    // The pointer drawn into the pictures when asked and offered, else left out
    // when that is offered; a desktop offering neither draws what it likes.
    const uint wanted = m_request.showsCursor ? cursorEmbedded : cursorHidden;
    if (cursorModes & wanted)
        options.insert(QStringLiteral("cursor_mode"), QVariant::fromValue(wanted));
    else if (cursorModes & cursorHidden)
        options.insert(QStringLiteral("cursor_mode"), QVariant::fromValue(cursorHidden));
    if (const auto token = m_settings.string(QString::fromLatin1(restoreTokenKey)); token && !token->isEmpty())
        options.insert(QStringLiteral("restore_token"), *token);
    callWithResponse(QStringLiteral("SelectSources"), {QVariant::fromValue(QDBusObjectPath(m_session))}, options,
                     stepTimeoutMs);
}

void PortalScreenCast::startCast()
{
    m_step = Step::start;
    callWithResponse(QStringLiteral("Start"), {QVariant::fromValue(QDBusObjectPath(m_session)), QString()}, {},
                     dialogueTimeoutMs);
}

void PortalScreenCast::response(uint code, const QVariantMap& results)
{
    if (m_step != Step::createSession && m_step != Step::selectSources && m_step != Step::start)
        return;
    stopListening();
    m_timeout.stop();
    if (code == 1) {
        finish(Answer::declined);
        return;
    }
    if (code != 0) {
        finish(Answer::refused);
        return;
    }
    switch (m_step) {
    case Step::createSession:
        m_session = plainDBusValue(results.value(QStringLiteral("session_handle"))).toString();
        if (m_session.isEmpty()) {
            finish(Answer::unavailable, QStringLiteral("The desktop's screen sharing service gave no session."));
            return;
        }
        selectSources(m_cursorModes);
        return;
    case Step::selectSources:
        startCast();
        return;
    case Step::start: {
        // A new token each time: the one used is spent.
        const QString token = plainDBusValue(results.value(QStringLiteral("restore_token"))).toString();
        if (!token.isEmpty())
            m_settings.setValue(QString::fromLatin1(restoreTokenKey), token);
        const QVariantList streams = plainDBusValue(results.value(QStringLiteral("streams"))).toList();
        const QVariantList first = streams.isEmpty() ? QVariantList() : streams.first().toList();
        if (first.size() < 1) {
            finish(Answer::refused);
            return;
        }
        const QVariantMap properties = first.size() > 1 ? first[1].toMap() : QVariantMap();
        std::optional<QSize> size;
        std::optional<QPoint> position;
        if (const auto s = pairOf(properties.value(QStringLiteral("size"))); s && s->first > 0 && s->second > 0)
            size = QSize(s->first, s->second);
        if (const auto p = pairOf(properties.value(QStringLiteral("position"))))
            position = QPoint(p->first, p->second);
        openRemote(first[0].toUInt(), size, position);
        return;
    }
    default:
        return;
    }
}

void PortalScreenCast::openRemote(quint32 nodeId, std::optional<QSize> size, std::optional<QPoint> position)
{
    m_step = Step::openRemote;
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, screenCastInterface,
                                                       QStringLiteral("OpenPipeWireRemote"));
    call << QVariant::fromValue(QDBusObjectPath(m_session)) << QVariantMap();
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, nodeId, size, position](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                if (m_step != Step::openRemote)
                    return;
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
                const int fd = reply.isError() || !reply.value().isValid()
                    ? -1
                    : ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 3);
                if (fd < 0) {
                    finish(Answer::unavailable, QStringLiteral("The shared screen could not be opened."));
                    return;
                }
                auto grant = std::make_unique<ScreenCastGrant>();
                grant->pipeWireFd = fd;
                grant->nodeId = nodeId;
                grant->logicalSize = size;
                grant->position = position;
                const QString handle = std::exchange(m_session, QString());
                watchSession(handle, grant->end);
                // Sent from whichever thread drops the grant: a send needs no reply.
                grant->closeSession = [bus = m_bus, handle, self = QPointer<PortalScreenCast>(this)]() mutable {
                    bus.send(QDBusMessage::createMethodCall(portalService, handle, sessionInterface,
                                                           QStringLiteral("Close")));
                    QMetaObject::invokeMethod(self, [self, handle] {
                        if (self)
                            self->unwatchSession(handle);
                    }, Qt::QueuedConnection);
                };
                {
                    std::lock_guard lock(m_grantMutex);
                    m_grant = std::move(grant);
                }
                finish(Answer::granted);
            });
}

void PortalScreenCast::watchSession(const QString& handle, std::weak_ptr<ScreenCastEnd> end)
{
    m_watched.insert(handle, std::move(end));
    m_bus.connect(portalService, handle, sessionInterface, QStringLiteral("Closed"), this,
                  SLOT(sessionClosed(QVariantMap)));
}

void PortalScreenCast::unwatchSession(const QString& handle)
{
    if (m_watched.remove(handle) == 0)
        return;
    m_bus.disconnect(portalService, handle, sessionInterface, QStringLiteral("Closed"), this,
                     SLOT(sessionClosed(QVariantMap)));
}

void PortalScreenCast::sessionClosed(const QVariantMap&)
{
    if (!calledFromDBus())
        return;
    const QString handle = message().path();
    const auto end = m_watched.value(handle).lock();
    unwatchSession(handle);
    if (end)
        end->fire();
}

void PortalScreenCast::closeSession(const QString& handle)
{
    m_bus.send(QDBusMessage::createMethodCall(portalService, handle, sessionInterface, QStringLiteral("Close")));
}

void PortalScreenCast::finish(Answer answer, const QString& detail)
{
    stopListening();
    m_timeout.stop();
    m_step = Step::idle;
    if (answer != Answer::granted && !m_session.isEmpty())
        closeSession(std::exchange(m_session, QString()));
    auto done = std::exchange(m_answer, nullptr);
    if (done)
        done(answer, detail);
}

} // namespace quorvel
