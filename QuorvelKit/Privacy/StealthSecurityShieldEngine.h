#pragma once

#include "QuorvelKit/Privacy/SecurityShieldEvent.h"
#include "QuorvelKit/Telemetry/ActiveConnectionInfo.h"

#include <QFuture>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class FirewallControl;
class Settings;

// The network the machine is on, as the shield reads it: on Wi-Fi the network
// name (SSID) alone, without radio details that change while connected; on
// other media the connection's display text.
struct ShieldNetworkReading {
    ActiveConnectionMedium medium = ActiveConnectionMedium::other;
    QString name;
    bool operator==(const ShieldNetworkReading&) const = default;
};

// The reading for a connection and the Wi-Fi network name known with it.
ShieldNetworkReading shieldReadingFor(const ActiveConnectionInfo& connection, const std::optional<QString>& ssid);

// The network shield: engaged, the machine drops unsolicited incoming traffic
// on the network it is on and this program pauses its own LAN remote channel;
// released, both are put back. Auto-guard engages it on Wi-Fi that is not in
// the trusted list and releases it on trusted Wi-Fi, checking on every network
// change or on a period. Engagements, releases and trusted-list changes are
// logged (newest first, at most 25).
//
// Firewall commands run on one serial queue, one at a time, each within
// `commandDeadline`; while one runs only the latest request waits, so a quick
// engage-release ends released. The protection flags report only what the
// firewall was read back in, and the log entry of an engagement or release is
// written when its command has finished, naming what could not be done.
// Main thread.
class StealthSecurityShieldEngine : public QObject {
    Q_OBJECT
public:
    static constexpr const char* autoGuardKey = "quorvel_shield_auto_guard_v1";
    static constexpr const char* trustedSSIDsKey = "quorvel_shield_trusted_ssids_v1";
    static constexpr const char* eventsKey = "quorvel_shield_events_v1";
    static constexpr const char* checkModeKey = "quorvel_shield_check_mode_v1";
    static constexpr int maxEvents = 25;
    static constexpr std::chrono::milliseconds commandDeadline{10000};

    struct Dependencies {
        Settings& settings;
        FirewallControl& firewall;
        // Reads the current network, off the main thread.
        std::function<QFuture<ShieldNetworkReading>()> readNetwork;
        // Calls `changed` on every change of the network path until the
        // answered connection is broken.
        std::function<QMetaObject::Connection(QObject* context, std::function<void()> changed)> watchNetworkChanges;
        // Pauses (true) or resumes (false) this program's LAN remote channel
        // and its advertisement; none: there is no channel to pause.
        std::function<void(bool paused)> pauseLanChannel = {};
    };

    explicit StealthSecurityShieldEngine(Dependencies dependencies, QObject* parent = nullptr);
    ~StealthSecurityShieldEngine() override;

    // The instance the program's assembly installed.
    static StealthSecurityShieldEngine& shared();
    // The auto-guard switch as stored (on until the user turns it off): the
    // program makes the engine at launch while it is on, so networks are
    // watched whether or not a screen shows the shield.
    static bool isAutoGuardEnabledIn(const Settings& settings);

    bool isShieldActive() const { return m_isShieldActive; }
    const std::optional<QString>& manualDisengagedSSID() const { return m_manualDisengagedSSID; }
    bool isAutoGuardEnabled() const { return m_isAutoGuardEnabled; }
    // Every assignment, also of the value it has, is stored and runs its follow-up.
    void setAutoGuardEnabled(bool enabled);
    ShieldCheckMode checkMode() const { return m_checkMode; }
    void setCheckMode(ShieldCheckMode mode);
    const QSet<QString>& trustedSSIDs() const { return m_trustedSSIDs; }
    const QList<SecurityShieldEvent>& recentEvents() const { return m_recentEvents; }
    const std::optional<QString>& currentSSID() const { return m_currentSSID; }
    const NetworkTrustState& currentNetworkTrust() const { return m_currentNetworkTrust; }
    // True only while the firewall is read back in its stealth zone.
    bool isStealthFirewallActive() const { return m_isStealthFirewallActive; }
    // There is no AirDrop here: never blocked, and the screens say so.
    bool isAirDropBlocked() const { return false; }
    // Incoming file and screen sharing connections are dropped with the rest.
    bool isFileSharingBlocked() const { return m_isStealthFirewallActive; }
    bool isScreenSharingBlocked() const { return m_isStealthFirewallActive; }
    // A firewall command is queued or running.
    bool isApplyingProtections() const { return m_commandsInFlight > 0; }

    void enableShield(const std::optional<QString>& reason = std::nullopt);
    void disableShield(const std::optional<QString>& reason = std::nullopt);
    void toggleShield();

    void addTrustedSSID(const QString& ssid);
    void removeTrustedSSID(const QString& ssid);
    bool isTrusted(const QString& ssid) const { return m_trustedSSIDs.contains(ssid); }
    void clearAllEvents();

    void startNetworkMonitoring();
    void stopNetworkMonitoring();
    bool isWatchingPathChanges() const { return static_cast<bool>(m_pathWatch); }
    bool isCheckingPeriodically() const { return m_periodicTimer.isActive(); }
    // Schedules one network check and returns at once.
    void evaluateCurrentNetwork();
    void updateNetworkState(const QString& name, ActiveConnectionMedium medium);

signals:
    void stateChanged();  // shield, flags, network, trust
    void settingsChanged(); // auto-guard, check mode, trusted list
    void eventsChanged();
    // A network check has been applied.
    void networkChecked();
    // A firewall command has finished and its log entry is written.
    void protectionsApplied();

private:
    struct Command;

    void refreshNetworkState();
    void requestProtections(bool enabled, const QString& reasonDetail);
    void runCommands();
    void finishCommand(bool enabled, const QString& reason, bool superseded, bool applied, const QString& failure);
    void logEvent(const QString& title, const QString& detail, const QString& icon, bool isEngagement);
    void storeTrustedSSIDs();

    Dependencies m_deps;
    bool m_isShieldActive = false;
    std::optional<QString> m_manualDisengagedSSID;
    bool m_isAutoGuardEnabled = true;
    ShieldCheckMode m_checkMode = ShieldCheckMode::onNetworkChange;
    QSet<QString> m_trustedSSIDs;
    QList<SecurityShieldEvent> m_recentEvents;
    std::optional<QString> m_currentSSID;
    NetworkTrustState m_currentNetworkTrust;
    bool m_isStealthFirewallActive = false;
    int m_commandsInFlight = 0;

    QMetaObject::Connection m_pathWatch;
    QTimer m_periodicTimer;

    // The command queue: one worker thread; while a command runs, only the
    // latest request waits.
    struct Queue;
    std::shared_ptr<Queue> m_queue;
};

} // namespace quorvel
