/*
 * Watches for VPN tunnels coming up or going down and for a changed public address, and posts a
 * notification for each. An evaluation compares the current tunnels with the remembered ones at
 * once, then may start an address lookup whose answer is compared later, when it arrives. The
 * remembered tunnels, address and check date link one evaluation to the next; switching the rule
 * off clears them.
 */
#include "QuorvelKit/Care/NetworkSecurityRule.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserNotifier.h"

#include <QFutureWatcher>

#include <cmath>

namespace quorvel {

namespace {

QString wholeUnixSeconds(Date date)
{
    // The fraction is dropped, so 1700000000.9 gives "1700000000". The saturating cast matters
    // because converting an out-of-range double directly to an integer is undefined.
    return QString::number(saturatingCast<qint64>(std::trunc(date.unixSeconds())));
}

} // namespace

NetworkSecurityRule::NetworkSecurityRule(Settings& settings, Dependencies dependencies, QObject* parent)
    : QObject(parent), m_settings(settings), m_dependencies(std::move(dependencies))
{
    // Later code calls the clock without testing it, so an empty one has to be replaced here.
    if (!m_dependencies.clock)
        m_dependencies.clock = [] { return Date::now(); };
    // Reading writes nothing back: a missing value reads as off.
    m_enabled = m_settings.boolValue(QString::fromLatin1(enabledKey));
}

NetworkSecurityRule& NetworkSecurityRule::shared()
{
    return SharedInstance<NetworkSecurityRule>::get("NetworkSecurityRule::shared()");
}

void NetworkSecurityRule::setEnabled(bool enabled)
{
    // Taken before the assignment below. The setting is stored and the notification posted even
    // when the value stays the same; only the signal depends on a real change.
    const bool changed = m_enabled != enabled;
    m_enabled = enabled;
    m_settings.setValue(QString::fromLatin1(enabledKey), enabled);
    if (enabled) {
        if (m_dependencies.notifier)
            m_dependencies.notifier->requestAuthorization(UserNotificationOptions{true, true, false}, {});
    } else {
        m_lastKnownVPNInterfaces.reset();
        m_lastKnownPublicIP.reset();
        // The distant past makes the interval test pass at the first evaluation after the rule is
        // switched on again, so a lookup starts right away.
        m_lastPublicIPCheckDate = Date::distantPast();
    }
    NotificationCenter::shared().post(QString::fromLatin1(telemetryNeedsChangedNotification));
    if (changed)
        emit isEnabledChanged(enabled);
}

std::optional<NetworkSecurityRule::NetworkAlertTransition> NetworkSecurityRule::detectNetworkTransition(
    const std::optional<QStringList>& previousVPNInterfaces, const QStringList& currentVPNInterfaces,
    const std::optional<QString>& previousPublicIP, const std::optional<QString>& currentPublicIP)
{
    // A tunnel change returns first and hides an address change passed in the same call. Going
    // from one non-empty list to another matches neither case and falls through to the addresses.
    if (previousVPNInterfaces) {
        if (!previousVPNInterfaces->isEmpty() && currentVPNInterfaces.isEmpty())
            return NetworkAlertTransition{
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "VPN Tunnel Disconnected")),
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active VPN interface (%@) dropped."),
                        {previousVPNInterfaces->join(QStringLiteral(", "))})};
        if (previousVPNInterfaces->isEmpty() && !currentVPNInterfaces.isEmpty())
            return NetworkAlertTransition{
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "VPN Tunnel Connected")),
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Encrypted tunnel active via %@."),
                        {currentVPNInterfaces.join(QStringLiteral(", "))})};
    }
    if (previousPublicIP && currentPublicIP && !previousPublicIP->isEmpty() && !currentPublicIP->isEmpty()
        && *previousPublicIP != *currentPublicIP)
        return NetworkAlertTransition{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Public IP Changed")),
                                      addressChangeBody(*previousPublicIP, *currentPublicIP)};
    return std::nullopt;
}

QString NetworkSecurityRule::addressChangeBody(const QString& previous, const QString& current)
{
    // Not translated: two addresses and an arrow.
    return previous + QStringLiteral(" \u2192 ") + current;
}

void NetworkSecurityRule::evaluate(Date now)
{
    if (m_enabled)
        evaluateNetworkSecurity(now);
}

void NetworkSecurityRule::evaluateNetworkSecurity(Date now)
{
    const QStringList current = m_dependencies.vpnInterfaces ? m_dependencies.vpnInterfaces() : QStringList();
    // Copied before the member is overwritten, as both the flip test and the alert text need the
    // old list; a drop can only name the interfaces that were there before.
    const std::optional<QStringList> previous = m_lastKnownVPNInterfaces;
    m_lastKnownVPNInterfaces = current;
    // From one set of tunnels to another is no flip: only up or down counts.
    const bool flipped = previous && previous->isEmpty() != current.isEmpty();

    // No addresses are passed, so only a tunnel change can come back; the address is compared in
    // applyPublicAddress() once the lookup answers.
    if (const auto transition = detectNetworkTransition(previous, current, std::nullopt, std::nullopt)) {
        postAlert(QStringLiteral("quorvel.rule.vpn.") + wholeUnixSeconds(now), *transition);
        // With a transition at hand, an empty current list means the tunnel dropped; a tunnel that
        // came up is not relayed.
        if (current.isEmpty() && m_dependencies.publishSecurityAlert)
            m_dependencies.publishSecurityAlert(EcosystemSecurityAlertKind::vpnDisconnected, transition->title,
                                                transition->body, m_dependencies.clock());
    }

    if (flipped || now.secondsSince(m_lastPublicIPCheckDate) >= publicIPCheckInterval) {
        // Set at the start of the lookup, so a slow or failed one uses up the interval too. A flip
        // also restarts it: with a check at 0 s and a drop at 20 s, the next regular check is due
        // at 80 s.
        m_lastPublicIPCheckDate = now;
        startPublicAddressCheck();
    }
}

void NetworkSecurityRule::startPublicAddressCheck()
{
    if (!m_dependencies.publicAddress)
        return;
    // Not awaited: the answer is applied whenever it arrives, on this thread,
    // while the rule still exists. The watcher is the rule's child, so the
    // answer is dropped with the rule (a continuation bound to the rule would
    // instead be run against a context that is gone).
    auto* watcher = new QFutureWatcher<std::optional<QString>>(this);
    // Connected before setFuture(), so that a future that finishes quickly cannot signal before
    // anyone listens.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        // Deferred because the watcher is still emitting the signal being handled here.
        watcher->deleteLater();
        const QFuture<std::optional<QString>> answered = watcher->future();
        if (answered.isCanceled() || answered.resultCount() == 0)
            return;
        // A lookup without an address leaves the remembered one alone: A, nothing, A raises no
        // alert, while A, nothing, B raises one.
        if (const std::optional<QString> answer = answered.result())
            applyPublicAddress(*answer);
    });
    watcher->setFuture(m_dependencies.publicAddress());
}

void NetworkSecurityRule::applyPublicAddress(const QString& address)
{
    const std::optional<QString> previous = m_lastKnownPublicIP;
    // Replaced before the comparison, so a repeat of the same answer finds no difference and the
    // change is announced once.
    m_lastKnownPublicIP = address;
    if (previous && !previous->isEmpty() && !address.isEmpty() && *previous != address)
        postAlert(QStringLiteral("quorvel.rule.publicip.") + wholeUnixSeconds(m_dependencies.clock()),
                  NetworkAlertTransition{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Public IP Changed")),
                                         addressChangeBody(*previous, address)});
}

void NetworkSecurityRule::postAlert(const QString& identifier, const NetworkAlertTransition& alert)
{
    // State has already been updated by the callers, so without a notifier changes are still
    // tracked, just not shown.
    if (!m_dependencies.notifier)
        return;
    UserNotificationRequest request;
    request.identifier = identifier;
    request.title = alert.title;
    request.body = alert.body;
    request.playsDefaultSound = true;
    m_dependencies.notifier->add(request);
}

} // namespace quorvel
