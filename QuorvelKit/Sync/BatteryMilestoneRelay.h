#pragma once

#include "QuorvelKit/Foundation/BatterySample.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Stores/BatteryMilestoneEvent.h"
#include "QuorvelKit/Stores/BatteryMilestoneService.h"

#include <QFuture>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace quorvel {

class BatteryMilestonePushBridge;
class BatteryMilestoneTransport;
class Settings;
class UserNotifier;

// Watches this computer's battery for four milestones (charge target reached,
// fully charged, low, critically low), reports each once per crossing and
// shares it with the user's other machines: the newest event as JSON under
// "battery_milestone_" + this device's id in the shared key-value store, and
// as a record through the push bridge. The other machines' milestones, from
// the store and from pushes, become desktop notifications, each event once.
//
// The first reading after a start only sets the baseline: a milestone that
// already holds is not reported until it stops holding and re-arms (3 points
// of hysteresis, 97 % for full, 13 % for critical).
//
// An event is this machine's own only by its device id: another machine that
// happens to share our name is heard. Main thread only.
class BatteryMilestoneRelay : public QObject, public BatteryMilestoneService {
    Q_OBJECT
public:
    static constexpr const char* keyPrefix = "battery_milestone_";
    static constexpr const char* enabledKey = "quorvel.milestone.relay.enabled";
    static constexpr const char* publishesKey = "quorvel.milestone.relay.publishes";
    static constexpr const char* chargeKey = "quorvel.milestone.relay.charge";
    static constexpr const char* lowKey = "quorvel.milestone.relay.low";
    static constexpr const char* seenIDsKey = "quorvel.milestone.relay.seenIDs";
    static constexpr int maxSeenEventIDs = 60;
    static constexpr double maxEventAgeSeconds = 1800;
    static constexpr double maxEventFutureSeconds = 300;
    static constexpr int watchdogIntervalMs = 60000;
    static constexpr int criticalLevel = 10;

    struct Dependencies {
        BatteryMilestoneTransport& transport;
        Settings& settings;
        QString deviceID;
        QString deviceName;
        QString deviceType = QStringLiteral("mac");
        // Where this computer's events also go as records; none: only the store.
        BatteryMilestonePushBridge* bridge = nullptr;
        // None: nothing is shown.
        std::shared_ptr<UserNotifier> notifier;
        // The charge-limit controller's charge target and low threshold.
        std::function<int()> chargeTarget;
        std::function<int()> lowThreshold;
        // This computer's battery for the watchdog; none (or no battery): ticks do nothing.
        std::function<QFuture<std::optional<BatterySample>>()> readBattery;
        // Asked when the relay is switched on; none: nothing is asked.
        std::function<void()> requestNotificationAuthorization;
        std::function<Date()> clock; // default: the wall clock
    };

    explicit BatteryMilestoneRelay(Dependencies dependencies, QObject* parent = nullptr);
    ~BatteryMilestoneRelay() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool publishesLocalMilestones() const { return m_publishes; }
    void setPublishesLocalMilestones(bool publishes);
    bool notifiesChargeMilestones() const { return m_notifiesCharge; }
    void setNotifiesChargeMilestones(bool notifies);
    bool notifiesLowBattery() const { return m_notifiesLow; }
    void setNotifiesLowBattery(bool notifies);

    const std::optional<BatteryMilestoneEvent>& lastReceivedEvent() const { return m_lastReceived; }
    const std::optional<BatteryMilestoneEvent>& lastPublishedEvent() const { return m_lastPublished; }
    const QStringList& seenEventIDs() const { return m_seenEventIDs; }
    const QString& deviceID() const { return m_deps.deviceID; }

    // One reading of this computer's battery (the charge target and low
    // threshold default to the charge-limit controller's); the event it
    // published, if any.
    std::optional<BatteryMilestoneEvent> recordLocalReading(int percentage, bool isCharging,
                                                            std::optional<int> chargeTarget,
                                                            std::optional<int> lowThreshold, Date now);
    // BatteryMilestoneService: the telemetry engine's readings.
    void recordLocalState(int percentage, bool isCharging, std::optional<int> chargeTarget,
                          std::optional<int> lowThreshold, Date now) override
    {
        recordLocalReading(percentage, isCharging, chargeTarget, lowThreshold, now);
    }

    // Another machine's event: true when it was taken and shown.
    bool ingest(const BatteryMilestoneEvent& event, Date now);
    // Reads the other machines' entries in the store.
    void ingestRemoteEvents();

    // A reading now and then every 60 s, while the relay and publishing are on.
    void startLocalWatchdog();
    void stopLocalWatchdog();
    bool isWatchdogRunning() const { return m_watchdog != nullptr; }
    // One watchdog reading.
    void evaluateLocalBattery();

signals:
    void settingsChanged();
    void lastReceivedEventChanged();
    void lastPublishedEventChanged();

private:
    void publishLocalEvent(const BatteryMilestoneEvent& event);
    void rememberSeenEventID(const QString& id);
    void postMilestoneNotification(const BatteryMilestoneEvent& event);
    bool readSetting(const char* key) const;
    Date now() const;

    Dependencies m_deps;
    bool m_enabled;
    bool m_publishes;
    bool m_notifiesCharge;
    bool m_notifiesLow;
    std::optional<BatteryMilestoneEvent> m_lastReceived;
    std::optional<BatteryMilestoneEvent> m_lastPublished;
    QSet<BatteryMilestoneKind> m_armed;
    bool m_hasBaseline = false;
    QStringList m_seenEventIDs;
    QTimer* m_watchdog = nullptr;
    // While ingestRemoteEvents runs: the seen list is stored once at its end.
    bool m_readingStore = false;
    bool m_seenChangedInPass = false;
};

} // namespace quorvel
