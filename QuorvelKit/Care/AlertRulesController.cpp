/*
 * Judges telemetry snapshots against the user's alert rules and posts a notification when a limit
 * is reached. The constructor reads the stored settings; the setters of the class's own rules then
 * update the member, store it and signal the change. Switching a rule also runs updateFeed(),
 * which after startFeeding() holds a subscription only while some rule is on. Snapshots from it
 * enter evaluate(), which passes their parts to the method for each rule. Those methods share one
 * cooldown map, and none of the state is locked, so setters and snapshots must arrive on the same
 * thread.
 */
#include "QuorvelKit/Care/AlertRulesController.h"

#include "QuorvelKit/Care/NetworkSecurityRule.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserNotifier.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

QString alertRulesWholeNumber(qint64 value)
{
    return QString::number(value);
}

// Cut toward zero; not-a-number reads as 0 and the ends saturate.
QString alertRulesTruncated(double value)
{
    return alertRulesWholeNumber(saturatingCast<qint64>(std::trunc(value)));
}

// One digit after the point, whatever the language.
QString alertRulesOneDecimal(double value)
{
    return QString::asprintf("%.1f", value);
}

double alertRulesLimitSwap(double gigabytes)
{
    // Not a number has no nearer bound: it takes the default.
    if (std::isnan(gigabytes))
        return AlertRulesController::defaultSwapThresholdGB;
    return std::clamp(gigabytes, AlertRulesController::minSwapThresholdGB, AlertRulesController::maxSwapThresholdGB);
}

} // namespace

AlertRulesController::AlertRulesController(Settings& settings, Dependencies dependencies, QObject* parent)
    : QObject(parent), m_settings(settings), m_dependencies(std::move(dependencies))
{
    // evaluate() calls the clock without checking it, so an empty one has to be replaced here.
    if (!m_dependencies.clock)
        m_dependencies.clock = [] { return Date::now(); };

    // Reading writes nothing back: missing or out-of-range values take their defaults.
    const auto key = [](const char* name) { return QString::fromLatin1(name); };
    // Asks whether the key exists, because a stored false is a real choice: a user who switched
    // off the sustained CPU rule, which is on by default, must not find it on again after a
    // restart.
    const auto storedBool = [&](const char* name, bool fallback) {
        return m_settings.contains(key(name)) ? m_settings.boolValue(key(name)) : fallback;
    };
    // Thresholds need no such check, since zero is no valid value for them. Not-a-number fails the
    // comparison and takes the default too.
    const auto positiveDouble = [&](const char* name, double fallback) {
        const double value = m_settings.doubleValue(key(name));
        return value > 0 ? value : fallback;
    };
    const auto atLeastOne = [&](const char* name, int fallback) {
        const qint64 value = m_settings.integer(key(name));
        // Stored values are 64-bit, so a large one is held at the int limit and does not wrap:
        // 5,000,000,000 becomes 2,147,483,647.
        return value >= 1 ? saturatingCast<int>(static_cast<double>(value)) : fallback;
    };
    m_cpuTempAlertEnabled = storedBool(cpuTempEnabledKey, false);
    m_cpuTempThresholdC = positiveDouble(cpuTempThresholdKey, defaultCPUTempThresholdC);
    m_sustainedHighCPUEnabled = storedBool(sustainedCPUEnabledKey, true);
    m_sustainedHighCPUThresholdPercent = positiveDouble(sustainedCPUThresholdKey, defaultSustainedCPUThresholdPercent);
    m_sustainedHighCPUMinutes = atLeastOne(sustainedCPUMinutesKey, defaultSustainedCPUMinutes);
    m_batteryChargeAlertEnabled = storedBool(batteryChargeEnabledKey, true);
    m_batteryChargeThresholdPercent = atLeastOne(batteryChargeThresholdKey, defaultBatteryChargeThresholdPercent);
    m_swapAlertEnabled = storedBool(swapEnabledKey, false);
    const double storedSwap = m_settings.doubleValue(key(swapThresholdKey));
    // Zero or less means the default, not the smallest allowed threshold; only positive values are
    // clamped into the range.
    m_swapThresholdGB = storedSwap > 0 ? alertRulesLimitSwap(storedSwap) : defaultSwapThresholdGB;

    // The rule can be switched without going through this class, so its signal keeps listeners and
    // the feed in step. With `this` as context the connection ends when the controller is
    // destroyed.
    if (m_dependencies.networkRule)
        connect(m_dependencies.networkRule, &NetworkSecurityRule::isEnabledChanged, this, [this] {
            emit settingsChanged();
            updateFeed();
        });
}

AlertRulesController& AlertRulesController::shared()
{
    return SharedInstance<AlertRulesController>::get("AlertRulesController::shared()");
}

// --- Settings -------------------------------------------------------------

void AlertRulesController::setCpuTempAlertEnabled(bool enabled)
{
    // The member changes before anything is announced, because a listener that reads the settings
    // back during the notification or signal must see the new value.
    m_cpuTempAlertEnabled = enabled;
    m_settings.setValue(QString::fromLatin1(cpuTempEnabledKey), enabled);
    if (enabled)
        requestPermission();
    // This rule counts in needsBackgroundEvaluation(), so whoever sets the sampling rate has to
    // hear of the change.
    postTelemetryNeedsChanged();
    emit settingsChanged();
    updateFeed();
}

void AlertRulesController::setCpuTempThresholdC(double celsius)
{
    m_cpuTempThresholdC = celsius;
    m_settings.setValue(QString::fromLatin1(cpuTempThresholdKey), celsius);
    // A threshold does not decide whether snapshots are wanted, so neither the feed nor the
    // telemetry needs are touched. The next snapshot is compared with the new value.
    emit settingsChanged();
}

void AlertRulesController::setSustainedHighCPUEnabled(bool enabled)
{
    m_sustainedHighCPUEnabled = enabled;
    m_settings.setValue(QString::fromLatin1(sustainedCPUEnabledKey), enabled);
    if (enabled)
        requestPermission();
    postTelemetryNeedsChanged();
    emit settingsChanged();
    updateFeed();
}

void AlertRulesController::setSustainedHighCPUThresholdPercent(double percent)
{
    m_sustainedHighCPUThresholdPercent = percent;
    m_settings.setValue(QString::fromLatin1(sustainedCPUThresholdKey), percent);
    emit settingsChanged();
}

void AlertRulesController::setSustainedHighCPUMinutes(int minutes)
{
    // The streaks already running are kept: shortening 10 minutes to 5 lets a process that has
    // been hot for 6 alert at the next snapshot, if its cooldown allows.
    m_sustainedHighCPUMinutes = minutes;
    m_settings.setValue(QString::fromLatin1(sustainedCPUMinutesKey), static_cast<qint64>(minutes));
    emit settingsChanged();
}

void AlertRulesController::setBatteryChargeAlertEnabled(bool enabled)
{
    m_batteryChargeAlertEnabled = enabled;
    m_settings.setValue(QString::fromLatin1(batteryChargeEnabledKey), enabled);
    // The battery rule does not keep sampling alive, so the cadence is not asked again.
    if (enabled)
        requestPermission();
    emit settingsChanged();
    updateFeed();
}

void AlertRulesController::setBatteryChargeThresholdPercent(int percent)
{
    m_batteryChargeThresholdPercent = percent;
    m_settings.setValue(QString::fromLatin1(batteryChargeThresholdKey), static_cast<qint64>(percent));
    // The flag for the current charge is left alone, so lowering the threshold after an alert does
    // not bring a second one until the level has dropped far enough to re-arm.
    emit settingsChanged();
}

void AlertRulesController::setSwapAlertEnabled(bool enabled)
{
    m_swapAlertEnabled = enabled;
    m_settings.setValue(QString::fromLatin1(swapEnabledKey), enabled);
    if (enabled)
        requestPermission();
    postTelemetryNeedsChanged();
    emit settingsChanged();
    updateFeed();
}

void AlertRulesController::setSwapThresholdGB(double gigabytes)
{
    m_swapThresholdGB = alertRulesLimitSwap(gigabytes);
    // Stores the clamped value, so the setting on disk matches the one in force.
    m_settings.setValue(QString::fromLatin1(swapThresholdKey), m_swapThresholdGB);
    emit settingsChanged();
}

bool AlertRulesController::vpnAndIPAlertEnabled() const
{
    return m_dependencies.networkRule && m_dependencies.networkRule->isEnabled();
}

void AlertRulesController::setVpnAndIPAlertEnabled(bool enabled)
{
    // The rule stores its switch, asks for permission, forgets its state when
    // switched off and posts the telemetry-needs notification itself.
    if (!m_dependencies.networkRule)
        return;
    m_dependencies.networkRule->setEnabled(enabled);
    emit settingsChanged();
    updateFeed();
}

bool AlertRulesController::needsBackgroundEvaluation() const
{
    // The battery rule is left out on purpose of this test: it is judged on snapshots that arrive
    // anyway and does not ask for sampling in the background.
    return m_cpuTempAlertEnabled || m_sustainedHighCPUEnabled || m_swapAlertEnabled || vpnAndIPAlertEnabled();
}

bool AlertRulesController::anyRuleEnabled() const
{
    return needsBackgroundEvaluation() || m_batteryChargeAlertEnabled;
}

// --- Feed -----------------------------------------------------------------

void AlertRulesController::startFeeding()
{
    // Until this is set, updateFeed() returns at once, so changing settings earlier cannot start a
    // subscription.
    m_feeding = true;
    updateFeed();
}

void AlertRulesController::updateFeed()
{
    if (!m_feeding)
        return;
    if (!anyRuleEnabled()) {
        // Dropping the handle gives up the subscription once the last rule is off; the next rule
        // switched on subscribes afresh.
        m_feed.reset();
        return;
    }
    // An existing subscription is kept, so this may be called after any change without subscribing
    // twice.
    if (!m_feed && m_dependencies.subscribe)
        m_feed = m_dependencies.subscribe(this, [this](const TelemetrySnapshot& snapshot) { evaluate(snapshot); });
}

// --- Rules ----------------------------------------------------------------

void AlertRulesController::evaluate(const TelemetrySnapshot& snapshot)
{
    // Read once, so the rules below judge one snapshot against the same moment.
    const Date now = m_dependencies.clock();
    if (m_cpuTempAlertEnabled && snapshot.thermal)
        evaluateTemperature(*snapshot.thermal, now);
    // Runs even when the process list is empty, because an empty list has to end the running
    // streaks.
    if (m_sustainedHighCPUEnabled)
        evaluateSustainedCPU(snapshot.topProcesses, now);
    if (m_batteryChargeAlertEnabled && snapshot.battery)
        evaluateBattery(*snapshot.battery, now);
    // The disk check has no switch in this class; it gets the disk part of each snapshot that
    // carries one.
    if (snapshot.disk && m_dependencies.evaluateDisk)
        m_dependencies.evaluateDisk(*snapshot.disk);
    if (m_swapAlertEnabled && snapshot.memory)
        evaluateSwap(*snapshot.memory, now);
    // Takes nothing from the snapshot but the moment: the feed merely sets the pace for this rule.
    if (m_dependencies.networkRule && m_dependencies.networkRule->isEnabled())
        m_dependencies.networkRule->evaluateNetworkSecurity(now);
}

void AlertRulesController::evaluateTemperature(const ThermalSample& thermal, Date now)
{
    if (thermal.cpuTemperature) {
        // A reading that is not a finite number is no temperature: nothing to judge.
        const double celsius = *thermal.cpuTemperature;
        if (!std::isfinite(celsius) || !(celsius >= m_cpuTempThresholdC))
            return;
        const QString key = QStringLiteral("cpu_temp");
        if (!cooldownElapsed(key, now))
            return;
        // Recorded before posting, so the cooldown starts even when there is no notifier to show
        // the alert.
        recordAlert(key, now);
        postAlert(QStringLiteral("quorvel.rule.cputemp"), cpuTemperatureTitle(celsius),
                  cpuTemperatureBody(m_cpuTempThresholdC));
        // A measured temperature settles the matter: the thermal state below is not consulted,
        // even if the cooldown suppressed the alert.
        return;
    }
    // Without a temperature the thermal state stands in; it comes from the
    // kernel's thermal zones, and where they report nothing it stays nominal.
    const ThermalState state = thermal.thermalState;
    if (state != ThermalState::serious && state != ThermalState::critical)
        return;
    // Serious and critical share this key, so a rise from one to the other within the cooldown is
    // not announced separately.
    const QString key = QStringLiteral("thermal_pressure");
    if (!cooldownElapsed(key, now))
        return;
    recordAlert(key, now);
    const bool critical = state == ThermalState::critical;
    postAlert(QStringLiteral("quorvel.rule.thermalpressure"),
              critical ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Critical Thermal Pressure"))
                       : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Serious Thermal Pressure")),
              thermalPressureBody(critical, systemName()));
}

void AlertRulesController::evaluateSustainedCPU(const QList<ProcessEnergyInfo>& processes, Date now)
{
    // The pointers refer to entries of `processes`, which stays unchanged for the length of this
    // call.
    QList<const ProcessEnergyInfo*> hot;
    QSet<qint32> hotIds;
    for (const ProcessEnergyInfo& process : processes)
        if (process.cpuPercentage >= m_sustainedHighCPUThresholdPercent) {
            hot.append(&process);
            hotIds.insert(process.id);
        }
    // One snapshot below the threshold, or out of the list, starts the streak again.
    for (auto it = m_highCPUFirstSeen.begin(); it != m_highCPUFirstSeen.end();)
        it = hotIds.contains(it.key()) ? std::next(it) : m_highCPUFirstSeen.erase(it);

    // With 3 minutes the window is 180 s: a process first seen hot at 0 s alerts at the first
    // snapshot from 180 s on, provided it was hot in each one between.
    const double windowSeconds = static_cast<double>(m_sustainedHighCPUMinutes) * 60.0;
    for (const ProcessEnergyInfo* process : hot) {
        const auto seen = m_highCPUFirstSeen.constFind(process->id);
        if (seen == m_highCPUFirstSeen.constEnd()) {
            // The first hot snapshot only starts the streak and cannot alert, however short the
            // window.
            m_highCPUFirstSeen.insert(process->id, HotProcess{process->name, now});
            continue;
        }
        // Processes of one name share the cooldown; the entry stays after the
        // alert, so a process that stays hot is announced every cooldown.
        const QString key = QStringLiteral("sustained_cpu_") + process->name;
        if (now.secondsSince(seen->since) >= windowSeconds && cooldownElapsed(key, now)) {
            recordAlert(key, now);
            // The identifier carries the process id while the cooldown key carries the name, so
            // two processes of one name have separate identifiers but cannot both alert within one
            // cooldown.
            postAlert(QStringLiteral("quorvel.rule.cpu.") + QString::number(process->id),
                      sustainedCPUTitle(process->name, process->cpuPercentage),
                      sustainedCPUBody(process->name, m_sustainedHighCPUThresholdPercent, m_sustainedHighCPUMinutes));
        }
    }
}

void AlertRulesController::evaluateBattery(const BatterySample& battery, Date now)
{
    const int percent = battery.percentage();
    if (battery.isCharging() && percent >= m_batteryChargeThresholdPercent) {
        const QString key = QStringLiteral("battery_charge");
        // Both conditions are needed: the flag limits a charge to one alert, and the cooldown
        // holds back a quick second charge. If only the cooldown blocks, the flag stays clear and
        // a later snapshot can still alert.
        if (!m_notifiedBatteryCycle && cooldownElapsed(key, now)) {
            m_notifiedBatteryCycle = true;
            recordAlert(key, now);
            postAlert(QStringLiteral("quorvel.rule.battery"), batteryTitle(percent),
                      kit::tr(QT_TRANSLATE_NOOP("Quorvel",
                                                "Unplug your charger to preserve long-term chemical battery health.")));
        }
        return;
    }
    // Unplugging alone does not re-arm: the level must fall below the re-arm level.
    const qint64 rearmLevel = std::max<qint64>(10, static_cast<qint64>(m_batteryChargeThresholdPercent) - 5);
    // With a threshold of 80 the re-arm level is 75, so 74 re-arms and 75 does not. The gap keeps
    // a level hovering around the threshold from alerting repeatedly; for thresholds below 15 the
    // level stays at 10.
    if (percent < rearmLevel)
        m_notifiedBatteryCycle = false;
}

void AlertRulesController::evaluateSwap(const MemorySample& memory, Date now)
{
    const quint64 thresholdBytes = saturatingCast<quint64>(std::trunc(m_swapThresholdGB * bytesPerGB));
    const QString key = QStringLiteral("swap_pressure");
    // Usage exactly at the threshold already counts. The threshold was cut to whole bytes above,
    // so the comparison is between integers.
    if (memory.swapUsedBytes < thresholdBytes || !cooldownElapsed(key, now))
        return;
    recordAlert(key, now);
    const QString title = swapTitle(memory.swapUsedBytes);
    const QString body = swapBody(m_swapThresholdGB, systemName());
    postAlert(QStringLiteral("quorvel.rule.swap"), title, body);
    // Sends the same title and text on, after the shared cooldown check, so this receiver hears of
    // swap no more often than the user does.
    if (m_dependencies.publishSecurityAlert)
        m_dependencies.publishSecurityAlert(EcosystemSecurityAlertKind::highSwapUsage, title, body,
                                            m_dependencies.clock());
}

// --- Helpers --------------------------------------------------------------

bool AlertRulesController::cooldownElapsed(const QString& key, Date now) const
{
    const auto last = m_lastAlertDates.constFind(key);
    // A key with no entry has never alerted and may do so at once. The dates are kept in memory
    // only, so a restart begins without cooldowns.
    return last == m_lastAlertDates.constEnd() || now.secondsSince(*last) >= cooldownSeconds;
}

void AlertRulesController::recordAlert(const QString& key, Date now)
{
    // Replaces the earlier date, so the map holds one entry per key.
    m_lastAlertDates.insert(key, now);
}

void AlertRulesController::postAlert(const QString& identifier, const QString& title, const QString& body)
{
    if (!m_dependencies.notifier)
        return;
    UserNotificationRequest request;
    request.identifier = identifier;
    request.title = title;
    request.body = body;
    request.playsDefaultSound = true;
    m_dependencies.notifier->add(request);
}

void AlertRulesController::requestPermission()
{
    // Asked for when a rule is switched on, not while the constructor loads the settings, so rules
    // that are on by default do not prompt at launch.
    if (m_dependencies.notifier)
        m_dependencies.notifier->requestAuthorization(UserNotificationOptions{true, true, false}, {});
}

void AlertRulesController::postTelemetryNeedsChanged()
{
    NotificationCenter::shared().post(QString::fromLatin1(telemetryNeedsChangedNotification));
}

QString AlertRulesController::cpuTemperatureTitle(double celsius)
{
    // The reading is rounded while the threshold in the body is cut: 95.6 shows as 96, but a limit
    // of 90.7 shows as 90.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "High CPU Temperature (%@°C)"),
                   {alertRulesWholeNumber(saturatingRound<qint64>(celsius))});
}

QString AlertRulesController::cpuTemperatureBody(double thresholdC)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "CPU temperature exceeded your %@°C alert threshold."),
                   {alertRulesTruncated(thresholdC)});
}

QString AlertRulesController::sustainedCPUTitle(const QString& name, double percent)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Using %@% CPU"), {name, alertRulesTruncated(percent)});
}

QString AlertRulesController::sustainedCPUBody(const QString& name, double thresholdPercent, int minutes)
{
    // The minute count goes in separately from the other values because it selects the plural form
    // of the translated sentence.
    return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%@ has stayed above %@% CPU (of all processors) for %n minutes."), minutes,
                    {name, alertRulesTruncated(thresholdPercent)});
}

QString AlertRulesController::batteryTitle(int percent)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery Reached %@%"), {alertRulesWholeNumber(percent)});
}

QString AlertRulesController::swapTitle(quint64 swapUsedBytes)
{
    // Shows the measured amount, whereas the body names the threshold; one decimal means slightly
    // different values can read the same in both.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "High Swap Usage (%@ GiB)"),
                   {alertRulesOneDecimal(static_cast<double>(swapUsedBytes) / bytesPerGB)});
}

namespace {

QString alertRulesSystemName(const QString& systemName)
{
    // An empty name would leave the sentences that begin with it without a subject.
    return systemName.isEmpty() ? QStringLiteral("Linux") : systemName;
}

} // namespace

QString AlertRulesController::swapBody(double thresholdGB, const QString& systemName)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ memory swap exceeded %@ GiB threshold. Consider freezing heavy apps."),
                   {alertRulesSystemName(systemName), alertRulesOneDecimal(thresholdGB)});
}

QString AlertRulesController::thermalPressureBody(bool critical, const QString& systemName)
{
    // Two whole sentences, not one with the severity inserted, because a translation may have to
    // change the words around it.
    return critical ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ reported critical thermal throttling. Check heavy "
                                                           "background tasks."),
                              {alertRulesSystemName(systemName)})
                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ reported serious thermal throttling. Check heavy "
                                                           "background tasks."),
                              {alertRulesSystemName(systemName)});
}

QString AlertRulesController::systemName() const
{
    return m_dependencies.systemName;
}

} // namespace quorvel
