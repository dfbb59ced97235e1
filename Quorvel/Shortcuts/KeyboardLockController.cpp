/*
 * Locks the keyboard by grabbing it and covering each screen with an overlay, until something
 * releases it. activate() puts up the overlays, takes the grab and starts a watchdog thread.
 * Holding Escape, sleep, a session lock, the screen saver, the loss of the last screen and the
 * watchdog's time limit all end in deactivate(), which undoes everything and may be called at any
 * time on the main thread. The watchdog thread itself only releases the grab, then posts the rest
 * to the main thread.
 */
#include "Quorvel/Shortcuts/KeyboardLockController.h"

#include "Quorvel/Shortcuts/KeyboardLockOverlay.h"

#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/ScreenSaverSource.h"
#include "QuorvelKit/Platform/SessionEventSource.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

#include <chrono>
#include <cmath>

Q_LOGGING_CATEGORY(lcKeyboardLock, "quorvel.app.keyboardlock", QtInfoMsg)

namespace quorvel {
namespace {

// Milliseconds since the first call, from a clock that changes to the system time do not move.
// Only differences between two readings mean anything.
qint64 monotonicMs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace

KeyboardLockController::KeyboardLockController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    if (!m_deps.nowMs)
        m_deps.nowMs = monotonicMs;
    if (!m_deps.screens)
        m_deps.screens = [] { return QGuiApplication::screens(); };
    m_progressTimer.setInterval(progressIntervalMs);
    m_progressTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_progressTimer, &QTimer::timeout, this, &KeyboardLockController::updateEscapeHoldProgress);

    // The callbacks hold a guarded pointer, so one that arrives after the controller is gone does
    // nothing.
    QPointer<KeyboardLockController> self(this);
    if (m_deps.notifications)
        m_deps.notifications->observe(QLatin1String(activateNotification), this, [self](const QVariantMap&) {
            if (self)
                self->activate();
        });
    // Sleep and a lock release at once: the screen locker must get the keyboard.
    if (m_deps.session)
        m_deps.session->start([self](SessionEvent event) {
            if (self && (event == SessionEvent::willSleep || event == SessionEvent::locked)) {
                qCDebug(lcKeyboardLock) << "keyboard lock released by the session:"
                                        << (event == SessionEvent::willSleep ? "sleep" : "lock");
                self->deactivate();
            }
        });
    if (m_deps.screenSaver)
        m_deps.screenSaver->start([self](bool active) {
            if (self && active) {
                qCDebug(lcKeyboardLock) << "keyboard lock released by the screen saver";
                self->deactivate();
            }
        });
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::screenAdded, this, &KeyboardLockController::screensChanged);
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, &KeyboardLockController::screensChanged);
    }
}

KeyboardLockController::~KeyboardLockController()
{
    // The sources are stopped first, so they do not call in while the lock is being taken down.
    if (m_deps.session)
        m_deps.session->stop();
    if (m_deps.screenSaver)
        m_deps.screenSaver->stop();
    deactivate();
    // Destroying a std::thread that is still joinable ends the program, so none may be left when
    // the members go.
    cancelWatchdog();
}

std::optional<QString> KeyboardLockController::unavailableReason() const
{
    return m_deps.grabber ? m_deps.grabber->unavailableReason() : std::nullopt;
}

KeyboardLockController::ActivationResult KeyboardLockController::activate()
{
    // Already locked: the running watchdog keeps its deadline.
    if (m_active)
        return ActivationResult::started;
    if (!m_deps.grabber || unavailableReason()) {
        qCDebug(lcKeyboardLock) << "keyboard lock unavailable in this session";
        return ActivationResult::unavailable;
    }
    // The overlays come before the grab, so the keyboard is not taken when there is no screen to
    // show the lock on. If the grab then fails, they are removed again.
    if (!installOverlays()) {
        qCDebug(lcKeyboardLock) << "keyboard lock: no screen for the overlay";
        return ActivationResult::overlayUnavailable;
    }
    QPointer<KeyboardLockController> self(this);
    const KeyboardGrabber::Grab grab = m_deps.grabber->grab([self](const GrabbedKeyEvent& event) {
        if (self)
            self->handleKey(event);
    });
    if (grab != KeyboardGrabber::Grab::grabbed) {
        removeOverlays();
        qCDebug(lcKeyboardLock) << "keyboard lock refused:" << (grab == KeyboardGrabber::Grab::refused ? "held" : "unavailable");
        return grab == KeyboardGrabber::Grab::refused ? ActivationResult::permissionDenied : ActivationResult::unavailable;
    }
    m_active = true;
    m_activatedAtMs = m_deps.nowMs();
    armWatchdog();
    qCDebug(lcKeyboardLock) << "keyboard lock engaged on" << m_overlays.size() << "screens";
    emit activeChanged(true);
    return ActivationResult::started;
}

// Does its work even when no lock is active, but emits activeChanged(false) only if there was one.
// The watchdog is joined first, so its thread is finished with the grabber before release() is
// called here.
void KeyboardLockController::deactivate()
{
    cancelWatchdog();
    if (m_deps.grabber)
        m_deps.grabber->release();
    m_progressTimer.stop();
    m_escapeDownAtMs.reset();
    setProgress(0);
    const bool was = m_active;
    m_active = false;
    removeOverlays();
    if (was) {
        qCDebug(lcKeyboardLock) << "keyboard lock released";
        emit activeChanged(false);
    }
}

int KeyboardLockController::secondsLeft() const
{
    if (!m_active)
        return 0;
    const qint64 left = m_activatedAtMs + m_deps.watchdogMs - m_deps.nowMs();
    // Rounds up to whole seconds: 1001 ms left shows 2, 1 ms shows 1, and 0 is reached only when
    // the time is up. The maximum keeps a late call from going negative.
    return static_cast<int>(std::max<qint64>(0, (left + 999) / 1000));
}

void KeyboardLockController::handleKey(const GrabbedKeyEvent& event)
{
    if (!m_active)
        return;
    // Only the key matters: Escape with modifiers is Escape; other keys are
    // swallowed and leave the hold as it is.
    if (event.keyCode != static_cast<quint32>(escapeKeyCode))
        return;
    // Letting go of Escape discards the hold; the next press starts again from zero.
    if (!event.down) {
        m_escapeDownAtMs.reset();
        m_progressTimer.stop();
        setProgress(0);
        return;
    }
    // Further down events during one hold, such as key repeat, keep the first time, so they cannot
    // restart the count.
    if (!m_escapeDownAtMs) {
        m_escapeDownAtMs = m_deps.nowMs();
        m_progressTimer.start();
    }
}

void KeyboardLockController::updateEscapeHoldProgress()
{
    if (!m_escapeDownAtMs)
        return;
    const qint64 elapsed = m_deps.nowMs() - *m_escapeDownAtMs;
    // Capped because a timer tick can come after the hold time has passed.
    setProgress(std::min(1.0, static_cast<double>(elapsed) / static_cast<double>(escapeHoldMs)));
    // Measured by the clock and not by counting ticks, so delayed ticks do not lengthen the
    // required hold by their number.
    if (elapsed >= escapeHoldMs) {
        qCDebug(lcKeyboardLock) << "keyboard lock released by holding Escape";
        deactivate();
    }
}

void KeyboardLockController::setProgress(double progress)
{
    // The timer and deactivate() both call this freely; listeners hear only of real changes.
    if (progress == m_escapeProgress)
        return;
    m_escapeProgress = progress;
    emit escapeHoldProgressChanged(progress);
}

void KeyboardLockController::screensChanged()
{
    if (!m_active)
        return;
    // All overlays are rebuilt for the current screens while the grab and the watchdog's deadline
    // stay as they are.
    if (!installOverlays()) {
        qCDebug(lcKeyboardLock) << "keyboard lock released: no screen left";
        deactivate();
    }
}

bool KeyboardLockController::installOverlays()
{
    removeOverlays();
    for (QScreen* screen : m_deps.screens()) {
        auto* overlay = new KeyboardLockOverlay(*this, screen);
        overlay->show();
        overlay->raise();
        m_overlays.append(overlay);
    }
    return !m_overlays.isEmpty();
}

void KeyboardLockController::removeOverlays()
{
    // Deleted at once, not later, so no overlay outlives the lock. The guarded pointers read null
    // for one that was already destroyed.
    for (const QPointer<QWidget>& overlay : std::as_const(m_overlays))
        delete overlay.data();
    m_overlays.clear();
}

void KeyboardLockController::armWatchdog()
{
    // Assigning to a std::thread that is still joinable ends the program, so an earlier one is
    // joined first.
    cancelWatchdog();
    {
        const std::lock_guard<std::mutex> guard(m_watchdogLock);
        m_watchdogCancelled = false;
    }
    KeyboardGrabber* grabber = m_deps.grabber;
    const auto limit = std::chrono::milliseconds(m_deps.watchdogMs);
    // The thread touches only the grabber and its own wait; the main-thread
    // release is posted, and this object joins the thread before it goes.
    const quint64 round = ++m_lockRound;
    m_watchdog = std::thread([this, grabber, limit, round] {
        std::unique_lock<std::mutex> lock(m_watchdogLock);
        // True means cancelled. The condition is tested again on each wake-up, so a spurious one
        // does not end the wait early.
        if (m_watchdogWake.wait_for(lock, limit, [this] { return m_watchdogCancelled; }))
            return;
        // Unlocked so that cancelWatchdog() can take the mutex and set its flag; it then waits in
        // join() until this thread is done.
        lock.unlock();
        // Released on this thread, so a main thread that is stuck does not keep the keyboard past
        // the limit.
        grabber->releaseFromAnyThread();
        // deactivate() joins this thread and would wait for itself if called directly, so it is
        // queued. Qt drops the queued call if the controller is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, round] {
                // A lock made since (after a release on the main thread) has a watchdog of its own.
                if (round != m_lockRound)
                    return;
                qCDebug(lcKeyboardLock) << "keyboard lock released by the watchdog";
                deactivate();
            },
            Qt::QueuedConnection);
    });
}

// Must not run on the watchdog thread, which cannot join itself. A watchdog that has already fired
// still needs its join, which then returns as soon as the thread has finished.
void KeyboardLockController::cancelWatchdog()
{
    if (!m_watchdog.joinable())
        return;
    {
        // The flag changes under the mutex, so the change cannot slip between the waiting thread's
        // test and its sleep and leave join() blocked until the limit.
        const std::lock_guard<std::mutex> guard(m_watchdogLock);
        m_watchdogCancelled = true;
    }
    m_watchdogWake.notify_all();
    m_watchdog.join();
}

} // namespace quorvel
