/*
 * Runs the notification calls as jobs on a serial queue, where they may block on D-Bus answers,
 * and posts results back to the main thread. The jobs share State, which finds out whether a
 * server is there, sends the notifications and maps this program's identifiers to server ids.
 * Since jobs run one after another, State needs no lock. beep() stays outside the queue and runs
 * on the caller's thread.
 */
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopUserNotifier.h"

#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "dbus/BusDaemonProxy.h"
#include "dbus/NotificationsProxy.h"

#include <QHash>
#include <QLoggingCategory>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcNotifications, "quorvel.notifications")

const QString notifierBusService = QStringLiteral("org.freedesktop.DBus");
const QString notifierBusPath = QStringLiteral("/org/freedesktop/DBus");

} // namespace

// Touched only on the notifier's queue; its proxies are made there, on the
// thread that blocks on their answers.
struct FreedesktopUserNotifier::State {
    QDBusConnection session;
    Options options;
    // Holds the same identifiers as identifierOrder, which lists them by first showing; the two
    // must change together.
    QHash<QString, uint> serverIds;
    QStringList identifierOrder;
    // Whether the server renders markup in bodies; asked once per server.
    std::optional<bool> bodyMarkup;

    std::unique_ptr<NotificationsProxy> server()
    {
        auto proxy = std::make_unique<NotificationsProxy>(QString::fromLatin1(serviceName), QString::fromLatin1(objectPath),
                                                          session);
        // This deadline is what bounds the waitForFinished() calls on the proxy's answers.
        proxy->setTimeout(options.callTimeoutMs);
        return proxy;
    }

    bool serverAvailable()
    {
        const QString name = QString::fromLatin1(serviceName);
        BusDaemonProxy daemon(notifierBusService, notifierBusPath, session);
        daemon.setTimeout(options.callTimeoutMs);
        QDBusPendingReply<bool> owned = daemon.NameHasOwner(name);
        owned.waitForFinished();
        // An error here is not yet a no: the list of activatable names is still asked.
        if (!owned.isError() && owned.value())
            return true;
        // A server the bus starts on the first notification counts too.
        QDBusPendingReply<QStringList> activatable = daemon.ListActivatableNames();
        activatable.waitForFinished();
        return !activatable.isError() && activatable.value().contains(name);
    }

    // A server answers and the desktop lets it show this program's notifications.
    bool delivers() { return serverAvailable() && !(options.turnedOffByDesktop && options.turnedOffByDesktop()); }

    bool rendersBodyMarkup()
    {
        if (!bodyMarkup) {
            QDBusPendingReply<QStringList> reply = server()->GetCapabilities();
            reply.waitForFinished();
            // The failure is not stored, so the next notification asks again.
            if (reply.isError())
                return true; // unknown: escaping shows odd entities at worst, never foreign markup
            bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
        }
        return *bodyMarkup;
    }

    void remember(const QString& identifier, uint id)
    {
        // A known identifier keeps its place, so age counts from the first showing. With 256
        // remembered, a new one makes 257 and the first is dropped; a later request under the
        // dropped identifier opens a new notification instead of replacing the old.
        if (!serverIds.contains(identifier)) {
            identifierOrder.append(identifier);
            while (identifierOrder.size() > rememberedIdentifiers)
                serverIds.remove(identifierOrder.takeFirst());
        }
        serverIds.insert(identifier, id);
    }

    void show(const UserNotificationRequest& request)
    {
        const QString body = rendersBodyMarkup() ? request.body.toHtmlEscaped() : request.body;
        QVariantMap hints;
        if (request.playsDefaultSound)
            hints.insert(QStringLiteral("sound-name"),
                         QString::fromLatin1(request.critical ? criticalSoundName : defaultSoundName));
        // The notification protocol wants urgency as a byte. criticalUrgency is a uchar, which Qt
        // sends as one; an int would travel as a different D-Bus type.
        if (request.critical)
            hints.insert(QStringLiteral("urgency"), QVariant::fromValue(criticalUrgency));
        if (!request.categoryIdentifier.isEmpty())
            hints.insert(QStringLiteral("category"), request.categoryIdentifier);
        // An identifier without a known id gives 0, which asks the server for a new notification.
        const uint replaces = serverIds.value(request.identifier, 0);
        // The empty list offers no actions, and -1 leaves the time on screen to the server.
        QDBusPendingReply<uint> reply =
            server()->Notify(options.applicationName, replaces, options.iconName, request.title, body, {}, hints, -1);
        reply.waitForFinished();
        if (reply.isError()) {
            // The server is gone, stuck or replaced: what we knew of it may no longer hold.
            qCInfo(lcNotifications) << "notification not shown:" << request.identifier << reply.error().name()
                                    << reply.error().message();
            // An id kept from a server that has gone could name another program's notification on
            // its successor, so later requests start again from 0.
            bodyMarkup.reset();
            serverIds.clear();
            identifierOrder.clear();
            return;
        }
        remember(request.identifier, reply.value());
    }
};

// The state takes its copy of the options before beep is moved out of them; this relies on m_state
// being declared ahead of m_beep.
FreedesktopUserNotifier::FreedesktopUserNotifier(LinuxDBusClient& dbus, Options options)
    : m_state(std::make_shared<State>(State{dbus.connection(DBusBus::session), options, {}, {}, std::nullopt})),
      m_beep(std::move(options.beep)),
      m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.notifications")))
{
    // No job has been posted yet, so State may still be touched from this thread.
    m_state->options.beep = nullptr;
}

// Defaulted here because State and SerialExecutor are incomplete types in the header.
FreedesktopUserNotifier::~FreedesktopUserNotifier() = default;

void FreedesktopUserNotifier::authorizationStatus(StatusHandler done)
{
    // The job owns a reference to the state and does not use the notifier itself. An empty handler
    // is never posted.
    m_executor->post([state = m_state, done = std::move(done)]() mutable {
        const auto status = state->delivers() ? UserNotificationAuthorizationStatus::authorized
                                                     : UserNotificationAuthorizationStatus::denied;
        if (done)
            postToMain([done = std::move(done), status] { done(status); });
    });
}

void FreedesktopUserNotifier::requestAuthorization(UserNotificationOptions, AuthorizationHandler done)
{
    m_executor->post([state = m_state, done = std::move(done)]() mutable {
        const bool granted = state->delivers();
        if (done)
            postToMain([done = std::move(done), granted] { done(granted, std::nullopt); });
    });
}

void FreedesktopUserNotifier::add(const UserNotificationRequest& request)
{
    // The request is copied, as the job may run after the caller's own is gone.
    m_executor->post([state = m_state, request] { state->show(request); });
}

void FreedesktopUserNotifier::removePendingRequests(const QStringList&)
{
}

void FreedesktopUserNotifier::removePendingRequestsWithPrefix(const QString&)
{
}

void FreedesktopUserNotifier::beep()
{
    if (m_beep)
        m_beep();
}

} // namespace quorvel
