/*
 * Decides from the current network and the user's choices whether the shield is engaged, and
 * carries that out on the firewall from a worker thread. Change notices, timer ticks and list
 * edits lead to refreshNetworkState, whose reading updateNetworkState turns into a trust state
 * and, with auto-guard on, into enableShield or disableShield. These change the state at once and
 * pass a command to requestProtections; runCommands executes it on the worker, and finishCommand
 * records the result back on the engine's thread. The waiting command and the drain flag are
 * shared by both threads under the queue's lock.
 */
#include "QuorvelKit/Privacy/StealthSecurityShieldEngine.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/FirewallControl.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/PrivacyLog.h"

#include <QMutex>
#include <QMutexLocker>
#include <QUuid>

namespace quorvel {

namespace {

const QString wifiLabel = QStringLiteral("Wi-Fi");

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// A Wi-Fi connection whose name is unknown gives an empty name, which updateNetworkState treats as
// an unnamed, untrusted network.
ShieldNetworkReading shieldReadingFor(const ActiveConnectionInfo& connection, const std::optional<QString>& ssid)
{
    // The radio details beside a Wi-Fi name change while connected; trust
    // follows the name alone.
    if (connection.medium == ActiveConnectionMedium::wifi)
        return {connection.medium, ssid.value_or(QString())};
    return {connection.medium, connection.displayName};
}

// One request to the firewall: engage or restore, with the reason that later opens its log entry.
struct StealthSecurityShieldEngine::Command {
    bool enabled = false;
    QString reason;
};

struct StealthSecurityShieldEngine::Queue {
    QMutex lock;
    // A single slot, not a list: a newer request overwrites the waiting one.
    std::optional<Command> pending; // under lock
    // True from the moment a worker run is posted until that run finds the slot empty, so at most
    // one run exists at a time.
    bool draining = false;          // under lock
    // Declared last and so destroyed first, while the lock and the slot that a running command
    // uses still exist.
    SerialExecutor executor{QStringLiteral("com.quorvel.shield.commands")};
};

StealthSecurityShieldEngine::StealthSecurityShieldEngine(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_queue(std::make_shared<Queue>())
{
    Settings& settings = m_deps.settings;
    m_isAutoGuardEnabled = isAutoGuardEnabledIn(settings);
    // A stored mode that is no longer recognised falls back to checking on network changes.
    if (const auto mode = settings.string(QString::fromLatin1(checkModeKey)))
        m_checkMode = fromRaw<ShieldCheckMode>(*mode).value_or(ShieldCheckMode::onNetworkChange);
    const QStringList trusted = settings.stringList(QString::fromLatin1(trustedSSIDsKey));
    m_trustedSSIDs = QSet<QString>(trusted.begin(), trusted.end());
    if (const auto stored = settings.data(QString::fromLatin1(eventsKey))) {
        // A log that does not read starts empty; the stored one stays until the next entry.
        try {
            m_recentEvents = json::fromBytes<QList<SecurityShieldEvent>>(*stored);
        } catch (const DecodeError& error) {
            qCWarning(lcPrivacy).noquote() << "the network shield's stored log does not read, it starts empty:"
                                           << error.description();
            m_recentEvents.clear();
        }
    }
    // Very coarse timers keep only whole-second accuracy, which is enough for periods given in
    // seconds and lets the system group wake-ups.
    m_periodicTimer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_periodicTimer, &QTimer::timeout, this, &StealthSecurityShieldEngine::refreshNetworkState);
    // The first check is only queued here, so its result arrives after construction, when the
    // creator has had a chance to connect to the signals.
    if (m_isAutoGuardEnabled)
        startNetworkMonitoring();
}

StealthSecurityShieldEngine::~StealthSecurityShieldEngine()
{
    stopNetworkMonitoring();
    // Lets a running command finish (it is bounded by its deadline) before
    // the firewall it uses may go.
    m_queue.reset();
}

StealthSecurityShieldEngine& StealthSecurityShieldEngine::shared()
{
    return SharedInstance<StealthSecurityShieldEngine>::get("StealthSecurityShieldEngine::shared()");
}

bool StealthSecurityShieldEngine::isAutoGuardEnabledIn(const Settings& settings)
{
    const QString key = QString::fromLatin1(autoGuardKey);
    // A missing value counts as on; only a stored false turns the guard off.
    return !settings.hasStoredValue(key) || settings.boolValue(key);
}

void StealthSecurityShieldEngine::setAutoGuardEnabled(bool enabled)
{
    const bool changed = m_isAutoGuardEnabled != enabled;
    m_isAutoGuardEnabled = enabled;
    m_deps.settings.setValue(QString::fromLatin1(autoGuardKey), enabled);
    if (enabled) {
        // Forgets an earlier release by hand, which would otherwise keep the check that follows
        // from engaging the shield on the same network.
        m_manualDisengagedSSID.reset();
        startNetworkMonitoring();
        evaluateCurrentNetwork();
    } else {
        // Watching stops before the release, so no new change notice or timer tick starts a check
        // afterwards. A reading already on its way may still arrive; updateNetworkState tests the
        // auto-guard flag for that case.
        stopNetworkMonitoring();
        if (m_isShieldActive)
            disableShield(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto-Guard disabled by user")));
    }
    if (changed)
        emit settingsChanged();
}

void StealthSecurityShieldEngine::setCheckMode(ShieldCheckMode mode)
{
    const bool changed = m_checkMode != mode;
    m_checkMode = mode;
    m_deps.settings.setValue(QString::fromLatin1(checkModeKey), rawValue(mode));
    // Restarts watching so the new mode takes effect at once. With auto-guard off the mode is only
    // stored, and the next start picks it up.
    if (m_isAutoGuardEnabled)
        startNetworkMonitoring();
    if (changed)
        emit settingsChanged();
}

// ---- watching

void StealthSecurityShieldEngine::startNetworkMonitoring()
{
    // Clears the previous timer or watch first, so calling this again never leaves two of them
    // running.
    stopNetworkMonitoring();
    if (!m_isAutoGuardEnabled)
        return;
    // A mode with an interval uses the timer alone; a mode without one relies on change notices,
    // if a watcher was supplied.
    if (const auto interval = intervalSeconds(m_checkMode)) {
        m_periodicTimer.start(std::chrono::seconds(*interval));
    } else if (m_deps.watchNetworkChanges) {
        m_pathWatch = m_deps.watchNetworkChanges(this, [this] { evaluateCurrentNetwork(); });
    }
    // Both ways look at the network they start on at once.
    evaluateCurrentNetwork();
}

void StealthSecurityShieldEngine::stopNetworkMonitoring()
{
    m_periodicTimer.stop();
    if (m_pathWatch)
        disconnect(m_pathWatch);
    // Back to an empty connection, so isWatchingPathChanges answers false and a second stop has
    // nothing to disconnect.
    m_pathWatch = {};
}

void StealthSecurityShieldEngine::evaluateCurrentNetwork()
{
    // Queued, so the caller completes its own changes before the check starts. Calls are not
    // merged: two calls start two readings.
    QMetaObject::invokeMethod(this, &StealthSecurityShieldEngine::refreshNetworkState, Qt::QueuedConnection);
}

void StealthSecurityShieldEngine::refreshNetworkState()
{
    if (!m_deps.readNetwork)
        return;
    // The engine may go while a reading is still on its way; then nothing runs.
    whenFinished(m_deps.readNetwork(), this, [this](const QFuture<ShieldNetworkReading>& reading) {
        // A future that was cancelled or finished without a value has nothing to read; the last
        // known state stays and networkChecked is not emitted.
        if (reading.resultCount() == 0)
            return;
        updateNetworkState(reading.result().name, reading.result().medium);
        emit networkChecked();
    });
}

void StealthSecurityShieldEngine::updateNetworkState(const QString& name, ActiveConnectionMedium medium)
{
    // Mobile data and cable only update the name and the trust shown; the shield stays as it is.
    // They also end a release by hand, so joining an untrusted Wi-Fi network afterwards can engage
    // the shield again.
    switch (medium) {
    case ActiveConnectionMedium::cellular:
    case ActiveConnectionMedium::ethernet:
        m_currentSSID = name;
        m_manualDisengagedSSID.reset();
        m_currentNetworkTrust = medium == ActiveConnectionMedium::cellular ? NetworkTrustState::trusted(name)
                                                                           : NetworkTrustState::ethernet(name);
        emit stateChanged();
        return;
    case ActiveConnectionMedium::other:
        m_currentSSID.reset();
        m_manualDisengagedSSID.reset();
        m_currentNetworkTrust = NetworkTrustState::disconnected();
        emit stateChanged();
        return;
    case ActiveConnectionMedium::wifi:
        break;
    }

    // An empty name and the bare label "Wi-Fi" both mean that the name is unknown. Such a network
    // is never looked up in the trusted list and is shown under the label.
    const std::optional<QString> ssid =
        name.isEmpty() || name == wifiLabel ? std::nullopt : std::optional<QString>(name);
    const QString label = ssid.value_or(wifiLabel);
    // A release by hand lasts for one network: going from "Cafe" to "Hotel" ends it. Both names
    // must be known, since a name that is briefly unreadable does not prove a change of network.
    if (m_currentSSID && ssid && *m_currentSSID != *ssid)
        m_manualDisengagedSSID.reset();
    m_currentSSID = ssid;

    if (ssid && m_trustedSSIDs.contains(*ssid)) {
        m_currentNetworkTrust = NetworkTrustState::trusted(*ssid);
        emit stateChanged();
        // Trust is updated with auto-guard off as well, for instance after a list edit; the flag
        // keeps such a check from switching the shield.
        if (m_isAutoGuardEnabled && m_isShieldActive)
            disableShield(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto-Guard: Connected to trusted network %@"),
                                  {quoted(*ssid)}));
        return;
    }
    m_currentNetworkTrust = NetworkTrustState::untrustedPublic(label);
    emit stateChanged();
    // The second comparison covers a release made while the name was unknown. It was stored as
    // "Wi-Fi", so when the same network later reads as "Cafe" the release still holds.
    const bool manuallyReleased =
        m_manualDisengagedSSID && (*m_manualDisengagedSSID == label || *m_manualDisengagedSSID == wifiLabel);
    if (m_isAutoGuardEnabled && !m_isShieldActive && !manuallyReleased)
        enableShield(
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto-Guard: Untrusted public Wi-Fi detected (%@)"), {quoted(label)}));
}

// ---- engaging and releasing

void StealthSecurityShieldEngine::enableShield(const std::optional<QString>& reason)
{
    const QString why = reason.value_or(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Manual activation")));
    m_manualDisengagedSSID.reset();
    // Records what was asked for, at once. Whether the firewall followed is kept apart in
    // m_isStealthFirewallActive, which finishCommand sets.
    m_isShieldActive = true;
    if (m_deps.pauseLanChannel)
        m_deps.pauseLanChannel(true);
    // Told after the command is queued, so "applying" is part of the news.
    requestProtections(true, why);
    emit stateChanged();
}

void StealthSecurityShieldEngine::disableShield(const std::optional<QString>& reason)
{
    const QString why = reason.value_or(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Manual deactivation")));
    // Remembers where the shield was released, so the next check of the same untrusted network
    // does not engage it again. The label stands in when the name is unknown.
    m_manualDisengagedSSID = m_currentSSID.value_or(wifiLabel);
    m_isShieldActive = false;
    if (m_deps.pauseLanChannel)
        m_deps.pauseLanChannel(false);
    // Told after the command is queued, so "applying" is part of the news.
    requestProtections(false, why);
    emit stateChanged();
}

void StealthSecurityShieldEngine::toggleShield()
{
    if (m_isShieldActive)
        disableShield(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "User toggled shield off")));
    else
        enableShield(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "User toggled shield on")));
}

void StealthSecurityShieldEngine::requestProtections(bool enabled, const QString& reason)
{
    // Every request is counted here and counted off once in finishCommand, whether it ran or was
    // replaced. With one command running and one waiting, a third request takes the count from 2
    // to 3 and, by replacing the waiting one, back to 2.
    ++m_commandsInFlight;
    std::optional<Command> replaced;
    bool startWorker = false;
    {
        QMutexLocker locker(&m_queue->lock);
        replaced = std::exchange(m_queue->pending, Command{enabled, reason});
        // exchange answers the old flag, so a worker run is posted only if none is active; an
        // active one will find the new command by itself.
        startWorker = !std::exchange(m_queue->draining, true);
    }
    // Done after the lock is released: finishCommand emits signals, and a receiver that requests
    // another change would block on this non-recursive mutex.
    if (replaced)
        finishCommand(replaced->enabled, replaced->reason, true, false, {});
    if (startWorker)
        m_queue->executor.post([this] { runCommands(); });
}

// Worker thread: runs waiting commands until none is left.
void StealthSecurityShieldEngine::runCommands()
{
    Queue& queue = *m_queue;
    FirewallControl& firewall = m_deps.firewall;
    for (;;) {
        Command command;
        {
            QMutexLocker locker(&queue.lock);
            // The empty slot is seen and the flag cleared under one lock. If the lock were
            // released in between, a request could slip in, see a worker still active and be left
            // waiting.
            if (!queue.pending) {
                queue.draining = false;
                return;
            }
            command = *std::exchange(queue.pending, std::nullopt);
        }
        // Runs without the lock, since it can take up to the deadline; meanwhile the main thread
        // can still replace the waiting command.
        const FirewallChange change =
            command.enabled ? firewall.engageStealth(commandDeadline) : firewall.restore(commandDeadline);
        // The result goes back through the event loop because the flags, the log and the signals
        // belong to the engine's thread. The lambda holds copies, as the loop's variables are gone
        // by the time it runs.
        QMetaObject::invokeMethod(
            this,
            [this, command, change] { finishCommand(command.enabled, command.reason, false, change.applied, change.failure); },
            Qt::QueuedConnection);
    }
}

void StealthSecurityShieldEngine::finishCommand(bool enabled, const QString& reason, bool superseded, bool applied,
                                                const QString& failure)
{
    --m_commandsInFlight;
    QString outcome;
    // A replaced command never reached the firewall, so the stealth flag stays untouched. The
    // stateChanged signal is left to enableShield or disableShield, which emits it once the new
    // command is queued.
    if (superseded) {
        outcome = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not applied: a later request replaced it."));
    } else if (enabled) {
        // A failed engagement clears the flag, so the sharing ports are not reported as blocked.
        m_isStealthFirewallActive = applied;
        outcome = applied ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stealth Firewall ON, Sharing ports locked."))
                          : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stealth Firewall could not be switched on (%@); "
                                                                 "sharing ports are not locked."),
                                    {failure});
    } else {
        // A failed restore leaves the flag as it was, because the firewall may still be in its
        // stealth zone.
        if (applied)
            m_isStealthFirewallActive = false;
        outcome = applied ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Standard home/office settings restored."))
                          : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The firewall zone could not be restored (%@)."),
                                    {failure});
    }
    if (!superseded)
        emit stateChanged();
    const QString detail = reason + QStringLiteral(" • ") + outcome;
    if (enabled)
        logEvent(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stealth Shield Engaged")), detail, QStringLiteral("shield.fill"),
                 true);
    else
        logEvent(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stealth Shield Disengaged")), detail,
                 QStringLiteral("shield.slash.fill"), false);
    emit protectionsApplied();
}

// ---- trusted list and log

void StealthSecurityShieldEngine::addTrustedSSID(const QString& ssid)
{
    // Trimmed so that stray spaces do not make a second entry; a name of spaces alone is ignored.
    const QString name = ssid.trimmed();
    if (name.isEmpty())
        return;
    m_trustedSSIDs.insert(name);
    // The trusted list now covers this network. A leftover mark would keep auto-guard from
    // engaging if the name were later removed from the list.
    if (m_manualDisengagedSSID == name)
        m_manualDisengagedSSID.reset();
    storeTrustedSSIDs();
    logEvent(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network Added to Trusted List")),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is marked as a trusted home/office network."), {quoted(name)}),
             QStringLiteral("checkmark.shield.fill"), false);
    evaluateCurrentNetwork();
}

void StealthSecurityShieldEngine::removeTrustedSSID(const QString& ssid)
{
    // The name is not trimmed here, so it must equal the stored entry exactly.
    m_trustedSSIDs.remove(ssid);
    storeTrustedSSIDs();
    logEvent(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network Removed from Trusted List")),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is no longer trusted."), {quoted(ssid)}),
             QStringLiteral("xmark.shield.fill"), false);
    // If the machine is on this network, the check finds it untrusted and may engage the shield
    // straight away.
    evaluateCurrentNetwork();
}

void StealthSecurityShieldEngine::storeTrustedSSIDs()
{
    // A QSet has no fixed order, so the order of the stored list carries no meaning.
    m_deps.settings.setValue(QString::fromLatin1(trustedSSIDsKey), QStringList(m_trustedSSIDs.begin(), m_trustedSSIDs.end()));
    emit settingsChanged();
}

void StealthSecurityShieldEngine::logEvent(const QString& title, const QString& detail, const QString& icon,
                                           bool isEngagement)
{
    // Newest first, so cutting the list at its end drops the oldest entry: the 26th event pushes
    // out the first. The whole list is then written again, which also replaces a stored log that
    // could not be read at start.
    m_recentEvents.prepend({QUuid::createUuid(), Date::now(), title, detail, icon, isEngagement});
    if (m_recentEvents.size() > maxEvents)
        m_recentEvents.resize(maxEvents);
    m_deps.settings.setValue(QString::fromLatin1(eventsKey), json::toBytes(m_recentEvents));
    emit eventsChanged();
}

void StealthSecurityShieldEngine::clearAllEvents()
{
    m_recentEvents.clear();
    // Removes the key instead of storing an empty list, so the next start finds no log to decode.
    m_deps.settings.remove(QString::fromLatin1(eventsKey));
    emit eventsChanged();
}

} // namespace quorvel
