/*
 * Grants keep-awake holds and lists what blocks sleep, through blocking D-Bus calls to logind and
 * the screen saver. create() first takes logind's inhibitor descriptor, then, if asked, a screen
 * saver cookie, and gives both to a LogindHold, whose destruction releases them. inhibitors()
 * keeps nothing: it asks logind for its list and adds process names read under m_procRoot. The
 * calls go through short-lived proxies with a 1000 ms timeout, so callers must be able to wait.
 */
#include "QuorvelKit/Platform/Linux/DBus/LogindPowerAssertions.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindCalls.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "dbus/Login1ManagerProxy.h"
#include "dbus/ScreenSaverProxy.h"

#include <QDBusError>
#include <QDBusUnixFileDescriptor>

#include <optional>

namespace quorvel {

namespace {

const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// Proxies are made on the calling thread, which blocks on their answers.
std::unique_ptr<ScreenSaverProxy> screenSaver(const QDBusConnection& session)
{
    auto proxy = std::make_unique<ScreenSaverProxy>(screenSaverService, screenSaverPath, session);
    proxy->setTimeout(LogindPowerAssertions::callTimeoutMs);
    return proxy;
}

std::unique_ptr<Login1ManagerProxy> manager(const QDBusConnection& system)
{
    auto proxy = std::make_unique<Login1ManagerProxy>(LogindCalls::service, LogindCalls::managerPath, system);
    proxy->setTimeout(LogindPowerAssertions::callTimeoutMs);
    return proxy;
}

// The hold: the inhibitor's descriptor, closed with the last copy, and the
// screen saver's cookie, handed back on release.
class LogindHold final : public PowerAssertion {
public:
    LogindHold(QDBusConnection session, QDBusUnixFileDescriptor inhibitor, std::optional<quint32> cookie)
        : m_session(std::move(session)), m_inhibitor(std::move(inhibitor)), m_cookie(cookie)
    {
    }
    // Blocks for up to the call timeout when there is a cookie. The body runs before the members
    // are destroyed, so the screen saver is released first and the descriptor afterwards.
    ~LogindHold() override
    {
        if (m_cookie)
            screenSaver(m_session)->UnInhibit(*m_cookie).waitForFinished();
    }

private:
    QDBusConnection m_session;
    QDBusUnixFileDescriptor m_inhibitor;
    std::optional<quint32> m_cookie;
};

} // namespace

LogindPowerAssertions::LogindPowerAssertions(LinuxDBusClient& dbus, QString procRoot)
    : m_dbus(dbus), m_procRoot(std::move(procRoot))
{
    // QtDBus can unpack ListInhibitors' array of structs only into registered types, so this has
    // to come before inhibitors() is used.
    registerLogindInhibitorTypes();
}

PowerAssertionResult LogindPowerAssertions::create(const PowerAssertionRequest& request)
{
    QDBusPendingReply<QDBusUnixFileDescriptor> reply = manager(m_dbus.connection(DBusBus::system))
                                                           ->Inhibit(QStringLiteral("sleep:idle"), QStringLiteral("Quorvel"),
                                                                     request.name, QStringLiteral("block"));
    reply.waitForFinished();
    // A reply without an error must also carry a valid descriptor, since the open descriptor is
    // what keeps the inhibitor in force.
    if (reply.isError() || !reply.value().isValid())
        return {nullptr, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the login manager (logind) did not grant a hold"))};
    QDBusUnixFileDescriptor inhibitor = reply.value();

    std::optional<quint32> cookie;
    // Asked after logind, so a refusal there leaves no cookie to hand back. If the screen saver
    // refuses, the early return drops the local descriptor copies, which closes the inhibitor.
    if (request.preventsDisplaySleep) {
        QDBusPendingReply<uint> answer =
            screenSaver(m_dbus.connection(DBusBus::session))->Inhibit(QStringLiteral("Quorvel"), request.name);
        answer.waitForFinished();
        if (!answer.isError())
            cookie = answer.value();
        else if (answer.error().type() != QDBusError::ServiceUnknown && answer.error().type() != QDBusError::Disconnected)
            // The screen saver is there and refused (or did not answer): the display would still blank.
            return {nullptr, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the screen saver did not grant a hold"))};
    }
    return {std::make_unique<LogindHold>(m_dbus.connection(DBusBus::session), std::move(inhibitor), cookie), {}};
}

std::optional<QList<SleepInhibitor>> LogindPowerAssertions::inhibitors()
{
    QDBusPendingReply<LogindInhibitorList> reply = manager(m_dbus.connection(DBusBus::system))->ListInhibitors();
    reply.waitForFinished();
    if (reply.isError())
        return std::nullopt;
    QList<SleepInhibitor> out;
    for (const LogindInhibitorEntry& entry : reply.value()) {
        // With a root of "/proc" and pid 4120 this reads "/proc/4120/comm". A process that has
        // ended by now gets an empty name but stays in the list.
        const QString processName =
            kernelfs::readText(m_procRoot + QStringLiteral("/%1/comm").arg(entry.pid)).value_or(QString());
        out.append({entry.what, entry.who, entry.why, entry.mode, entry.uid, entry.pid, processName});
    }
    return out;
}

} // namespace quorvel
