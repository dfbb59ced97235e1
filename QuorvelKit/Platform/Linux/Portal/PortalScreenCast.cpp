/*
 * Asks the desktop portal for one shared screen through a chain of asynchronous D-Bus calls, with
 * m_step naming the answer now awaited. Each answer starts the next step, and one that arrives
 * when its step is no longer current is dropped. finish() returns the chain to idle and hands the
 * outcome to the caller. A granted screen waits in m_grant, under m_grantMutex, until takeGrant()
 * moves it out; from then on the grant owns the descriptor and the portal session. m_watched keeps
 * listening to granted sessions, so that one the desktop closes reaches the grant's holder through
 * ScreenCastEnd.
 */
#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCast.h"

#include "QuorvelKit/Platform/Linux/DBus/ProxyPropertyRead.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCastStream.h"
#include "QuorvelKit/Platform/Settings.h"
#include "dbus/PortalRequestProxy.h"
#include "dbus/PortalScreenCastProxy.h"
#include "dbus/PortalSessionProxy.h"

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

constexpr uint sourceMonitor = 1;
constexpr uint cursorHidden = 1;
constexpr uint cursorEmbedded = 2;
constexpr uint persistUntilRevoked = 2;

// Id128 writes the UUID as 32 hex digits without braces or hyphens. The token becomes an element
// of an object path, where only letters, digits and '_' are allowed.
QString newToken()
{
    return QStringLiteral("quorvel") + QUuid::createUuid().toString(QUuid::Id128);
}

// A session handle as the portal gives it: an object path, or its text.
QString handleText(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    // Any other type, a missing result included, gives an empty string, which response() treats as
    // no session.
    return value.userType() == QMetaType::QString ? value.toString() : QString();
}

// Close needs no answer: it is sent and left, from whichever thread.
void sendClose(const QDBusConnection& bus, const QString& handle)
{
    PortalSessionProxy session(portalService, handle, bus);
    session.Close();
}

} // namespace

ScreenCastGrant::~ScreenCastGrant()
{
    // Descriptor 0 is valid, so -1 marks none. A holder that passes the descriptor on to an owner
    // of its own must set this to -1 first, or it is closed twice.
    if (pipeWireFd >= 0)
        ::close(pipeWireFd);
    if (closeSession)
        closeSession();
}

void ScreenCastEnd::setHandler(std::function<void()> handler)
{
    // The mutex is not recursive and is held while the handler runs, so a handler must not call
    // setHandler() or fire() on the same object.
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
    if (m_ended && m_handler)
        std::exchange(m_handler, nullptr)();
}

void ScreenCastEnd::fire()
{
    std::lock_guard lock(m_mutex);
    // Remembered even when no handler is set, so that a later setHandler() still reports the end.
    // The exchange empties m_handler before the call, so a second fire() does not run it again.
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
    m_requestProxy.reset();
    // keys() returns a copy, which is needed because unwatchSession() erases from m_watched during
    // the loop.
    for (const QString& handle : m_watched.keys())
        unwatchSession(handle);
    // m_session is set only between the CreateSession answer and the grant; a granted session is
    // closed by its grant instead.
    if (!m_session.isEmpty())
        closeSession(m_session);
    std::lock_guard lock(m_grantMutex);
    m_grant.reset();
}

bool PortalScreenCast::isOffered(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return false;
    PortalScreenCastProxy portal(portalService, portalPath, bus);
    portal.setTimeout(3000);
    // The value is not used: the read blocks until an answer or the 3000 ms deadline, and the
    // error it leaves decides the result.
    portal.availableCursorModes();
    return !portal.lastError().isValid();
}

void PortalScreenCast::request(const Request& request, std::function<void(Answer, QString)> answer)
{
    // The running request and its answer stay untouched. The second caller is told from the event
    // loop, so its callback does not run inside its own call to request().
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
    // Declared outside the locked block so that the grant is destroyed after the mutex is
    // released; closing the descriptor and the session then holds up no thread waiting in
    // takeGrant().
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
    // An empty outer optional means no grant waits; an empty inner one means that the portal did
    // not tell that value.
    if (!m_grant)
        return std::nullopt;
    return std::make_pair(m_grant->logicalSize, m_grant->position);
}

void PortalScreenCast::readCursorModes()
{
    // Also tells whether the desktop has a screen sharing portal at all.
    m_step = Step::cursorModes;
    registerPortalScreenCastTypes();
    PortalScreenCastProxy portal(portalService, portalPath, m_bus);
    portal.setTimeout(callTimeoutMs);
    auto* watcher
        = new QDBusPendingCallWatcher(QUORVEL_READ_PROPERTY(portal, availableCursorModes, AvailableCursorModes), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (m_step != Step::cursorModes)
            return;
        const QDBusPendingReply<QDBusVariant> reply = *w;
        if (reply.isError()) {
            finish(Answer::unavailable, QStringLiteral("This desktop offers no screen sharing service."));
            return;
        }
        // Kept until CreateSession has answered, when response() passes it to selectSources() as a
        // bit mask.
        m_cursorModes = propertyValue<uint>(reply);
        createSession();
    });
}

void PortalScreenCast::listenOn(const QString& requestPath)
{
    // One request is listened to at a time: a new path replaces the previous listener.
    stopListening();
    m_requestProxy = std::make_unique<PortalRequestProxy>(portalService, requestPath, m_bus);
    connect(m_requestProxy.get(), &PortalRequestProxy::Response, this, &PortalScreenCast::response);
}

void PortalScreenCast::stopListening()
{
    // Also called from the request's own signal: it goes once that has returned.
    if (m_requestProxy)
        m_requestProxy.release()->deleteLater();
}

void PortalScreenCast::callWithResponse(
    const std::function<QDBusPendingCall(PortalScreenCastProxy&, const QVariantMap&)>& call, QVariantMap options,
    int responseTimeoutMs)
{
    // The portal answers on a request object whose path follows from our bus
    // name and a token of ours; listening before the call misses no answer.
    const QString token = newToken();
    // A bus name of ":1.42" becomes "1.42" and then "1_42", so the request path ends in
    // "/request/1_42/" followed by the token. The portal forms the same path from the handle_token
    // option, so both must carry the same token.
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString requestPath = portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    listenOn(requestPath);
    options.insert(QStringLiteral("handle_token"), token);

    PortalScreenCastProxy portal(portalService, portalPath, m_bus);
    portal.setTimeout(callTimeoutMs);
    // The Response signal may overtake the reply to the call itself and move m_step on. Comparing
    // with the step at sending time keeps such a late reply from disturbing the next step.
    const Step step = m_step;
    auto* watcher = new QDBusPendingCallWatcher(call(portal, options), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, step, requestPath](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (m_step != step)
            return;
        // This reply carries only the request's path; the outcome comes separately, through
        // response().
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            finish(Answer::unavailable,
                   QStringLiteral("The desktop's screen sharing service failed: %1").arg(reply.error().message()));
            return;
        }
        // An older portal may answer on a path of its own choosing.
        if (reply.value().path() != requestPath && m_requestProxy)
            listenOn(reply.value().path());
    });
    // callTimeoutMs covers only the reply to the method call. This timer covers the wait for
    // Response and starts afresh with each step; when it runs out, the whole request ends as
    // unavailable.
    m_timeout.start(responseTimeoutMs);
}

void PortalScreenCast::createSession()
{
    // Set before callWithResponse(), which records m_step to recognise its reply; the other steps
    // keep the same order.
    m_step = Step::createSession;
    // Two tokens go out: session_handle_token names the session, and the handle_token added by
    // callWithResponse() names this one request.
    callWithResponse([](PortalScreenCastProxy& portal, const QVariantMap& options) { return portal.CreateSession(options); },
                     {{QStringLiteral("session_handle_token"), newToken()}}, stepTimeoutMs);
}

void PortalScreenCast::selectSources(uint cursorModes)
{
    m_step = Step::selectSources;
    // The numbers are wrapped as uint so that they travel as D-Bus type u, which the portal
    // expects for these options.
    QVariantMap options{{QStringLiteral("types"), QVariant::fromValue(sourceMonitor)},
                        {QStringLiteral("multiple"), false},
                        {QStringLiteral("persist_mode"), QVariant::fromValue(persistUntilRevoked)}};
    // The pointer drawn into the pictures when asked and offered, else left out
    // when that is offered; a desktop offering neither draws what it likes.
    const uint wanted = m_request.showsCursor ? cursorEmbedded : cursorHidden;
    // With the pointer wanted (2), offered modes of 3 give 3 & 2 = 2 and embedded is sent; modes
    // of 1 give 1 & 2 = 0, so hidden (1) is sent instead. Modes of 0 leave the option out.
    if (cursorModes & wanted)
        options.insert(QStringLiteral("cursor_mode"), QVariant::fromValue(wanted));
    else if (cursorModes & cursorHidden)
        options.insert(QStringLiteral("cursor_mode"), QVariant::fromValue(cursorHidden));
    // Without a stored token the option is left out, and the desktop has no earlier choice to
    // restore.
    if (const auto token = m_settings.string(QString::fromLatin1(restoreTokenKey)); token && !token->isEmpty())
        options.insert(QStringLiteral("restore_token"), *token);
    const QDBusObjectPath session(m_session);
    callWithResponse([session](PortalScreenCastProxy& portal,
                               const QVariantMap& all) { return portal.SelectSources(session, all); },
                     options, stepTimeoutMs);
}

void PortalScreenCast::startCast()
{
    m_step = Step::start;
    const QDBusObjectPath session(m_session);
    // The wait is dialogueTimeoutMs, ten minutes, because the answer comes only after the user has
    // dealt with the dialogue.
    callWithResponse([session](PortalScreenCastProxy& portal,
                               const QVariantMap& options) { return portal.Start(session, QString(), options); },
                     {}, dialogueTimeoutMs);
}

void PortalScreenCast::response(uint code, const QVariantMap& results)
{
    // The other steps expect no Response, so a signal that comes after finish() has returned to
    // idle changes nothing.
    if (m_step != Step::createSession && m_step != Step::selectSources && m_step != Step::start)
        return;
    stopListening();
    m_timeout.stop();
    // The portal answers 0 for success, 1 when the user cancelled, and another code when the
    // interaction ended some other way.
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
        m_session = handleText(results.value(QStringLiteral("session_handle")));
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
        const QString token = results.value(QStringLiteral("restore_token")).toString();
        // Stored before the streams are looked at, so a new token is kept even if the request is
        // then refused. An answer without a token leaves the stored one as it is.
        if (!token.isEmpty())
            m_settings.setValue(QString::fromLatin1(restoreTokenKey), token);
        const PortalScreenCastStreams streams = portalStreamsOf(results.value(QStringLiteral("streams")));
        if (streams.isEmpty()) {
            finish(Answer::refused);
            return;
        }
        // Only the first stream is used, since selectSources() asked for a single source.
        const QVariantMap& properties = streams.first().properties;
        std::optional<QSize> size;
        std::optional<QPoint> position;
        // A size needs both sides above zero: (1920, 1080) is kept, (0, 1080) counts as not told.
        // A position has no such check, because a monitor left of the origin may lie at (-1920,
        // 0).
        if (const auto s = portalPairOf(properties.value(QStringLiteral("size"))); s && s->first > 0 && s->second > 0)
            size = QSize(s->first, s->second);
        if (const auto p = portalPairOf(properties.value(QStringLiteral("position"))))
            position = QPoint(p->first, p->second);
        openRemote(streams.first().nodeId, size, position);
        return;
    }
    default:
        return;
    }
}

void PortalScreenCast::openRemote(quint32 nodeId, std::optional<QSize> size, std::optional<QPoint> position)
{
    m_step = Step::openRemote;
    PortalScreenCastProxy portal(portalService, portalPath, m_bus);
    // response() has stopped m_timeout, so this deadline is what ends the step if the portal stays
    // silent.
    portal.setTimeout(callTimeoutMs);
    auto* watcher = new QDBusPendingCallWatcher(portal.OpenPipeWireRemote(QDBusObjectPath(m_session), {}), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, nodeId, size, position](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                if (m_step != Step::openRemote)
                    return;
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
                // The reply closes its own descriptor when it is destroyed, so the grant needs a
                // duplicate. The duplicate is numbered 3 or higher, clear of the standard streams,
                // and is not inherited across exec.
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
                // Ownership of the session passes to the grant. With m_session empty, neither
                // finish() nor the destructor closes the session under the grant's holder.
                const QString handle = std::exchange(m_session, QString());
                watchSession(handle, grant->end);
                // Sent from whichever thread drops the grant: a send needs no reply.
                grant->closeSession = [bus = m_bus, handle, self = QPointer<PortalScreenCast>(this)]() mutable {
                    sendClose(bus, handle);
                    // m_watched belongs to this object's thread, so the removal is queued there
                    // instead of running on the thread that drops the grant.
                    QMetaObject::invokeMethod(self, [self, handle] {
                        if (self)
                            self->unwatchSession(handle);
                    }, Qt::QueuedConnection);
                };
                {
                    std::lock_guard lock(m_grantMutex);
                    m_grant = std::move(grant);
                }
                // Called after the grant is stored and the mutex released, so the answer callback
                // can call takeGrant() directly.
                finish(Answer::granted);
            });
}

void PortalScreenCast::watchSession(const QString& handle, std::weak_ptr<ScreenCastEnd> end)
{
    auto* session = new PortalSessionProxy(portalService, handle, m_bus, this);
    connect(session, &PortalSessionProxy::Closed, this, [this, handle] { sessionClosed(handle); });
    // Only a weak reference is kept, so watching does not prolong the life of a dropped grant's
    // ScreenCastEnd.
    m_watched.insert(handle, {session, std::move(end)});
}

void PortalScreenCast::unwatchSession(const QString& handle)
{
    const auto it = m_watched.find(handle);
    // Finding nothing is normal: both the Closed signal and the dropping of the grant lead here,
    // and the later one has nothing left to remove.
    if (it == m_watched.end())
        return;
    // Also called from the session's own signal: it goes once that has returned.
    it->session->deleteLater();
    m_watched.erase(it);
}

void PortalScreenCast::sessionClosed(const QString& handle)
{
    // Locked before unwatchSession() erases the entry. The shared pointer keeps the ScreenCastEnd
    // alive through fire() even if the grant is dropped meanwhile; it is null when the grant has
    // already gone.
    const auto end = m_watched.value(handle).end.lock();
    unwatchSession(handle);
    if (end)
        end->fire();
}

void PortalScreenCast::closeSession(const QString& handle)
{
    sendClose(m_bus, handle);
}

void PortalScreenCast::finish(Answer answer, const QString& detail)
{
    stopListening();
    m_timeout.stop();
    // Idle before the callback runs, so that the callback may start a new request.
    m_step = Step::idle;
    // A failure after CreateSession leaves a session nobody will use, so it is closed here.
    if (answer != Answer::granted && !m_session.isEmpty())
        closeSession(std::exchange(m_session, QString()));
    // Moved out before the call, so a request made inside the callback can store its own answer
    // without it being cleared afterwards.
    auto done = std::exchange(m_answer, nullptr);
    if (done)
        done(answer, detail);
}

} // namespace quorvel
