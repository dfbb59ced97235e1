#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemSecurityAlertEvent.h"

#include <QMap>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace quorvel {

class BatteryMilestonePushBridge;
class BatteryMilestoneTransport;
class Settings;
class UserNotifier;

// Shares short security alerts between the user's machines: the camera or
// microphone taken into use, a VPN tunnel that dropped, swap past its alert
// threshold. A guard of this computer publishes one (at most one per kind a
// minute); it is written as JSON under "security_alert_" + this device's id in
// the shared key-value store and handed to the push bridge. Other machines'
// alerts, from the store or a push, become critical desktop notifications,
// each once, when they are at most 15 minutes old (or 5 minutes ahead).
//
// An alert is this machine's own only by its device id: another machine that
// happens to share our name is heard. Its name, title and detail are shown as
// length-limited plain text. Main thread only.
class EcosystemSecurityAlertRelay : public QObject {
    Q_OBJECT
public:
    static constexpr const char* keyPrefix = "security_alert_";
    static constexpr const char* notificationCategoryIdentifier = "QUORVEL_SECURITY_ALERT";
    static constexpr const char* lockComputerActionIdentifier = "QUORVEL_LOCK_MAC_ACTION";
    static constexpr const char* enabledKey = "quorvel_ecosystem_security_alerts_enabled_v1";
    static constexpr const char* seenIDsKey = "quorvel_ecosystem_security_seen_ids_v1";
    static constexpr int maxSeenEventIDs = 48;
    static constexpr double publishCooldown = 60;
    static constexpr double maxEventAgeSeconds = 900;
    static constexpr double maxEventFutureSeconds = 300;

    struct Dependencies {
        BatteryMilestoneTransport& transport;
        Settings& settings;
        QString deviceID;
        QString deviceName;
        // Where this computer's alerts also go as records; none: only the store.
        BatteryMilestonePushBridge* bridge = nullptr;
        // None: nothing is shown.
        std::shared_ptr<UserNotifier> notifier;
    };

    explicit EcosystemSecurityAlertRelay(Dependencies dependencies, QObject* parent = nullptr);
    ~EcosystemSecurityAlertRelay() override;

    bool isEnabled() const { return m_enabled; }
    // Stored on every assignment; off stops publishing, taking in and notifying.
    void setEnabled(bool enabled);
    const std::optional<EcosystemSecurityAlertEvent>& lastPublishedAlert() const { return m_lastPublished; }
    const std::optional<EcosystemSecurityAlertEvent>& lastReceivedAlert() const { return m_lastReceived; }
    const QStringList& seenEventIDs() const { return m_seenEventIDs; }

    // Publishes one alert of this computer; none while off or within the
    // kind's cooldown (a last publication dated after `now` counts as within).
    std::optional<EcosystemSecurityAlertEvent> publishLocalAlert(EcosystemSecurityAlertKind kind, const QString& title,
                                                                 const QString& detail, Date now);
    // Another machine's alert: true when it was taken and shown.
    bool ingest(const EcosystemSecurityAlertEvent& event, Date now);
    // Reads the other machines' entries in the store.
    void ingestRemoteEvents(Date now);

    // No category or action is registered: the notification has the desktop's
    // default interaction only.
    static void registerNotificationCategories() {}

signals:
    void enabledChanged();
    void lastPublishedAlertChanged();
    void lastReceivedAlertChanged();

private:
    void rememberSeenEventID(const QString& id);
    void postAlertNotification(const EcosystemSecurityAlertEvent& event);

    Dependencies m_deps;
    bool m_enabled;
    std::optional<EcosystemSecurityAlertEvent> m_lastPublished;
    std::optional<EcosystemSecurityAlertEvent> m_lastReceived;
    QStringList m_seenEventIDs;
    QMap<EcosystemSecurityAlertKind, Date> m_lastPublishedByKind;
    // While ingestRemoteEvents runs: the seen list is stored once at its end.
    bool m_readingStore = false;
    bool m_seenChangedInPass = false;
};

} // namespace quorvel
