#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemSecurityAlertKind.h"
#include "QuorvelKit/Platform/DeviceActivitySource.h"
#include "QuorvelKit/Privacy/GuardEvent.h"
#include "QuorvelKit/Privacy/LogStreamAttributor.h"

#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class ActivationCard;
class MicMuteController;
class NotificationCenter;
class Settings;

// Watches the camera and the default microphone while armed: each time a
// program other than this one starts or stops using one, the change is
// logged (newest first, at most 25 events), the program is named when it can
// be, an activation shows a card and is offered to the security-alert relay,
// and with blocking on the microphone is kept muted and this program is told
// to stop its own camera. Another program's camera use cannot be refused,
// only noticed.
//
// A use is this program's own only when this process holds the device; a
// camera counts as taken only when it is still held half a second after it
// was opened (programs open it briefly to probe it). Main thread.
class CameraMicGuardEngine : public QObject {
    Q_OBJECT
public:
    static const QString openGuardNotification; // "Quorvel.OpenCameraMicGuard"
    static constexpr const char* armedKey = "quorvel_cameramicguard_armed_v1";
    static constexpr const char* blockOnArmKey = "quorvel_cameramicguard_block_on_arm_v1";
    static constexpr const char* eventsKey = "quorvel_cameramicguard_events_v1";
    static constexpr int maxEvents = 25;
    static constexpr double attributionWindowSeconds = 3.0;
    static constexpr std::chrono::milliseconds cameraHold{500};
    static constexpr double cardSeconds = 5.0;

    // Runs `call` once after `delay` on the calling thread unless the handle
    // it answers is dropped first.
    using DelayedCall = std::function<std::shared_ptr<void>(std::chrono::milliseconds delay, std::function<void()> call)>;
    using SecurityAlertPublisher =
        std::function<void(EcosystemSecurityAlertKind kind, const QString& title, const QString& detail, Date now)>;

    struct Dependencies {
        Settings& settings;
        DeviceActivitySource& activity;
        NotificationCenter& notifications;
        DelayedCall delay;
        std::function<Date()> clock;
        // This program's process: its holds are its own use.
        qint32 ownPid = 0;
        // Names the program behind a process for the attribution.
        LogStreamAttributor::ProcessNamer namer = {};
        // None: blocking mutes nothing.
        MicMuteController* micMute = nullptr;
        // None: activations show no card.
        ActivationCard* card = nullptr;
        // The cross-device security-alert relay; none: nothing is shared.
        SecurityAlertPublisher publishSecurityAlert = {};
    };

    CameraMicGuardEngine(Dependencies dependencies, bool muteMicrophoneOnBlock = true, QObject* parent = nullptr);
    ~CameraMicGuardEngine() override;

    // The instance the program's assembly installed.
    static CameraMicGuardEngine& shared();
    // QTimer-based delayed calls of the calling thread.
    static DelayedCall qtDelayedCalls();

    bool isArmed() const { return m_isArmed; }
    void setArmed(bool armed);
    bool blockOnArm() const { return m_blockOnArm; }
    // Every assignment, also of the value it has, is stored and, while armed,
    // applies or lifts blocking again.
    void setBlockOnArm(bool block);
    bool shouldMuteMicrophoneOnBlock() const { return m_shouldMuteMicrophoneOnBlock; }
    void setShouldMuteMicrophoneOnBlock(bool mute);
    bool isBlockingActive() const { return m_isArmed && m_blockOnArm; }

    bool isCameraActive() const { return m_isCameraActive; }
    bool isMicrophoneActive() const { return m_isMicrophoneActive; }
    const QList<GuardEvent>& recentEvents() const { return m_recentEvents; }

    // Applies (true) or lifts (false) blocking. Blocking saves each input's
    // own mute and level once; lifting brings exactly those back.
    void applyBlocking(bool blocked);
    // Empties the log and removes the stored one.
    void clearAllEvents();

    // Told true when this program must stop its camera, false when blocking is lifted.
    std::function<void(bool)> onBlockCameraStateChange;
    // Told of every activation event.
    std::function<void(const GuardEvent&)> onActivation;

    // The attribution of the armed period; none while disarmed.
    const LogStreamAttributor* attributionStream() const { return m_attribution.get(); }

signals:
    void armedChanged();
    void blockOnArmChanged();
    void shouldMuteMicrophoneOnBlockChanged();
    void activityChanged(); // isCameraActive or isMicrophoneActive
    void eventsChanged();

private:
    struct Holders {
        QList<qint32> all;
        QList<qint32> others; // all but this process
    };

    void startMonitoring();
    void stopMonitoring();
    Holders readHolders(CaptureDeviceKind kind);
    QList<qint32> othersOf(const QList<qint32>& pids) const; // all but this process
    bool isWatching() const { return m_attribution != nullptr; }
    void onHoldersChanged(CaptureDeviceKind kind);
    void onCameraHoldElapsed();
    void handleDefaultInputChange();
    void handleStateChange(GuardedDevice device, bool isActive, const QList<qint32>& holders);
    void enforceBlock(GuardedDevice device);
    void setFlag(GuardedDevice device, bool active);
    void appendEvent(const GuardEvent& event);
    void showActivationCard(const GuardEvent& event);
    void storeEvents();

    Dependencies m_deps;
    bool m_isArmed = false;
    bool m_blockOnArm = true;
    bool m_shouldMuteMicrophoneOnBlock = true;
    bool m_isCameraActive = false;
    bool m_isMicrophoneActive = false;
    QList<GuardEvent> m_recentEvents;
    std::optional<bool> m_micMutedBeforeBlocking;
    std::unique_ptr<LogStreamAttributor> m_attribution; // set while the watch runs
    std::optional<QString> m_watchedInput; // the microphone watched; none: unwatched
    QList<qint32> m_lastHolders[2];        // by CaptureDeviceKind
    std::shared_ptr<void> m_cameraHold;    // pending half-second check
};

} // namespace quorvel
