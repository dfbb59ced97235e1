#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemDeviceItem.h"
#include "QuorvelKit/Stores/ChargeLimitService.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class Settings;
class UserNotifier;

// Tells the user when a battery reaches the chosen charge target while it
// charges, and when it falls to the low-battery threshold while it does not:
// for this computer ("host_local") and for every other device whose level the
// cross-device sync delivers, including each battery of an accessory with
// several. It never controls charging: the target is a reminder.
//
// Each alert fires once per crossing. It re-arms after the level has moved 5
// points back (below the target, above the threshold) or, for the low-battery
// alert, when charging starts; even re-armed, it stays silent until 2700
// seconds have passed since the last alert of its kind for that device. What
// was announced is kept in memory only.
//
// Lives on the main thread; the settings signals fire only when a value really
// changes.
class ChargeLimitController : public QObject, public ChargeLimitService {
    Q_OBJECT
public:
    static constexpr const char* targetKey = "quorvel_battery_charge_limit_target";
    static constexpr const char* enabledKey = "quorvel_battery_charge_limit_enabled";
    static constexpr const char* lowBatteryEnabledKey = "quorvel_battery_low_warning_enabled";
    static constexpr const char* lowBatteryThresholdKey = "quorvel_battery_low_warning_threshold";
    static constexpr int defaultTargetLimit = 80;
    static constexpr int defaultLowBatteryThreshold = 25;
    static constexpr int rearmMarginPercent = 5;
    static constexpr double repeatIntervalSeconds = 2700.0;
    static constexpr const char* localDeviceId = "host_local";
    static constexpr const char* liveSyncConnectionType = "iCloud Live Sync";
    // Identifier families reserved for predictive charge notifications; none is
    // ever scheduled, stale ones are removed.
    static constexpr const char* predictiveTargetPrefix = "predictive_target_";
    static constexpr const char* predictiveFullPrefix = "predictive_full_";

    struct Dependencies {
        // Where notifications go; none: the program does not notify.
        std::shared_ptr<UserNotifier> notifier;
        std::function<Date()> clock;       // default: the wall clock
        // This computer's name (ThisMachine's); "Mac" when none or empty.
        std::function<QString()> hostName;
        // Whether the battery-milestone relay announces synced devices itself;
        // default: it does not.
        std::function<bool()> milestoneRelayEnabled;
    };

    ChargeLimitController(Settings& settings, Dependencies dependencies, QObject* parent = nullptr);

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static ChargeLimitController& shared();

    // Settings. Every assignment is stored and runs its effects, also when the
    // value does not change; no limits apply.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int targetLimit() const { return m_targetLimit; }
    void setTargetLimit(int percent);
    bool isLowBatteryAlertEnabled() const { return m_lowBatteryEnabled; }
    void setLowBatteryAlertEnabled(bool enabled);
    int lowBatteryThreshold() const { return m_lowBatteryThreshold; }
    void setLowBatteryThreshold(int percent);

    // The last authorization check found notifications refused.
    bool notificationsBlocked() const { return m_notificationsBlocked; }
    // Refused while at least one of the alerts is on: the screens explain it.
    bool isAlertDeliveryBlocked() const;

    // One battery. A negative percentage (unknown level) changes nothing.
    void evaluateDevice(const QString& id, const QString& name, int percentage, bool isCharging) override;
    // This computer, as "host_local" under its host name.
    void evaluateChargeState(int percentage, bool isCharging);
    // Every battery of the user's devices, in list order.
    void evaluateAllDevices(const QList<EcosystemDeviceItem>& devices);

    // Checks notification permission, asking the user only when they were
    // never asked; the answer arrives later on the main thread.
    void requestNotificationPermission();
    // Reads whether notifications are refused; never asks the user.
    void refreshNotificationAuthorization();

    void updatePredictiveChargeNotifications(const QString& id, const QString& name, int currentPercentage,
                                             bool isCharging);
    void cancelAllPredictiveChargeNotifications();
    void cancelLegacyFullChargeNotifications();
    // Minutes of charging from `from` to `target` percent: 0.9 a point below
    // 80, 1.8 from 80 to 95, 2.5 above; at least 1. None when already there.
    static std::optional<int> estimateMinutesToTarget(int from, int target);

signals:
    void isEnabledChanged(bool enabled);
    void targetLimitChanged(int percent);
    void isLowBatteryAlertEnabledChanged(bool enabled);
    void lowBatteryThresholdChanged(int percent);
    void notificationsBlockedChanged(bool blocked);
    void alertDeliveryBlockedChanged(bool blocked);

private:
    bool isRecent(const QHash<QString, Date>& dates, const QString& id, Date now) const;
    void postTargetNotification(const QString& id, const QString& name, int percentage);
    void postLowBatteryNotification(const QString& id, const QString& name, int percentage);
    void removePendingPredictive(const QString& id);
    void ensureNotificationAuthorization();
    void setNotificationsBlocked(bool blocked);
    // Runs `change`, then tells observers when the derived blocked state moved.
    template <typename F>
    void changingDeliveryState(F&& change);

    Settings& m_settings;
    Dependencies m_dependencies;
    bool m_enabled = false;
    int m_targetLimit = defaultTargetLimit;
    bool m_lowBatteryEnabled = true;
    int m_lowBatteryThreshold = defaultLowBatteryThreshold;
    bool m_notificationsBlocked = false;
    QSet<QString> m_chargeLimitNotifiedDeviceIDs;
    QSet<QString> m_lowBatteryNotifiedDeviceIDs;
    QHash<QString, Date> m_lastChargeLimitNotificationDates;
    QHash<QString, Date> m_lastLowBatteryNotificationDates;
};

} // namespace quorvel
