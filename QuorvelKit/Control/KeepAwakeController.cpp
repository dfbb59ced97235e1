#include "QuorvelKit/Control/KeepAwakeController.h"

#include "QuorvelKit/Control/DriveAliveProbe.h"
#include "QuorvelKit/Control/KeepAwakeApps.h"
#include "QuorvelKit/Control/SleepBlockerList.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Platform/ExternalVolumeSource.h"
#include "QuorvelKit/Platform/PowerAssertions.h"
#include "QuorvelKit/Platform/RunningApplicationMonitor.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/UserActivitySource.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quorvel {

namespace {

QString keepAwakeKey(const char* key)
{
    return QString::fromLatin1(key);
}

template <typename T>
bool keepAwakeAssign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

int keepAwakeClampThreshold(qint64 percent)
{
    return static_cast<int>(std::clamp<qint64>(percent, 5, 50));
}

double keepAwakeClampOrHigh(double value, double lo, double hi)
{
    return std::isnan(value) ? hi : std::clamp(value, lo, hi);
}

// Stored values that are missing, not positive or not a number take the
// default; the rest are brought into range.
double keepAwakeLoadedDouble(double stored, double fallback, double lo, double hi)
{
    if (std::isnan(stored) || stored <= 0)
        return fallback;
    return std::clamp(stored, lo, hi);
}

template <typename T>
T keepAwakeDecodedOr(const std::optional<QByteArray>& data, T fallback)
{
    if (!data)
        return fallback;
    try {
        return json::fromBytes<T>(*data);
    } catch (const DecodeError&) {
        return fallback;
    }
}

} // namespace

KeepAwakeController::KeepAwakeController(Settings& settings, NotificationCenter& notifications,
                                         Dependencies dependencies, QObject* parent)
    : QObject(parent), m_settings(settings), m_notifications(notifications), m_deps(std::move(dependencies))
{
    if (!m_deps.assertions || !m_deps.clock || !m_deps.timers)
        throw std::invalid_argument("KeepAwakeController needs power assertions, a clock and timers");
    if (m_deps.volumes && !m_deps.runInBackground)
        throw std::invalid_argument("KeepAwakeController needs somewhere to run drive-alive writes");

    loadSettings();
    m_session.activeMode = m_preferredMode;
    m_lastNotifiedTelemetryNeed = m_cpuTriggerEnabled || m_networkTriggerEnabled;
    installSystemObservers();
    m_availableRunningApps = discoverAvailableApps(false);
    updateApplicationWatch();
    restartAutomationTimer();
    evaluateTriggersNow();
}

KeepAwakeController::~KeepAwakeController()
{
    if (m_deps.sessionEvents)
        m_deps.sessionEvents->stop();
}

// --- Settings ---------------------------------------------------------------

void KeepAwakeController::loadSettings()
{
    m_preferredMode = m_settings.string(keepAwakeKey(preferredModeKey)) == QLatin1String("systemOnly")
                          ? KeepAwakeMode::systemOnly
                          : KeepAwakeMode::displayAndSystem;
    m_batterySafeguardEnabled = !m_settings.contains(keepAwakeKey(batterySafeguardEnabledKey))
                                || m_settings.boolValue(keepAwakeKey(batterySafeguardEnabledKey));
    const qint64 threshold = m_settings.integer(keepAwakeKey(batterySafeguardThresholdKey));
    m_batterySafeguardThreshold = threshold < 1 ? 20 : keepAwakeClampThreshold(threshold);
    m_disableOnPowerUnplug = m_settings.boolValue(keepAwakeKey(disableOnPowerUnplugKey));
    m_disableOnScreenLock = m_settings.boolValue(keepAwakeKey(disableOnScreenLockKey));
    m_presenceGuardEnabled = m_settings.boolValue(keepAwakeKey(presenceGuardEnabledKey));
    m_driveAliveEnabled = m_settings.boolValue(keepAwakeKey(driveAliveEnabledKey));
    m_externalDisplayTriggerEnabled = m_settings.boolValue(keepAwakeKey(externalDisplayTriggerKey));
    m_cpuTriggerEnabled = m_settings.boolValue(keepAwakeKey(cpuTriggerEnabledKey));
    m_cpuTriggerThresholdPercent =
        keepAwakeLoadedDouble(m_settings.doubleValue(keepAwakeKey(cpuTriggerThresholdKey)), 40, 10, 95);
    m_networkTriggerEnabled = m_settings.boolValue(keepAwakeKey(networkTriggerEnabledKey));
    m_networkTriggerThresholdMBps =
        keepAwakeLoadedDouble(m_settings.doubleValue(keepAwakeKey(networkTriggerThresholdKey)), 1, 0.2, 100);
    m_wifiTriggerMode = fromRaw<KeepAwakeWiFiTriggerMode>(m_settings.string(keepAwakeKey(wifiTriggerModeKey)).value_or(QString()))
                            .value_or(KeepAwakeWiFiTriggerMode::off);
    m_watchedWiFiSSIDs = m_settings.stringList(keepAwakeKey(watchedWiFiSSIDsKey));
    m_triggerMatchMode = m_settings.string(keepAwakeKey(triggerMatchModeKey)) == QLatin1String("All Rules")
                             ? KeepAwakeTriggerMatchMode::all
                             : KeepAwakeTriggerMatchMode::any;
    m_schedule = keepAwakeDecodedOr(m_settings.data(keepAwakeKey(scheduleKey)), KeepAwakeSchedule::defaultSchedule());
    m_watchedApps = keepAwakeDecodedOr(m_settings.data(keepAwakeKey(watchedAppsKey)), QList<KeepAwakeAppTarget>{});
    m_manualApps = keepAwakeDecodedOr(m_settings.data(keepAwakeKey(manualAppsKey)), QList<KeepAwakeAppTarget>{});
}

void KeepAwakeController::setPreferredMode(KeepAwakeMode mode)
{
    storePreferredMode(mode);
    if (m_session.isActive && m_session.activeMode != m_preferredMode)
        setActiveMode(m_preferredMode);
}

void KeepAwakeController::storePreferredMode(KeepAwakeMode mode)
{
    if (keepAwakeAssign(m_preferredMode, mode))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(preferredModeKey), rawValue(mode));
}

void KeepAwakeController::setBatterySafeguardEnabled(bool enabled)
{
    if (keepAwakeAssign(m_batterySafeguardEnabled, enabled))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(batterySafeguardEnabledKey), enabled);
    notifyTelemetryNeedIfChanged();
}

void KeepAwakeController::setBatterySafeguardThreshold(int percent)
{
    const int clamped = keepAwakeClampThreshold(percent);
    if (keepAwakeAssign(m_batterySafeguardThreshold, clamped))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(batterySafeguardThresholdKey), static_cast<qint64>(clamped));
}

void KeepAwakeController::setDisableOnPowerUnplug(bool enabled)
{
    if (keepAwakeAssign(m_disableOnPowerUnplug, enabled))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(disableOnPowerUnplugKey), enabled);
    notifyTelemetryNeedIfChanged();
}

void KeepAwakeController::setDisableOnScreenLock(bool enabled)
{
    if (keepAwakeAssign(m_disableOnScreenLock, enabled))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(disableOnScreenLockKey), enabled);
}

void KeepAwakeController::setPresenceGuardEnabled(bool enabled)
{
    if (keepAwakeAssign(m_presenceGuardEnabled, enabled))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(presenceGuardEnabledKey), enabled);
    restartGuardTimers();
}

void KeepAwakeController::setDriveAliveEnabled(bool enabled)
{
    if (keepAwakeAssign(m_driveAliveEnabled, enabled))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(driveAliveEnabledKey), enabled);
    restartGuardTimers();
}

void KeepAwakeController::setExternalDisplayTriggerEnabled(bool enabled)
{
    if (keepAwakeAssign(m_externalDisplayTriggerEnabled, enabled))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(externalDisplayTriggerKey), enabled);
    evaluateTriggersNow();
}

void KeepAwakeController::setCpuTriggerEnabled(bool enabled)
{
    if (keepAwakeAssign(m_cpuTriggerEnabled, enabled))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(cpuTriggerEnabledKey), enabled);
    if (!enabled)
        m_lastCPUHotDate.reset(); // switching it on again must not revive a stale hold
    notifyTelemetryNeedIfChanged();
    evaluateTriggersNow();
}

void KeepAwakeController::setCpuTriggerThresholdPercent(double percent)
{
    const double clamped = keepAwakeClampOrHigh(percent, 10, 95);
    if (keepAwakeAssign(m_cpuTriggerThresholdPercent, clamped))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(cpuTriggerThresholdKey), clamped);
}

void KeepAwakeController::setNetworkTriggerEnabled(bool enabled)
{
    if (keepAwakeAssign(m_networkTriggerEnabled, enabled))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(networkTriggerEnabledKey), enabled);
    if (!enabled)
        m_lastDownloadHotDate.reset();
    notifyTelemetryNeedIfChanged();
    evaluateTriggersNow();
}

void KeepAwakeController::setNetworkTriggerThresholdMBps(double megabytesPerSecond)
{
    const double clamped = keepAwakeClampOrHigh(megabytesPerSecond, 0.2, 100);
    if (keepAwakeAssign(m_networkTriggerThresholdMBps, clamped))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(networkTriggerThresholdKey), clamped);
}

void KeepAwakeController::setWifiTriggerMode(KeepAwakeWiFiTriggerMode mode)
{
    if (keepAwakeAssign(m_wifiTriggerMode, mode))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(wifiTriggerModeKey), rawValue(mode));
    restartAutomationTimer();
    evaluateTriggersNow();
}

void KeepAwakeController::setTriggerMatchMode(KeepAwakeTriggerMatchMode mode)
{
    if (keepAwakeAssign(m_triggerMatchMode, mode))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(triggerMatchModeKey), rawValue(mode));
    evaluateTriggersNow();
}

void KeepAwakeController::setSchedule(const KeepAwakeSchedule& schedule)
{
    if (keepAwakeAssign(m_schedule, schedule))
        emit settingsChanged();
    m_settings.setValue(keepAwakeKey(scheduleKey), json::toBytes(m_schedule));
    restartAutomationTimer();
    evaluateTriggersNow();
}

bool KeepAwakeController::needsTelemetryEvaluation() const
{
    return (m_session.isActive && (m_batterySafeguardEnabled || m_disableOnPowerUnplug)) || m_cpuTriggerEnabled
           || m_networkTriggerEnabled;
}

void KeepAwakeController::notifyTelemetryNeedIfChanged()
{
    const bool need = needsTelemetryEvaluation();
    if (need == m_lastNotifiedTelemetryNeed)
        return;
    m_lastNotifiedTelemetryNeed = need;
    m_notifications.post(QString::fromLatin1(telemetryNeedsChangedNotification));
}

// --- Sessions ---------------------------------------------------------------

void KeepAwakeController::setSession(const KeepAwakeSessionState& state)
{
    if (keepAwakeAssign(m_session, state))
        emit sessionChanged();
    updateApplicationWatch();
}

bool KeepAwakeController::createAssertion(KeepAwakeMode mode)
{
    const PowerAssertionRequest request{preventsDisplaySleep(mode),
                                        QStringLiteral("Quorvel Keep Awake (") + shortTitle(mode) + QLatin1Char(')')};
    PowerAssertionResult result = m_deps.assertions->create(request);
    if (!result.assertion) {
        m_lastHoldFailure = result.failure.isEmpty() ? QStringLiteral("the system refused the request") : result.failure;
        return false;
    }
    // The old hold goes only now that the new one holds: never a gap.
    std::unique_ptr<PowerAssertion> previous = std::exchange(m_assertion, std::move(result.assertion));
    previous.reset();
    return true;
}

void KeepAwakeController::recordStartFailure()
{
    // A running session keeps its hold and its fields; from idle the user
    // learns why nothing started.
    if (m_session.isActive)
        return;
    KeepAwakeSessionState next = m_session;
    next.lastAutoStopReason = startFailureText();
    setSession(next);
}

QString KeepAwakeController::startFailureText() const
{
    return QStringLiteral("Could not keep this computer awake: ") + m_lastHoldFailure;
}

bool KeepAwakeController::startSession(const SessionStart& start)
{
    if (!createAssertion(start.mode)) {
        recordStartFailure();
        emit startFailed(startFailureText());
        return false;
    }
    KeepAwakeSessionState next = m_session;
    next.lastAutoStopReason.reset();
    next.isActive = true;
    next.activeMode = start.mode;
    next.currentDuration = start.duration;
    next.sessionSource = start.source;
    next.untilAppTarget = start.untilApp;
    next.activeTriggerReason = start.triggerReason;
    if (start.seconds) {
        next.targetEndDate = start.targetEndDate.value_or(m_deps.clock().addingSeconds(*start.seconds));
        next.timeRemaining = *start.seconds;
    } else {
        next.targetEndDate.reset();
        next.timeRemaining.reset();
    }
    setSession(next);
    m_countdownTimer.reset();
    if (next.targetEndDate)
        startCountdown(*next.targetEndDate);
    restartGuardTimers();
    notifyTelemetryNeedIfChanged();
    return true;
}

void KeepAwakeController::toggle(KeepAwakeDuration duration)
{
    if (!m_session.isActive) {
        m_suppressedAutoTriggerUntilConditionClears = false;
        enable(duration, m_preferredMode);
        return;
    }
    if (m_session.sessionSource == KeepAwakeSessionSource::autoTrigger)
        m_suppressedAutoTriggerUntilConditionClears = true;
    disable();
}

void KeepAwakeController::enable(KeepAwakeDuration duration, std::optional<KeepAwakeMode> mode)
{
    const KeepAwakeMode resolved = mode.value_or(m_preferredMode);
    // The new session replaces a running one in any case: no hold of the
    // preferred mode is taken for it in between.
    if (mode && *mode != m_preferredMode)
        storePreferredMode(*mode);
    SessionStart start;
    start.mode = resolved;
    start.duration = duration;
    start.source = KeepAwakeSessionSource::manual;
    start.seconds = timeInterval(duration);
    startSession(start);
}

Date KeepAwakeController::resolveTargetDate(Date picked, Date now, const QTimeZone& zone)
{
    if (picked > now.addingSeconds(30))
        return picked;
    const QDateTime local = picked.toDateTime().toTimeZone(zone);
    const QDateTime nextDay = local.addDays(1);
    if (!nextDay.isValid())
        return picked.addingSeconds(86400);
    return Date::fromDateTime(nextDay);
}

void KeepAwakeController::enableUntil(Date picked, std::optional<KeepAwakeMode> mode, Date now)
{
    const Date target = resolveTargetDate(picked, now, m_deps.timeZone);
    SessionStart start;
    start.mode = mode.value_or(m_preferredMode);
    start.duration = KeepAwakeDuration::indefinite;
    start.source = KeepAwakeSessionSource::untilTime;
    start.seconds = std::max(target.secondsSince(now), shortestUntilTimeSeconds);
    start.targetEndDate = target;
    startSession(start);
}

void KeepAwakeController::enableWhileAppRuns(const KeepAwakeAppTarget& target, std::optional<KeepAwakeMode> mode)
{
    SessionStart start;
    start.mode = mode.value_or(m_preferredMode);
    start.duration = KeepAwakeDuration::indefinite;
    start.source = KeepAwakeSessionSource::untilAppQuits;
    start.untilApp = target;
    start.triggerReason = QStringLiteral("Until ") + target.name + QStringLiteral(" quits");
    startSession(start);
}

void KeepAwakeController::disable(std::optional<QString> autoStopReason)
{
    m_assertion.reset();
    KeepAwakeSessionState next = m_session;
    next.isActive = false;
    next.timeRemaining.reset();
    next.targetEndDate.reset();
    next.untilAppTarget.reset();
    next.activeTriggerReason.reset();
    next.sessionSource = KeepAwakeSessionSource::manual;
    next.lastAutoStopReason = std::move(autoStopReason);
    setSession(next);
    m_countdownTimer.reset();
    restartGuardTimers();
    notifyTelemetryNeedIfChanged();
}

void KeepAwakeController::setActiveMode(KeepAwakeMode mode)
{
    if (mode != m_preferredMode)
        storePreferredMode(mode);
    // A running session keeps its end date and countdown; only its hold changes kind.
    if (m_session.isActive && !createAssertion(mode)) {
        emit startFailed(startFailureText());
        return;
    }
    KeepAwakeSessionState next = m_session;
    next.activeMode = mode;
    setSession(next);
}

void KeepAwakeController::startCountdown(Date end)
{
    m_countdownTimer = m_deps.timers(countdownInterval, [this, end] {
        const double remaining = end.secondsSince(m_deps.clock());
        if (remaining <= 0) {
            disable();
            return;
        }
        KeepAwakeSessionState next = m_session;
        next.timeRemaining = remaining;
        setSession(next);
    });
}

// --- System events ----------------------------------------------------------

void KeepAwakeController::installSystemObservers()
{
    if (m_deps.sessionEvents) {
        m_sessionLocked = m_deps.sessionEvents->isLocked();
        m_deps.sessionEvents->start([this](SessionEvent event) { handleSessionEvent(event); });
    }
    if (m_deps.applications) {
        connect(m_deps.applications, &RunningApplicationMonitor::applicationLaunched, this, [this] {
            refreshAvailableApps();
            evaluateTriggersNow();
        });
        connect(m_deps.applications, &RunningApplicationMonitor::applicationTerminated, this,
                [this](const RunningApplication& application) {
                    refreshAvailableApps();
                    handleTerminatedApplication(application.bundleIdentifier, application.localizedName);
                });
    }
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { disable(); });
}

void KeepAwakeController::handleSessionEvent(SessionEvent event)
{
    switch (event) {
    case SessionEvent::willSleep:
        disable();
        break;
    case SessionEvent::didWake:
        m_suppressedAutoTriggerUntilConditionClears = false;
        refreshAvailableApps();
        evaluateTriggersNow();
        break;
    case SessionEvent::locked:
        m_sessionLocked = true;
        handleScreenLocked();
        break;
    case SessionEvent::unlocked:
        m_sessionLocked = false;
        handleScreenUnlocked();
        break;
    }
}

void KeepAwakeController::handleTerminatedApplication(const std::optional<QString>& bundleIdentifier,
                                                      const std::optional<QString>& name)
{
    if (m_session.isActive && m_session.sessionSource == KeepAwakeSessionSource::untilAppQuits
        && m_session.untilAppTarget) {
        const KeepAwakeAppTarget target = *m_session.untilAppTarget;
        const bool matches = (bundleIdentifier && KeepAwakeApps::sameIdentifier(*bundleIdentifier, target.bundleIdentifier))
                             || (name && KeepAwakeApps::sameIdentifier(*name, target.name));
        if (matches) {
            disable(QStringLiteral("Stopped automatically: ") + target.name + QStringLiteral(" closed"));
            return;
        }
    }
    evaluateTriggersNow();
}

void KeepAwakeController::handleScreenParametersChanged()
{
    evaluateTriggersNow();
}

// --- Guards -----------------------------------------------------------------

void KeepAwakeController::evaluate(const TelemetrySnapshot& snapshot, Date now)
{
    const bool hasReading = snapshot.battery && snapshot.battery->isPresent;
    const int percent = hasReading ? saturatingRound<int>(snapshot.battery->level * 100) : 0;
    const bool safeguardHolds = hasReading && m_batterySafeguardEnabled
                                && snapshot.battery->state == PowerState::discharging
                                && percent <= m_batterySafeguardThreshold;

    if (m_session.isActive && hasReading) {
        const std::optional<PowerState> previous = std::exchange(m_lastObservedPowerState, snapshot.battery->state);
        if (m_disableOnPowerUnplug && previous
            && (*previous == PowerState::charging || *previous == PowerState::acPowered)
            && snapshot.battery->state == PowerState::discharging) {
            m_suppressedAutoTriggerUntilConditionClears = true;
            disable(QStringLiteral("Stopped automatically: Charger unplugged"));
            return;
        }
        if (safeguardHolds) {
            m_suppressedAutoTriggerUntilConditionClears = true;
            disable(QStringLiteral("Stopped automatically: Battery at ") + QString::number(percent)
                    + QStringLiteral("% (\u2264 ") + QString::number(m_batterySafeguardThreshold) + QStringLiteral("%)"));
            return;
        }
    } else if (snapshot.battery) {
        m_lastObservedPowerState = snapshot.battery->state;
    }
    // No automatic session may start while the battery is at or below the safeguard.
    if (safeguardHolds)
        return;

    const std::optional<double> cpuPercent =
        snapshot.cpu ? std::optional<double>(std::clamp(100 - snapshot.cpu->idle, 0.0, 100.0)) : std::nullopt;
    const std::optional<double> downloadMBps =
        snapshot.network ? std::optional<double>(snapshot.network->downloadBytesPerSecond / 1000000) : std::nullopt;
    evaluateTriggers(cpuPercent, downloadMBps, now);
}

void KeepAwakeController::handleScreenLocked()
{
    if (!m_session.isActive || !m_disableOnScreenLock)
        return;
    m_suppressedAutoTriggerUntilConditionClears = true;
    disable(QStringLiteral("Stopped automatically: Screen locked"));
}

void KeepAwakeController::handleScreenUnlocked()
{
    m_suppressedAutoTriggerUntilConditionClears = false;
    evaluateTriggersNow();
}

void KeepAwakeController::restartGuardTimers()
{
    m_presenceTimer.reset();
    m_driveAliveTimer.reset();
    if (!m_session.isActive)
        return;
    if (m_presenceGuardEnabled)
        m_presenceTimer = m_deps.timers(presenceGuardInterval, [this] { presenceGuardTick(); });
    if (m_driveAliveEnabled) {
        driveAliveTick();
        m_driveAliveTimer = m_deps.timers(driveAliveInterval, [this] { driveAliveTick(); });
    }
}

void KeepAwakeController::presenceGuardTick()
{
    // Never while the session is locked: input there would only wake the lock screen.
    if (!m_session.isActive || !m_presenceGuardEnabled || m_sessionLocked || !m_deps.userActivity)
        return;
    const std::optional<double> idle = m_deps.userActivity->idleSeconds();
    if (!idle || *idle < presenceIdleSeconds)
        return;
    m_deps.userActivity->declareUserActivity();
    m_deps.userActivity->postZeroDistancePointerMove();
}

void KeepAwakeController::driveAliveTick()
{
    if (!m_session.isActive || !m_driveAliveEnabled || !m_deps.volumes)
        return;
    m_deps.runInBackground([volumes = m_deps.volumes] {
        for (const QString& volume : volumes->writableExternalVolumes())
            DriveAliveProbe::touch(volume);
    });
}

// --- Application and network lists ------------------------------------------

void KeepAwakeController::storeAppList(const char* key, const QList<KeepAwakeAppTarget>& list)
{
    m_settings.setValue(keepAwakeKey(key), json::toBytes(list));
}

void KeepAwakeController::setWatchedApps(QList<KeepAwakeAppTarget> list)
{
    if (keepAwakeAssign(m_watchedApps, list))
        emit listsChanged();
    storeAppList(watchedAppsKey, m_watchedApps);
    updateApplicationWatch();
    evaluateTriggersNow();
}

void KeepAwakeController::setManualApps(QList<KeepAwakeAppTarget> list)
{
    if (keepAwakeAssign(m_manualApps, list))
        emit listsChanged();
    storeAppList(manualAppsKey, m_manualApps);
    refreshAvailableApps();
}

void KeepAwakeController::setWatchedWiFiSSIDs(QStringList list)
{
    if (keepAwakeAssign(m_watchedWiFiSSIDs, list))
        emit listsChanged();
    m_settings.setValue(keepAwakeKey(watchedWiFiSSIDsKey), m_watchedWiFiSSIDs);
    evaluateTriggersNow();
}

void KeepAwakeController::setAvailableRunningApps(QList<KeepAwakeAppTarget> list)
{
    if (keepAwakeAssign(m_availableRunningApps, list))
        emit listsChanged();
}

void KeepAwakeController::toggleWatchedApp(const KeepAwakeAppTarget& target)
{
    QList<KeepAwakeAppTarget> list = m_watchedApps;
    const qsizetype at = KeepAwakeApps::indexOf(list, target.bundleIdentifier);
    if (at >= 0) {
        list.removeAt(at);
    } else {
        list.append(target);
        KeepAwakeApps::sortByName(list);
    }
    setWatchedApps(std::move(list));
}

bool KeepAwakeController::isAppWatched(const QString& bundleIdentifier) const
{
    return KeepAwakeApps::indexOf(m_watchedApps, bundleIdentifier) >= 0;
}

std::optional<KeepAwakeAppTarget> KeepAwakeController::addManualApp(const QString& name,
                                                                    const std::optional<QString>& bundleIdentifier,
                                                                    bool watchAutomatically)
{
    const std::optional<KeepAwakeAppTarget> target = KeepAwakeApps::manualTarget(name, bundleIdentifier);
    if (!target)
        return std::nullopt;
    if (KeepAwakeApps::indexOf(m_manualApps, target->bundleIdentifier) < 0) {
        QList<KeepAwakeAppTarget> list = m_manualApps;
        list.append(*target);
        KeepAwakeApps::sortByName(list);
        setManualApps(std::move(list));
    }
    if (watchAutomatically && !isAppWatched(target->bundleIdentifier)) {
        QList<KeepAwakeAppTarget> list = m_watchedApps;
        list.append(*target);
        KeepAwakeApps::sortByName(list);
        setWatchedApps(std::move(list));
    }
    return target;
}

std::optional<KeepAwakeAppTarget> KeepAwakeController::addManualApp(const QString& desktopFile, bool watchAutomatically)
{
    const std::optional<DesktopApplication> entry =
        m_deps.readDesktopEntry ? m_deps.readDesktopEntry(desktopFile) : std::nullopt;
    const KeepAwakeAppTarget picked = KeepAwakeApps::targetOfDesktopFile(desktopFile, entry);
    return addManualApp(picked.name, picked.bundleIdentifier, watchAutomatically);
}

void KeepAwakeController::removeManualApp(const KeepAwakeAppTarget& target)
{
    QList<KeepAwakeAppTarget> list = m_manualApps;
    list.removeIf([&target](const KeepAwakeAppTarget& entry) {
        return KeepAwakeApps::sameIdentifier(entry.bundleIdentifier, target.bundleIdentifier);
    });
    setManualApps(std::move(list));
}

QList<KeepAwakeAppTarget> KeepAwakeController::discoverAvailableApps(bool includeInstalled) const
{
    const QList<RunningApplication> running =
        m_deps.applications ? m_deps.applications->runningApplications() : QList<RunningApplication>{};
    std::optional<QList<DesktopApplication>> installed;
    if (includeInstalled && m_deps.installedApplications)
        installed = m_deps.installedApplications();
    return KeepAwakeApps::discover(running, m_manualApps, installed ? &*installed : nullptr, m_deps.ownApplicationId);
}

void KeepAwakeController::refreshAvailableApps()
{
    setAvailableRunningApps(discoverAvailableApps(false));
}

void KeepAwakeController::addWatchedWiFiSSID(const QString& ssid)
{
    const QString trimmed = ssid.trimmed();
    if (trimmed.isEmpty())
        return;
    for (const QString& entry : m_watchedWiFiSSIDs)
        if (KeepAwakeApps::sameIdentifier(entry, trimmed))
            return;
    QStringList list = m_watchedWiFiSSIDs;
    list.append(trimmed);
    KeepAwakeApps::sortNames(list);
    setWatchedWiFiSSIDs(std::move(list));
}

void KeepAwakeController::removeWatchedWiFiSSID(const QString& ssid)
{
    QStringList list = m_watchedWiFiSSIDs;
    list.removeIf([&ssid](const QString& entry) { return KeepAwakeApps::sameIdentifier(entry, ssid); });
    setWatchedWiFiSSIDs(std::move(list));
}

std::optional<QString> KeepAwakeController::addCurrentWiFiSSID()
{
    const std::optional<QString> ssid = m_deps.currentSSID ? m_deps.currentSSID() : std::nullopt;
    if (!ssid || ssid->isEmpty())
        return std::nullopt;
    addWatchedWiFiSSID(*ssid);
    return ssid;
}

// --- Automatic triggers -----------------------------------------------------

void KeepAwakeController::restartAutomationTimer()
{
    m_automationTimer.reset();
    // Applications, screens and samples arrive as events; only the clock and
    // the network path need looking at.
    if (m_schedule.isEnabled || m_wifiTriggerMode != KeepAwakeWiFiTriggerMode::off)
        m_automationTimer = m_deps.timers(automationInterval, [this] { evaluateTriggersNow(); });
}

std::shared_ptr<void> KeepAwakeController::keepApplicationsCurrent()
{
    return m_deps.applications ? m_deps.applications->keepCurrent() : nullptr;
}

void KeepAwakeController::updateApplicationWatch()
{
    const bool untilAppQuits = m_session.isActive && m_session.sessionSource == KeepAwakeSessionSource::untilAppQuits;
    if (m_watchedApps.isEmpty() && !untilAppQuits)
        m_applicationsKeptCurrent.reset();
    else if (!m_applicationsKeptCurrent)
        m_applicationsKeptCurrent = keepApplicationsCurrent();
}

void KeepAwakeController::evaluateTriggersNow()
{
    evaluateTriggers(std::nullopt, std::nullopt, m_deps.clock());
}

std::optional<QString> KeepAwakeController::resolveCombinedTriggerReason(const QList<TriggerCondition>& conditions,
                                                                         KeepAwakeTriggerMatchMode matchMode)
{
    QStringList matched;
    bool anyEnabled = false;
    bool allMatched = true;
    for (const TriggerCondition& condition : conditions) {
        if (!condition.isEnabled)
            continue;
        anyEnabled = true;
        if (condition.matchedReason)
            matched.append(*condition.matchedReason);
        else
            allMatched = false;
    }
    if (!anyEnabled || matched.isEmpty())
        return std::nullopt;
    switch (matchMode) {
    case KeepAwakeTriggerMatchMode::any:
        return matched.first();
    case KeepAwakeTriggerMatchMode::all:
        if (!allMatched)
            return std::nullopt;
        return matched.join(QStringLiteral(" + "));
    }
    return std::nullopt;
}

std::optional<QString> KeepAwakeController::runningWatchedAppName() const
{
    if (m_watchedApps.isEmpty() || !m_deps.applications)
        return std::nullopt;
    for (const RunningApplication& app : m_deps.applications->runningApplications()) {
        const QString id = app.bundleIdentifier.value_or(QString());
        const QString name = app.localizedName.value_or(QString());
        for (const KeepAwakeAppTarget& target : m_watchedApps) {
            if ((!id.isEmpty() && KeepAwakeApps::sameIdentifier(id, target.bundleIdentifier))
                || (!name.isEmpty() && KeepAwakeApps::sameIdentifier(name, target.name)))
                return target.name;
        }
    }
    return std::nullopt;
}

std::optional<QString> KeepAwakeController::wifiTriggerReason() const
{
    if (m_wifiTriggerMode == KeepAwakeWiFiTriggerMode::off)
        return std::nullopt;
    // A name seen earlier does not count while the computer is off Wi-Fi.
    if (!m_deps.isOnWiFi || !m_deps.isOnWiFi())
        return std::nullopt;
    const std::optional<QString> ssid = m_deps.currentSSID ? m_deps.currentSSID() : std::nullopt;
    const bool hasName = ssid && !ssid->isEmpty();
    if (m_wifiTriggerMode == KeepAwakeWiFiTriggerMode::anyWiFi)
        return hasName ? QStringLiteral("Auto: Wi-Fi (") + *ssid + QLatin1Char(')') : QStringLiteral("Auto: Wi-Fi");
    if (m_watchedWiFiSSIDs.isEmpty() || !hasName)
        return std::nullopt;
    for (const QString& entry : m_watchedWiFiSSIDs)
        if (KeepAwakeApps::sameIdentifier(entry, *ssid))
            return QStringLiteral("Auto: Wi-Fi (") + *ssid + QLatin1Char(')');
    return std::nullopt;
}

void KeepAwakeController::evaluateTriggers(std::optional<double> cpuPercent, std::optional<double> downloadMBps,
                                           Date now)
{
    // A session the user started is never touched, and the hot dates rest meanwhile.
    if (m_session.isActive && m_session.sessionSource != KeepAwakeSessionSource::autoTrigger)
        return;

    QList<TriggerCondition> conditions;
    const std::optional<QString> watchedApp = runningWatchedAppName();
    conditions.append({!m_watchedApps.isEmpty(),
                       watchedApp ? std::optional<QString>(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto: %@"), {*watchedApp}))
                                  : std::nullopt});
    conditions.append({m_wifiTriggerMode != KeepAwakeWiFiTriggerMode::off, wifiTriggerReason()});
    conditions.append({m_schedule.isEnabled,
                       m_schedule.contains(now, m_deps.timeZone)
                           ? std::optional<QString>(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto: Schedule (%@)"),
                                                            {m_schedule.summaryText()}))
                           : std::nullopt});
    const bool displayAttached = m_externalDisplayTriggerEnabled && m_deps.isExternalDisplayConnected
                                 && m_deps.isExternalDisplayConnected();
    conditions.append({m_externalDisplayTriggerEnabled,
                       displayAttached ? std::optional<QString>(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto: External Display")))
                                       : std::nullopt});

    std::optional<QString> cpuReason;
    if (m_cpuTriggerEnabled) {
        if (cpuPercent && *cpuPercent >= m_cpuTriggerThresholdPercent) {
            m_lastCPUHotDate = now;
            cpuReason = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto: CPU %@%"),
                                {QString::number(saturatingRound<qint64>(*cpuPercent))});
        } else if (m_lastCPUHotDate && now.secondsSince(*m_lastCPUHotDate) < telemetryHysteresisSeconds) {
            cpuReason = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto: CPU Load"));
        }
    }
    conditions.append({m_cpuTriggerEnabled, cpuReason});

    std::optional<QString> downloadReason;
    if (m_networkTriggerEnabled) {
        if (downloadMBps && *downloadMBps >= m_networkTriggerThresholdMBps) {
            m_lastDownloadHotDate = now;
            downloadReason = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto: DL %@ MB/s"),
                                     {QString::asprintf("%.1f", *downloadMBps)});
        } else if (m_lastDownloadHotDate && now.secondsSince(*m_lastDownloadHotDate) < telemetryHysteresisSeconds) {
            downloadReason = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto: Downloading"));
        }
    }
    conditions.append({m_networkTriggerEnabled, downloadReason});

    const std::optional<QString> reason = resolveCombinedTriggerReason(conditions, m_triggerMatchMode);
    if (!reason) {
        m_suppressedAutoTriggerUntilConditionClears = false;
        if (m_session.isActive && m_session.sessionSource == KeepAwakeSessionSource::autoTrigger)
            disable();
        return;
    }
    if (m_suppressedAutoTriggerUntilConditionClears)
        return;
    if (!m_session.isActive) {
        // The user asked for no keep-awake while locked: nothing starts then.
        if (m_sessionLocked && m_disableOnScreenLock)
            return;
        SessionStart start;
        start.mode = m_preferredMode;
        start.duration = KeepAwakeDuration::indefinite;
        start.source = KeepAwakeSessionSource::autoTrigger;
        start.triggerReason = reason;
        startSession(start);
        return;
    }
    if (m_session.activeTriggerReason != reason) {
        KeepAwakeSessionState next = m_session;
        next.activeTriggerReason = reason;
        setSession(next);
    }
}

// --- Other programs' sleep blockers -----------------------------------------

void KeepAwakeController::refreshSleepBlockers()
{
    QList<SleepBlockerItem> items;
    if (const std::optional<QList<SleepInhibitor>> inhibitors = m_deps.assertions->inhibitors()) {
        QHash<quint32, QString> applicationNames;
        if (m_deps.applications)
            for (const RunningApplication& app : m_deps.applications->runningApplications())
                if (app.localizedName && app.pid > 0)
                    applicationNames.insert(static_cast<quint32>(app.pid), *app.localizedName);
        items = SleepBlockerList::build(
            *inhibitors, m_deps.ownProcessId,
            m_session.isActive ? std::optional<KeepAwakeMode>(m_session.activeMode) : std::nullopt,
            [&applicationNames](quint32 pid) { return applicationNames.value(pid); });
    }
    if (keepAwakeAssign(m_activeSleepBlockers, items))
        emit sleepBlockersChanged();
}

} // namespace quorvel
