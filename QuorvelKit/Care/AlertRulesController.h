#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemSecurityAlertKind.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"
#include "QuorvelKit/Telemetry/TelemetrySubscription.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class NetworkSecurityRule;
class Settings;
class UserNotifier;

// Turns telemetry snapshots into desktop notifications by the rules the user
// switches on: a hot processor, one process using the processor for minutes
// on end, the battery charged to a target while on power, high swap use, and
// the VPN and public-address rule (kept by NetworkSecurityRule, whose switch
// this controller presents as its own). Every snapshot's disk sample is also
// passed on to the disk-space alert, whatever the switches say.
//
// Repeats are held back by a 900-second cooldown per key, by a latch for the
// battery rule (re-armed only when the level falls 5 points below the target,
// never below 10 %) and by edge detection in the network rule. Cooldowns,
// latch and per-process streaks live in memory only: a relaunch starts afresh.
//
// Once feeding has been started the controller holds a telemetry subscription
// while any rule is switched on, and none otherwise.
//
// Main thread only, no locks.
class AlertRulesController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* cpuTempEnabledKey = "quorvel_rule_cpu_temp_enabled";
    static constexpr const char* cpuTempThresholdKey = "quorvel_rule_cpu_temp_threshold";
    static constexpr const char* sustainedCPUEnabledKey = "quorvel_rule_sustained_cpu_enabled";
    static constexpr const char* sustainedCPUThresholdKey = "quorvel_rule_sustained_cpu_threshold";
    static constexpr const char* sustainedCPUMinutesKey = "quorvel_rule_sustained_cpu_minutes";
    static constexpr const char* batteryChargeEnabledKey = "quorvel_rule_battery_charge_enabled";
    static constexpr const char* batteryChargeThresholdKey = "quorvel_rule_battery_charge_threshold";
    static constexpr const char* swapEnabledKey = "quorvel_rule_swap_enabled";
    static constexpr const char* swapThresholdKey = "quorvel_rule_swap_threshold_gb";
    // The VPN switch's key is NetworkSecurityRule::enabledKey.

    static constexpr const char* telemetryNeedsChangedNotification = "Quorvel.AlertRulesTelemetryNeedsChanged";

    static constexpr double cooldownSeconds = 900;
    static constexpr double defaultCPUTempThresholdC = 88;
    static constexpr double defaultSustainedCPUThresholdPercent = 90;
    static constexpr int defaultSustainedCPUMinutes = 5;
    static constexpr int defaultBatteryChargeThresholdPercent = 80;
    static constexpr double defaultSwapThresholdGB = 4;
    static constexpr double minSwapThresholdGB = 1;
    static constexpr double maxSwapThresholdGB = 32;
    static constexpr double bytesPerGB = 1073741824.0;

    using SecurityAlertPublisher =
        std::function<void(EcosystemSecurityAlertKind kind, const QString& title, const QString& detail, Date now)>;
    using SnapshotHandler = std::function<void(const TelemetrySnapshot&)>;

    struct Dependencies {
        // Where alerts go; none: nothing is shown (cooldowns still count).
        std::shared_ptr<UserNotifier> notifier;
        // The VPN and public-address rule; none: that rule is left out and
        // its switch reads as off.
        NetworkSecurityRule* networkRule = nullptr;
        // The disk-space alert's second pass; none: disk samples are dropped.
        std::function<void(const DiskSample&)> evaluateDisk;
        // The cross-device security-alert relay; none: high swap is not shared.
        SecurityAlertPublisher publishSecurityAlert;
        // Starts a snapshot feed delivered on `context`'s thread; the handle
        // ends it. None: the rules are never fed.
        std::function<TelemetrySubscription(QObject* context, SnapshotHandler)> subscribe;
        std::function<Date()> clock; // default: the wall clock
        // The system's name as os-release gives it ("Debian GNU/Linux"), for
        // the texts that name it; empty: "Linux".
        QString systemName;
    };

    AlertRulesController(Settings& settings, Dependencies dependencies, QObject* parent = nullptr);

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static AlertRulesController& shared();

    bool cpuTempAlertEnabled() const { return m_cpuTempAlertEnabled; }
    void setCpuTempAlertEnabled(bool enabled);
    double cpuTempThresholdC() const { return m_cpuTempThresholdC; }
    void setCpuTempThresholdC(double celsius);
    bool sustainedHighCPUEnabled() const { return m_sustainedHighCPUEnabled; }
    void setSustainedHighCPUEnabled(bool enabled);
    double sustainedHighCPUThresholdPercent() const { return m_sustainedHighCPUThresholdPercent; }
    void setSustainedHighCPUThresholdPercent(double percent);
    int sustainedHighCPUMinutes() const { return m_sustainedHighCPUMinutes; }
    void setSustainedHighCPUMinutes(int minutes);
    bool batteryChargeAlertEnabled() const { return m_batteryChargeAlertEnabled; }
    void setBatteryChargeAlertEnabled(bool enabled);
    int batteryChargeThresholdPercent() const { return m_batteryChargeThresholdPercent; }
    void setBatteryChargeThresholdPercent(int percent);
    bool swapAlertEnabled() const { return m_swapAlertEnabled; }
    void setSwapAlertEnabled(bool enabled);
    double swapThresholdGB() const { return m_swapThresholdGB; }
    // Limited to 1...32 before it is stored.
    void setSwapThresholdGB(double gigabytes);
    bool vpnAndIPAlertEnabled() const;
    void setVpnAndIPAlertEnabled(bool enabled);

    // A rule that wants snapshots while the windows are hidden is on (the
    // battery rule does not count).
    bool needsBackgroundEvaluation() const;
    // Any of the five switches is on.
    bool anyRuleEnabled() const;

    // Applies every rule once, in order: temperature, sustained CPU, battery,
    // disk, swap, network.
    void evaluate(const TelemetrySnapshot& snapshot);

    // From now on, hold a snapshot feed while any rule is on.
    void startFeeding();
    bool isFed() const { return m_feed.has_value(); }

    bool notifiedBatteryCycle() const { return m_notifiedBatteryCycle; }

    // Texts of the alerts, in the current language.
    static QString cpuTemperatureTitle(double celsius);
    static QString cpuTemperatureBody(double thresholdC);
    static QString sustainedCPUTitle(const QString& name, double percent);
    static QString sustainedCPUBody(const QString& name, double thresholdPercent, int minutes);
    static QString batteryTitle(int percent);
    static QString swapTitle(quint64 swapUsedBytes);
    static QString swapBody(double thresholdGB, const QString& systemName);
    static QString thermalPressureBody(bool critical, const QString& systemName);

signals:
    // One signal for every setting: the preferences screen reads them all again.
    void settingsChanged();

private:
    struct HotProcess {
        QString name;
        Date since;
    };

    void evaluateTemperature(const ThermalSample& thermal, Date now);
    void evaluateSustainedCPU(const QList<ProcessEnergyInfo>& processes, Date now);
    void evaluateBattery(const BatterySample& battery, Date now);
    void evaluateSwap(const MemorySample& memory, Date now);

    bool cooldownElapsed(const QString& key, Date now) const;
    void recordAlert(const QString& key, Date now);
    void postAlert(const QString& identifier, const QString& title, const QString& body);
    void requestPermission();
    void postTelemetryNeedsChanged();
    QString systemName() const;
    void updateFeed();

    Settings& m_settings;
    Dependencies m_dependencies;

    bool m_cpuTempAlertEnabled = false;
    double m_cpuTempThresholdC = defaultCPUTempThresholdC;
    bool m_sustainedHighCPUEnabled = true;
    double m_sustainedHighCPUThresholdPercent = defaultSustainedCPUThresholdPercent;
    int m_sustainedHighCPUMinutes = defaultSustainedCPUMinutes;
    bool m_batteryChargeAlertEnabled = true;
    int m_batteryChargeThresholdPercent = defaultBatteryChargeThresholdPercent;
    bool m_swapAlertEnabled = false;
    double m_swapThresholdGB = defaultSwapThresholdGB;

    QHash<QString, Date> m_lastAlertDates;
    QHash<qint32, HotProcess> m_highCPUFirstSeen;
    bool m_notifiedBatteryCycle = false;

    bool m_feeding = false;
    std::optional<TelemetrySubscription> m_feed;
};

} // namespace quorvel
