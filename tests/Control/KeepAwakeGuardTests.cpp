/*
 * Exercises the conditions that end a keep-awake session or hold one back (unplugging, low
 * battery, screen lock) and the presence and drive-alive timers that run beside it. The controller
 * tests set the rig's fakes and the controller's switches, then push input through evaluate,
 * sessionEvents.send, handleScreenParametersChanged or timers.fire, and read the outcome from the
 * controller and the fakes' counters. Order matters within a test, because the controller
 * remembers the last power state, the lock and any hold-back on triggers between calls. The
 * closing test calls DriveAliveProbe directly on temporary folders.
 */
#include "QuorvelKit/Platform/Linux/Storage/DriveAliveProbe.h"
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "tests/Control/KeepAwakeFakes.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quorvel {
namespace {

using test::KeepAwakeRig;

// Fills in the battery alone and leaves the rest of the snapshot at its defaults, so a test that
// wants a CPU trigger to see load must set cpu itself. With present false the sample still exists
// but reports no battery.
TelemetrySnapshot batterySnapshot(double level, PowerState state, bool present = true)
{
    TelemetrySnapshot snapshot;
    BatterySample battery;
    battery.level = level;
    battery.state = state;
    battery.isPresent = present;
    snapshot.battery = battery;
    return snapshot;
}

TEST(KeepAwakeGuards, UnpluggingStopsTheSessionOnlyAfterAKnownPoweredState)
{
    const struct {
        std::optional<PowerState> before; // absent: the first snapshot after start-up
        PowerState after;
        bool stops;
    } rows[] = {
        {std::nullopt, PowerState::discharging, false},
        {PowerState::acPowered, PowerState::discharging, true},
        {PowerState::charging, PowerState::discharging, true},
        {PowerState::unknown, PowerState::discharging, false},
        {PowerState::charging, PowerState::acPowered, false},
    };
    for (const auto& row : rows) {
        KeepAwakeRig rig;
        KeepAwakeController& c = rig.make();
        c.setDisableOnPowerUnplug(true);
        c.enable(KeepAwakeDuration::indefinite);
        // Without this call the controller has no earlier power state to compare with, so a first
        // reading of discharging must not count as unplugging.
        if (row.before)
            c.evaluate(batterySnapshot(0.8, *row.before), rig.now);
        // The level of 0.8 is far above the default safeguard limit of 20%, so a stop here can
        // only come from the change of power state.
        c.evaluate(batterySnapshot(0.8, row.after), rig.now);
        EXPECT_EQ(c.isActive(), !row.stops);
        if (row.stops) {
            EXPECT_EQ(c.lastAutoStopReason(), "Stopped automatically: Charger unplugged");
            // The stop has to release the hold as well as clear the session, or the computer would
            // stay awake with nothing shown as active.
            EXPECT_EQ(rig.assertions.live, 0);
        }
    }
    // Switched off, unplugging changes nothing.
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    c.enable(KeepAwakeDuration::indefinite);
    c.evaluate(batterySnapshot(0.8, PowerState::charging), rig.now);
    c.evaluate(batterySnapshot(0.8, PowerState::discharging), rig.now);
    EXPECT_TRUE(c.isActive());
}

TEST(KeepAwakeGuards, TheBatterySafeguardStopsAnySessionAndHoldsTriggersBack)
{
    const struct {
        double level;
        PowerState state;
        bool stops;
    } rows[] = {
        {0.20, PowerState::discharging, true},
        {0.204, PowerState::discharging, true}, // 20.4 reads as 20
        {0.21, PowerState::discharging, false},
        {0.10, PowerState::charging, false},
    };
    for (const auto& row : rows) {
        KeepAwakeRig rig;
        KeepAwakeController& c = rig.make();
        // A timed manual session is used, so the stop is shown to come well before the four hours
        // are over.
        c.enable(KeepAwakeDuration::fourHours);
        c.evaluate(batterySnapshot(row.level, row.state), rig.now);
        EXPECT_EQ(c.isActive(), !row.stops) << row.level;
        if (row.stops) {
            // One text fits both stopping rows, because 0.20 and 0.204 both read as 20; the figure
            // in brackets is the default threshold.
            EXPECT_EQ(c.lastAutoStopReason(), QString::fromUtf8("Stopped automatically: Battery at 20% (≤ 20%)"));
        }
    }

    // Without a session: while low and discharging, no trigger may start one.
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    c.setCpuTriggerEnabled(true);
    TelemetrySnapshot low = batterySnapshot(0.15, PowerState::discharging);
    low.cpu = CPUSample{};
    // 10% idle means 90% load, well over the default threshold of 40, so the trigger's own
    // condition is met and the safeguard is what blocks it.
    low.cpu->idle = 10;
    c.evaluate(low, rig.now);
    EXPECT_FALSE(c.isActive());
    // The level stays at 15%; charging alone lifts the safeguard and lets the same load start a
    // session.
    low.battery->state = PowerState::charging;
    c.evaluate(low, rig.now);
    EXPECT_EQ(c.activeTriggerReason(), "Auto: CPU 90%");
    // A machine without a battery reading reaches the triggers on every snapshot.
    TelemetrySnapshot desktop = batterySnapshot(0.0, PowerState::discharging, false);
    // Level 0.0 while discharging would trip the safeguard if isPresent were ignored, so the
    // session surviving this snapshot proves that the flag is read.
    desktop.cpu = low.cpu;
    c.evaluate(desktop, rig.now);
    EXPECT_TRUE(c.isActive());

    // A safeguard stop of an automatic session keeps it from restarting at once.
    c.evaluate(low, rig.now);
    low.battery->state = PowerState::discharging;
    // Both conditions of the safeguard hold again, so the automatic session stops although the CPU
    // is still busy.
    low.battery->level = 0.05;
    c.evaluate(low, rig.now);
    EXPECT_FALSE(c.isActive());
    // Charging rules out the safeguard as the cause, which leaves the hold-back as the reason
    // nothing starts.
    low.battery->state = PowerState::charging;
    c.evaluate(low, rig.now);
    EXPECT_FALSE(c.isActive()) << "held back until the condition clears";
    // 90% idle is 10% load, below the threshold. Once the clock has moved on, evaluating this
    // quiet sample clears the hold-back, and the next busy sample may start a session.
    low.cpu->idle = 90;
    rig.advance(20);
    c.evaluate(low, rig.now);
    low.cpu->idle = 10;
    c.evaluate(low, rig.now);
    EXPECT_TRUE(c.isActive());
}

TEST(KeepAwakeGuards, LockingStopsWhenAskedAndUnlockingReleasesTheTriggers)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    c.enable(KeepAwakeDuration::indefinite);
    rig.sessionEvents.send(SessionEvent::locked);
    EXPECT_TRUE(c.isActive()) << "the lock stop is off";
    // Ends the first lock, so that the next locked event arrives as a new one with the lock stop
    // switched on.
    rig.sessionEvents.send(SessionEvent::unlocked);

    c.setDisableOnScreenLock(true);
    rig.sessionEvents.send(SessionEvent::locked);
    EXPECT_FALSE(c.isActive());
    EXPECT_EQ(c.lastAutoStopReason(), "Stopped automatically: Screen locked");

    // While locked no automatic session starts, not even once the hold-back
    // has cleared; the unlock lets it start.
    rig.externalDisplay = true;
    c.setExternalDisplayTriggerEnabled(true);
    EXPECT_FALSE(c.isActive()) << "held back";
    // Letting the trigger read false once clears the hold-back. When the display returns, the lock
    // is the only thing left that prevents a start.
    rig.externalDisplay = false;
    c.handleScreenParametersChanged();
    rig.externalDisplay = true;
    c.handleScreenParametersChanged();
    EXPECT_FALSE(c.isActive()) << "locked";
    // No snapshot or display event follows, so the unlock itself must make the controller look at
    // its triggers again.
    rig.sessionEvents.send(SessionEvent::unlocked);
    EXPECT_EQ(c.sessionSource(), KeepAwakeSessionSource::autoTrigger);
    EXPECT_TRUE(c.isActive());

    // With the lock stop off, locking changes nothing for the triggers.
    c.setDisableOnScreenLock(false);
    rig.sessionEvents.send(SessionEvent::locked);
    EXPECT_TRUE(c.isActive());
}

TEST(KeepAwakeGuards, ThePresenceGuardActsOnlyAfterFortyFiveIdleSecondsAndNeverWhileLocked)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    // The fake timers are looked up by their interval, so this value serves as the name of the
    // presence timer in count and fire.
    const auto presence = KeepAwakeController::presenceGuardInterval;
    c.setPresenceGuardEnabled(true);
    EXPECT_EQ(rig.timers.count(presence), 0) << "only during a session";
    c.enable(KeepAwakeDuration::indefinite);
    EXPECT_EQ(rig.timers.count(presence), 1);

    // 44 and 45 sit on either side of the limit, which is inclusive: 45 idle seconds already cause
    // one declaration and one pointer move.
    rig.userActivity.idle = 44;
    rig.timers.fire(presence);
    EXPECT_EQ(rig.userActivity.declarations, 0);
    rig.userActivity.idle = 45;
    rig.timers.fire(presence);
    EXPECT_EQ(rig.userActivity.declarations, 1);
    EXPECT_EQ(rig.userActivity.pointerMoves, 1);

    rig.sessionEvents.send(SessionEvent::locked);
    // Idle time is still 45, so the lock is the only reason the counter does not move.
    rig.timers.fire(presence);
    EXPECT_EQ(rig.userActivity.declarations, 1) << "no input into a locked session";
    rig.sessionEvents.send(SessionEvent::unlocked);

    // An unknown idle time is treated as no reason to act, not as a long absence.
    rig.userActivity.idle = std::nullopt; // Wayland: unavailable
    rig.timers.fire(presence);
    EXPECT_EQ(rig.userActivity.declarations, 1);

    c.setPresenceGuardEnabled(false);
    EXPECT_EQ(rig.timers.count(presence), 0) << "switching it off stops the timer at once";
    c.setPresenceGuardEnabled(true);
    EXPECT_EQ(rig.timers.count(presence), 1);
    EXPECT_TRUE(c.isActive()) << "without restarting the session";
    c.disable();
    EXPECT_EQ(rig.timers.count(presence), 0);
}

TEST(KeepAwakeGuards, DriveAliveTouchesEachExternalVolumeAtOnceAndEveryMinute)
{
    KeepAwakeRig rig;
    QTemporaryDir stick;
    QTemporaryDir card;
    rig.volumes->volumes = {stick.path(), card.path()};
    KeepAwakeController& c = rig.make();
    c.setDriveAliveEnabled(true);
    EXPECT_EQ(rig.volumes->reads, 0) << "only during a session";

    c.enable(KeepAwakeDuration::indefinite);
    EXPECT_EQ(rig.volumes->reads, 1) << "once at the start";
    // The first pass came from enable itself; the timer only supplies the later ones.
    EXPECT_EQ(rig.timers.count(KeepAwakeController::driveAliveInterval), 1);
    rig.timers.fire(KeepAwakeController::driveAliveInterval);
    EXPECT_EQ(rig.volumes->reads, 2);
    // Each pass covers both volumes in the order they were listed, so two passes give four
    // entries.
    EXPECT_EQ(rig.volumes->touched, (QStringList{stick.path(), card.path(), stick.path(), card.path()}));
    EXPECT_TRUE(QDir(stick.path()).isEmpty()) << "the probe file is gone again";
    EXPECT_TRUE(QDir(card.path()).isEmpty());

    c.disable();
    EXPECT_EQ(rig.timers.count(KeepAwakeController::driveAliveInterval), 0);
}

TEST(DriveAliveProbe, WritesAndRemovesOnlyItsOwnNewFile)
{
    QTemporaryDir volume;
    // A file of the old fixed name, and a link where a careless probe would write.
    test::writeFile(volume.filePath(QStringLiteral(".quorvel-drive-alive")), "someone's data");
    // Stands outside the volume, so anything written through the link would show up here.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), volume.filePath(QStringLiteral("linked"))));

    EXPECT_TRUE(DriveAliveProbe::touch(volume.path()));
    // QDir::Hidden is needed because names with a leading dot are otherwise left out. Finding just
    // the two prepared entries shows that the probe removed its own file and nothing else.
    EXPECT_EQ(QDir(volume.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{".quorvel-drive-alive", "linked"}));
    EXPECT_EQ(test::readFile(volume.filePath(QStringLiteral(".quorvel-drive-alive"))), "someone's data");

    // A link in place of the volume folder is not followed.
    EXPECT_FALSE(DriveAliveProbe::touch(volume.filePath(QStringLiteral("linked"))));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_FALSE(DriveAliveProbe::touch(volume.filePath(QStringLiteral("missing"))));

    // A folder the probe may not write to fails cleanly (root may write anywhere).
    if (::geteuid() != 0) {
        // Mode 0500 takes the owner's write permission away, so no file can be created. Restoring
        // 0700 afterwards lets QTemporaryDir delete the folder with its contents.
        ASSERT_EQ(::chmod(QFile::encodeName(volume.path()).constData(), 0500), 0);
        EXPECT_FALSE(DriveAliveProbe::touch(volume.path()));
        ::chmod(QFile::encodeName(volume.path()).constData(), 0700);
    }
}

} // namespace
} // namespace quorvel
