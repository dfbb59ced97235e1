// What the shortcut actions run, over recorded capture flows, guard and
// screen locker: each capture key reaches the capture flows, the guard and
// the lock name their outcome on the heads-up card, and a missing service
// fails when the actions are made.
#include "Quorvel/Shortcuts/GlobalHotKeyManager.h"
#include "Quorvel/Shortcuts/GlobalShortcutsController.h"
#include "Quorvel/Shortcuts/ShortcutActionHandlers.h"

#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Platform/ScreenLocker.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/RemoteCommandExecutor.h"

#include "tests/support/FakeHotKeyBackend.h"
#include "tests/support/IdleShortcutHandlers.h"
#include "tests/support/RecordingCaptureFlows.h"
#include "tests/support/TestSupport.h"

#include <QPromise>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvel {
namespace {

// Runs the shortcut actions against in-memory services and reads what they left behind: cards, log
// lines, the guard flag and the capture flows started. FlowRig builds the services and hands them
// to the actions; its run() empties the records first, so a check sees one action's traces.
// Locking is the asynchronous path: the action gets a future from the locker, the test replies
// later, and the second card arrives through the event loop. Another test goes through the hot key
// and shortcut controllers down to the same actions.
struct CardLog final : HeadsUpPresenter {
    QList<HeadsUpCard> shown;
    void show(const HeadsUpCard& card) override { shown.append(card); }
    void dismiss(bool) override {}
    QString last() const { return shown.isEmpty() ? QString() : shown.last().title + QStringLiteral(" | ") + shown.last().subtitle; }
};

// A locker whose answer the test gives.
struct ScriptedLocker final : ScreenLocker {
    int asked = 0;
    int waitedMs = 0;
    QPromise<bool> answer;
    void lockSession() override { ++asked; }
    QFuture<bool> waitUntilLocked(int timeoutMs) override
    {
        waitedMs = timeoutMs;
        // A promise can finish only once, so each wait gets a new one. This lets one rig lock
        // twice, with a different answer each time.
        answer = QPromise<bool>();
        answer.start();
        return answer.future();
    }
    void reply(bool locked)
    {
        // The result goes in before finish(), since a finished promise takes no more results and
        // the waiting side would find none.
        answer.addResult(locked);
        answer.finish();
    }
};

// The actions over recorded capture flows and scripted services; the log says what ran.
struct FlowRig {
    CardLog cards;
    ScriptedLocker locker;
    test::RecordingCaptureFlows capture;
    QStringList log;
    bool guard = false;
    // Declared last and so destroyed first, while the services the actions were given still exist.
    std::unique_ptr<ShortcutActionHandlers> flows;

    FlowRig()
    {
        ShortcutActionHandlers::Services s;
        // The lambdas capture this rig, and the locker is passed as a plain pointer, so the rig
        // has to stay where it was built.
        s.headsUp = [this] { return &cards; };
        s.isGuardArmed = [this] { return guard; };
        s.setGuardArmed = [this](bool armed) { guard = armed; };
        s.togglePresentation = [this] { log.append(QStringLiteral("presentation")); };
        s.locker = &locker;
        s.toggleClipboardVault = [this] { log.append(QStringLiteral("vault")); };
        flows = std::make_unique<ShortcutActionHandlers>(capture, std::move(s));
    }
    // Runs `flow` from a clean log and card list (cards still posted by an
    // earlier flow land first).
    void run(const std::function<void(ShortcutActionHandlers&)>& flow)
    {
        QCoreApplication::processEvents();
        log.clear();
        capture.started.clear();
        cards.shown.clear();
        flow(*flows);
    }
};

TEST(ShortcutActionHandlers, GuardLockAndPresentationLeaveThePopoverAndNameTheirOutcome)
{
    FlowRig rig;
    rig.run([](ShortcutActionHandlers& f) { f.toggleCameraMicGuard(); });
    EXPECT_TRUE(rig.guard);
    EXPECT_EQ(rig.cards.last(), QStringLiteral("Camera & Mic Guard Armed | Watching for camera/mic activation"));
    rig.run([](ShortcutActionHandlers& f) { f.toggleCameraMicGuard(); });
    EXPECT_FALSE(rig.guard);
    EXPECT_EQ(rig.cards.last(), QStringLiteral("Camera & Mic Guard Disarmed | Monitoring stopped"));
    // run() empties the cards, so this is the icon of the disarming card and not one left from
    // arming.
    EXPECT_EQ(rig.cards.shown.last().systemImage, QStringLiteral("eye.slash"));

    // Each round expects two cards: one before the locker has answered, one naming the answer. The
    // first is checked without turning the event loop.
    for (const bool locked : {true, false}) {
        rig.run([](ShortcutActionHandlers& f) { f.lockScreen(); });
        EXPECT_EQ(rig.cards.last(), QStringLiteral("Locking Screen… | Asking the session to lock")) << "waits for logind";
        rig.locker.reply(locked);
        // The future's continuation needs the event loop. Without this wait, last() would still
        // give the "Locking Screen…" card.
        ASSERT_TRUE(test::waitUntil([&] { return rig.cards.shown.size() == 2; }));
        EXPECT_EQ(rig.cards.last(), locked ? QStringLiteral("Screen Locked | Your session is locked")
                                           : QStringLiteral("Could not lock screen | No screen locker took the lock"));
    }
    // run() does not reset the locker, so its count covers both rounds.
    EXPECT_EQ(rig.locker.asked, 2);
    // The shortcut waits as long for the lock as the remote command does; a change of that
    // constant applies to both.
    EXPECT_EQ(rig.locker.waitedMs, RemoteCommandExecutor::screenLockWaitMs);

    rig.run([](ShortcutActionHandlers& f) { f.togglePresentation(); });
    EXPECT_EQ(rig.log, QStringList{QStringLiteral("presentation")}) << "nothing closes the popover";
}

TEST(ShortcutActionHandlers, CaptureKeysReachTheCaptureFlowsAndAMissingServiceFailsAtConstruction)
{
    FlowRig rig;
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("quorvel.conf")));
    FakeHotKeyBackend backend;
    GlobalHotKeyManager hotKeys(backend);
    GlobalShortcutsController shortcuts({&settings, &hotKeys, nullptr, test::idleShortcutHandlers(rig.flows->handlers())});

    const struct {
        HotKeyAction action;
        const char* logged;
    } toggles[] = {{HotKeyAction::presentationPrivacy, "presentation"}, {HotKeyAction::clipboardVault, "vault"}};
    for (const auto& t : toggles) {
        // run() serves here only to empty the records. The press enters at the backend with the
        // action's default combination, so key lookup, controller and handler all take part.
        rig.run([&](ShortcutActionHandlers&) { backend.press(hotkey_actions::defaultCombo(t.action)); });
        EXPECT_EQ(rig.log, QStringList{QLatin1String(t.logged)});
    }

    // Each capture action runs its flow, the same the tray menu and the quick toggles run.
    const struct {
        HotKeyAction action;
        const char* flow;
    } captures[] = {
        {HotKeyAction::takeScreenshot, "screenshot area"}, {HotKeyAction::screenshotStudio, "studio"},
        {HotKeyAction::extractTextOCR, "text"},           {HotKeyAction::pin, "pin"},
        {HotKeyAction::recordScreen, "recording"},
    };
    for (const auto& c : captures) {
        // These go straight to perform(), without a key press.
        rig.run([&](ShortcutActionHandlers&) { shortcuts.perform(c.action); });
        EXPECT_EQ(rig.capture.started, QStringList{QLatin1String(c.flow)}) << c.flow;
        // Starting a capture posts no card from the action itself.
        EXPECT_TRUE(rig.cards.shown.isEmpty()) << c.flow;
    }

    // All the services are given but toggleClipboardVault, so the throw below comes from that one
    // gap, before any action is called.
    ShortcutActionHandlers::Services noVault;
    noVault.headsUp = [&] { return &rig.cards; };
    noVault.isGuardArmed = [] { return false; };
    noVault.setGuardArmed = [](bool) {};
    noVault.togglePresentation = [] {};
    noVault.locker = &rig.locker;
    EXPECT_THROW(ShortcutActionHandlers(rig.capture, noVault), std::logic_error);
}

} // namespace
} // namespace quorvel
