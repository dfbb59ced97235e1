/*
 * Exercises the rules by which KeepAwakeController starts, relabels and ends automatic sessions. A
 * KeepAwakeRig holds the fakes for the clock, settings, applications, Wi-Fi and timers, and its
 * make() builds the controller on top of them. The tests change a fake, then let the controller
 * notice through a telemetry evaluation, a fired timer, a screen or wake event, or a setter that
 * evaluates at once. Results are read back mainly through isActive() and activeTriggerReason().
 * Time moves only when a test advances the rig's clock, so hold times are exact.
 */
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "tests/Control/KeepAwakeFakes.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::FakeRunningApplications;
using test::KeepAwakeRig;
using Condition = KeepAwakeController::TriggerCondition;

// Builds the telemetry for one evaluation. An omitted argument leaves its sample unset, which
// means "no reading" and is not the same as a load of zero. Processor load is stored as its
// complement: 72.5 percent becomes an idle value of 27.5.
TelemetrySnapshot loadSnapshot(std::optional<double> cpuPercent, std::optional<double> downloadBytesPerSecond = {})
{
    TelemetrySnapshot snapshot;
    if (cpuPercent) {
        snapshot.cpu = CPUSample{};
        snapshot.cpu->idle = 100 - *cpuPercent;
    }
    if (downloadBytesPerSecond) {
        snapshot.network = NetworkSample{};
        snapshot.network->downloadBytesPerSecond = *downloadBytesPerSecond;
    }
    return snapshot;
}

// The first field says whether a condition is enabled, the second carries its text while it holds.
// A disabled condition is ignored in both modes, even when it has a text. In "any" mode the first
// enabled text wins, so B beats C. In "all" mode an enabled condition without a text blocks the
// result, and the others are joined in list order as "A + C". An empty list gives no reason.
TEST(KeepAwakeTriggers, ConditionsCombineByMatchMode)
{
    const auto text = [](const char* t) { return std::optional<QString>(QString::fromLatin1(t)); };
    const struct {
        QList<Condition> conditions;
        KeepAwakeTriggerMatchMode mode;
        std::optional<QString> expected;
    } rows[] = {
        {{}, KeepAwakeTriggerMatchMode::any, std::nullopt},
        {{{false, text("A")}}, KeepAwakeTriggerMatchMode::any, std::nullopt},
        {{{true, std::nullopt}, {true, text("B")}, {true, text("C")}}, KeepAwakeTriggerMatchMode::any, text("B")},
        {{{true, text("A")}, {false, std::nullopt}, {true, text("C")}}, KeepAwakeTriggerMatchMode::all, text("A + C")},
        {{{true, text("A")}, {true, std::nullopt}}, KeepAwakeTriggerMatchMode::all, std::nullopt},
        {{{true, std::nullopt}}, KeepAwakeTriggerMatchMode::any, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(KeepAwakeController::resolveCombinedTriggerReason(row.conditions, row.mode), row.expected);
}

TEST(KeepAwakeTriggers, TheFirstHoldingConditionStartsAndRelabelsAnAutomaticSession)
{
    KeepAwakeRig rig;
    // The running application is spelled with a capital E and the watched one without, so the
    // session below also shows that identifiers match regardless of case.
    rig.applications.apps = {FakeRunningApplications::app(7, QStringLiteral("org.example.Editor"), QStringLiteral("Editor"))};
    KeepAwakeController& c = rig.make();
    c.setCpuTriggerEnabled(true);
    // Adding the application evaluates at once: the session is active before any telemetry has
    // arrived.
    c.toggleWatchedApp({QStringLiteral("org.example.editor"), QStringLiteral("Editor")});
    ASSERT_TRUE(c.isActive());
    EXPECT_EQ(c.sessionSource(), KeepAwakeSessionSource::autoTrigger);
    EXPECT_EQ(c.currentDuration(), KeepAwakeDuration::indefinite);
    EXPECT_EQ(c.activeTriggerReason(), "Auto: Editor");
    // This sample does not change the label, but it is remembered as hot. The processor condition
    // can therefore take over when the application quits.
    c.evaluate(loadSnapshot(80), rig.now);
    EXPECT_EQ(c.activeTriggerReason(), "Auto: Editor") << "the application comes first";

    // Quitting evaluates without a new processor reading, so the label falls back to the general
    // "CPU Load" instead of showing 80 percent.
    rig.applications.quit(7);
    EXPECT_EQ(c.activeTriggerReason(), "Auto: CPU Load") << "the hot processor holds for 15 seconds";
    // Fifteen seconds after the hot sample the hold is over, and a load of 10 percent does not
    // renew it. With the application gone too, no condition is left.
    rig.advance(15);
    c.evaluate(loadSnapshot(10), rig.now);
    EXPECT_FALSE(c.isActive());
    EXPECT_FALSE(c.lastAutoStopReason()) << "conditions clearing record no reason";
    // The assertion must be released along with the session, or the computer would stay awake with
    // nothing left to end it.
    EXPECT_EQ(rig.assertions.live, 0);
}

// Watching running applications walks every process, so the controller asks
// for it only while a watched application or an until-quit session needs it.
TEST(KeepAwakeTriggers, RunningApplicationsAreWatchedOnlyWhileSomethingNeedsThem)
{
    KeepAwakeRig rig;
    rig.applications.apps = {FakeRunningApplications::app(7, QStringLiteral("org.example.Editor"), QStringLiteral("Editor"))};
    KeepAwakeController& c = rig.make();
    EXPECT_FALSE(rig.applications.isKeptCurrent());

    const KeepAwakeAppTarget editor{QStringLiteral("org.example.editor"), QStringLiteral("Editor")};
    c.toggleWatchedApp(editor);
    EXPECT_TRUE(rig.applications.isKeptCurrent());
    // The same call removes an application that is already on the list, and with it the only
    // reason to watch.
    c.toggleWatchedApp(editor);
    EXPECT_FALSE(rig.applications.isKeptCurrent());

    c.enableWhileAppRuns(editor);
    EXPECT_TRUE(rig.applications.isKeptCurrent());
    // The quit ends the until-quit session, and the end of the session also stops the watching.
    rig.applications.quit(7);
    EXPECT_FALSE(c.isActive());
    EXPECT_FALSE(rig.applications.isKeptCurrent());

    // A screen listing applications holds its own handle.
    std::shared_ptr<void> shown = c.keepApplicationsCurrent();
    EXPECT_TRUE(rig.applications.isKeptCurrent());
    // Dropping the handle is the only way this watch ends, so whoever keeps one must let go of it.
    shown.reset();
    EXPECT_FALSE(rig.applications.isKeptCurrent());

    // Watched applications saved in the settings are watched from the start, and no longer once the controller goes.
    c.toggleWatchedApp(editor);
    // The settings belong to the rig and outlive the controller. The next make() therefore finds
    // the application toggled on just above.
    rig.controller.reset();
    EXPECT_FALSE(rig.applications.isKeptCurrent());
    rig.make();
    EXPECT_TRUE(rig.applications.isKeptCurrent());
    rig.controller.reset();
    EXPECT_FALSE(rig.applications.isKeptCurrent());
}

TEST(KeepAwakeTriggers, AllRulesNeedsEveryEnabledCondition)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    c.setTriggerMatchMode(KeepAwakeTriggerMatchMode::all);
    c.setSchedule({true, {2}, 540, 1080}); // Mondays 09:00-18:00; the rig's clock: Monday 10:00
    c.setExternalDisplayTriggerEnabled(true);
    // The schedule already holds at 10:00, but in "all" mode the missing display still blocks the
    // start.
    EXPECT_FALSE(c.isActive());
    rig.externalDisplay = true;
    // Changing the rig's flag alone only alters what would be read. This call makes the controller
    // look at the displays again.
    c.handleScreenParametersChanged();
    EXPECT_EQ(c.activeTriggerReason(), QString::fromUtf8("Auto: Schedule (09:00–18:00) + Auto: External Display"));
    rig.externalDisplay = false;
    c.handleScreenParametersChanged();
    EXPECT_FALSE(c.isActive());
}

TEST(KeepAwakeTriggers, ProcessorAndDownloadTextsAndTheirHold)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    c.setCpuTriggerEnabled(true);
    // With a fresh hot sample the label shows the load rounded to a whole number, here 72.5 to 73.
    c.evaluate(loadSnapshot(72.5), rig.now);
    EXPECT_EQ(c.activeTriggerReason(), "Auto: CPU 73%");
    rig.advance(10);
    // A load of 39 is no longer hot, but only 10 seconds have passed, so the session stays. The
    // label drops the number because the current load is not what keeps it going.
    c.evaluate(loadSnapshot(39), rig.now);
    EXPECT_EQ(c.activeTriggerReason(), "Auto: CPU Load");
    // The hold counts from the hot sample, not from the last evaluation: 10 + 5 makes 15 seconds,
    // and at exactly 15 it has ended.
    rig.advance(5);
    c.evaluate(loadSnapshot(39), rig.now);
    EXPECT_FALSE(c.isActive()) << "15 seconds after the last hot sample";

    // Switching the trigger off forgets the hot date.
    c.evaluate(loadSnapshot(90), rig.now);
    c.setCpuTriggerEnabled(false);
    c.setCpuTriggerEnabled(true);
    // The clock has not moved since the 90 percent sample, so a remembered hot date would still be
    // within its hold and start a session here.
    EXPECT_FALSE(c.isActive());

    c.setCpuTriggerEnabled(false);
    c.setNetworkTriggerEnabled(true);
    // The rate is shown in decimal megabytes with one decimal: 12,345,000 bytes are 12.345 MB,
    // shown as 12.3.
    c.evaluate(loadSnapshot(std::nullopt, 12'345'000), rig.now);
    EXPECT_EQ(c.activeTriggerReason(), "Auto: DL 12.3 MB/s");
    rig.advance(3);
    // A missing network reading does not end the hold. Three seconds after the busy sample the
    // session continues under the general text.
    c.evaluate(loadSnapshot(std::nullopt), rig.now);
    EXPECT_EQ(c.activeTriggerReason(), "Auto: Downloading");
    // A clock moved back counts as within the hold.
    rig.advance(-60);
    // The clock now stands 57 seconds before the busy sample (3 - 60), so the elapsed time is
    // negative. The session goes on although the rate is zero.
    c.evaluate(loadSnapshot(std::nullopt, 0), rig.now);
    EXPECT_EQ(c.activeTriggerReason(), "Auto: Downloading");
}

TEST(KeepAwakeTriggers, SessionsTheUserStartedAreLeftAlone)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    c.setCpuTriggerEnabled(true);
    c.enable(KeepAwakeDuration::oneHour);
    // The processor is hot and its trigger is on, yet the running session keeps its manual source
    // and is not taken over.
    c.evaluate(loadSnapshot(90), rig.now);
    EXPECT_EQ(c.sessionSource(), KeepAwakeSessionSource::manual);
    c.disable();
    // The hot sample during the manual session was not remembered.
    c.evaluateTriggers(std::nullopt, std::nullopt, rig.now);
    // No time has passed since the sample, so had it been remembered, its hold would start an
    // automatic session right after the user's disable().
    EXPECT_FALSE(c.isActive());

    // With every condition off an evaluation ends an automatic session.
    c.evaluate(loadSnapshot(90), rig.now);
    ASSERT_EQ(c.sessionSource(), KeepAwakeSessionSource::autoTrigger);
    c.setCpuTriggerEnabled(false);
    EXPECT_FALSE(c.isActive());
}

TEST(KeepAwakeTriggers, AFailedAutomaticStartSaysWhyAndTriesAgain)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    // Makes the keep-awake request itself fail while the trigger condition holds, which separates
    // "should start" from "could start".
    rig.assertions.failAlways = true;
    c.setCpuTriggerEnabled(true);
    c.evaluate(loadSnapshot(90), rig.now);
    EXPECT_FALSE(c.isActive());
    EXPECT_EQ(c.lastAutoStopReason(), "Could not keep this computer awake: logind is not available");
    rig.assertions.failAlways = false;
    // The retry uses the same load at the same time, so a failed start imposes no waiting period.
    // Success also clears the stored failure text.
    c.evaluate(loadSnapshot(90), rig.now);
    EXPECT_TRUE(c.isActive());
    EXPECT_FALSE(c.lastAutoStopReason());
}

TEST(KeepAwakeTriggers, WiFiByAnyNetworkOrByName)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    rig.onWiFi = true;
    c.setWifiTriggerMode(KeepAwakeWiFiTriggerMode::anyWiFi);
    EXPECT_EQ(c.activeTriggerReason(), "Auto: Wi-Fi") << "the name cannot be read";
    rig.ssid = QStringLiteral("office");
    c.evaluateTriggers(std::nullopt, std::nullopt, rig.now);
    EXPECT_EQ(c.activeTriggerReason(), "Auto: Wi-Fi (office)");
    rig.onWiFi = false;
    // The rig's Wi-Fi values announce nothing when they change. Between other events the periodic
    // evaluation is what notices them.
    rig.timers.fire(KeepAwakeController::automationInterval);
    EXPECT_FALSE(c.isActive()) << "a name seen earlier does not count off Wi-Fi";

    rig.onWiFi = true;
    c.setWifiTriggerMode(KeepAwakeWiFiTriggerMode::specificSSIDs);
    EXPECT_FALSE(c.isActive()) << "no network listed";
    // Adding a name evaluates at once, so the session starts without waiting for the timer.
    c.addWatchedWiFiSSID(QStringLiteral("Office"));
    EXPECT_EQ(c.activeTriggerReason(), "Auto: Wi-Fi (office)") << "matched ignoring case, shown as reported";
    rig.ssid = QStringLiteral("Home");
    rig.timers.fire(KeepAwakeController::automationInterval);
    EXPECT_FALSE(c.isActive());
}

TEST(KeepAwakeTriggers, ThePeriodicEvaluationRunsOnlyForTheClockAndTheNetwork)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    const auto periodic = KeepAwakeController::automationInterval;
    EXPECT_EQ(rig.timers.count(periodic), 0);
    c.setWifiTriggerMode(KeepAwakeWiFiTriggerMode::anyWiFi);
    EXPECT_EQ(rig.timers.count(periodic), 1);
    c.setWifiTriggerMode(KeepAwakeWiFiTriggerMode::off);
    EXPECT_EQ(rig.timers.count(periodic), 0);
    c.setSchedule({true, {2}, 600, 660}); // Mondays 10:00-11:00
    EXPECT_EQ(rig.timers.count(periodic), 1);
    // The rig's clock stands at 10:00, exactly the start of the window (600 minutes), so the start
    // belongs to the window.
    EXPECT_TRUE(c.isActive());
    // An hour later it is 11:00, exactly minute 660. The end does not belong to the window, so the
    // session stops there.
    rig.advance(3600);
    rig.timers.fire(periodic);
    EXPECT_FALSE(c.isActive()) << "the window closed";
}

TEST(KeepAwakeTriggers, AnAutomaticSessionMayStartDuringConstructionAndOnWake)
{
    KeepAwakeRig rig;
    // The setting has to be written before make(), because the controller evaluates it while it is
    // being constructed.
    rig.settings.setValue(QString::fromLatin1(KeepAwakeController::externalDisplayTriggerKey), true);
    rig.externalDisplay = true;
    KeepAwakeController& c = rig.make();
    EXPECT_EQ(c.activeTriggerReason(), "Auto: External Display");
    // Ends the automatic session by hand. The display is still connected, so without a hold-back
    // the condition would simply start the session again.
    c.toggle(KeepAwakeDuration::indefinite);
    EXPECT_FALSE(c.isActive());
    rig.sessionEvents.send(SessionEvent::didWake);
    EXPECT_TRUE(c.isActive()) << "waking clears the hold-back";
}

} // namespace
} // namespace quorvel
