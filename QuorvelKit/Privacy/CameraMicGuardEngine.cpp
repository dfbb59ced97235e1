/*
 * Turns notices from the device activity source into flags, a stored event log, cards and alerts
 * while the guard is armed. The constructor or setArmed starts the watch; each holder notice then
 * goes through onHoldersChanged, where microphone changes take effect at once and camera use waits
 * for a second check, and both end in handleStateChange. A set m_attribution marks the watch as
 * running, and m_lastHolders remembers who held each device so that newcomers can be told apart.
 * Blocking runs alongside: applyBlocking turns it on or off, enforceBlock repeats it for new
 * holds.
 */
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"

#include "QuorvelKit/Control/MicMuteController.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/ActivationCard.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/PrivacyLog.h"

#include <QColor>
#include <QPointer>
#include <QTimer>

namespace quorvel {

const QString CameraMicGuardEngine::openGuardNotification = QStringLiteral("Quorvel.OpenCameraMicGuard");

namespace {

QString guardKey(const char* key)
{
    return QString::fromLatin1(key);
}

int kindSlot(CaptureDeviceKind kind)
{
    return kind == CaptureDeviceKind::camera ? 0 : 1;
}

GuardedDevice guardedDeviceOf(CaptureDeviceKind kind)
{
    return kind == CaptureDeviceKind::camera ? GuardedDevice::camera : GuardedDevice::microphone;
}

} // namespace

CameraMicGuardEngine::CameraMicGuardEngine(Dependencies dependencies, bool muteMicrophoneOnBlock, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_shouldMuteMicrophoneOnBlock(muteMicrophoneOnBlock)
{
    Settings& settings = m_deps.settings;
    if (settings.hasStoredValue(guardKey(armedKey)))
        m_isArmed = settings.boolValue(guardKey(armedKey));
    if (settings.hasStoredValue(guardKey(blockOnArmKey)))
        m_blockOnArm = settings.boolValue(guardKey(blockOnArmKey));
    if (const auto stored = settings.data(guardKey(eventsKey))) {
        // A log that does not read starts empty; the stored value stays until the next event.
        try {
            m_recentEvents = json::fromBytes<QList<GuardEvent>>(*stored);
        } catch (const DecodeError& error) {
            qCWarning(lcPrivacy).noquote() << "the camera and microphone guard's stored log does not read, it starts empty:"
                                           << error.description();
            m_recentEvents.clear();
        }
    }
    connect(&m_deps.activity, &DeviceActivitySource::holdersChanged, this, &CameraMicGuardEngine::onHoldersChanged);
    connect(&m_deps.activity, &DeviceActivitySource::defaultInputChanged, this,
            &CameraMicGuardEngine::handleDefaultInputChange);
    if (m_isArmed) {
        startMonitoring();
        if (m_blockOnArm)
            applyBlocking(true);
    }
}

CameraMicGuardEngine::~CameraMicGuardEngine()
{
    m_cameraHold.reset();
    if (isWatching())
        m_deps.activity.stop();
}

CameraMicGuardEngine& CameraMicGuardEngine::shared()
{
    return SharedInstance<CameraMicGuardEngine>::get("CameraMicGuardEngine::shared()");
}

CameraMicGuardEngine::DelayedCall CameraMicGuardEngine::qtDelayedCalls()
{
    return [](std::chrono::milliseconds delay, std::function<void()> call) -> std::shared_ptr<void> {
        auto* timer = new QTimer;
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, std::move(call));
        timer->start(delay);
        // Dropping the handle may happen inside the call itself.
        return std::shared_ptr<void>(timer, [](QTimer* t) {
            // The handle owns the timer, so dropping it early means the call does not run.
            // deleteLater is needed because onCameraHoldElapsed resets m_cameraHold while the
            // timer is still emitting timeout, and deleting it there would destroy the running
            // callback.
            t->stop();
            t->deleteLater();
        });
    };
}

void CameraMicGuardEngine::setArmed(bool armed)
{
    if (armed == m_isArmed)
        return;
    // Set before monitoring starts, since onHoldersChanged and the other handlers act on notices
    // only while this is true.
    m_isArmed = armed;
    m_deps.settings.setValue(guardKey(armedKey), armed);
    if (armed) {
        startMonitoring();
        if (m_blockOnArm)
            applyBlocking(true);
    } else {
        stopMonitoring();
        if (m_blockOnArm)
            applyBlocking(false);
    }
    emit armedChanged();
}

void CameraMicGuardEngine::setBlockOnArm(bool block)
{
    const bool changed = block != m_blockOnArm;
    m_blockOnArm = block;
    m_deps.settings.setValue(guardKey(blockOnArmKey), block);
    if (m_isArmed)
        applyBlocking(block);
    if (changed)
        emit blockOnArmChanged();
}

void CameraMicGuardEngine::setShouldMuteMicrophoneOnBlock(bool mute)
{
    if (mute == m_shouldMuteMicrophoneOnBlock)
        return;
    m_shouldMuteMicrophoneOnBlock = mute;
    emit shouldMuteMicrophoneOnBlockChanged();
}

// Blocking may be applied several times in a row, so the earlier mute state is noted only the
// first time. With a microphone the user had muted, the first call notes true and lifting passes
// true, which keeps it muted. With an open one, the first call notes false; noting again on a
// second call would read the guard's own mute as the user's and leave the microphone muted after
// lifting.
void CameraMicGuardEngine::applyBlocking(bool blocked)
{
    if (m_shouldMuteMicrophoneOnBlock && m_deps.micMute) {
        MicMuteController& mic = *m_deps.micMute;
        if (blocked) {
            // The controller keeps every input's own mute and level from the
            // first silencing on; only whether it already counted as muted is
            // noted here.
            if (!m_micMutedBeforeBlocking)
                m_micMutedBeforeBlocking = mic.isMuted();
            mic.setMuted(true, true);
        } else {
            const bool restore = m_micMutedBeforeBlocking.value_or(false);
            m_micMutedBeforeBlocking.reset();
            // Unmuting brings each input back to the mute and level it had
            // before; a microphone that was muted then stays muted.
            mic.setMuted(restore, false);
        }
    }
    if (onBlockCameraStateChange)
        onBlockCameraStateChange(blocked);
}

void CameraMicGuardEngine::clearAllEvents()
{
    const bool changed = !m_recentEvents.isEmpty();
    m_recentEvents.clear();
    // Removed even when the list in memory is empty, since a stored log that did not read is still
    // there.
    m_deps.settings.remove(guardKey(eventsKey));
    if (changed)
        emit eventsChanged();
}

void CameraMicGuardEngine::startMonitoring()
{
    stopMonitoring();
    // The attribution of this armed period; while it lives the watch runs.
    m_attribution = std::make_unique<LogStreamAttributor>(m_deps.namer, m_deps.clock);
    m_attribution->start();
    // m_attribution is set by now, so isWatching() is true for a notice the source gives while it
    // starts.
    m_deps.activity.start();
    // Initial states: what is held now sets the flags without an event.
    const Holders camera = readHolders(CaptureDeviceKind::camera);
    // Recorded so that these holders are not newcomers later. If process 812 has the camera at
    // arming, the flag goes up without an event, and its release is then logged as a stop.
    m_lastHolders[kindSlot(CaptureDeviceKind::camera)] = camera.all;
    m_watchedInput = m_deps.activity.defaultInputName();
    Holders microphone;
    if (m_watchedInput)
        microphone = readHolders(CaptureDeviceKind::microphone);
    m_lastHolders[kindSlot(CaptureDeviceKind::microphone)] = microphone.all;
    // Both flags are down here (stopMonitoring lowered them).
    m_isCameraActive = !camera.others.isEmpty();
    m_isMicrophoneActive = !microphone.others.isEmpty();
    if (m_isCameraActive || m_isMicrophoneActive)
        emit activityChanged();
}

void CameraMicGuardEngine::stopMonitoring()
{
    m_cameraHold.reset();
    // isWatching() tests m_attribution, so the source has to be stopped before the attribution is
    // dropped.
    if (isWatching())
        m_deps.activity.stop();
    m_attribution.reset();
    m_watchedInput.reset();
    m_lastHolders[0].clear();
    m_lastHolders[1].clear();
    // The flags are lowered directly and not through handleStateChange, so disarming writes no
    // stop event to the log.
    const bool changed = m_isCameraActive || m_isMicrophoneActive;
    m_isCameraActive = false;
    m_isMicrophoneActive = false;
    if (changed)
        emit activityChanged();
    if (m_deps.card)
        m_deps.card->dismiss();
}

CameraMicGuardEngine::Holders CameraMicGuardEngine::readHolders(CaptureDeviceKind kind)
{
    Holders holders;
    holders.all = m_deps.activity.holders(kind).value_or(QList<qint32>{});
    holders.others = othersOf(holders.all);
    return holders;
}

QList<qint32> CameraMicGuardEngine::othersOf(const QList<qint32>& pids) const
{
    QList<qint32> others;
    for (const qint32 pid : pids) {
        if (pid != m_deps.ownPid)
            others.append(pid);
    }
    return others;
}

void CameraMicGuardEngine::onHoldersChanged(CaptureDeviceKind kind)
{
    if (!m_isArmed || !isWatching()) {
        setFlag(GuardedDevice::camera, false);
        setFlag(GuardedDevice::microphone, false);
        return;
    }
    // A microphone that was not there at arming stays unwatched until the
    // default input changes.
    if (kind == CaptureDeviceKind::microphone && !m_watchedInput)
        return;
    const Holders holders = readHolders(kind);
    QList<qint32>& last = m_lastHolders[kindSlot(kind)];
    // Processes that were not in the last reading: with 10 and 20 before and 20 and 30 now, only
    // 30 is new. The stored list is then replaced, so 10 counts as new again if it comes back.
    QList<qint32> newcomers;
    for (const qint32 pid : holders.all) {
        if (!last.contains(pid))
            newcomers.append(pid);
    }
    last = holders.all;
    m_attribution->ingest(othersOf(newcomers));

    const GuardedDevice device = guardedDeviceOf(kind);
    // Every new hold while blocking is enforced again, this program's own included.
    if (!newcomers.isEmpty() && m_blockOnArm)
        enforceBlock(device);

    if (kind == CaptureDeviceKind::microphone) {
        handleStateChange(device, !holders.others.isEmpty(), holders.others);
        return;
    }
    if (holders.others.isEmpty()) {
        // A probe that let go in time never counts.
        m_cameraHold.reset();
        handleStateChange(device, false, {});
    } else if (!m_isCameraActive && !m_cameraHold) {
        // Further notices do not restart a pending check. With the camera opened at 0 ms and a
        // second program joining at 300 ms, the check still comes at 500 ms; released at 300 ms
        // and opened again at 400 ms, it comes at 900 ms.
        QPointer<CameraMicGuardEngine> self(this);
        m_cameraHold = m_deps.delay(cameraHold, [self] {
            if (self)
                self->onCameraHoldElapsed();
        });
    }
}

void CameraMicGuardEngine::onCameraHoldElapsed()
{
    // Cleared first: onHoldersChanged starts a new check only while no handle is set, so a spent
    // one would keep later openings from being checked.
    m_cameraHold.reset();
    if (!m_isArmed || !isWatching())
        return;
    const Holders holders = readHolders(CaptureDeviceKind::camera);
    if (!holders.others.isEmpty())
        handleStateChange(GuardedDevice::camera, true, holders.others);
}

void CameraMicGuardEngine::handleDefaultInputChange()
{
    if (!m_isArmed || !isWatching())
        return;
    const std::optional<QString> current = m_deps.activity.defaultInputName();
    if (current == m_watchedInput)
        return;
    // The watch moves to the new input without an event.
    m_watchedInput = current;
    // When no input is left, the empty holder list lowers the flag, and onHoldersChanged ignores
    // the microphone until another input appears.
    Holders holders;
    if (current)
        holders = readHolders(CaptureDeviceKind::microphone);
    m_lastHolders[kindSlot(CaptureDeviceKind::microphone)] = holders.all;
    setFlag(GuardedDevice::microphone, !holders.others.isEmpty());
    // With blocking, the new input is muted as it becomes the default.
    if (m_blockOnArm)
        enforceBlock(GuardedDevice::microphone);
}

// Repeats the blocking half of applyBlocking but leaves m_micMutedBeforeBlocking alone, so the
// state noted when blocking began still decides what lifting does.
void CameraMicGuardEngine::enforceBlock(GuardedDevice device)
{
    if (device == GuardedDevice::microphone) {
        if (m_shouldMuteMicrophoneOnBlock && m_deps.micMute)
            m_deps.micMute->setMuted(true, true);
    } else if (onBlockCameraStateChange) {
        onBlockCameraStateChange(true);
    }
}

void CameraMicGuardEngine::setFlag(GuardedDevice device, bool active)
{
    bool& flag = device == GuardedDevice::camera ? m_isCameraActive : m_isMicrophoneActive;
    if (flag == active)
        return;
    flag = active;
    emit activityChanged();
}

// The order matters to listeners. activityChanged comes first, when the log does not have the
// event yet; then the event is stored and eventsChanged is sent. onActivation, the card and the
// alert follow for activations only, so their receivers find the event in recentEvents().
void CameraMicGuardEngine::handleStateChange(GuardedDevice device, bool isActive, const QList<qint32>& holders)
{
    const bool current = device == GuardedDevice::camera ? m_isCameraActive : m_isMicrophoneActive;
    if (isActive == current)
        return; // a repeated notice
    setFlag(device, isActive);

    std::optional<QString> processName;
    if (isActive && m_attribution) {
        // The attribution is asked with the current holders and a window of three seconds. Without
        // a candidate the event goes out unnamed, and a stop event has no name at all.
        if (const auto candidate = m_attribution->bestCandidate(attributionWindowSeconds, holders))
            processName = candidate->name;
    }
    const GuardEvent event{QUuid::createUuid(), m_deps.clock(), device, isActive, processName};
    appendEvent(event);
    if (!isActive)
        return;
    if (onActivation)
        onActivation(event);
    showActivationCard(event);
    if (m_deps.publishSecurityAlert)
        m_deps.publishSecurityAlert(securityAlertKind(device), event.title(), event.detail(), m_deps.clock());
}

void CameraMicGuardEngine::showActivationCard(const GuardEvent& event)
{
    if (!m_deps.card)
        return;
    // The action captures the notification center and not the engine, so it does not depend on the
    // engine still being there; the center has to outlive the card's use of it.
    NotificationCenter* notifications = &m_deps.notifications;
    m_deps.card->show(event.title(), event.detail(), icon(event.device), QColor(Qt::red), cardSeconds,
                      [notifications] { notifications->post(openGuardNotification); });
}

void CameraMicGuardEngine::appendEvent(const GuardEvent& event)
{
    m_recentEvents.prepend(event);
    // The newest event is at the front, so cutting to maxEvents drops the oldest: a 26th event
    // pushes out the first.
    if (m_recentEvents.size() > maxEvents)
        m_recentEvents.resize(maxEvents);
    storeEvents();
    emit eventsChanged();
}

void CameraMicGuardEngine::storeEvents()
{
    m_deps.settings.setValue(guardKey(eventsKey), json::toBytes(m_recentEvents));
}

} // namespace quorvel
