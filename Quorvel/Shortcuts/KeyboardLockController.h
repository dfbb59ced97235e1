#pragma once

#include "QuorvelKit/Platform/KeyboardGrabber.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class QScreen;
class QWidget;

namespace quorvel {

class NotificationCenter;
class ScreenSaverSource;
class SessionEventSource;

// Keyboard cleaning mode: every key of the session is taken (through the
// keyboard grabber) and an opaque overlay covers every screen, so the
// keyboard can be wiped. The lock always ends by itself: Escape held for
// 1.5 s, the overlay's button, a 60-second watchdog, the system going to
// sleep, the session locking (at once, so the screen locker gets the
// keyboard), the screen saver coming on, the program quitting, the last
// screen going away. The pointer stays live.
//
// The watchdog is a thread of its own: 60 s after the activation it gives
// the keyboard back from there (the grabber's release from any thread), even
// when the main thread is stuck, and asks the main thread to finish the
// release. Main thread otherwise.
class KeyboardLockController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* activateNotification = "ActivateKeyboardCleanMode";
    static constexpr int escapeKeyCode = 53;
    static constexpr qint64 escapeHoldMs = 1500;
    static constexpr int progressIntervalMs = 33; // 1/30 s
    static constexpr int watchdogMs = 60000;

    enum class ActivationResult {
        started,
        // Another program holds the keyboard: nothing is locked.
        permissionDenied,
        // No screen to put the overlay on: nothing is locked.
        overlayUnavailable,
        // This session gives no program the whole keyboard (Wayland): nothing is locked.
        unavailable,
    };

    struct Dependencies {
        KeyboardGrabber* grabber = nullptr;
        // "ActivateKeyboardCleanMode" engages it; may be null.
        NotificationCenter* notifications = nullptr;
        // Sleep and the session's lock release it; either may be null.
        SessionEventSource* session = nullptr;
        ScreenSaverSource* screenSaver = nullptr;
        // A steady clock in ms; default: the monotonic clock.
        std::function<qint64()> nowMs;
        // The screens to cover; default: the application's.
        std::function<QList<QScreen*>()> screens;
        // The watchdog's limit; 60 s unless a test shortens it.
        int watchdogMs = KeyboardLockController::watchdogMs;
    };

    explicit KeyboardLockController(Dependencies dependencies, QObject* parent = nullptr);
    ~KeyboardLockController() override;

    ActivationResult activate();
    // Releases everything; nothing when the lock is not engaged.
    void deactivate();

    bool isActive() const { return m_active; }
    // How much of the Escape hold is done, 0 … 1.
    double escapeHoldProgress() const { return m_escapeProgress; }
    // Whole seconds until the watchdog releases the lock (0 when idle).
    int secondsLeft() const;
    // Why the keyboard can never be locked in this session, else none.
    std::optional<QString> unavailableReason() const;
    // The overlay windows on screen, one per screen.
    const QList<QPointer<QWidget>>& overlays() const { return m_overlays; }

    // A key event of the grabbed keyboard.
    void handleKey(const GrabbedKeyEvent& event);
    // One firing of the Escape-hold timer: the ring follows, and 1.5 s releases.
    void updateEscapeHoldProgress();
    // The screens changed: the overlays are made again on those there now;
    // with none left the lock is released.
    void screensChanged();

signals:
    void activeChanged(bool active);
    void escapeHoldProgressChanged(double progress);

private:
    bool installOverlays();
    void removeOverlays();
    void setProgress(double progress);
    void armWatchdog();
    void cancelWatchdog();

    Dependencies m_deps;
    bool m_active = false;
    double m_escapeProgress = 0;
    std::optional<qint64> m_escapeDownAtMs;
    qint64 m_activatedAtMs = 0;
    QTimer m_progressTimer;
    QList<QPointer<QWidget>> m_overlays;

    // The watchdog thread and what it waits on.
    std::thread m_watchdog;
    std::mutex m_watchdogLock;
    std::condition_variable m_watchdogWake;
    bool m_watchdogCancelled = false;
    // Counts the watchdogs armed (main thread): a late release of an earlier one is dropped.
    quint64 m_lockRound = 0;
};

} // namespace quorvel
