/*
 * Follows keep-awake sessions from start to end: timed, until a clock time, until an application
 * quits, or started by a trigger, and then replaced, switched to another mode, stopped or run out.
 * The tests watch two sides together, the controller's session state and the fake assertions that
 * stand for the hold on the system, since one must not outlive the other. Time passes through the
 * rig's clock and countdown ticks, so nothing waits for real seconds. Several tests carry state
 * from step to step, above all the hold-back on triggers, and their order must be kept.
 */
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "tests/Control/KeepAwakeFakes.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::KeepAwakeRig;

TEST(KeepAwakeSessions, ATimedSessionHoldsCountsDownAndEndsItself)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    c.enable(KeepAwakeDuration::fifteenMinutes);

    ASSERT_TRUE(c.isActive());
    EXPECT_EQ(rig.assertions.live, 1);
    ASSERT_EQ(rig.assertions.requests.size(), 1);
    EXPECT_TRUE(rig.assertions.requests[0].preventsDisplaySleep);
    EXPECT_EQ(rig.assertions.requests[0].name, "Quorvel Keep Awake (Display + System)");
    EXPECT_EQ(c.sessionSource(), KeepAwakeSessionSource::manual);
    EXPECT_EQ(c.currentDuration(), KeepAwakeDuration::fifteenMinutes);
    // Fifteen minutes are 900 seconds, counted from the rig's clock.
    EXPECT_EQ(c.targetEndDate(), rig.now.addingSeconds(900));
    EXPECT_EQ(c.formattedRemainingTime(), "15:00");
    rig.tickCountdown();
    EXPECT_EQ(c.formattedRemainingTime(), "14:59");

    // Together with the single tick above this makes 900, exactly the length of the session.
    rig.tickCountdown(899);
    EXPECT_FALSE(c.isActive());
    EXPECT_EQ(rig.assertions.live, 0);
    // Running out is the expected end, so no automatic stop is reported to the user.
    EXPECT_FALSE(c.lastAutoStopReason());
    EXPECT_EQ(rig.timers.count(KeepAwakeController::countdownInterval), 0);
    EXPECT_EQ(c.currentDuration(), KeepAwakeDuration::fifteenMinutes) << "kept after the end";
}

TEST(KeepAwakeSessions, ReplacingASessionTakesTheNewHoldBeforeReleasingTheOld)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    c.enable(KeepAwakeDuration::indefinite);
    c.enable(KeepAwakeDuration::oneHour, KeepAwakeMode::systemOnly);

    // The second request is made while one hold is still in place, and the first is released only
    // after the second is taken. The other order would leave a moment in which the computer could
    // go to sleep.
    EXPECT_EQ(rig.assertions.log,
              (QStringList{"ask (0 held)", "take 1", "ask (1 held)", "take 2", "release 1"}));
    EXPECT_EQ(rig.assertions.live, 1);
    EXPECT_EQ(c.activeMode(), KeepAwakeMode::systemOnly);
    EXPECT_EQ(c.preferredMode(), KeepAwakeMode::systemOnly) << "a mode given to enable becomes the preferred one";
    EXPECT_FALSE(rig.assertions.requests.last().preventsDisplaySleep);
    EXPECT_EQ(c.formattedRemainingTime(), "1h 00m");
}

TEST(KeepAwakeSessions, AFailedHoldKeepsTheRunningSessionOrSaysWhyNothingStarted)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();

    // The flag spoils a single request: the next enable succeeds without resetting it.
    rig.assertions.failNext = true;
    c.enable(KeepAwakeDuration::oneHour);
    EXPECT_FALSE(c.isActive());
    EXPECT_EQ(c.lastAutoStopReason(), "Could not keep this computer awake: logind is not available");
    EXPECT_FALSE(c.needsTelemetryEvaluation());

    c.enable(KeepAwakeDuration::thirtyMinutes);
    ASSERT_TRUE(c.isActive());
    EXPECT_FALSE(c.lastAutoStopReason()) << "a start clears the old reason";
    // Keeps a copy of the whole state, so the comparison after the failed replacement notices a
    // change in any compared field, not only in the duration.
    const KeepAwakeSessionState running = c.session();

    rig.assertions.failNext = true;
    c.enable(KeepAwakeDuration::eightHours);
    EXPECT_EQ(c.session(), running);
    EXPECT_EQ(rig.assertions.live, 1) << "the old hold stays";

    rig.assertions.failNext = true;
    // A change of mode needs a new hold too. When that fails, the old mode must stay, because the
    // old hold is still the one in force.
    c.setActiveMode(KeepAwakeMode::systemOnly);
    EXPECT_EQ(c.activeMode(), KeepAwakeMode::displayAndSystem);
    EXPECT_EQ(rig.assertions.live, 1);

    c.disable();
    EXPECT_EQ(rig.assertions.live, 0);
}

TEST(KeepAwakeSessions, ChangingTheModeDuringASessionKeepsItsEnd)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    c.enable(KeepAwakeDuration::thirtyMinutes);
    rig.tickCountdown(60);
    const auto end = c.targetEndDate();

    c.setActiveMode(KeepAwakeMode::systemOnly);
    EXPECT_EQ(c.activeMode(), KeepAwakeMode::systemOnly);
    EXPECT_EQ(c.preferredMode(), KeepAwakeMode::systemOnly);
    EXPECT_EQ(c.targetEndDate(), end);
    // Thirty minutes are 1800 seconds, and 60 ticks leave 1740. The new mode must not start the
    // count again.
    EXPECT_EQ(c.timeRemaining(), 1740);
    EXPECT_EQ(rig.assertions.created, 2);
    EXPECT_EQ(rig.assertions.live, 1);
    // A second hold was created, but the countdown must not be: two timers would both be driving
    // one session.
    EXPECT_EQ(rig.timers.count(KeepAwakeController::countdownInterval), 1);

    // The preferred-mode setting moves a running session along too.
    c.setPreferredMode(KeepAwakeMode::displayAndSystem);
    EXPECT_EQ(c.activeMode(), KeepAwakeMode::displayAndSystem);
    EXPECT_EQ(rig.assertions.created, 3);
}

TEST(KeepAwakeSessions, UntilATimeEndsAtThatTimeTomorrowWhenItHasPassed)
{
    // Times that have passed or are too close move by one day: 10 + 86400 = 86410 and -3600 +
    // 86400 = 82800. The move happens once only, so two days back becomes one day back. The
    // remaining time starts at 60 or more, whatever the end date says.
    const struct {
        double ahead; // seconds from now to the picked time
        double endsAfter;
        double firstRemaining;
    } rows[] = {
        {45, 45, 60},            // less than a minute: still ends at the time
        {3600, 3600, 3600},
        {10, 86410, 86410},      // too close: tomorrow
        {-3600, 82800, 82800},   // earlier today: tomorrow
        {-2 * 86400, -86400, 60}, // far past: still past, ends at the first countdown
    };
    for (const auto& row : rows) {
        KeepAwakeRig rig;
        KeepAwakeController& c = rig.make();
        c.enableUntil(rig.now.addingSeconds(row.ahead), std::nullopt, rig.now);
        ASSERT_TRUE(c.isActive()) << row.ahead;
        EXPECT_EQ(c.sessionSource(), KeepAwakeSessionSource::untilTime);
        // The duration stays indefinite although there is an end, so the source is what tells this
        // kind of session from an open-ended one.
        EXPECT_EQ(c.currentDuration(), KeepAwakeDuration::indefinite);
        EXPECT_EQ(c.targetEndDate(), rig.now.addingSeconds(row.endsAfter)) << row.ahead;
        EXPECT_EQ(c.timeRemaining(), row.firstRemaining) << row.ahead;
        // The tick works out the remaining time from the end date again, which replaces the first
        // value of 60 and ends the session whose end lies in the past.
        rig.tickCountdown();
        EXPECT_EQ(c.isActive(), row.endsAfter > 1) << row.ahead;
    }
    // Across a change to summer time "tomorrow at 08:00" stays 08:00 on the clock.
    const QTimeZone berlin("Europe/Berlin");
    const Date beforeChange = *Date::fromIso8601(QStringLiteral("2024-03-30T09:00:00+01:00"));
    const Date picked = *Date::fromIso8601(QStringLiteral("2024-03-30T08:00:00+01:00"));
    // Adding 86400 seconds would give 09:00 on the new day, since that night is an hour shorter.
    // The day must be added on the calendar of the given zone.
    EXPECT_EQ(KeepAwakeController::resolveTargetDate(picked, beforeChange, berlin),
              *Date::fromIso8601(QStringLiteral("2024-03-31T08:00:00+02:00")));
}

TEST(KeepAwakeSessions, StatusTextFollowsTheKindOfSession)
{
    // Fills the state by hand without a controller, so combinations can be checked that a real
    // session might not reach.
    const auto text = [](std::optional<double> remaining, std::optional<QString> app, std::optional<QString> reason) {
        KeepAwakeSessionState s;
        s.timeRemaining = remaining;
        if (app)
            s.untilAppTarget = KeepAwakeAppTarget{QStringLiteral("id"), *app};
        s.activeTriggerReason = reason;
        return s.formattedRemainingTime();
    };
    // Seconds are rounded up: 59.2 becomes 60 and shows as 01:00, and 3599.5 becomes 3600 and
    // switches to hours. From an hour on, seconds are dropped, so 7325 reads 2h 02m.
    EXPECT_EQ(text(59.2, {}, {}), "01:00");
    EXPECT_EQ(text(3599.5, {}, {}), "1h 00m");
    EXPECT_EQ(text(7325, {}, {}), "2h 02m");
    // A remaining time of zero counts as none, so the application's name is shown next; after that
    // comes the trigger reason, and last the plain "Active".
    EXPECT_EQ(text(0, QStringLiteral("Editor"), {}), "Editor");
    EXPECT_EQ(text({}, {}, QStringLiteral("Auto: Wi-Fi")), "Auto: Wi-Fi");
    EXPECT_EQ(text({}, {}, {}), "Active");
}

TEST(KeepAwakeSessions, ToggleStartsIndefiniteAndStoppingAnAutomaticSessionHoldsTriggersBack)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    c.toggle(KeepAwakeDuration::indefinite);
    EXPECT_TRUE(c.isActive());
    EXPECT_FALSE(c.targetEndDate());
    // With no end to count towards, no countdown timer is started.
    EXPECT_EQ(rig.timers.count(KeepAwakeController::countdownInterval), 0);
    c.toggle(KeepAwakeDuration::indefinite);
    EXPECT_FALSE(c.isActive());

    c.setExternalDisplayTriggerEnabled(true);
    rig.externalDisplay = true;
    c.handleScreenParametersChanged();
    ASSERT_EQ(c.sessionSource(), KeepAwakeSessionSource::autoTrigger);
    // Toggling while an automatic session runs stops it and holds the trigger back, because its
    // condition is still true and would otherwise start a session again at once.
    c.toggle(KeepAwakeDuration::indefinite);
    EXPECT_FALSE(c.isActive());
    c.handleScreenParametersChanged();
    EXPECT_FALSE(c.isActive()) << "still true, but the user stopped it";
    c.toggle(KeepAwakeDuration::indefinite);
    EXPECT_EQ(c.sessionSource(), KeepAwakeSessionSource::manual);
    // Stopping a manual session sets no hold-back, so the display that is still connected may
    // start an automatic one on the next check.
    c.toggle(KeepAwakeDuration::indefinite);
    c.handleScreenParametersChanged();
    EXPECT_EQ(c.sessionSource(), KeepAwakeSessionSource::autoTrigger) << "toggling on cleared the hold-back";
}

TEST(KeepAwakeSessions, UntilAnApplicationQuits)
{
    KeepAwakeRig rig;
    rig.applications.apps = {test::FakeRunningApplications::app(10, QStringLiteral("org.gnome.TextEditor"),
                                                                QStringLiteral("Text Editor")),
                             test::FakeRunningApplications::app(11, QStringLiteral("org.gnome.Nautilus"),
                                                                QStringLiteral("Files"))};
    KeepAwakeController& c = rig.make();
    // The identifier is given in capitals and still has to match the running application, so the
    // comparison ignores case.
    c.enableWhileAppRuns({QStringLiteral("ORG.GNOME.TEXTEDITOR"), QStringLiteral("Text Editor")});
    EXPECT_EQ(c.activeTriggerReason(), "Until Text Editor quits");
    EXPECT_EQ(c.formattedRemainingTime(), "Text Editor");

    // Process 11 is Files; only the end of the watched application, process 10, may stop the
    // session.
    rig.applications.quit(11);
    EXPECT_TRUE(c.isActive()) << "another application quitting changes nothing";
    rig.applications.quit(10);
    EXPECT_FALSE(c.isActive());
    EXPECT_EQ(c.lastAutoStopReason(), "Stopped automatically: Text Editor closed");
    EXPECT_EQ(rig.assertions.live, 0);
}

TEST(KeepAwakeSessions, SleepEndsAnySessionWithoutAReason)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    c.enable(KeepAwakeDuration::twoHours);
    rig.sessionEvents.send(SessionEvent::willSleep);
    EXPECT_FALSE(c.isActive());
    // Going to sleep is not reported as an automatic stop, unlike a lock or a low battery.
    EXPECT_FALSE(c.lastAutoStopReason());
    EXPECT_EQ(rig.assertions.live, 0);

    // Destroying the controller lets a running hold go.
    c.enable(KeepAwakeDuration::indefinite);
    EXPECT_EQ(rig.assertions.live, 1);
    rig.controller.reset();
    EXPECT_EQ(rig.assertions.live, 0);
    // A handler left in place would call into a destroyed controller on the next session event.
    EXPECT_FALSE(rig.sessionEvents.handler) << "the controller stops listening";
}

} // namespace
} // namespace quorvel
