// Keyboard cleaning mode: the controller over an in-memory keyboard grab and
// a clock the test turns (activation, the Escape hold, the watchdog with the
// main thread stuck, what releases it), logind's sleep and lock on a private
// bus, and the X keyboard grab itself against a private Xvfb driven through
// XTest, including the end of the process that holds it.
#include "Quorvel/Shortcuts/KeyboardLockController.h"
#include "Quorvel/Shortcuts/KeyboardLockOverlay.h"

#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindSessionEventSource.h"
#include "QuorvelKit/Platform/Linux/X11/XcbKeyboardGrabber.h"
#include "QuorvelKit/Platform/ScreenSaverSource.h"
#include "QuorvelKit/Platform/SessionEventSource.h"

#include "tests/Shortcuts/XTestKeyboard.h"
#include "tests/support/FakeKeyboardGrabber.h"
#include "tests/support/FakeLogind.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XvfbServer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace quorvel {
namespace {

using test::FakeKeyboardGrabber;
using test::FocusedWindow;
using test::XTestKeyboard;
using Result = KeyboardLockController::ActivationResult;

// Runs the keyboard lock at three levels. LockRig builds a controller over a fake grabber,
// scripted session and screen saver sources and a clock that moves when a test adds to it, so
// holds and countdowns are checked without waiting; the watchdog still runs on real time, which is
// why its tests pass a short one. The logind test puts a real event source on a private bus, and
// the last two tests use the real grabber against an X server of their own. Both constants are
// physical key codes, the form in which grabbers report keys, not X keycodes.
constexpr quint32 escape = 53, keyA = 0;

// Waits for `done` without handling a single event of this thread (it stands
// for a main thread that is stuck); polls until the generous deadline.
bool waitWithoutEvents(const std::function<bool()>& done, int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // The condition is asked before the deadline, so one that already holds succeeds whatever
        // the timeout. Sleeping instead of running an event loop leaves calls queued for this
        // thread pending, which is what the callers need to see.
        if (clock.hasExpired(timeoutMs))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Stands in for the session source: send calls the stored handler directly, so its effect can be
// checked on the next line. It needs start to have run, as the handler is empty before that and
// after stop.
struct ScriptedSession final : SessionEventSource {
    Handler handler;
    void start(Handler h) override { handler = std::move(h); }
    void stop() override { handler = nullptr; }
    bool isLocked() const override { return false; }
    void send(SessionEvent event) { handler(event); }
};

struct ScriptedScreenSaver final : ScreenSaverSource {
    Handler handler;
    void start(Handler h) override { handler = std::move(h); }
    void stop() override { handler = nullptr; }
};

// Holds what the controller borrows by pointer. lock is declared last and so destroyed first,
// while the grabber and the sources it points to still exist; keep that order.
struct LockRig {
    FakeKeyboardGrabber grabber;
    NotificationCenter notifications;
    ScriptedSession session;
    ScriptedScreenSaver saver;
    qint64 now = 1000;
    QList<QScreen*> screens = QGuiApplication::screens();
    std::unique_ptr<KeyboardLockController> lock;

    KeyboardLockController& make(int watchdogMs = KeyboardLockController::watchdogMs)
    {
        KeyboardLockController::Dependencies d;
        d.grabber = &grabber;
        d.notifications = &notifications;
        d.session = &session;
        d.screenSaver = &saver;
        // This callback and the one for the screens read the rig when they are called, so a test
        // can advance now or empty screens after the controller is made. They capture this, so the
        // rig must stay at its address.
        d.nowMs = [this] { return now; };
        d.screens = [this] { return screens; };
        d.watchdogMs = watchdogMs;
        lock = std::make_unique<KeyboardLockController>(std::move(d));
        return *lock;
    }
};

TEST(KeyboardLockController, ActivationTakesTheKeyboardAndCoversEveryScreenOrLocksNothing)
{
    LockRig rig;
    KeyboardLockController& lock = rig.make();
    ASSERT_FALSE(rig.screens.isEmpty());

    // Posted before anything else used the lock: it engages.
    rig.notifications.post(QLatin1String(KeyboardLockController::activateNotification));
    ASSERT_TRUE(lock.isActive());
    EXPECT_TRUE(rig.grabber.held);
    EXPECT_EQ(lock.overlays().size(), rig.screens.size());
    EXPECT_EQ(lock.secondsLeft(), 60);
    // Again while locked: started, nothing grabbed twice, the deadline kept.
    rig.now += 20000;
    EXPECT_EQ(lock.activate(), Result::started);
    EXPECT_EQ(rig.grabber.grabs, 1);
    // The deadline is 60 s after the first activation and 20000 ms have passed: 60 - 20 = 40. A
    // second activation that renewed it would show 60.
    EXPECT_EQ(lock.secondsLeft(), 40);
    auto* overlay = qobject_cast<KeyboardLockOverlay*>(lock.overlays().first().data());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->countdownText(), QStringLiteral("Unlocks by itself in 40 s"));
    EXPECT_TRUE(overlay->windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    // The overlay's button unlocks.
    overlay->unlockButton()->click();
    EXPECT_FALSE(lock.isActive());
    EXPECT_FALSE(rig.grabber.held);
    EXPECT_TRUE(lock.overlays().isEmpty());
    lock.deactivate(); // idle: nothing changes
    EXPECT_FALSE(lock.isActive());

    // Another program holds the keyboard: nothing locked, no overlay left.
    rig.grabber.answer = KeyboardGrabber::Grab::refused;
    EXPECT_EQ(lock.activate(), Result::permissionDenied);
    EXPECT_FALSE(lock.isActive());
    EXPECT_TRUE(lock.overlays().isEmpty());
    // No screen: nothing taken.
    rig.grabber.answer = KeyboardGrabber::Grab::grabbed;
    // Remembered to show that the missing screen is noticed before the grabber is asked, rather
    // than the keyboard being taken and given back.
    const int grabs = rig.grabber.grabs;
    rig.screens.clear();
    EXPECT_EQ(lock.activate(), Result::overlayUnavailable);
    EXPECT_EQ(rig.grabber.grabs, grabs);
    // Wayland: unavailable, and it says why.
    rig.screens = QGuiApplication::screens();
    rig.grabber.unavailable = QStringLiteral("Keyboard locking is not available in this session");
    EXPECT_EQ(lock.activate(), Result::unavailable);
    EXPECT_EQ(lock.unavailableReason(), QStringLiteral("Keyboard locking is not available in this session"));
}

TEST(KeyboardLockController, EscapeHeldOneAndAHalfSecondsReleasesAndShorterHoldsEmptyTheRing)
{
    LockRig rig;
    KeyboardLockController& lock = rig.make();
    ASSERT_EQ(lock.activate(), Result::started);

    // Held 1.4 s with auto-repeat presses, then let go: the ring empties, the lock stays.
    rig.grabber.key(escape, true);
    // No event loop runs here, so the test makes the updates itself. Fourteen steps of 100 ms
    // bring the hold to 1400 of 1500 ms, a ring of about 0.933.
    for (int i = 1; i <= 14; ++i) {
        rig.now += 100;
        rig.grabber.key(escape, true, true);
        lock.updateEscapeHoldProgress();
    }
    EXPECT_NEAR(lock.escapeHoldProgress(), 1400.0 / 1500.0, 1e-9);
    rig.grabber.key(escape, false);
    EXPECT_EQ(lock.escapeHoldProgress(), 0);
    lock.updateEscapeHoldProgress();
    EXPECT_TRUE(lock.isActive());

    // Held again: repeats do not restart it, other keys (and modifiers) do
    // not reset it, and the first firing at 1.5 s releases.
    rig.grabber.key(escape, true);
    rig.now += 700;
    rig.grabber.key(escape, true, true);
    rig.grabber.key(keyA, true);
    rig.grabber.key(keyA, false);
    // 700 + 799 = 1499 ms since the first press, one short of the limit. Had the repeat at 700 ms
    // restarted the hold, the progress would be 799 / 1500 and the next millisecond would not
    // release.
    rig.now += 799;
    lock.updateEscapeHoldProgress();
    EXPECT_TRUE(lock.isActive());
    EXPECT_NEAR(lock.escapeHoldProgress(), 1499.0 / 1500.0, 1e-9);
    rig.now += 1;
    lock.updateEscapeHoldProgress();
    EXPECT_FALSE(lock.isActive());
    EXPECT_EQ(lock.escapeHoldProgress(), 0);
    EXPECT_FALSE(rig.grabber.held);
}

TEST(KeyboardLockController, TheWatchdogFreesTheKeyboardWhileTheMainThreadIsStuck)
{
    LockRig rig;
    // These are 50 real milliseconds; rig.now stands still during this test, so the watchdog
    // cannot depend on nowMs.
    KeyboardLockController& lock = rig.make(50);
    ASSERT_EQ(lock.activate(), Result::started);
    // The main thread does not handle a single event: the watchdog alone gives the keyboard back.
    ASSERT_TRUE(waitWithoutEvents([&] { return rig.grabber.releasedFromAnyThread.load() == 1; }));
    // The release comes in two halves: the watchdog gives back the grab, while the controller's
    // active state waits for the main thread to handle events.
    EXPECT_FALSE(rig.grabber.held);
    EXPECT_TRUE(lock.isActive()) << "the main thread has not run yet";
    // Once it runs, it finishes the release.
    ASSERT_TRUE(test::waitUntil([&] { return !lock.isActive(); }, 60000));
    EXPECT_TRUE(lock.overlays().isEmpty());

    // Released by hand first, the watchdog never fires.
    ASSERT_EQ(lock.activate(), Result::started);
    lock.deactivate();
    const int fired = rig.grabber.releasedFromAnyThread.load();
    ASSERT_EQ(lock.activate(), Result::started);
    ASSERT_TRUE(test::waitUntil([&] { return !lock.isActive(); }, 60000));
    EXPECT_EQ(rig.grabber.releasedFromAnyThread.load(), fired + 1) << "only the last lock's watchdog fired";
}

TEST(KeyboardLockController, SleepTheSessionsLockTheScreenSaverAndTheLastScreenReleaseIt)
{
    LockRig rig;
    KeyboardLockController& lock = rig.make();
    const struct {
        const char* what;
        std::function<void()> notice;
    } notices[] = {
        {"sleep", [&] { rig.session.send(SessionEvent::willSleep); }},
        {"lock", [&] { rig.session.send(SessionEvent::locked); }},
        {"screen saver", [&] { rig.saver.handler(true); }},
        {"no screen left",
         [&] {
             rig.screens.clear();
             lock.screensChanged();
         }},
    };
    // Each round refills the screens because the last case empties them, then sends the opposite
    // notices first: waking, unlocking and the saver going off must leave the lock in place.
    for (const auto& n : notices) {
        rig.screens = QGuiApplication::screens();
        ASSERT_EQ(lock.activate(), Result::started) << n.what;
        rig.session.send(SessionEvent::didWake);
        rig.session.send(SessionEvent::unlocked);
        rig.saver.handler(false);
        lock.screensChanged(); // screens still there: the overlays are made again
        EXPECT_TRUE(lock.isActive()) << n.what;
        EXPECT_EQ(lock.overlays().size(), rig.screens.size());
        n.notice();
        EXPECT_FALSE(lock.isActive()) << n.what;
        EXPECT_FALSE(rig.grabber.held) << n.what;
    }
}

// Activations and releases racing the watchdog (run under ThreadSanitizer by scripts/tsan).
TEST(KeyboardLockController, ReleasesRacingTheWatchdogLeaveNothingHeld)
{
    LockRig rig;
    // A watchdog of 1 ms can come due before, during or after deactivate, so over 200 rounds
    // either side may be the first to release.
    KeyboardLockController& lock = rig.make(1);
    for (int round = 0; round < 200; ++round) {
        ASSERT_EQ(lock.activate(), Result::started);
        // Handling events in every third round lets a finish queued by the watchdog run while the
        // lock is up; in the others it stays queued and can arrive in a later round, which must
        // cope with a notice from an earlier lock.
        if (round % 3 == 0)
            QCoreApplication::processEvents();
        lock.deactivate();
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(lock.isActive());
    EXPECT_FALSE(rig.grabber.held);
}

TEST(KeyboardLockController, LogindsSleepAndLockReleaseItOnAPrivateBus)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    QDBusConnection logind = QDBusConnection::connectToBus(bus.address(), QStringLiteral("keyboard-lock-logind"));
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("keyboard-lock-client"));
    test::FakeLogin1 manager;
    test::FakeLoginSession session;
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    logind.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::ExportAdaptors);
    logind.registerObject(test::FakeLogin1::sessionPath, &session,
                          QDBusConnection::ExportAdaptors);
    {
        // The inner scope ends the controller and the event source before the connections they use
        // are closed below.
        FakeKeyboardGrabber grabber;
        LogindSessionEventSource events(client, 4242);
        KeyboardLockController::Dependencies d;
        d.grabber = &grabber;
        d.session = &events;
        KeyboardLockController lock(std::move(d));
        // The session path is found over the bus while events are handled, so wait for it before
        // sending anything that concerns that session.
        ASSERT_TRUE(test::waitUntil([&] { return events.sessionPath() == test::FakeLogin1::sessionPath; }));

        ASSERT_EQ(lock.activate(), Result::started);
        QDBusMessage sleep = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                        QStringLiteral("org.freedesktop.login1.Manager"),
                                                        QStringLiteral("PrepareForSleep"));
        sleep.setArguments({true});
        logind.send(sleep);
        ASSERT_TRUE(test::waitUntil([&] { return !lock.isActive(); })) << "PrepareForSleep(true) releases";

        ASSERT_EQ(lock.activate(), Result::started);
        // Session.Lock, as the lock screen shortcut asks it: logind's Lock signal releases at once.
        session.lockerAnswers = false;
        QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), test::FakeLogin1::sessionPath,
                                                          QStringLiteral("org.freedesktop.login1.Session"),
                                                          QStringLiteral("Lock"));
        // Has to be asynchronous: the fake session is served by this same thread, and a blocking
        // call would wait for an answer nobody could give.
        client.asyncCall(ask);
        ASSERT_TRUE(test::waitUntil([&] { return !lock.isActive(); })) << "Lock releases";
        EXPECT_EQ(session.lockCalls, 1);
        EXPECT_FALSE(grabber.held);
    }
    // Qt keeps named connections for the whole process; without this, connecting again under the
    // same name would give back the old one.
    QDBusConnection::disconnectFromBus(QStringLiteral("keyboard-lock-logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("keyboard-lock-client"));
}

// A's evdev code 30 plus the X offset of 8, whereas keyA is the key code the grabber reports for
// the same key.
constexpr std::uint8_t xKeyA = 38;

struct GrabRig {
    test::XvfbServer server;
    bool started = false;
    GrabRig() { started = server.start(); }
};

TEST(XcbKeyboardGrabber, WhileHeldNoOtherClientGetsKeysAndAfterItDoes)
{
    GrabRig rig;
    if (!rig.started)
        GTEST_SKIP() << "Xvfb is not available";
    FocusedWindow other(rig.server.display());
    XTestKeyboard keyboard(rig.server.display());
    ASSERT_TRUE(keyboard.connected());
    // Shows first that taps reach the focused window at all; otherwise the unchanged count during
    // the grab would prove nothing.
    keyboard.tap(xKeyA);
    ASSERT_TRUE(test::waitUntil([&] { return other.presses() == 1; }, 60000)) << "the window has the focus";

    XcbKeyboardGrabber grabber(rig.server.display(), false);
    ASSERT_FALSE(grabber.unavailableReason());
    QList<GrabbedKeyEvent> got;
    ASSERT_EQ(grabber.grab([&](const GrabbedKeyEvent& e) { got.append(e); }), KeyboardGrabber::Grab::grabbed);
    EXPECT_TRUE(grabber.detectsRepeats()) << "Xvfb has XKB";
    // A second grab (another program) is refused while we hold it.
    XcbKeyboardGrabber second(rig.server.display(), false);
    EXPECT_EQ(second.grab([](const GrabbedKeyEvent&) {}), KeyboardGrabber::Grab::refused);

    keyboard.tap(xKeyA);
    keyboard.tap(9); // Escape
    // Two taps make four events, a press and a release each, and the callback runs while events
    // are handled here. X keycodes 38 and 9 come out as key codes 0 and 53.
    ASSERT_TRUE(test::waitUntil([&] { return got.size() >= 4; }, 60000));
    EXPECT_EQ(got, (QList<GrabbedKeyEvent>{{keyA, true, false}, {keyA, false, false}, {escape, true, false}, {escape, false, false}}));
    EXPECT_EQ(other.presses(), 1) << "keys go to the grab alone";

    grabber.release();
    EXPECT_FALSE(grabber.isHeld());
    keyboard.tap(xKeyA);
    ASSERT_TRUE(test::waitUntil([&] { return other.presses() == 2; }, 60000)) << "keys flow again";
    EXPECT_EQ(got.size(), 4);

    // Released from another thread (the watchdog) with this one not handling events.
    ASSERT_EQ(grabber.grab([&](const GrabbedKeyEvent& e) { got.append(e); }), KeyboardGrabber::Grab::grabbed);
    std::thread([&] { grabber.releaseFromAnyThread(); }).join();
    ASSERT_TRUE(waitWithoutEvents([&] { return !grabber.isHeld(); }));
    keyboard.tap(xKeyA);
    ASSERT_TRUE(test::waitUntil([&] { return other.presses() == 3; }, 60000));

    const XcbKeyboardGrabber wayland(rig.server.display(), true);
    EXPECT_EQ(const_cast<XcbKeyboardGrabber&>(wayland).grab([](const GrabbedKeyEvent&) {}),
              KeyboardGrabber::Grab::unavailable);
}

// Run as its own process by the test below: holds the keyboard until killed.
TEST(XcbKeyboardGrabber, KillingTheProcessThatHoldsTheKeyboardFreesIt)
{
    // The same test plays two roles: the variable makes it the holder, which never returns to the
    // test runner.
    if (qEnvironmentVariableIsSet("QUORVEL_TEST_HOLD_KEYBOARD")) {
        XcbKeyboardGrabber grabber(qgetenv("DISPLAY"), false);
        if (grabber.grab([](const GrabbedKeyEvent&) {}) != KeyboardGrabber::Grab::grabbed)
            std::_Exit(3);
        std::fputs("holding\n", stdout);
        // Standard output is a pipe here and is buffered, so without the flush the word would stay
        // inside a process that never exits by itself.
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    GrabRig rig;
    if (!rig.started)
        GTEST_SKIP() << "Xvfb is not available";
    FocusedWindow other(rig.server.display());
    XTestKeyboard keyboard(rig.server.display());
    QProcess holder;
    test::endWithTheTest(holder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORVEL_TEST_HOLD_KEYBOARD"), QStringLiteral("1"));
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(rig.server.display()));
    holder.setProcessEnvironment(env);
    // Starts this very program again, with the filter limiting it to this test and the environment
    // turning it into the holder.
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=XcbKeyboardGrabber.KillingTheProcessThatHoldsTheKeyboardFreesIt")});
    // An exit ends the wait too, so a holder that was refused the grab (exit code 3) fails the
    // check below at once instead of using up the 60 s.
    ASSERT_TRUE(test::waitUntil([&] {
        holder.waitForReadyRead(100);
        return holder.readAllStandardOutput().contains("holding") || holder.state() == QProcess::NotRunning;
    }, 60000));
    ASSERT_EQ(holder.state(), QProcess::Running);
    keyboard.tap(xKeyA);
    // A round trip through the server: the tap has been handled once it answers.
    keyboard.tap(xKeyA);
    EXPECT_EQ(other.presses(), 0) << "the holder has every key";

    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    // SIGKILL cannot be caught, so no release code of the holder runs; the X server drops the grab
    // when the holder's connection closes.
    holder.waitForFinished(-1);
    keyboard.tap(xKeyA);
    ASSERT_TRUE(test::waitUntil([&] { return other.presses() >= 1; }, 60000)) << "the server let the grab go";
}

} // namespace
} // namespace quorvel
