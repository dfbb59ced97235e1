/*
 * Asks systemd-resolved to flush its DNS cache and sorts the result into a few outcomes. flush()
 * makes one blocking call that allows an authorization prompt, and outcomeOf() maps a D-Bus error
 * to missing, noAnswer, refused or failed. The error's name and message go along with the outcome.
 */
#include "QuorvelKit/Platform/Linux/DBus/ResolvedResolverCache.h"

#include "QuorvelKit/Platform/Linux/DBus/InteractiveCall.h"
#include "dbus/Resolve1ManagerProxy.h"

namespace quorvel {
namespace {

const QString resolverService = QStringLiteral("org.freedesktop.resolve1");
const QString resolverPath = QStringLiteral("/org/freedesktop/resolve1");

ResolverCacheFlush::Outcome outcomeOf(const QDBusError& error)
{
    using Outcome = ResolverCacheFlush::Outcome;
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
        return Outcome::missing;
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return Outcome::noAnswer;
    case QDBusError::AccessDenied:
        return Outcome::refused;
    // QtDBus has enum values for only some error names; the rest must be told apart by their text
    // below.
    default:
        break;
    }
    // polkit's refusal comes back as the service's own NotAuthorized error.
    const QString name = error.name();
    if (name == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired")
        || name.endsWith(QLatin1String(".NotAuthorized")))
        return Outcome::refused;
    if (name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return Outcome::missing;
    return Outcome::failed;
}

} // namespace

ResolvedResolverCache::ResolvedResolverCache(const QDBusConnection& system) : m_system(system)
{
}

ResolverCacheFlush ResolvedResolverCache::flush(int timeoutMs)
{
    ResolverCacheFlush result;
    if (!m_system.isConnected()) {
        result.outcome = ResolverCacheFlush::Outcome::missing;
        result.errorName = QStringLiteral("org.freedesktop.DBus.Error.Disconnected");
        return result;
    }
    Resolve1ManagerProxy manager(resolverService, resolverPath, m_system);
    // The limit includes the time a user spends at the prompt, so a short one ends as noAnswer. It
    // ends only the wait: resolved may still carry out the flush.
    manager.setTimeout(timeoutMs);
    QDBusPendingReply<> reply = QUORVEL_CALL_ALLOWING_INTERACTION(manager, FlushCaches);
    reply.waitForFinished();
    if (!reply.isError()) {
        result.outcome = ResolverCacheFlush::Outcome::flushed;
        return result;
    }
    const QDBusError error = reply.error();
    result.outcome = outcomeOf(error);
    // An outcome other than flushed thus always carries a non-empty error name.
    result.errorName = error.name().isEmpty() ? QStringLiteral("org.freedesktop.DBus.Error.Failed") : error.name();
    result.errorMessage = error.message();
    return result;
}

} // namespace quorvel
