/*
 * Keeps the computer awake by holding a power assertion for as long as a session runs, and decides
 * when that session ends. The start methods fill a SessionStart and hand it to startSession(),
 * which takes the hold, publishes the new state and starts the countdown and guard timers;
 * disable() undoes all of this. Countdown ticks, system events, closing applications and telemetry
 * snapshots lead to disable() or to an evaluation of the triggers. They share m_session, which is
 * replaced as a whole through setSession(), and a suppression flag that is raised before a guard
 * stops a session.
 */
#include "QuorvelKit/Control/KeepAwakeController.h"

#include "QuorvelKit/Control/ControlLog.h"
#include "QuorvelKit/Control/KeepAwakeApps.h"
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

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quorvel {

namespace {

// Takes 64 bits so that the clamp comes before the narrowing: a stored 4294967316 gives 50, where
// a plain cast to int could give 20.
int keepAwakeClampThreshold(qint64 percent)
{
    return static_cast<int>(std::clamp<qint64>(percent, 5, 50));
}

// NaN needs its own test because ordering comparisons with it are false and the clamp would let it
// through. Infinities clamp like other numbers.
double keepAwakeClampOrHigh(double value, double lo, double hi)
{
    return std::isnan(value) ? hi : std::clamp(value, lo, hi);
}

// Stored values that are missing, not positive or not a number take the
// default; the rest are brought into range.
double keepAwakeLoadedDouble(double stored, double fallback, double lo, double hi)
{
    // Tested before the clamp, so nothing stored and merely too small differ: with default 40 and
    // range 10 to 95, 0 gives 40 but 3 gives 10.
    if (std::isnan(stored) || stored <= 0)
        return fallback;
    return std::clamp(stored, lo, hi);
}

template <typename T>
T keepAwakeDecodedOr(const std::optional<QByteArray>& data, T fallback)
{
    // Nothing stored is an ordinary case and is not logged.
    if (!data)
        return fallback;
    // Each setting is decoded on its own, so one that does not read costs its own default and
    // leaves the others alone. Exceptions other than DecodeError pass through to the constructor's
    // caller.
    try {
        return json::fromBytes<T>(*data);
    } catch (const DecodeError& error) {
        qCWarning(lcControl).noquote() << "a stored keep-awake setting does not read, its default stands:" << error.description();
        return fallback;
    }
}

} // namespace

KeepAwakeController::KeepAwakeController(Settings& settings, NotificationCenter& notifications,
                                         Dependencies dependencies, QObject* parent)
    : QObject(parent), m_settings(settings), m_notifications(notifications), m_deps(std::move(dependencies))
{
    // These three are used without a null check later on, so their absence has to stop
    // construction.
    if (!m_deps.assertions || !m_deps.clock || !m_deps.timers)
        throw std::invalid_argument("KeepAwakeController needs power assertions, a clock and timers");
    // Volumes are optional, but driveAliveTick() calls runInBackground without a test once they
    // are given.
    if (m_deps.volumes && !m_deps.runInBackground)
        throw std::invalid_argument("KeepAwakeController needs somewhere to run drive-alive writes");

    // Settings come first: the session's mode, the telemetry need and the steps below are based on
    // them.
    loadSettings();
    m_session.activeMode = m_preferredMode;
    // This is what needsTelemetryEvaluation() gives for an idle session. Setting it directly means
    // that a need already present at start is not announced as a change.
    m_lastNotifiedTelemetryNeed = m_cpuTriggerEnabled || m_networkTriggerEnabled;
    installSystemObservers();
    m_availableRunningApps = discoverAvailableApps(false);
    updateApplicationWatch();
    restartAutomationTimer();
    // Comes last, when the settings, observers, application list and automation timer are in
    // place.
    evaluateTriggersNow();
}

KeepAwakeController::~KeepAwakeController()
{
    // The handler given to start() captures this, so it must not be called after the controller is
    // gone. The Qt connections have the controller as their context and end with it.
    if (m_deps.sessionEvents)
        m_deps.sessionEvents->stop();
}

// --- Settings ---------------------------------------------------------------

void KeepAwakeController::loadSettings()
{
    // Any other text, or none, selects displayAndSystem. The literal has to equal the raw value
    // that storePreferredMode() writes, or the choice is lost at the next load.
    m_preferredMode = m_settings.string(settingKey(preferredModeKey)) == QLatin1String("systemOnly")
                          ? KeepAwakeMode::systemOnly
                          : KeepAwakeMode::displayAndSystem;
    // contains() tells a missing value from a stored false: the safeguard is on until the user
    // switches it off.
    m_batterySafeguardEnabled = !m_settings.contains(settingKey(batterySafeguardEnabledKey))
                                || m_settings.boolValue(settingKey(batterySafeguardEnabledKey));
    const qint64 threshold = m_settings.integer(settingKey(batterySafeguardThresholdKey));
    // Below 1 counts as not set and gives 20; the rest is clamped, so 3 gives 5 and 80 gives 50.
    m_batterySafeguardThreshold = threshold < 1 ? 20 : keepAwakeClampThreshold(threshold);
    m_disableOnPowerUnplug = m_settings.boolValue(settingKey(disableOnPowerUnplugKey));
    m_disableOnScreenLock = m_settings.boolValue(settingKey(disableOnScreenLockKey));
    m_presenceGuardEnabled = m_settings.boolValue(settingKey(presenceGuardEnabledKey));
    m_driveAliveEnabled = m_settings.boolValue(settingKey(driveAliveEnabledKey));
    m_externalDisplayTriggerEnabled = m_settings.boolValue(settingKey(externalDisplayTriggerKey));
    m_cpuTriggerEnabled = m_settings.boolValue(settingKey(cpuTriggerEnabledKey));
    m_cpuTriggerThresholdPercent =
        keepAwakeLoadedDouble(m_settings.doubleValue(settingKey(cpuTriggerThresholdKey)), 40, 10, 95);
    m_networkTriggerEnabled = m_settings.boolValue(settingKey(networkTriggerEnabledKey));
    m_networkTriggerThresholdMBps =
        keepAwakeLoadedDouble(m_settings.doubleValue(settingKey(networkTriggerThresholdKey)), 1, 0.2, 100);
    m_wifiTriggerMode = fromRaw<KeepAwakeWiFiTriggerMode>(m_settings.string(settingKey(wifiTriggerModeKey)).value_or(QString()))
                            .value_or(KeepAwakeWiFiTriggerMode::off);
    m_watchedWiFiSSIDs = m_settings.stringList(settingKey(watchedWiFiSSIDsKey));
    // As with the preferred mode, the literal must equal the raw value stored by
    // setTriggerMatchMode(); anything else means that any rule is enough.
    m_triggerMatchMode = m_settings.string(settingKey(triggerMatchModeKey)) == QLatin1String("All Rules")
                             ? KeepAwakeTriggerMatchMode::all
                             : KeepAwakeTriggerMatchMode::any;
    m_schedule = keepAwakeDecodedOr(m_settings.data(settingKey(scheduleKey)), KeepAwakeSchedule::defaultSchedule());
    m_watchedApps = keepAwakeDecodedOr(m_settings.data(settingKey(watchedAppsKey)), QList<KeepAwakeAppTarget>{});
    m_manualApps = keepAwakeDecodedOr(m_settings.data(settingKey(manualAppsKey)), QList<KeepAwakeAppTarget>{});
}

void KeepAwakeController::setPreferredMode(KeepAwakeMode mode)
{
    // Stored first, so setActiveMode() finds the preference already equal and does not store it
    // again.
    storePreferredMode(mode);
    if (m_session.isActive && m_session.activeMode != m_preferredMode)
        setActiveMode(m_preferredMode);
}

void KeepAwakeController::storePreferredMode(KeepAwakeMode mode)
{
    // The setters share this order: member, signal, then the settings store. A slot connected
    // directly to settingsChanged should read the controller, because the store still has the
    // older value at that moment.
    if (assign(m_preferredMode, mode))
        emit settingsChanged();
    m_settings.setValue(settingKey(preferredModeKey), rawValue(mode));
}

void KeepAwakeController::setBatterySafeguardEnabled(bool enabled)
{
    if (assign(m_batterySafeguardEnabled, enabled))
        emit settingsChanged();
    m_settings.setValue(settingKey(batterySafeguardEnabledKey), enabled);
    // The switch is part of needsTelemetryEvaluation(), so the need is worked out again after the
    // member has changed.
    notifyTelemetryNeedIfChanged();
}

void KeepAwakeController::setBatterySafeguardThreshold(int percent)
{
    // The stored value is the clamped one, so a request for 80 is kept as 50 and reads back the
    // same at the next start.
    const int clamped = keepAwakeClampThreshold(percent);
    if (assign(m_batterySafeguardThreshold, clamped))
        emit settingsChanged();
    m_settings.setValue(settingKey(batterySafeguardThresholdKey), static_cast<qint64>(clamped));
}

void KeepAwakeController::setDisableOnPowerUnplug(bool enabled)
{
    if (assign(m_disableOnPowerUnplug, enabled))
        emit settingsChanged();
    m_settings.setValue(settingKey(disableOnPowerUnplugKey), enabled);
    notifyTelemetryNeedIfChanged();
}

void KeepAwakeController::setDisableOnScreenLock(bool enabled)
{
    if (assign(m_disableOnScreenLock, enabled))
        emit settingsChanged();
    m_settings.setValue(settingKey(disableOnScreenLockKey), enabled);
}

void KeepAwakeController::setPresenceGuardEnabled(bool enabled)
{
    if (assign(m_presenceGuardEnabled, enabled))
        emit settingsChanged();
    m_settings.setValue(settingKey(presenceGuardEnabledKey), enabled);
    // Lets a running session take up the change at once instead of at its next start.
    restartGuardTimers();
}

void KeepAwakeController::setDriveAliveEnabled(bool enabled)
{
    if (assign(m_driveAliveEnabled, enabled))
        emit settingsChanged();
    m_settings.setValue(settingKey(driveAliveEnabledKey), enabled);
    restartGuardTimers();
}

void KeepAwakeController::setExternalDisplayTriggerEnabled(bool enabled)
{
    if (assign(m_externalDisplayTriggerEnabled, enabled))
        emit settingsChanged();
    m_settings.setValue(settingKey(externalDisplayTriggerKey), enabled);
    evaluateTriggersNow();
}

void KeepAwakeController::setCpuTriggerEnabled(bool enabled)
{
    if (assign(m_cpuTriggerEnabled, enabled))
        emit settingsChanged();
    m_settings.setValue(settingKey(cpuTriggerEnabledKey), enabled);
    if (!enabled)
        m_lastCPUHotDate.reset(); // switching it on again must not revive a stale hold
    notifyTelemetryNeedIfChanged();
    evaluateTriggersNow();
}

void KeepAwakeController::setCpuTriggerThresholdPercent(double percent)
{
    // NaN becomes 95, the least sensitive end of the range. The triggers are not evaluated here,
    // unlike when the trigger is switched on or off.
    const double clamped = keepAwakeClampOrHigh(percent, 10, 95);
    if (assign(m_cpuTriggerThresholdPercent, clamped))
        emit settingsChanged();
    m_settings.setValue(settingKey(cpuTriggerThresholdKey), clamped);
}

void KeepAwakeController::setNetworkTriggerEnabled(bool enabled)
{
    if (assign(m_networkTriggerEnabled, enabled))
        emit settingsChanged();
    m_settings.setValue(settingKey(networkTriggerEnabledKey), enabled);
    if (!enabled)
        m_lastDownloadHotDate.reset();
    notifyTelemetryNeedIfChanged();
    evaluateTriggersNow();
}

void KeepAwakeController::setNetworkTriggerThresholdMBps(double megabytesPerSecond)
{
    const double clamped = keepAwakeClampOrHigh(megabytesPerSecond, 0.2, 100);
    if (assign(m_networkTriggerThresholdMBps, clamped))
        emit settingsChanged();
    m_settings.setValue(settingKey(networkTriggerThresholdKey), clamped);
}

void KeepAwakeController::setWifiTriggerMode(KeepAwakeWiFiTriggerMode mode)
{
    if (assign(m_wifiTriggerMode, mode))
        emit settingsChanged();
    m_settings.setValue(settingKey(wifiTriggerModeKey), rawValue(mode));
    restartAutomationTimer();
    evaluateTriggersNow();
}

void KeepAwakeController::setTriggerMatchMode(KeepAwakeTriggerMatchMode mode)
{
    if (assign(m_triggerMatchMode, mode))
        emit settingsChanged();
    m_settings.setValue(settingKey(triggerMatchModeKey), rawValue(mode));
    evaluateTriggersNow();
}

void KeepAwakeController::setSchedule(const KeepAwakeSchedule& schedule)
{
    if (assign(m_schedule, schedule))
        emit settingsChanged();
    // Written from the member, not from the argument, so the store matches what the controller
    // uses.
    m_settings.setValue(settingKey(scheduleKey), json::toBytes(m_schedule));
    restartAutomationTimer();
    evaluateTriggersNow();
}

bool KeepAwakeController::needsTelemetryEvaluation() const
{
    // The two battery guards can only stop a session, so they need readings while one is active.
    // The load triggers need them at all times, since they have to notice the load while idle.
    // With the safeguard on, no session and both triggers off, the result is false.
    return (m_session.isActive && (m_batterySafeguardEnabled || m_disableOnPowerUnplug)) || m_cpuTriggerEnabled
           || m_networkTriggerEnabled;
}

void KeepAwakeController::notifyTelemetryNeedIfChanged()
{
    const bool need = needsTelemetryEvaluation();
    if (need == m_lastNotifiedTelemetryNeed)
        return;
    // Updated before posting, so an observer that calls back into the controller does not cause
    // the same notification twice. The notification carries no value; observers ask
    // needsTelemetryEvaluation().
    m_lastNotifiedTelemetryNeed = need;
    m_notifications.post(QString::fromLatin1(telemetryNeedsChangedNotification));
}

// --- Sessions ---------------------------------------------------------------

void KeepAwakeController::setSession(const KeepAwakeSessionState& state)
{
    if (assign(m_session, state))
        emit sessionChanged();
    // Runs even when the new state equals the old one, and after the slots of sessionChanged have
    // had their turn.
    updateApplicationWatch();
}

// On failure m_assertion is left as it was, so a running session keeps its hold, and the cause is
// kept for startFailureText(). The caller has to report it and must not publish a new state.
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
    // The hold is taken before anything else changes. If it is refused, a running session goes on
    // with its own state, countdown and guards.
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
    // A caller that gives only seconds gets an end counted from now: 3600 at 14:00 ends at 15:00.
    // enableUntil() gives the end as well, because its seconds may have been raised to a minimum.
    // Without seconds the session has no end date and no countdown.
    if (start.seconds) {
        next.targetEndDate = start.targetEndDate.value_or(m_deps.clock().addingSeconds(*start.seconds));
        next.timeRemaining = *start.seconds;
    } else {
        next.targetEndDate.reset();
        next.timeRemaining.reset();
    }
    setSession(next);
    // The replaced session's countdown has to go even when the new one has no end, or it would
    // later call disable() on the new session.
    m_countdownTimer.reset();
    if (next.targetEndDate)
        startCountdown(*next.targetEndDate);
    // Has to follow setSession(), because both calls read the session state; the guards start only
    // for an active one.
    restartGuardTimers();
    notifyTelemetryNeedIfChanged();
    return true;
}

// The duration counts only when this starts a session. Starting by hand lifts the suppression,
// while stopping an automatic session raises it, so that the triggers do not bring back at once
// what the user just ended. Stopping any other session leaves the flag alone.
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

// Turns a picked time into one that lies ahead. More than 30 seconds ahead it stands as picked;
// otherwise it moves on by one day. At 22:00 a pick of 07:00 the same day becomes 07:00 tomorrow,
// and 22:00:20 becomes 22:00:20 tomorrow.
Date KeepAwakeController::resolveTargetDate(Date picked, Date now, const QTimeZone& zone)
{
    if (picked > now.addingSeconds(30))
        return picked;
    const QDateTime local = picked.toDateTime().toTimeZone(zone);
    // Adding a calendar day in the user's zone keeps the clock time when the clocks change: 07:00
    // stays 07:00 even if the day has 23 hours, where 86400 seconds would give 08:00.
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
    // From 22:00 to 07:00 this is 32400 seconds on an ordinary night. The value is just the first
    // remaining time shown; the countdown works from the target date.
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
    // No seconds are set, so no countdown runs: handleTerminatedApplication() ends the session
    // when it recognises this target.
    start.untilApp = target;
    start.triggerReason = QStringLiteral("Until ") + target.name + QStringLiteral(" quits");
    startSession(start);
}

// Releases the hold and clears what belonged to the session; its mode and duration stay. It also
// runs when idle, for instance before sleep, and without a reason it clears the last stop reason.
// Callers that want the triggers held back set the suppression flag beforehand, because slots and
// observers can run from in here.
void KeepAwakeController::disable(std::optional<QString> autoStopReason)
{
    m_assertion.reset();
    KeepAwakeSessionState next = m_session;
    next.isActive = false;
    next.timeRemaining.reset();
    next.targetEndDate.reset();
    next.untilAppTarget.reset();
    next.activeTriggerReason.reset();
    // Back to manual, so an ended session is not taken for an automatic one or one that waits for
    // an application.
    next.sessionSource = KeepAwakeSessionSource::manual;
    next.lastAutoStopReason = std::move(autoStopReason);
    setSession(next);
    m_countdownTimer.reset();
    restartGuardTimers();
    notifyTelemetryNeedIfChanged();
}

void KeepAwakeController::setActiveMode(KeepAwakeMode mode)
{
    // The preference is stored before the hold is tried. If the hold is refused, the session keeps
    // its old assertion and activeMode while the new preference stays.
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
        // Worked out from the end date on each tick rather than counted down, so late or skipped
        // ticks add no error.
        const double remaining = end.secondsSince(m_deps.clock());
        if (remaining <= 0) {
            // disable() drops the timer that is calling, so the tick ends here. Running out gives
            // no stop reason, unlike the guards.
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
        // The events report changes, so the state at the start has to be asked for;
        // presenceGuardTick() depends on it.
        m_sessionLocked = m_deps.sessionEvents->isLocked();
        m_deps.sessionEvents->start([this](SessionEvent event) { handleSessionEvent(event); });
    }
    if (m_deps.applications) {
        connect(m_deps.applications, &RunningApplicationMonitor::applicationLaunched, this, [this] {
            // The list is refreshed first, so the evaluation runs with the new application already
            // taken into account.
            refreshAvailableApps();
            evaluateTriggersNow();
        });
        connect(m_deps.applications, &RunningApplicationMonitor::applicationTerminated, this,
                [this](const RunningApplication& application) {
                    refreshAvailableApps();
                    handleTerminatedApplication(application.bundleIdentifier, application.localizedName);
                });
    }
    // Gives the hold back while the event loop is shutting down. Without an application object
    // there is nothing to connect to.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { disable(); });
}

void KeepAwakeController::handleSessionEvent(SessionEvent event)
{
    switch (event) {
    case SessionEvent::willSleep:
        // Ends a session of any kind and leaves the suppression flag as it is; waking clears the
        // flag and evaluates the triggers afresh.
        disable();
        break;
    case SessionEvent::didWake:
        m_suppressedAutoTriggerUntilConditionClears = false;
        refreshAvailableApps();
        evaluateTriggersNow();
        break;
    case SessionEvent::locked:
        // Set before the handler runs and whatever the lock setting says, since a session that
        // goes on behind the lock screen must still keep its presence guard quiet.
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
        // Either value is enough, because a closing application may lack one of them. Case is
        // ignored: "org.example.Player" matches "org.example.player".
        const bool matches = (bundleIdentifier && KeepAwakeApps::sameIdentifier(*bundleIdentifier, target.bundleIdentifier))
                             || (name && KeepAwakeApps::sameIdentifier(*name, target.name));
        if (matches) {
            disable(QStringLiteral("Stopped automatically: ") + target.name + QStringLiteral(" closed"));
            // A stop ends the handling here; the triggers are evaluated only when the closed
            // application was not the one waited for.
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
    // The guards come before the triggers, and each stop returns, so the snapshot that ended a
    // session cannot start another in the same call. Without a battery present the guards do
    // nothing and the triggers are still evaluated.
    const bool hasReading = snapshot.battery && snapshot.battery->isPresent;
    // The level is a fraction and is rounded before the comparison: 0.204 gives 20 and meets a
    // threshold of 20. The same number appears in the stop reason.
    const int percent = hasReading ? saturatingRound<int>(snapshot.battery->level * 100) : 0;
    const bool safeguardHolds = hasReading && m_batterySafeguardEnabled
                                && snapshot.battery->state == PowerState::discharging
                                && percent <= m_batterySafeguardThreshold;

    if (m_session.isActive && hasReading) {
        // The state is recorded even when the unplug guard is off, so switching it on later
        // compares with a recent reading.
        const std::optional<PowerState> previous = std::exchange(m_lastObservedPowerState, snapshot.battery->state);
        // It takes a change seen between two readings: charging then discharging stops the
        // session, discharging twice does not, so one started on battery may run. Being tested
        // first, this reason wins when the battery is low as well.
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
        // Recorded while idle too, so a new session's first reading has something to compare with
        // and a charger pulled right after the start is noticed.
        m_lastObservedPowerState = snapshot.battery->state;
    }
    // No automatic session may start while the battery is at or below the safeguard.
    if (safeguardHolds)
        return;

    // A missing reading stays absent instead of becoming 0, which would look like an idle
    // processor.
    const std::optional<double> cpuPercent =
        snapshot.cpu ? std::optional<double>(snapshot.cpu->busy()) : std::nullopt;
    // Decimal megabytes, downloads only: 2500000 bytes per second give 2.5.
    const std::optional<double> downloadMBps =
        snapshot.network ? std::optional<double>(snapshot.network->downloadBytesPerSecond / 1000000) : std::nullopt;
    evaluateTriggers(cpuPercent, downloadMBps, now);
}

void KeepAwakeController::handleScreenLocked()
{
    if (!m_session.isActive || !m_disableOnScreenLock)
        return;
    // Raised before disable(), as in the battery guards, so code that runs during the stop already
    // sees it.
    m_suppressedAutoTriggerUntilConditionClears = true;
    disable(QStringLiteral("Stopped automatically: Screen locked"));
}

void KeepAwakeController::handleScreenUnlocked()
{
    // Lifts the suppression whatever raised it, be it the lock, a battery guard or the user's own
    // stop.
    m_suppressedAutoTriggerUntilConditionClears = false;
    evaluateTriggersNow();
}

// Drops both timers and sets up those the current state calls for, so callers change the session
// or the setting first. With drive-alive on, each call in an active session writes at once and
// starts the interval again, even when just the presence setting changed.
void KeepAwakeController::restartGuardTimers()
{
    m_presenceTimer.reset();
    m_driveAliveTimer.reset();
    if (!m_session.isActive)
        return;
    if (m_presenceGuardEnabled)
        m_presenceTimer = m_deps.timers(presenceGuardInterval, [this] { presenceGuardTick(); });
    if (m_driveAliveEnabled) {
        // The first write does not wait for the interval, so a drive about to spin down is reached
        // at the start.
        driveAliveTick();
        m_driveAliveTimer = m_deps.timers(driveAliveInterval, [this] { driveAliveTick(); });
    }
}

void KeepAwakeController::presenceGuardTick()
{
    // Never while the session is locked: input there would only wake the lock screen.
    if (!m_session.isActive || !m_presenceGuardEnabled || m_sessionLocked || !m_deps.userActivity)
        return;
    // An unknown idle time counts as no reason to act. Below the limit the user is present and
    // nothing is sent.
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
    // The job captures the volume source and not this, so it does not touch the controller, which
    // may be gone by the time it runs. Disk writes can block, hence the background.
    m_deps.runInBackground([volumes = m_deps.volumes] {
        for (const QString& volume : volumes->writableExternalVolumes()) {
            // A volume that cannot be written is logged and the loop goes on to the next; the
            // session is not affected.
            if (!volumes->keepDriveAwake(volume))
                qCInfo(lcControl) << "drive-alive could not write to" << volume;
        }
    });
}

} // namespace quorvel
