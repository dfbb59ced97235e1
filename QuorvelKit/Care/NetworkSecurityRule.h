#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemSecurityAlertKind.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class Settings;
class UserNotifier;

// The network rule of the alerts: tells the user when a VPN tunnel comes up or
// goes down and when the machine's public address changes. Tunnels are the
// interfaces listed as up at each evaluation; the public address is asked of
// the lookup at most once a minute, and at once when a tunnel comes or goes.
// A dropped tunnel is also handed to the security-alert relay, when there is
// one, for the user's other devices.
//
// Every transition is announced once, without a cooldown. The first
// evaluation after the rule is switched on only records what it sees, and so
// does the first answer of the lookup. What the rule remembers lives in
// memory only, so a relaunch starts afresh.
//
// Main thread only: evaluations, the switch and the lookup's answers all run
// there.
class NetworkSecurityRule : public QObject {
    Q_OBJECT
public:
    static constexpr const char* enabledKey = "quorvel_rule_vpn_ip_enabled";
    // Posted on the notification centre whenever the switch is assigned: the
    // rule wants snapshots while it is on.
    static constexpr const char* telemetryNeedsChangedNotification = "Quorvel.AlertRulesTelemetryNeedsChanged";
    // Least time between the starts of two lookups, unless a tunnel comes or goes.
    static constexpr double publicIPCheckInterval = 60;

    struct NetworkAlertTransition {
        QString title;
        QString body;
        bool operator==(const NetworkAlertTransition&) const = default;
    };

    using SecurityAlertPublisher =
        std::function<void(EcosystemSecurityAlertKind kind, const QString& title, const QString& detail, Date now)>;

    struct Dependencies {
        // Where alerts go; none: the program does not notify.
        std::shared_ptr<UserNotifier> notifier;
        // The tunnel interfaces that are up, sorted, each once. None: no tunnels.
        std::function<QStringList()> vpnInterfaces;
        // The public address, possibly from the lookup's cache; finishes on the
        // main thread. None: the address is never known.
        std::function<QFuture<std::optional<QString>>()> publicAddress;
        // The cross-device security-alert relay; none: dropped tunnels are not shared.
        SecurityAlertPublisher publishSecurityAlert;
        std::function<Date()> clock; // default: the wall clock
    };

    NetworkSecurityRule(Settings& settings, Dependencies dependencies, QObject* parent = nullptr);

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static NetworkSecurityRule& shared();

    bool isEnabled() const { return m_enabled; }
    // Stored on every assignment. On: asks for notification permission. Off:
    // forgets the tunnels, the address and the check date. Either way posts
    // the telemetry-needs notification.
    void setEnabled(bool enabled);

    // Runs evaluateNetworkSecurity() when the rule is on.
    void evaluate(Date now);
    // The rule itself, whether or not it is switched on.
    void evaluateNetworkSecurity(Date now);

    // A tunnel that dropped or came up when the previous list is known; else an
    // address change when both addresses are present, non-empty and differ.
    static std::optional<NetworkAlertTransition> detectNetworkTransition(
        const std::optional<QStringList>& previousVPNInterfaces, const QStringList& currentVPNInterfaces,
        const std::optional<QString>& previousPublicIP, const std::optional<QString>& currentPublicIP);

    const std::optional<QStringList>& lastKnownVPNInterfaces() const { return m_lastKnownVPNInterfaces; }
    const std::optional<QString>& lastKnownPublicIP() const { return m_lastKnownPublicIP; }
    Date lastPublicIPCheckDate() const { return m_lastPublicIPCheckDate; }

signals:
    void isEnabledChanged(bool enabled);

private:
    void startPublicAddressCheck();
    void applyPublicAddress(const QString& address);
    void postAlert(const QString& identifier, const NetworkAlertTransition& alert);
    static QString addressChangeBody(const QString& previous, const QString& current);

    Settings& m_settings;
    Dependencies m_dependencies;
    bool m_enabled = false;
    std::optional<QStringList> m_lastKnownVPNInterfaces;
    std::optional<QString> m_lastKnownPublicIP;
    Date m_lastPublicIPCheckDate = Date::distantPast();
};

} // namespace quorvel
