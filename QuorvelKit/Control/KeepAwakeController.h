#pragma once

#include "QuorvelKit/Control/KeepAwakeAppTarget.h"
#include "QuorvelKit/Control/KeepAwakeDuration.h"
#include "QuorvelKit/Control/KeepAwakeMode.h"
#include "QuorvelKit/Control/KeepAwakeSchedule.h"
#include "QuorvelKit/Control/KeepAwakeSessionState.h"
#include "QuorvelKit/Control/KeepAwakeTriggerMatchMode.h"
#include "QuorvelKit/Control/KeepAwakeWiFiTriggerMode.h"
#include "QuorvelKit/Control/RepeatingTimer.h"
#include "QuorvelKit/Control/SleepBlockerItem.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/PowerState.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"
#include "QuorvelKit/Platform/DesktopApplication.h"
#include "QuorvelKit/Platform/SessionEventSource.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace quorvel {

class ExternalVolumeSource;
class NotificationCenter;
class PowerAssertion;
class PowerAssertions;
class RunningApplicationMonitor;
class Settings;
class UserActivitySource;

// Keeps this computer awake while a session runs: manual (timed or
// indefinite), until a clock time, until an application quits, or started and
// ended by automatic triggers (watched applications, Wi-Fi, a weekly schedule,
// an external display, processor load, downloads). Guards end a session by
// themselves (charger unplugged, battery low, session locked) and accompany it
// (the presence guard, drive-alive). It also lists the other programs that
// keep the computer awake.
//
// A session exists exactly while a hold from PowerAssertions exists: a new
// hold is taken before the old one is let go, a failed start leaves the
// running session as it was, and a failed start from idle records why in
// `lastAutoStopReason`.
//
// The status item's title task calls evaluate(snapshot, now) with every
// telemetry snapshot on the main thread, reads needsTelemetryEvaluation() when
// it chooses its cadence and chooses again whenever
// "Quorvel.KeepAwakeTelemetryNeedsChanged" is posted.
//
// Application names, network names and trigger reasons are outside text: show
// them as plain text. Main thread only, no locks.
class KeepAwakeController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* telemetryNeedsChangedNotification = "Quorvel.KeepAwakeTelemetryNeedsChanged";

    static constexpr const char* preferredModeKey = "quorvel_keepawake_preferred_mode_v1";
    static constexpr const char* batterySafeguardEnabledKey = "quorvel_keepawake_battery_safeguard_enabled_v1";
    static constexpr const char* batterySafeguardThresholdKey = "quorvel_keepawake_battery_safeguard_threshold_v1";
    static constexpr const char* disableOnPowerUnplugKey = "quorvel_keepawake_disable_on_unplug_v1";
    static constexpr const char* disableOnScreenLockKey = "quorvel_keepawake_disable_on_screen_lock_v1";
    static constexpr const char* presenceGuardEnabledKey = "quorvel_keepawake_presence_guard_enabled_v1";
    static constexpr const char* driveAliveEnabledKey = "quorvel_keepawake_drive_alive_enabled_v1";
    static constexpr const char* externalDisplayTriggerKey = "quorvel_keepawake_trigger_external_display_v1";
    static constexpr const char* cpuTriggerEnabledKey = "quorvel_keepawake_trigger_cpu_enabled_v1";
    static constexpr const char* cpuTriggerThresholdKey = "quorvel_keepawake_trigger_cpu_threshold_v1";
    static constexpr const char* networkTriggerEnabledKey = "quorvel_keepawake_trigger_network_enabled_v1";
    static constexpr const char* networkTriggerThresholdKey = "quorvel_keepawake_trigger_network_mbps_v1";
    static constexpr const char* wifiTriggerModeKey = "quorvel_keepawake_wifi_trigger_mode_v1";
    static constexpr const char* watchedWiFiSSIDsKey = "quorvel_keepawake_wifi_ssids_v1";
    static constexpr const char* triggerMatchModeKey = "quorvel_keepawake_trigger_match_mode_v1";
    static constexpr const char* scheduleKey = "quorvel_keepawake_schedule_v1";
    static constexpr const char* watchedAppsKey = "quorvel_keepawake_watched_apps_v1";
    static constexpr const char* manualAppsKey = "quorvel_keepawake_manual_apps_v1";

    static constexpr double telemetryHysteresisSeconds = 15;
    static constexpr double presenceIdleSeconds = 45;
    static constexpr double shortestUntilTimeSeconds = 60;
    static constexpr std::chrono::milliseconds countdownInterval{1000};
    static constexpr std::chrono::milliseconds presenceGuardInterval{20000};
    static constexpr std::chrono::milliseconds driveAliveInterval{60000};
    static constexpr std::chrono::milliseconds automationInterval{30000};

    struct Dependencies {
        // Required: the holds, the clock and the timers.
        PowerAssertions* assertions = nullptr;
        std::function<Date()> clock;
        RepeatingTimerFactory timers;
        // The zone the schedule and clock-time sessions are read in.
        QTimeZone timeZone = QTimeZone::utc();
        // Sleep, wake, lock and unlock; none: they go unnoticed.
        SessionEventSource* sessionEvents = nullptr;
        // Running applications and their launches and quits; none: no application runs.
        RunningApplicationMonitor* applications = nullptr;
        // Idle time and activity for the presence guard; none: the guard does nothing.
        UserActivitySource* userActivity = nullptr;
        // Drives drive-alive writes to, and where those writes run (never the
        // main thread); none: drive-alive writes nothing.
        std::shared_ptr<ExternalVolumeSource> volumes;
        std::function<void(std::function<void()>)> runInBackground;
        // The installed applications; none: discovery offers running and manual ones only.
        std::function<QList<DesktopApplication>()> installedApplications;
        // The network path and its Wi-Fi name; none: never on Wi-Fi.
        std::function<bool()> isOnWiFi;
        std::function<std::optional<QString>()> currentSSID;
        // A screen other than a laptop's own panel is attached; none: never.
        std::function<bool()> isExternalDisplayConnected;
        // Reads a .desktop file the user picked; none (or no answer): the file names itself.
        std::function<std::optional<DesktopApplication>(const QString& path)> readDesktopEntry;
        // This program, left out of discovery and named as itself among the blockers.
        QString ownApplicationId;
        quint32 ownProcessId = 0;
    };

    // One automatic condition: whether it is switched on, and its text when it holds.
    struct TriggerCondition {
        bool isEnabled = false;
        std::optional<QString> matchedReason;
    };

    // Loads the settings (writing nothing back), starts listening to the
    // session and the applications, discovers the running applications and
    // evaluates the triggers once, which may start an automatic session.
    KeepAwakeController(Settings& settings, NotificationCenter& notifications, Dependencies dependencies,
                        QObject* parent = nullptr);
    ~KeepAwakeController() override;

    // --- Session state --------------------------------------------------
    const KeepAwakeSessionState& session() const { return m_session; }
    bool isActive() const { return m_session.isActive; }
    KeepAwakeMode activeMode() const { return m_session.activeMode; }
    KeepAwakeDuration currentDuration() const { return m_session.currentDuration; }
    std::optional<double> timeRemaining() const { return m_session.timeRemaining; }
    std::optional<Date> targetEndDate() const { return m_session.targetEndDate; }
    KeepAwakeSessionSource sessionSource() const { return m_session.sessionSource; }
    std::optional<KeepAwakeAppTarget> untilAppTarget() const { return m_session.untilAppTarget; }
    std::optional<QString> activeTriggerReason() const { return m_session.activeTriggerReason; }
    std::optional<QString> lastAutoStopReason() const { return m_session.lastAutoStopReason; }
    QString formattedRemainingTime() const { return m_session.formattedRemainingTime(); }
    const QList<SleepBlockerItem>& activeSleepBlockers() const { return m_activeSleepBlockers; }
    const QList<KeepAwakeAppTarget>& availableRunningApps() const { return m_availableRunningApps; }

    // The running session needs battery samples, or a trigger needs processor
    // or network samples.
    bool needsTelemetryEvaluation() const;

    // --- Settings (every assignment is stored at once) ------------------
    KeepAwakeMode preferredMode() const { return m_preferredMode; }
    void setPreferredMode(KeepAwakeMode mode);
    bool batterySafeguardEnabled() const { return m_batterySafeguardEnabled; }
    void setBatterySafeguardEnabled(bool enabled);
    int batterySafeguardThreshold() const { return m_batterySafeguardThreshold; }
    void setBatterySafeguardThreshold(int percent); // clamped to 5...50
    bool disableOnPowerUnplug() const { return m_disableOnPowerUnplug; }
    void setDisableOnPowerUnplug(bool enabled);
    bool disableOnScreenLock() const { return m_disableOnScreenLock; }
    void setDisableOnScreenLock(bool enabled);
    bool presenceGuardEnabled() const { return m_presenceGuardEnabled; }
    void setPresenceGuardEnabled(bool enabled);
    bool driveAliveEnabled() const { return m_driveAliveEnabled; }
    void setDriveAliveEnabled(bool enabled);
    bool externalDisplayTriggerEnabled() const { return m_externalDisplayTriggerEnabled; }
    void setExternalDisplayTriggerEnabled(bool enabled);
    bool cpuTriggerEnabled() const { return m_cpuTriggerEnabled; }
    void setCpuTriggerEnabled(bool enabled);
    double cpuTriggerThresholdPercent() const { return m_cpuTriggerThresholdPercent; }
    void setCpuTriggerThresholdPercent(double percent); // clamped to 10...95; not a number gives 95
    bool networkTriggerEnabled() const { return m_networkTriggerEnabled; }
    void setNetworkTriggerEnabled(bool enabled);
    double networkTriggerThresholdMBps() const { return m_networkTriggerThresholdMBps; }
    void setNetworkTriggerThresholdMBps(double megabytesPerSecond); // clamped to 0.2...100; not a number gives 100
    KeepAwakeWiFiTriggerMode wifiTriggerMode() const { return m_wifiTriggerMode; }
    void setWifiTriggerMode(KeepAwakeWiFiTriggerMode mode);
    KeepAwakeTriggerMatchMode triggerMatchMode() const { return m_triggerMatchMode; }
    void setTriggerMatchMode(KeepAwakeTriggerMatchMode mode);
    const KeepAwakeSchedule& schedule() const { return m_schedule; }
    void setSchedule(const KeepAwakeSchedule& schedule);
    // Changed only by the list operations below.
    const QStringList& watchedWiFiSSIDs() const { return m_watchedWiFiSSIDs; }
    const QList<KeepAwakeAppTarget>& watchedApps() const { return m_watchedApps; }
    const QList<KeepAwakeAppTarget>& manualApps() const { return m_manualApps; }

    // --- Sessions -------------------------------------------------------
    // Starts a session in the preferred mode when none runs, else ends it.
    void toggle(KeepAwakeDuration duration);
    // A manual session; a given mode becomes the preferred one.
    void enable(KeepAwakeDuration duration, std::optional<KeepAwakeMode> mode = std::nullopt);
    // A session that ends at a clock time (see resolveTargetDate), at least a minute long.
    void enableUntil(Date picked, std::optional<KeepAwakeMode> mode, Date now);
    // `picked` when it is more than 30 seconds ahead of now, else the same
    // time one calendar day later (in `zone`).
    static Date resolveTargetDate(Date picked, Date now, const QTimeZone& zone);
    // A session that ends when the application quits.
    void enableWhileAppRuns(const KeepAwakeAppTarget& target, std::optional<KeepAwakeMode> mode = std::nullopt);
    // Ends the session (also when none runs); the reason is kept as lastAutoStopReason.
    void disable(std::optional<QString> autoStopReason = std::nullopt);
    // Makes the mode preferred and, during a session, holds the new kind.
    void setActiveMode(KeepAwakeMode mode);

    // --- Guards -----------------------------------------------------------
    // Every telemetry snapshot: the charger and battery stops, then the triggers.
    void evaluate(const TelemetrySnapshot& snapshot, Date now);
    // The screens were added, removed or changed: the external-display trigger.
    void handleScreenParametersChanged();

    // --- Application and network lists ----------------------------------
    void toggleWatchedApp(const KeepAwakeAppTarget& target);
    bool isAppWatched(const QString& bundleIdentifier) const;
    std::optional<KeepAwakeAppTarget> addManualApp(const QString& name, const std::optional<QString>& bundleIdentifier,
                                                   bool watchAutomatically);
    // `desktopFile`: a .desktop file the user picked.
    std::optional<KeepAwakeAppTarget> addManualApp(const QString& desktopFile, bool watchAutomatically);
    void removeManualApp(const KeepAwakeAppTarget& target);
    QList<KeepAwakeAppTarget> discoverAvailableApps(bool includeInstalled) const;
    QList<KeepAwakeAppTarget> runningRegularApps() const { return discoverAvailableApps(false); }
    void refreshAvailableApps();
    void addWatchedWiFiSSID(const QString& ssid);
    void removeWatchedWiFiSSID(const QString& ssid);
    // Watches the current network; its name as read, or none off Wi-Fi.
    std::optional<QString> addCurrentWiFiSSID();

    // --- Automatic triggers ---------------------------------------------
    // Starts, relabels or ends an automatic session; leaves a session the
    // user started alone. Loads are optional: absent ones count only through
    // their 15-second hold.
    void evaluateTriggers(std::optional<double> cpuPercent, std::optional<double> downloadMBps, Date now);
    static std::optional<QString> resolveCombinedTriggerReason(const QList<TriggerCondition>& conditions,
                                                               KeepAwakeTriggerMatchMode matchMode);
    std::optional<QString> runningWatchedAppName() const;
    std::optional<QString> wifiTriggerReason() const;

    // --- Other programs' sleep blockers ---------------------------------
    void refreshSleepBlockers();

    // Keeps the running applications current while the handle lives (a screen
    // that lists them holds one while shown). The controller holds one of its
    // own only while a watched application or a session that ends when an
    // application quits needs launches and quits; none when there is no monitor.
    std::shared_ptr<void> keepApplicationsCurrent();

signals:
    void sessionChanged();
    void settingsChanged();
    // watchedApps, manualApps, availableRunningApps or watchedWiFiSSIDs.
    void listsChanged();
    void sleepBlockersChanged();
    // A session could not start, or a running one could not change its kind:
    // why, in words the user reads. Emitted during the call that failed.
    void startFailed(const QString& reason);

private:
    struct SessionStart {
        KeepAwakeMode mode = KeepAwakeMode::displayAndSystem;
        KeepAwakeDuration duration = KeepAwakeDuration::indefinite;
        KeepAwakeSessionSource source = KeepAwakeSessionSource::manual;
        std::optional<KeepAwakeAppTarget> untilApp;
        std::optional<QString> triggerReason;
        std::optional<double> seconds;      // the session's length, when it has an end
        std::optional<Date> targetEndDate;  // taken at start from now + seconds when absent
    };

    // A settings key as stored.
    static QString settingKey(const char* key) { return QString::fromLatin1(key); }
    // Sets `field`: true when its value changed.
    template <typename T>
    static bool assign(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        return true;
    }

    void loadSettings();
    void storePreferredMode(KeepAwakeMode mode);
    void installSystemObservers();
    void handleSessionEvent(SessionEvent event);
    void handleTerminatedApplication(const std::optional<QString>& bundleIdentifier,
                                     const std::optional<QString>& name);
    void handleScreenLocked();
    void handleScreenUnlocked();

    bool startSession(const SessionStart& start);
    // Takes a new hold of the mode's kind, then lets the old one go; on
    // failure the old hold stays and the reason is kept in m_lastHoldFailure.
    bool createAssertion(KeepAwakeMode mode);
    void recordStartFailure();
    QString startFailureText() const;
    void setSession(const KeepAwakeSessionState& state);
    void startCountdown(Date end);
    void notifyTelemetryNeedIfChanged();

    void restartGuardTimers();
    void presenceGuardTick();
    void driveAliveTick();
    void restartAutomationTimer();
    void updateApplicationWatch();

    void storeAppList(const char* key, const QList<KeepAwakeAppTarget>& list);
    void setWatchedApps(QList<KeepAwakeAppTarget> list);
    void setManualApps(QList<KeepAwakeAppTarget> list);
    void setWatchedWiFiSSIDs(QStringList list);
    void setAvailableRunningApps(QList<KeepAwakeAppTarget> list);
    void evaluateTriggersNow();

    Settings& m_settings;
    NotificationCenter& m_notifications;
    Dependencies m_deps;

    KeepAwakeSessionState m_session;
    QList<SleepBlockerItem> m_activeSleepBlockers;
    QList<KeepAwakeAppTarget> m_availableRunningApps;

    KeepAwakeMode m_preferredMode = KeepAwakeMode::displayAndSystem;
    bool m_batterySafeguardEnabled = true;
    int m_batterySafeguardThreshold = 20;
    bool m_disableOnPowerUnplug = false;
    bool m_disableOnScreenLock = false;
    bool m_presenceGuardEnabled = false;
    bool m_driveAliveEnabled = false;
    bool m_externalDisplayTriggerEnabled = false;
    bool m_cpuTriggerEnabled = false;
    double m_cpuTriggerThresholdPercent = 40;
    bool m_networkTriggerEnabled = false;
    double m_networkTriggerThresholdMBps = 1;
    KeepAwakeWiFiTriggerMode m_wifiTriggerMode = KeepAwakeWiFiTriggerMode::off;
    QStringList m_watchedWiFiSSIDs;
    KeepAwakeTriggerMatchMode m_triggerMatchMode = KeepAwakeTriggerMatchMode::any;
    KeepAwakeSchedule m_schedule = KeepAwakeSchedule::defaultSchedule();
    QList<KeepAwakeAppTarget> m_watchedApps;
    QList<KeepAwakeAppTarget> m_manualApps;

    std::optional<PowerState> m_lastObservedPowerState;
    std::optional<Date> m_lastCPUHotDate;
    std::optional<Date> m_lastDownloadHotDate;
    bool m_suppressedAutoTriggerUntilConditionClears = false;
    bool m_lastNotifiedTelemetryNeed = false;
    bool m_sessionLocked = false;
    QString m_lastHoldFailure;
    std::shared_ptr<void> m_applicationsKeptCurrent;

    // Declared last so they go first: no tick outlives what it uses.
    std::unique_ptr<PowerAssertion> m_assertion;
    std::unique_ptr<RepeatingTimer> m_countdownTimer;
    std::unique_ptr<RepeatingTimer> m_presenceTimer;
    std::unique_ptr<RepeatingTimer> m_driveAliveTimer;
    std::unique_ptr<RepeatingTimer> m_automationTimer;
};

} // namespace quorvel
