// The keep-awake controller's automation: the lists of applications and
// networks that start a session, the automatic triggers over them and the
// telemetry, and the list of other programs' sleep blockers. The controller's
// settings, sessions, system events and guards are in KeepAwakeController.cpp.
#include "QuorvelKit/Control/KeepAwakeController.h"

#include "QuorvelKit/Control/KeepAwakeApps.h"
#include "QuorvelKit/Control/SleepBlockerList.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Platform/PowerAssertions.h"
#include "QuorvelKit/Platform/RunningApplicationMonitor.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QHash>

namespace quorvel {

// --- Application and network lists ------------------------------------------

void KeepAwakeController::storeAppList(const char* key, const QList<KeepAwakeAppTarget>& list)
{
    // The list is written whole under one key, so each call replaces what was stored before.
    m_settings.setValue(settingKey(key), json::toBytes(list));
}

// The list operations in this file change the watched applications through here, so the steps stay
// together: the signal goes out only when the list differs, the list is stored either way, and the
// application watch is updated before the triggers read which applications run. Directly connected
// listeners see the new list before it is stored and before a session starts or ends because of
// it.
void KeepAwakeController::setWatchedApps(QList<KeepAwakeAppTarget> list)
{
    if (assign(m_watchedApps, list))
        emit listsChanged();
    storeAppList(watchedAppsKey, m_watchedApps);
    updateApplicationWatch();
    evaluateTriggersNow();
}

void KeepAwakeController::setManualApps(QList<KeepAwakeAppTarget> list)
{
    if (assign(m_manualApps, list))
        emit listsChanged();
    storeAppList(manualAppsKey, m_manualApps);
    // Discovery takes the manual list as an input, so the offered applications are stale until
    // this runs. It can emit listsChanged a second time, when the derived list changes too. No
    // trigger reads the manual list, so none is evaluated here.
    refreshAvailableApps();
}

void KeepAwakeController::setWatchedWiFiSSIDs(QStringList list)
{
    if (assign(m_watchedWiFiSSIDs, list))
        emit listsChanged();
    m_settings.setValue(settingKey(watchedWiFiSSIDsKey), m_watchedWiFiSSIDs);
    // The edit takes effect at once: removing the network that alone keeps an automatic session
    // running ends that session within this call, without waiting for the next automation tick.
    evaluateTriggersNow();
}

void KeepAwakeController::setAvailableRunningApps(QList<KeepAwakeAppTarget> list)
{
    // A refresh that finds the same applications in the same order emits nothing.
    if (assign(m_availableRunningApps, list))
        emit listsChanged();
}

void KeepAwakeController::toggleWatchedApp(const KeepAwakeAppTarget& target)
{
    // The edit is made on a copy because setWatchedApps compares the new list with the field to
    // decide whether to emit; changing the field here would hide the difference.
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
    // A name that gives no target ends the call before either list is touched.
    const std::optional<KeepAwakeAppTarget> target = KeepAwakeApps::manualTarget(name, bundleIdentifier);
    if (!target)
        return std::nullopt;
    // An identifier already in the list keeps its existing entry, name included, and the call
    // still goes on to the watching step and returns the new target.
    if (KeepAwakeApps::indexOf(m_manualApps, target->bundleIdentifier) < 0) {
        QList<KeepAwakeAppTarget> list = m_manualApps;
        list.append(*target);
        KeepAwakeApps::sortByName(list);
        setManualApps(std::move(list));
    }
    // Checked apart from the manual list, so an application that was added earlier without
    // watching can be watched by adding it again. Since setWatchedApps evaluates the triggers, an
    // automatic session may already run when this call returns.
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
    // A picked file goes through the same path as a typed name, so the same rejection and
    // duplicate rules hold for both.
    return addManualApp(picked.name, picked.bundleIdentifier, watchAutomatically);
}

void KeepAwakeController::removeManualApp(const KeepAwakeAppTarget& target)
{
    // Only the manual list shrinks. An application that is also watched stays watched and can
    // still start a session.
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
    // Discovery receives a null pointer when installed applications were not asked for or cannot
    // be listed, and a pointer to an empty list when they were asked for and there are none.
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
    // Surrounding blanks are dropped before the comparison and the storing: "  Home " is kept as
    // "Home", and a name of blanks alone adds nothing.
    const QString trimmed = ssid.trimmed();
    if (trimmed.isEmpty())
        return;
    // A name that matches an entry leaves the list as it is, with the spelling stored first, and
    // neither stores nor evaluates anything.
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
    // This adds nothing when the network is already watched, yet the name is still returned: the
    // result tells which network was read, not that the list grew.
    addWatchedWiFiSSID(*ssid);
    return ssid;
}

// --- Automatic triggers -----------------------------------------------------

void KeepAwakeController::restartAutomationTimer()
{
    // The old timer goes first, so turning off both the schedule and the Wi-Fi trigger leaves none
    // running, and a restart never leaves two.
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
    // Either need is enough to keep the handle, and a handle already held is kept, so repeated
    // calls change nothing. It must run again whenever the watched list, the session's source or
    // its active state changes.
    const bool untilAppQuits = m_session.isActive && m_session.sessionSource == KeepAwakeSessionSource::untilAppQuits;
    if (m_watchedApps.isEmpty() && !untilAppQuits)
        m_applicationsKeptCurrent.reset();
    else if (!m_applicationsKeptCurrent)
        m_applicationsKeptCurrent = keepApplicationsCurrent();
}

void KeepAwakeController::evaluateTriggersNow()
{
    // Passing no loads does not end a session started by load at once: with the last hot sample at
    // second 0, a call at second 10 still counts it, while one at second 30 does not.
    evaluateTriggers(std::nullopt, std::nullopt, m_deps.clock());
}

// Disabled conditions are skipped even when they carry a reason. With Wi-Fi matched and the
// schedule enabled but not matched, "any" gives the Wi-Fi text and "all" gives none; with both
// matched, "any" gives the text of the earlier one in the list and "all" joins the two with " + ".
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
    // This must come before the switch: with no condition enabled allMatched is still true, and
    // "all" would return an empty text, which callers would take for a match.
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

// The running applications form the outer loop, so with several matches the monitor's order
// decides, not the order of the watched list. The result is the name stored in the watched entry,
// which may differ from the one the running application reports.
std::optional<QString> KeepAwakeController::runningWatchedAppName() const
{
    if (m_watchedApps.isEmpty() || !m_deps.applications)
        return std::nullopt;
    for (const RunningApplication& app : m_deps.applications->runningApplications()) {
        // Missing values become empty strings, and the tests below skip those, so an application
        // without an identifier or name cannot match an entry whose own field is empty.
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
    // A connection whose name cannot be read still satisfies the any-network mode, with a shorter
    // text, but cannot satisfy the list of watched networks.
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

// Six conditions are gathered in a fixed order: watched application, Wi-Fi, schedule, external
// display, processor load, download. Under "any" that order decides which text labels the session.
// The combined result then drives the session: no reason ends an automatic one, and a reason
// starts one or updates its label.
void KeepAwakeController::evaluateTriggers(std::optional<double> cpuPercent, std::optional<double> downloadMBps,
                                           Date now)
{
    // A session the user started is never touched, and the hot dates rest meanwhile.
    if (m_session.isActive && m_session.sessionSource != KeepAwakeSessionSource::autoTrigger)
        return;

    QList<TriggerCondition> conditions;
    const std::optional<QString> watchedApp = runningWatchedAppName();
    // A list with entries is itself the switch for this condition, so under "all" an empty list
    // does not hold back the other conditions.
    conditions.append({!m_watchedApps.isEmpty(),
                       watchedApp ? std::optional<QString>(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto: %@"), {*watchedApp}))
                                  : std::nullopt});
    conditions.append({m_wifiTriggerMode != KeepAwakeWiFiTriggerMode::off, wifiTriggerReason()});
    conditions.append({m_schedule.isEnabled,
                       m_schedule.contains(now, m_deps.timeZone)
                           ? std::optional<QString>(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto: Schedule (%@)"),
                                                            {m_schedule.summaryText()}))
                           : std::nullopt});
    // The screens are asked about only while this trigger is on.
    const bool displayAttached = m_externalDisplayTriggerEnabled && m_deps.isExternalDisplayConnected
                                 && m_deps.isExternalDisplayConnected();
    conditions.append({m_externalDisplayTriggerEnabled,
                       displayAttached ? std::optional<QString>(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto: External Display")))
                                       : std::nullopt});

    std::optional<QString> cpuReason;
    if (m_cpuTriggerEnabled) {
        // Reaching the threshold counts. At 40, a sample of 40 at second 0 is hot; one of 35 at
        // second 10 still holds through the hot date, with the text that gives no figure; at
        // second 15 the hold is over, because the difference must be below 15.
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
        // This follows the processor rule with its own hot date, so one load's hold does not
        // prolong the other's. The text has one decimal: 3.46 is shown as 3.5.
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
        // One pass without a combined reason lifts the suppression, so the next match can start a
        // session again. Under "all", a single enabled condition that fails is enough for that.
        m_suppressedAutoTriggerUntilConditionClears = false;
        if (m_session.isActive && m_session.sessionSource == KeepAwakeSessionSource::autoTrigger)
            disable();
        return;
    }
    // While suppressed, a match neither starts a session nor changes a label.
    if (m_suppressedAutoTriggerUntilConditionClears)
        return;
    if (!m_session.isActive) {
        // The user asked for no keep-awake while locked: nothing starts then.
        if (m_sessionLocked && m_disableOnScreenLock)
            return;
        // Neither a length nor an end date is set: the session runs until a later evaluation finds
        // no reason or something else ends it.
        SessionStart start;
        start.mode = m_preferredMode;
        start.duration = KeepAwakeDuration::indefinite;
        start.source = KeepAwakeSessionSource::autoTrigger;
        start.triggerReason = reason;
        startSession(start);
        return;
    }
    // Only the label is replaced in a copy of the state, so the hold is not taken anew. Load texts
    // carry the current figure and can change with each sample; an equal text leaves the session
    // untouched.
    if (m_session.activeTriggerReason != reason) {
        KeepAwakeSessionState next = m_session;
        next.activeTriggerReason = reason;
        setSession(next);
    }
}

// --- Other programs' sleep blockers -----------------------------------------

void KeepAwakeController::refreshSleepBlockers()
{
    // When the inhibitors cannot be read the list stays empty, so earlier blockers are cleared
    // instead of being shown as current.
    QList<SleepBlockerItem> items;
    if (const std::optional<QList<SleepInhibitor>> inhibitors = m_deps.assertions->inhibitors()) {
        // Names are looked up by process number. Entries without a name or with a number of zero
        // or less are left out, since a negative one would turn into a large unsigned number in
        // the cast.
        QHash<quint32, QString> applicationNames;
        if (m_deps.applications)
            for (const RunningApplication& app : m_deps.applications->runningApplications())
                if (app.localizedName && app.pid > 0)
                    applicationNames.insert(static_cast<quint32>(app.pid), *app.localizedName);
        // The lookup gives an empty string for a process that is not among the running
        // applications. It refers to the local table, so it must not be kept beyond this call.
        items = SleepBlockerList::build(
            *inhibitors, m_deps.ownProcessId,
            m_session.isActive ? std::optional<KeepAwakeMode>(m_session.activeMode) : std::nullopt,
            [&applicationNames](quint32 pid) { return applicationNames.value(pid); });
    }
    if (assign(m_activeSleepBlockers, items))
        emit sleepBlockersChanged();
}

} // namespace quorvel
