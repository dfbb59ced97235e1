// The keep-awake card against keep-awake itself: over fake holds for its
// controls, lists and steppers, and over a fake logind on a private bus for
// the holds and the blocker list the desktop really asks for.
#include "tests/Control/KeepAwakeFakes.h"

#include "Quorvel/Parts/SegmentedPicker.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Power/SleepBlockersCard.h"

#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindPowerAssertions.h"

#include "QuorvelWidgets/Views/WheelFocusGuard.h"

#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/FakeLogind.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ThreadedLogind.h"
#include "tests/support/WheelInput.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The clock and the controller both read the rig, so the rig must outlive the card built from
// these. UTC is fixed because the tests compare picked times with absolute seconds, and the
// machine's own zone would shift them.
SleepBlockersCard::Dependencies cardDependencies(KeepAwakeRig& rig)
{
    SleepBlockersCard::Dependencies d;
    // The lambda holds the rig by reference and reads rig.now on each call, so a test that moves
    // the rig's time moves the card's time with it.
    d.clock = [&rig] { return rig.now; };
    d.timeZone = QTimeZone::utc();
    return d;
}

// Fills the fields in the order logind reports them: what, who, why, mode, user id and pid, with
// who repeated as the last field. The mode is fixed to "block" and the user to 1000, so a test
// that needs a delay lock has to build its entry by hand.
SleepInhibitor blockerOf(const char* who, const char* why, quint32 pid, const char* what = "sleep")
{
    return {QString::fromUtf8(what), QString::fromUtf8(who), QString::fromUtf8(why), QStringLiteral("block"), 1000, pid,
            QString::fromUtf8(who)};
}

// Clicks one button the given number of times; a negative direction takes minus, and zero counts
// as plus. Clicks go through the real buttons, and a disabled Qt button ignores click(), so
// callers may ask for more steps than the range has left.
void stepTimes(MiniStepper* stepper, int direction, int times)
{
    for (int i = 0; i < times; ++i)
        (direction < 0 ? stepper->minusButton() : stepper->plusButton())->click();
}

} // namespace

TEST(SleepBlockersCard, FreshInstallationShowsTheControllersDefaults)
{
    KeepAwakeRig rig;
    KeepAwakeController& keepAwake = rig.make();
    SleepBlockersCard card(keepAwake, cardDependencies(rig));
    // The automation rows must be opened first: isVisibleTo(&card) also looks at the parents in
    // between, so a stepper in a collapsed section would count as hidden whatever its own toggle
    // says.
    card.setAutomationShown(true);
    EXPECT_EQ(card.keepAwakeButton()->text(), QStringLiteral("Keep Awake"));
    EXPECT_EQ(card.modePicker()->selectedIndex(), 0);
    EXPECT_EQ(card.modePicker()->options(), (QStringList{"Display + System", "System Only"}));
    EXPECT_TRUE(card.batteryToggle()->isOn());
    EXPECT_EQ(card.batteryToggle()->text(), QStringLiteral("Auto-stop below 20% battery"));
    // isVisibleTo answers whether the stepper would show if the card did, so this test can check
    // rows without ever showing the card. The battery stepper is the one expected here because its
    // toggle is the one that starts on.
    EXPECT_TRUE(card.batteryStepper()->isVisibleTo(&card));
    for (ToggleRow* off : {card.unplugToggle(), card.screenLockToggle(), card.presenceToggle(), card.driveAliveToggle(),
                           card.externalDisplayToggle(), card.downloadToggle(), card.cpuToggle()})
        EXPECT_FALSE(off->isOn()) << off->text().toStdString();
    EXPECT_EQ(card.matchPicker()->selectedIndex(), 0);
    EXPECT_EQ(card.wifiRulePicker()->currentText(), QStringLiteral("Off"));
    EXPECT_FALSE(card.isSSIDEntryShown());
    EXPECT_EQ(card.downloadToggle()->text(), QStringLiteral("While Download ≥ 1.0 MB/s"));
    // The threshold still stands in the toggle's text while the trigger is off; only the stepper
    // that changes it is hidden.
    EXPECT_FALSE(card.downloadStepper()->isVisibleTo(&card));
    EXPECT_EQ(card.cpuToggle()->text(), QStringLiteral("While CPU ≥ 40%"));
    EXPECT_FALSE(card.cpuStepper()->isVisibleTo(&card));
    // The weekly schedule: off, nine to six, no weekday or time rows.
    EXPECT_FALSE(card.scheduleToggle()->isOn());
    EXPECT_EQ(card.scheduleToggle()->text(), QStringLiteral("Weekly Schedule (09:00–18:00)"));
    EXPECT_FALSE(card.areScheduleRowsShown());
    // The rig was given no blockers, so the list falls back to its placeholder row.
    EXPECT_TRUE(card.isNoBlockersRowShown());
}

// The fake list stays the same through the whole session, so each change in the rows comes from
// the card's own view of the controller: its own hold is left out while idle, added while awake
// and relabelled when the kind changes.
TEST(SleepBlockersCard, KeepAwakeButtonStartsAndStopsASessionAndListsItsOwnHold)
{
    KeepAwakeRig rig;
    // logind lists this program's hold (pid 4000) and a video player's.
    rig.assertions.listed = QList<SleepInhibitor>{blockerOf("quorvel", "Keep Awake", 4000),
                                                  blockerOf("mpv", "Playing video", 812, "idle")};
    KeepAwakeController& keepAwake = rig.make();
    SleepBlockersCard card(keepAwake, cardDependencies(rig));
    card.show();
    // The reason is shown in the card's own wording: "Playing video" from the list becomes "Video
    // Playback" in the row.
    EXPECT_EQ(card.shownBlockers(), QStringList{"mpv|Video Playback|pid 812"}) << "its own row only while a session runs";

    card.keepAwakeButton()->click();
    EXPECT_TRUE(keepAwake.isActive());
    // One hold covers both the display and the system, so the count is 1 and not 2.
    EXPECT_EQ(rig.assertions.live, 1);
    EXPECT_EQ(card.keepAwakeButton()->text(), QStringLiteral("Awake · Active"));
    EXPECT_EQ(card.keepAwakeButton()->symbol(), QStringLiteral("cup.and.saucer.fill"));
    // The own hold is first in the fake list but last on the card, and its label comes from the
    // session's kind, not from the listed reason, which is just "Keep Awake".
    EXPECT_EQ(card.shownBlockers(), (QStringList{"mpv|Video Playback|pid 812", "Quorvel|Keep Awake · Display + System|pid 4000"}));

    // A new kind re-reads the list, which names the new kind.
    card.setAutomationShown(true);
    // The click lands in the middle of the second segment's rectangle, so the picker's own hit
    // testing chooses the kind, as it would for a user. The session is still running at this
    // point, which makes this a change of kind on a live hold.
    QTest::mouseClick(card.modePicker(), Qt::LeftButton, {}, card.modePicker()->segmentRect(1).center().toPoint());
    EXPECT_EQ(keepAwake.preferredMode(), KeepAwakeMode::systemOnly);
    EXPECT_TRUE(card.shownBlockers().contains(QStringLiteral("Quorvel|Keep Awake · System Only|pid 4000")));

    card.keepAwakeButton()->click();
    EXPECT_FALSE(keepAwake.isActive());
    // Zero also covers the change of kind above: had the first hold been left open when the second
    // was taken, one would still be live here.
    EXPECT_EQ(rig.assertions.live, 0);
    EXPECT_EQ(card.keepAwakeButton()->text(), QStringLiteral("Keep Awake"));
    EXPECT_EQ(card.shownBlockers(), QStringList{"mpv|Video Playback|pid 812"});

    // Changing the fake list tells the card nothing; the click on refresh is what makes it read
    // the list again.
    rig.assertions.listed = QList<SleepInhibitor>{};
    card.refreshButton()->click();
    EXPECT_TRUE(card.isNoBlockersRowShown());
}

// Puts the card in a scroll area too small for it and turns the wheel over three controls that
// would normally take the wheel themselves. Each must keep its value and let the area scroll
// instead.
TEST(SleepBlockersCard, WheelOverAnUnfocusedControlScrollsTheScreenAndChangesNothing)
{
    // The guard works simply by being alive, and is declared first so that it outlasts the widgets
    // below.
    const WheelFocusGuard guard; // as the program has it
    KeepAwakeRig rig;
    KeepAwakeController& keepAwake = rig.make();
    // Allocated on the heap because QScrollArea::setWidget takes ownership and deletes it. The
    // area is declared after the rig, so the card goes before the controller it refers to.
    auto* card = new SleepBlockersCard(keepAwake, cardDependencies(rig));
    card->setAutomationShown(true);
    // Turning the schedule on brings out its rows; without it the start picker below would be
    // hidden and the visibility check in the loop would fail.
    card->scheduleToggle()->toggle()->click();
    QScrollArea area;
    area.setWidgetResizable(true);
    area.setWidget(card);
    // At 240 pixels the view is much lower than the expanded card, which gives the scroll bar a
    // range to move in.
    area.resize(520, 240);
    area.show();
    QScrollBar* bar = area.verticalScrollBar();

    // Each value function returns text to compare before and after the turn. The Wi-Fi and
    // schedule rows join what the control shows with the controller's mode or the toggle's label,
    // so a change in either place is caught.
    const struct {
        const char* name;
        QWidget* control;
        std::function<QString()> value;
    } rows[] = {
        {"Wi-Fi rule", card->wifiRulePicker(),
         [&] { return card->wifiRulePicker()->currentText() + QString::number(int(keepAwake.wifiTriggerMode())); }},
        {"until", card->untilPicker(), [&] { return card->untilPicker()->time().toString(); }},
        {"schedule start", card->scheduleStartPicker(),
         [&] { return card->scheduleStartPicker()->time().toString() + card->scheduleToggle()->text(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.control->isVisibleTo(card));
        // The control near the top of the view, with room to scroll back up.
        bar->setValue(row.control->mapTo(card, QPoint()).y() - 20);
        // Read back instead of reusing the requested value, because the bar clamps to its range. A
        // control at y 300 asks for 280 and may get less; at 0 there would be nothing left to
        // scroll up and the later comparison would prove nothing.
        const int scrolled = bar->value();
        ASSERT_GT(scrolled, 0);
        const QString before = row.value();
        // A focused control is a different case, so the test first makes sure that nothing has
        // given this one the focus.
        ASSERT_FALSE(row.control->hasFocus());
        // A positive turn scrolls up, which is why the bar's value is expected to fall.
        test::turnWheelOver(row.control, 1);
        EXPECT_EQ(row.value(), before) << "the wheel changed the setting on its way";
        EXPECT_LT(bar->value(), scrolled) << "the screen did not scroll";
        EXPECT_FALSE(row.control->hasFocus()) << "the wheel does not hand out the focus";
    }
}

// The card can start a session from two buttons, and each has its own place for an error. The test
// fails a start from each, lets one succeed, and then has the controller stop it, so that the
// three messages are seen to replace and clear one another.
TEST(SleepBlockersCard, FailedStartShowsTheReasonNextToItsButtonAndAutoStopShowsTheNotice)
{
    KeepAwakeRig rig;
    KeepAwakeController& keepAwake = rig.make();
    SleepBlockersCard card(keepAwake, cardDependencies(rig));
    card.setAutomationShown(true);
    card.show();
    // The fake refuses each request for a hold until this is cleared, so both starts below fail
    // for the same reason.
    rig.assertions.failAlways = true;
    card.keepAwakeButton()->click();
    EXPECT_FALSE(keepAwake.isActive());
    EXPECT_EQ(card.toggleError(), QStringLiteral("Could not keep this computer awake: logind is not available"));
    EXPECT_TRUE(card.untilError().isEmpty());
    EXPECT_TRUE(card.autoStopNotice().isEmpty()) << "the reason is not said twice";

    // The second failure comes from the other button: its message appears beside that button, and
    // the older one must go, or the same reason would stand in two places.
    card.startButton()->click();
    EXPECT_TRUE(card.toggleError().isEmpty());
    EXPECT_EQ(card.untilError(), QStringLiteral("Could not keep this computer awake: logind is not available"));

    // The holds come back: a session starts and every error goes.
    rig.assertions.failAlways = false;
    card.startButton()->click();
    EXPECT_TRUE(keepAwake.isActive());
    EXPECT_TRUE(card.untilError().isEmpty());

    // The controller ends the session by itself: the notice says why.
    keepAwake.setDisableOnPowerUnplug(true);
    TelemetrySnapshot snapshot;
    BatterySample plugged;
    plugged.isPresent = true;
    // 80% is well above the 20% limit of the battery safeguard, which is on by default. With a
    // level below it the session could stop for that reason and the notice would be a different
    // one.
    plugged.level = 0.8;
    plugged.state = PowerState::acPowered;
    snapshot.battery = plugged;
    // The first reading only records that the charger is in. Unplugging is a change from one
    // reading to the next, so a single discharging sample would not show it.
    keepAwake.evaluate(snapshot, rig.now);
    // Only the power state changes; level and time stay as they were. The session started at 10:00
    // with the picker at 11:00, so its own end has not come either, and the charger is the one
    // reason left.
    snapshot.battery->state = PowerState::discharging;
    keepAwake.evaluate(snapshot, rig.now);
    EXPECT_FALSE(keepAwake.isActive());
    EXPECT_EQ(card.autoStopNotice(), QStringLiteral("Stopped automatically: Charger unplugged"));
    // Starting again by hand clears the notice, since it speaks of the session before.
    card.keepAwakeButton()->click();
    EXPECT_TRUE(card.autoStopNotice().isEmpty());
}

TEST(SleepBlockersCard, StartRunsUntilThePickedTimeNextDayWhenItHasPassed)
{
    KeepAwakeRig rig;  // Monday 10:00 UTC
    KeepAwakeController& keepAwake = rig.make();
    SleepBlockersCard card(keepAwake, cardDependencies(rig));
    // The picker opens one hour after the rig's clock: 10:00 gives 11:00.
    EXPECT_EQ(card.untilPicker()->time(), QTime(11, 0));
    // 09:30 is half an hour before now, so it can only mean tomorrow. Setting the time starts
    // nothing; the Start button reads it.
    card.untilPicker()->setTime(QTime(9, 30));
    card.startButton()->click();
    ASSERT_TRUE(keepAwake.isActive());
    // 1709546400 is the rig's 10:00. From there to 09:30 the next day is 23 hours and 30 minutes,
    // 82800 + 1800 = 84600 seconds.
    EXPECT_EQ(keepAwake.targetEndDate(), Date::fromUnixSeconds(1709546400 + 23 * 3600 + 1800));
}

TEST(SleepBlockersCard, SteppersKeepToTheirRangesAndLabelsFollowTheController)
{
    KeepAwakeRig rig;
    KeepAwakeController& keepAwake = rig.make();
    SleepBlockersCard card(keepAwake, cardDependencies(rig));
    card.setAutomationShown(true);
    // The threshold begins at 20 and the range ends at 5, where minus is disabled.
    stepTimes(card.batteryStepper(), -1, 5);
    EXPECT_EQ(keepAwake.batterySafeguardThreshold(), 5);
    EXPECT_FALSE(card.batteryStepper()->minusButton()->isEnabled());
    // The range ends at 50 at the top, and the label must follow the value that was really stored.
    stepTimes(card.batteryStepper(), 1, 12);
    EXPECT_EQ(keepAwake.batterySafeguardThreshold(), 50);
    EXPECT_EQ(card.batteryToggle()->text(), QStringLiteral("Auto-stop below 50% battery"));

    card.downloadToggle()->toggle()->click();
    ASSERT_TRUE(keepAwake.networkTriggerEnabled());
    // Two clicks take 1.0 to 2.0, so one click is 0.5 MB/s.
    stepTimes(card.downloadStepper(), 1, 2);
    EXPECT_DOUBLE_EQ(keepAwake.networkTriggerThresholdMBps(), 2.0);
    // Set on the controller and not through the card, so the stepper has to go on from the
    // controller's present value. It adds its 0.5 to 0.2 and gives 0.7, without first rounding to
    // a multiple of 0.5.
    keepAwake.setNetworkTriggerThresholdMBps(0.2);
    stepTimes(card.downloadStepper(), 1, 1);
    EXPECT_DOUBLE_EQ(keepAwake.networkTriggerThresholdMBps(), 0.7);
    // Two hundred clicks would add 100 MB/s; the value stops at 50.
    stepTimes(card.downloadStepper(), 1, 200);
    EXPECT_DOUBLE_EQ(keepAwake.networkTriggerThresholdMBps(), 50.0);

    card.cpuToggle()->toggle()->click();
    // From the default of 40 the clicks down end at 15, and the clicks up after them end at 90.
    stepTimes(card.cpuStepper(), -1, 10);
    EXPECT_DOUBLE_EQ(keepAwake.cpuTriggerThresholdPercent(), 15.0);
    stepTimes(card.cpuStepper(), 1, 30);
    EXPECT_DOUBLE_EQ(keepAwake.cpuTriggerThresholdPercent(), 90.0);
    // A value between whole percents is kept by the controller, while the label has room for whole
    // ones only: 42.5 is shown as 42, not 43.
    keepAwake.setCpuTriggerThresholdPercent(42.5);
    EXPECT_EQ(card.cpuToggle()->text(), QStringLiteral("While CPU ≥ 42%"));

    card.unplugToggle()->toggle()->click();
    EXPECT_TRUE(keepAwake.disableOnPowerUnplug());
    // The safeguard is on by default, so this click turns it off, and its stepper is hidden with
    // it.
    card.batteryToggle()->toggle()->click();
    EXPECT_FALSE(keepAwake.batterySafeguardEnabled());
    EXPECT_FALSE(card.batteryStepper()->isVisibleTo(&card));
}

TEST(SleepBlockersCard, WiFiNamesAreTrimmedKeptOnceAndSurviveAnotherRule)
{
    KeepAwakeRig rig;
    KeepAwakeController& keepAwake = rig.make();
    SleepBlockersCard card(keepAwake, cardDependencies(rig));
    card.setAutomationShown(true);
    // setCurrentIndex alone does not send activated, which Qt keeps for a choice made by the user.
    // The test sends it by hand, so both lines are needed to stand for one pick from the list.
    card.wifiRulePicker()->setCurrentIndex(2);
    emit card.wifiRulePicker()->activated(2);
    ASSERT_EQ(keepAwake.wifiTriggerMode(), KeepAwakeWiFiTriggerMode::specificSSIDs);
    ASSERT_TRUE(card.isSSIDEntryShown());

    // Spaces and tabs alone count as no name, so the button stays disabled.
    card.ssidField()->setText(QStringLiteral(" \t "));
    EXPECT_FALSE(card.addSSIDButton()->isEnabled());
    card.ssidField()->setText(QStringLiteral("  Office  "));
    card.addSSIDButton()->click();
    EXPECT_TRUE(card.ssidField()->text().isEmpty());
    // Differs from the stored name only in case, so it adds no second chip, and the spelling
    // entered first stays.
    card.ssidField()->setText(QStringLiteral("OFFICE"));
    card.addSSIDButton()->click();
    card.ssidField()->setText(QStringLiteral("home"));
    card.addSSIDButton()->click();
    // Chips are sorted without regard to case: "home" comes before "Office", although a plain
    // comparison would put the capital letter first.
    EXPECT_EQ(card.shownSSIDChips(), (QStringList{"home", "Office"}));
    // The current network comes from the rig, so both the connection and its name must be set
    // before the button is clicked.
    rig.onWiFi = true;
    rig.ssid = QStringLiteral("Café");
    card.currentSSIDButton()->click();
    EXPECT_EQ(card.shownSSIDChips(), (QStringList{"Café", "home", "Office"}));
    card.ssidChipRemoveButton(QStringLiteral("home"))->click();
    EXPECT_EQ(card.shownSSIDChips(), (QStringList{"Café", "Office"}));

    // Leaving the named-networks rule hides the entry row but must not empty the list, or a user
    // trying another rule would have to type the names again.
    card.wifiRulePicker()->setCurrentIndex(1);
    emit card.wifiRulePicker()->activated(1);
    EXPECT_FALSE(card.isSSIDEntryShown());
    EXPECT_EQ(keepAwake.watchedWiFiSSIDs(), (QStringList{"Café", "Office"}));
}

TEST(SleepBlockersCard, WeeklyScheduleEditsWriteTheWholeSchedule)
{
    KeepAwakeRig rig;
    KeepAwakeController& keepAwake = rig.make();
    SleepBlockersCard card(keepAwake, cardDependencies(rig));
    card.setAutomationShown(true);
    card.scheduleToggle()->toggle()->click();
    ASSERT_TRUE(keepAwake.schedule().isEnabled);
    ASSERT_TRUE(card.areScheduleRowsShown());
    // Days are numbered from Sunday as 1 to Saturday as 7, so 2 to 6 is Monday to Friday, the
    // default week.
    for (const auto& [day, letter] : SleepBlockersCard::weekdayOrder())
        EXPECT_EQ(card.isWeekdayShownSelected(day), day >= 2 && day <= 6) << day;
    EXPECT_EQ(card.scheduleStartPicker()->time(), QTime(9, 0));
    EXPECT_EQ(card.scheduleEndPicker()->time(), QTime(18, 0));

    card.weekdayButton(2)->click();  // Monday off
    card.weekdayButton(7)->click();  // Saturday on
    // The default {2, 3, 4, 5, 6} loses 2 and gains 7. One click changes one day and leaves the
    // others in place.
    EXPECT_EQ(keepAwake.schedule().weekdays, (QSet<int>{3, 4, 5, 6, 7}));
    // Each picker writes as it changes, in minutes after midnight: 22 × 60 = 1320 and 6 × 60 =
    // 360. An end before the start is stored as it is and not swapped, which lets a schedule run
    // over midnight.
    card.scheduleStartPicker()->setTime(QTime(22, 0));
    card.scheduleEndPicker()->setTime(QTime(6, 0));
    EXPECT_EQ(keepAwake.schedule().startMinutes, 1320);
    EXPECT_EQ(keepAwake.schedule().endMinutes, 360);
    EXPECT_EQ(card.scheduleToggle()->text(), QStringLiteral("Weekly Schedule (22:00–06:00)"));

    // Off keeps the days and times; a stored minute out of range puts the picker at the edge.
    card.scheduleToggle()->toggle()->click();
    EXPECT_FALSE(card.areScheduleRowsShown());
    EXPECT_EQ(keepAwake.schedule().weekdays, (QSet<int>{3, 4, 5, 6, 7}));
    // Edits a copy and gives it back whole, so the days and the start survive and only the switch
    // and the end change.
    KeepAwakeSchedule odd = keepAwake.schedule();
    odd.isEnabled = true;
    // 1500 minutes is 25:00, past the 1440 of a day. A QTime cannot hold that, so the picker stops
    // at 23:59, while the label is made from the stored number.
    odd.endMinutes = 1500;
    keepAwake.setSchedule(odd);
    EXPECT_EQ(card.scheduleEndPicker()->time(), QTime(23, 59));
    EXPECT_EQ(card.scheduleToggle()->text(), QStringLiteral("Weekly Schedule (22:00–25:00)"));
    // Setting the picker to 23:59 from code changes its time too; if that were written back like a
    // user's edit, the stored end would become 1439.
    EXPECT_EQ(keepAwake.schedule().endMinutes, 1500) << "showing the value does not store a new one";
}

// Three ways in lead to the same watched list: the menu offers running and installed applications,
// the field takes any name, and the picker gives a desktop file. The ids show which way an entry
// came, since the last two get a "custom." prefix.
TEST(SleepBlockersCard, WatchedAppsComeFromTheMenuTheNameFieldAndAPickedDesktopFile)
{
    KeepAwakeRig rig;
    // Firefox is only running and Builder only installed, so the menu must join both sources to
    // list the two.
    rig.applications.apps = {FakeRunningApplications::app(300, QStringLiteral("org.mozilla.firefox"), QStringLiteral("Firefox"))};
    DesktopApplication builder;
    builder.id = QStringLiteral("org.gnome.Builder");
    builder.name = QStringLiteral("Builder");
    rig.installed = {builder};
    KeepAwakeController& keepAwake = rig.make();
    // Declared before the card, which is handed its address, so that it outlives the card.
    PopoverDismissGuard guard;
    bool heldWhilePicking = false;
    std::optional<QString> picked;
    SleepBlockersCard::Dependencies d = cardDependencies(rig);
    d.dismissGuard = &guard;
    // Stands in for the file dialog. It notes whether the guard is held at the moment of picking,
    // then returns picked, which is empty for a cancelled dialog. Both are captured by reference,
    // so the test can change the answer between clicks.
    d.pickDesktopFile = [&] {
        heldWhilePicking = guard.isBlocked();
        return picked;
    };
    SleepBlockersCard card(keepAwake, d);
    card.setAutomationShown(true);
    EXPECT_EQ(card.watchedAppsMenuItems(), (QStringList{"Builder", "Firefox"}));
    ASSERT_TRUE(card.chooseWatchedAppsMenuItem(QStringLiteral("Firefox")));
    EXPECT_EQ(card.watchedAppsMenuButton()->text(), QStringLiteral("Watched Apps (1) ▾"));
    // The menu reflects the choice: the watched entry has a check mark, and a separator with a
    // remove item follows.
    EXPECT_EQ(card.watchedAppsMenuItems(), (QStringList{"Builder", "✓ Firefox", "-", "Remove Firefox"}));

    card.appNameField()->setText(QStringLiteral("   "));
    EXPECT_FALSE(card.watchButton()->isEnabled());
    card.appNameField()->setText(QStringLiteral("  Signal "));
    card.watchButton()->click();
    EXPECT_TRUE(card.appNameField()->text().isEmpty());
    // The id is made from the trimmed, lower-case name, so "  Signal " and "SIGNAL" both give
    // custom.signal and the second adds nothing.
    card.appNameField()->setText(QStringLiteral("SIGNAL"));
    card.watchButton()->click();
    QStringList ids;
    for (const KeepAwakeAppTarget& app : keepAwake.watchedApps())
        ids.append(app.bundleIdentifier);
    EXPECT_EQ(ids, (QStringList{"org.mozilla.firefox", "custom.signal"}));

    // picked is still empty here. The list must stay at two, and the guard must be let go on this
    // way out as well, or the popover could no longer be dismissed.
    card.addAppButton()->click();  // cancelled
    EXPECT_TRUE(heldWhilePicking);
    EXPECT_FALSE(guard.isBlocked());
    EXPECT_EQ(keepAwake.watchedApps().size(), 2);
    // The name is taken from the file name without its ending and lower-cased, with the space
    // kept: "Zeal Docs" becomes "custom.zeal docs".
    picked = QStringLiteral("/opt/tools/Zeal Docs.desktop");
    card.addAppButton()->click();
    EXPECT_TRUE(keepAwake.isAppWatched(QStringLiteral("custom.zeal docs")));
    EXPECT_EQ(card.watchedAppsMenuButton()->text(), QStringLiteral("Watched Apps (3) ▾"));

    ASSERT_TRUE(card.chooseWatchedAppsMenuItem(QStringLiteral("Remove Firefox")));
    EXPECT_FALSE(keepAwake.isAppWatched(QStringLiteral("org.mozilla.firefox")));
}

TEST(SleepBlockersCard, HoldsAndBlockersGoThroughLogind)
{
    // The fake login manager needs a real bus daemon, so a machine without one skips the test and
    // does not fail it.
    ThreadedLogind logind;
    if (!logind.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    KeepAwakeRig rig;
    LinuxDBusClient dbus(logind.client);
    LogindPowerAssertions assertions(dbus, QStringLiteral("/nonexistent"));
    // Only the holds are replaced by the real logind client; clock, power and the other sources
    // remain the rig's fakes. The controller is then built by hand, because rig.make() would use
    // the fake holds. It is declared after the client, so it goes first.
    KeepAwakeController::Dependencies d = rig.dependencies();
    d.assertions = &assertions;
    // What logind lists: a browser's video, a delay lock that is never listed, this program's hold.
    logind.manager->inhibitors = {{QStringLiteral("idle"), QStringLiteral("Firefox"), QStringLiteral("Playing video"),
                                  QStringLiteral("block"), 1000, 2211},
                                 {QStringLiteral("sleep"), QStringLiteral("NetworkManager"), QStringLiteral("sleep"),
                                  QStringLiteral("delay"), 0, 611},
                                 {QStringLiteral("sleep:idle"), QStringLiteral("Quorvel"),
                                  QStringLiteral("Quorvel Keep Awake (System Only)"), QStringLiteral("block"), 1000, 4000}};
    KeepAwakeController keepAwake(rig.settings, rig.notifications, d);
    // Chosen before the start so that the one inhibit call below already carries this kind.
    keepAwake.setActiveMode(KeepAwakeMode::systemOnly);
    SleepBlockersCard card(keepAwake, cardDependencies(rig));
    card.show();
    // Three entries become one row: the delay lock does not block sleep, and the program's own
    // hold is left out while no session runs.
    EXPECT_EQ(card.shownBlockers(), QStringList{"Firefox|Video Playback|pid 2211"});

    card.keepAwakeButton()->click();
    ASSERT_TRUE(keepAwake.isActive()) << card.toggleError().toStdString();
    // The exact request as logind receives it, what, who, why and mode, and a single one for the
    // start.
    EXPECT_EQ(logind.manager->inhibitCalls, QStringList{"sleep:idle|Quorvel|Quorvel Keep Awake (System Only)|block"});
    EXPECT_EQ(card.shownBlockers(), (QStringList{"Firefox|Video Playback|pid 2211", "Quorvel|Keep Awake · System Only|pid 4000"}));
    card.keepAwakeButton()->click();
    // logind has no call to release a lock; it ends when the descriptor is closed. The other side
    // notices that in its own time, hence the wait. Index 0 is the first hold granted.
    EXPECT_TRUE(waitUntil([&] { return logind.manager->released(0); })) << "the hold's descriptor is closed";

    // Here the service answers but refuses, so the message must differ from the one for a logind
    // that cannot be reached.
    logind.manager->refuseInhibit = true;
    card.keepAwakeButton()->click();
    EXPECT_FALSE(keepAwake.isActive());
    EXPECT_EQ(card.toggleError(),
              QStringLiteral("Could not keep this computer awake: the login manager (logind) did not grant a hold"));
}

// Draws the expanded card in each sheet language and both colour schemes for a person to look at.
// The checks only make sure that something was drawn and that the file was saved.
TEST(SleepBlockersCard, ContactSheetOfTheExpandedCard)
{
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            // A new rig for each picture keeps the settings of one card out of the next.
            KeepAwakeRig rig;
            rig.assertions.listed = QList<SleepInhibitor>{blockerOf("spotify", "Playing audio", 1907),
                                                          blockerOf("deja-dup", "Backup in progress", 2455)};
            KeepAwakeController& keepAwake = rig.make();
            keepAwake.setWifiTriggerMode(KeepAwakeWiFiTriggerMode::specificSSIDs);
            keepAwake.addWatchedWiFiSSID(QStringLiteral("Office Wi-Fi"));
            keepAwake.addWatchedWiFiSSID(QStringLiteral("Home"));
            // Starts from the present schedule so that the default days and hours stay and only
            // the switch changes.
            KeepAwakeSchedule schedule = keepAwake.schedule();
            schedule.isEnabled = true;
            keepAwake.setSchedule(schedule);
            keepAwake.setCpuTriggerEnabled(true);
            auto* card = new SleepBlockersCard(keepAwake, cardDependencies(rig));
            card->setAutomationShown(true);  // the schedule holds on Monday at ten: a session runs
            // The height is asked for after the automation rows are opened; taken earlier, it
            // would be that of the collapsed card and the picture would be cut off.
            ViewShot shot(card, {500, card->sizeHint().height()}, scheme);
            const QImage img = shot.grab();
            // Counts pixels that differ from the canvas, so an empty or almost empty card fails
            // here and does not pass unseen into the sheet.
            EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 20000);
            sheet.add(scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light"), shot);
        }
        // One row for each language, with dark on the left and light on the right.
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("power-keep-awake-contact-sheet.png"))));
}
