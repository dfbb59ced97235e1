/*
 * Drives the telemetry engine against a fake machine and a hand-moved clock, and checks what it
 * samples, delivers to subscribers and hands to the recording services. The recording fakes turn
 * the calls they get into short texts in one shared log, so a test can compare order and arguments
 * across services as plain strings. The fixture wires them into a recorder and an engine; a test
 * then changes the fake machine, moves the clock, lets the work settle, and reads the received
 * snapshots or the log. Passes run away from the main thread, so the machine is changed under its
 * mutex, and queued main-thread tasks are drained before the fakes are destroyed.
 */
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"
#include "QuorvelKit/Stores/PassRecorder.h"
#include "QuorvelKit/Stores/SharedHistorySnapshot.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "tests/Telemetry/EngineTestSupport.h"

#include <QFileInfo>
#include <QSemaphore>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace quorvel {
namespace {

using test::FakeMachine;
using test::ManualClock;
using test::SnapshotRecorder;
using test::settle;

// Every call the engine makes into its neighbours, in the order made.
struct CallLog {
    // Called from the passes' thread and from the main thread. A call on the wrong thread is
    // logged like any other and also noted separately, so the test fails with the call's text at
    // the end and not in the middle of a pass.
    void add(const QString& call, bool mainThreadExpected = false)
    {
        QMutexLocker lock(&mutex);
        calls.append(call);
        if (mainThreadExpected && !isMainThread())
            offMainThread.append(call);
    }
    // Returns the matching calls in the order made, as a copy taken under the lock. An empty
    // prefix matches all calls, which the display-only test uses to show that nothing else ran.
    QStringList matching(const QString& prefix) const
    {
        QMutexLocker lock(&mutex);
        QStringList out;
        for (const QString& call : calls)
            if (call.startsWith(prefix))
                out.append(call);
        return out;
    }
    // Mutable so that the const lookup can lock it too.
    mutable QMutex mutex;
    QStringList calls;
    QStringList offMainThread;
};

// The services keep a reference to the log, so the log has to outlive the engine and recorder that
// hold them.
struct RecordingUsage : NetworkUsageService {
    explicit RecordingUsage(CallLog& l) : log(l) {}
    void accumulate(const NetworkSample& sample, const std::optional<QString>&, Date) override
    {
        // The text carries the received byte count and not the rate. In the fixture these are 200
        // and 100, so a mix-up between them shows.
        log.add(QStringLiteral("usage.accumulate %1").arg(sample.receivedBytes));
    }
    void flushIfNeeded(Date) override { log.add(QStringLiteral("usage.flushIfNeeded")); }
    QFuture<void> flush() override
    {
        log.add(QStringLiteral("flush.usage"));
        // A future that is already finished lets the next flush step follow without waiting.
        return QtFuture::makeReadyFuture();
    }
    CallLog& log;
};

struct RecordingSessions : NetworkSessionService {
    explicit RecordingSessions(CallLog& l) : log(l) {}
    void recordTelemetry(const NetworkSample& sample) override
    {
        log.add(QStringLiteral("sessions.record %1").arg(sample.receivedBytes));
    }
    // Last of the three flush steps at suspension, so its entry in the log also proves that the
    // ones before it have finished.
    QFuture<void> flush() override
    {
        log.add(QStringLiteral("flush.sessions"));
        return QtFuture::makeReadyFuture();
    }
    CallLog& log;
};

// A device cache whose flush finishes only when the test says so.
struct RecordingCache : DeviceCacheService {
    explicit RecordingCache(CallLog& l) : log(l) {}
    void updateBatteryState(const std::optional<BatterySample>& battery,
                            const std::optional<BatteryDiagnostics>& diagnostics) override
    {
        // The flags print as 1 or 0: "cache.update 1 1" means both a sample and diagnostics came,
        // "cache.update 0 0" that the machine has no battery. The call is made in both cases.
        log.add(QStringLiteral("cache.update %1 %2").arg(battery.has_value()).arg(diagnostics.has_value()));
    }
    QFuture<void> flush() override
    {
        log.add(QStringLiteral("flush.cache"));
        // The entry is logged before the wait, so a test can see that the step was reached even
        // while its future is still open.
        return pendingFlush ? pendingFlush->future() : QtFuture::makeReadyFuture();
    }
    CallLog& log;
    // Null means that a flush finishes at once. A test that sets it must start the promise first
    // and finish it later, or the suspension would wait forever.
    std::shared_ptr<QPromise<void>> pendingFlush;
};

struct RecordingHistory : BatteryHistoryService {
    explicit RecordingHistory(CallLog& l) : log(l) {}
    // The two entry points log different texts: passes use this one, while an explicit request to
    // record goes through recordNow.
    void recordIfNeeded(const BatteryDiagnostics&, Date) override { log.add(QStringLiteral("history.ifNeeded")); }
    QFuture<void> recordNow(const BatteryDiagnostics&, Date) override
    {
        log.add(QStringLiteral("history.now"));
        return QtFuture::makeReadyFuture();
    }
    CallLog& log;
};

struct RecordingChargeSessions : ChargeSessionService {
    explicit RecordingChargeSessions(CallLog& l) : log(l) {}
    // The three optional device facts are folded into one flag, which is 1 if at least one of them
    // is present. Like the other checks that pass true to the log, it must arrive on the main
    // thread.
    void processUpdate(bool charging, int percentage, Date, const std::optional<QString>& model,
                       const std::optional<QString>& name, const std::optional<QString>& os) override
    {
        log.add(QStringLiteral("charge.session %1 %2 %3").arg(percentage).arg(charging).arg(model || name || os),
                true);
    }
    CallLog& log;
};

struct RecordingChargeLimit : ChargeLimitService {
    explicit RecordingChargeLimit(CallLog& l) : log(l) {}
    void evaluateDevice(const QString& id, const QString&, int percentage, bool charging) override
    {
        log.add(QStringLiteral("charge.limit %1 %2 %3").arg(id).arg(percentage).arg(charging), true);
    }
    CallLog& log;
};

// The last number in the text is 1 if a target or a low threshold was passed, so "milestone 13 1
// 0" means 13 percent, charging, and neither of them set.
struct RecordingMilestones : BatteryMilestoneService {
    explicit RecordingMilestones(CallLog& l) : log(l) {}
    void recordLocalState(int percentage, bool charging, std::optional<int> target, std::optional<int> low,
                          Date) override
    {
        log.add(QStringLiteral("milestone %1 %2 %3").arg(percentage).arg(charging).arg(target || low), true);
    }
    CallLog& log;
};

struct RecordingDiskAlerts : DiskAlertService {
    explicit RecordingDiskAlerts(CallLog& l) : log(l) {}
    void evaluateDiskSample(const DiskSample& disk) override
    {
        log.add(QStringLiteral("disk.alert %1").arg(disk.free), true);
    }
    CallLog& log;
};

// Returns one fixed insight whatever the input, so the number of insights in a snapshot shows
// whether the evaluation ran. The text holds the number of processes and of frozen ones.
struct RecordingInsights : InsightsService {
    explicit RecordingInsights(CallLog& l) : log(l) {}
    QList<SystemInsight> evaluate(const std::optional<CPUSample>&, const std::optional<MemorySample>&,
                                  const std::optional<ThermalSample>&, const std::optional<FanSample>&,
                                  const std::optional<BatterySample>&, const std::optional<BatteryDiagnostics>&,
                                  const QList<AggregatedProcessInfo>& processes, int frozen) override
    {
        log.add(QStringLiteral("insights %1 %2").arg(processes.size()).arg(frozen));
        SystemInsight insight;
        insight.id = QStringLiteral("busy");
        return {insight};
    }
    CallLog& log;
};

// The reload comes after the history file is written, so tests wait for this entry before they
// look at the file.
struct RecordingWidgets : WidgetReloadService {
    explicit RecordingWidgets(CallLog& l) : log(l) {}
    void reloadAllTimelines() override { log.add(QStringLiteral("widgets.reload")); }
    CallLog& log;
};

// The limit of 80 is set on purpose: a snapshot that still shows it would prove that the pass
// failed to drop it.
BatterySample battery(double level, PowerState state)
{
    BatterySample sample;
    sample.level = level;
    sample.state = state;
    sample.isPresent = true;
    sample.chargeLimitTargetPercent = 80; // a pass drops the charge-limit fields
    return sample;
}

// Holds what the tests share. Members are built in the order declared at the bottom, not in the
// order of the initializer list: the folder before the container, the container before the writer,
// and the log before the cache that refers to it.
class TelemetryEngineTest : public ::testing::Test {
protected:
    TelemetryEngineTest()
        : container(folder.path()), writer(std::make_shared<AppGroupWriter>(container)),
          cache(std::make_shared<RecordingCache>(log))
    {
        // The numbers are chosen so that the derived percentages come out round: 10 + 5 is 15
        // percent processor use, 350 of 1000 is 35 percent memory, 250 free of 1000 is 75 percent
        // disk, and 100 + 50 is a network rate of 150.
        machine->cpu = CPUSample{10, 5, 85, 0, {}};
        machine->memory = MemorySample{1000, 100, 200, 300, 50, 350, 150, MemoryPressure::normal, 0};
        machine->disk = DiskSample{1000, 250, 0, 0, QStringLiteral("Root"), QStringLiteral("Internal - ext4"), false, {}};
        machine->network = NetworkSample{100, 50, 1000, 500, 0, 0, std::nullopt, 200, 100, 0, 0};
        BatteryDiagnostics diagnostics;
        diagnostics.designCapacity = 5000;
        diagnostics.fullChargeCapacity = 4500;
        diagnostics.temperature = 31.5;
        // A level of 0.125 is 12.5 percent, which tests the rounding to 13. The power state is
        // external power rather than charging, which tests that the two are treated alike.
        machine->battery = TelemetryProviders::BatteryReading{battery(0.125, PowerState::acPowered), diagnostics};
        AggregatedProcessInfo app;
        app.id = 42;
        app.name = QStringLiteral("editor");
        machine->processes = {{ProcessEnergyInfo(42, QStringLiteral("editor"), 12, 1024, std::nullopt, 7)}, {app}};
    }

    // Main-thread tasks of the passes use the fakes below: run them before those go.
    ~TelemetryEngineTest() override { test::drainMainThread(); }

    // With records false no recorder is set, which makes an engine that samples for display and
    // writes nothing. The insights are given in both cases, as they belong to the snapshot.
    std::unique_ptr<TelemetryEngine> make(bool records = true)
    {
        TelemetryEngine::Dependencies d;
        d.providers = std::make_unique<test::FakeProviders>(machine);
        d.clock = clock;
        d.insights = std::make_shared<RecordingInsights>(log);
        if (records) {
            PassRecorder::Services s;
            s.batteryHistory = std::make_shared<RecordingHistory>(log);
            s.networkUsage = std::make_shared<RecordingUsage>(log);
            s.networkSessions = std::make_shared<RecordingSessions>(log);
            // The cache is the fixture's own object, so a test can hold up its flush after the
            // engine has been made.
            s.deviceCache = cache;
            s.chargeSessions = std::make_shared<RecordingChargeSessions>(log);
            s.chargeLimit = std::make_shared<RecordingChargeLimit>(log);
            s.batteryMilestones = std::make_shared<RecordingMilestones>(log);
            s.diskAlerts = std::make_shared<RecordingDiskAlerts>(log);
            s.widgets = std::make_shared<RecordingWidgets>(log);
            // The recorder reads the same manual clock as the engine, so limits such as one file
            // per minute follow the test's time. The lambda holds its own shared pointer and so
            // keeps the clock alive.
            d.recorder = std::make_shared<PassRecorder>(std::move(s), metrics, writer, ThisMachine{},
                                                        [c = clock] { return c->now(); });
        }
        return std::make_unique<TelemetryEngine>(std::move(d));
    }

    // One timer interval later, with everything the tick caused finished.
    void tick(TelemetryEngine& engine, double interval = 1.0)
    {
        // Advancing the clock fires the timers that are due, but the pass and its deliveries run
        // elsewhere. Without the wait a test would look too early.
        clock->advance(interval);
        settle(engine);
    }

    // Changing one value is enough to make the next snapshot differ, and so be delivered. The lock
    // is needed because a pass may be reading the machine on another thread.
    void setCpuIdle(double idle)
    {
        QMutexLocker lock(&machine->mutex);
        machine->cpu->idle = idle;
    }

    // Destroyed in reverse order after the test body's own engine is gone, so the log and the
    // clock outlive the cache and the writer.
    std::shared_ptr<FakeMachine> machine = std::make_shared<FakeMachine>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    CallLog log;
    MetricHistoryStore metrics;
    QTemporaryDir folder;
    AppGroupContainer container;
    std::shared_ptr<AppGroupWriter> writer;
    std::shared_ptr<RecordingCache> cache;
};

TEST_F(TelemetryEngineTest, FirstTickComesOneIntervalAfterSubscribingAtEachCadence)
{
    // Each cadence gets a fresh engine, so no timer or snapshot from the first round can reach the
    // second.
    for (const auto& [cadence, seconds] : {std::pair{Cadence::foreground, 1.0}, std::pair{Cadence::background, 5.0}}) {
        auto engine = make();
        engine->setCadence(cadence).waitForFinished();
        SnapshotRecorder recorder;
        auto subscription = recorder.subscribe(*engine);
        settle(*engine);
        EXPECT_TRUE(engine->isSampling().result());
        EXPECT_EQ(clock->lastInterval().count(), seconds * 1000);

        // Stopping a hundredth of a second short shows that subscribing does not sample at once;
        // the remaining hundredth then brings exactly one snapshot.
        tick(*engine, seconds - 0.01);
        EXPECT_TRUE(recorder.received.isEmpty()) << "cadence interval " << seconds;
        tick(*engine, 0.01);
        ASSERT_EQ(recorder.received.size(), 1) << "cadence interval " << seconds;
        EXPECT_EQ(recorder.received[0].timestamp, clock->now());
    }
}

TEST_F(TelemetryEngineTest, SlowSubscriberGetsOnlyTheNewestSnapshot)
{
    auto engine = make();
    SnapshotRecorder recorder;
    auto subscription = recorder.subscribe(*engine);
    // Subscribing is handled asynchronously. Waiting for the count makes sure the subscriber is in
    // place, without letting the main thread handle events, which would spoil the test.
    engine->subscriberCount().waitForFinished();
    // Three passes with new values while the main thread handles no events.
    for (double idle : {80.0, 70.0, 60.0}) {
        setCpuIdle(idle);
        // This blocks the main thread without running its event loop, so the deliveries for 80 and
        // 70 can't be handled and must be replaced by the one for 60.
        engine->refreshNow().waitForFinished();
    }
    test::drainMainThread();
    ASSERT_EQ(recorder.received.size(), 1);
    EXPECT_EQ(recorder.received[0].cpu->idle, 60.0);
}

TEST_F(TelemetryEngineTest, EqualValuesAreNotDeliveredAndKeepTheOlderTimestamp)
{
    auto engine = make();
    SnapshotRecorder first;
    auto a = first.subscribe(*engine);
    settle(*engine);
    tick(*engine);
    // The two ticks after this carry the same values, so the remembered time stays that of the
    // last delivery, two seconds behind the clock by the end.
    const Date delivered = clock->now();
    tick(*engine);
    tick(*engine);
    ASSERT_EQ(first.received.size(), 1);

    // A new subscriber is shown the last delivered snapshot at once, old timestamp included.
    SnapshotRecorder second;
    auto b = second.subscribe(*engine);
    settle(*engine);
    ASSERT_EQ(second.received.size(), 1);
    EXPECT_EQ(second.received[0].timestamp, delivered);

    // A real change reaches both subscribers. The second then also has two snapshots: the one
    // shown on joining and this one.
    setCpuIdle(50);
    tick(*engine);
    EXPECT_EQ(first.received.size(), 2);
    EXPECT_EQ(second.received.size(), 2);
}

TEST_F(TelemetryEngineTest, SubscriberGetsNothingBeforeTheFirstSnapshot)
{
    auto engine = make();
    SnapshotRecorder recorder;
    auto subscription = recorder.subscribe(*engine);
    // The clock has not moved and nothing was sampled, so there is no earlier snapshot to show and
    // no empty one may be sent in its place.
    settle(*engine);
    EXPECT_TRUE(recorder.received.isEmpty());
}

TEST_F(TelemetryEngineTest, TickAfterAnOnDemandSnapshotStillDelivers)
{
    auto engine = make();
    SnapshotRecorder recorder;
    auto subscription = recorder.subscribe(*engine);
    settle(*engine);
    const TelemetrySnapshot taken = engine->snapshotNow().result();
    settle(*engine);
    EXPECT_TRUE(recorder.received.isEmpty()) << "an on-demand snapshot is not delivered";

    // New values are judged against the last snapshot delivered, not the last one taken. Compared
    // with the on-demand one, this tick would look unchanged and the subscriber would wait for its
    // first snapshot until something moved.
    tick(*engine); // same values as the on-demand snapshot
    ASSERT_EQ(recorder.received.size(), 1);
    EXPECT_TRUE(recorder.received[0].hasSameValues(taken));

    // What a new subscriber is shown first is the newest snapshot taken.
    const TelemetrySnapshot later = engine->snapshotNow().result();
    SnapshotRecorder late;
    auto lateSubscription = late.subscribe(*engine);
    settle(*engine);
    ASSERT_EQ(late.received.size(), 1);
    EXPECT_EQ(late.received[0].timestamp, later.timestamp);
}

TEST_F(TelemetryEngineTest, TimerFollowsSubscribersAndCadenceChanges)
{
    auto engine = make();
    // Without subscribers there is nobody to sample for, so a new engine starts with no timer.
    EXPECT_FALSE(engine->isSampling().result());
    SnapshotRecorder recorder;
    auto subscription = recorder.subscribe(*engine);
    settle(*engine);
    EXPECT_EQ(clock->timersCreated(), 1);

    // The engine starts in the foreground, so this asks for what it already has. Making a new
    // timer here would restart the interval and delay the next tick.
    engine->setCadence(Cadence::foreground).waitForFinished();
    EXPECT_EQ(clock->timersCreated(), 1) << "the same cadence keeps its timer";

    engine->setCadence(Cadence::background).waitForFinished();
    EXPECT_EQ(clock->timersCreated(), 2);
    EXPECT_EQ(clock->lastInterval().count(), 5000);
    EXPECT_EQ(clock->lastLeeway().count(), 1000);
    // One armed timer after two were made shows that the old one was stopped when it was replaced;
    // otherwise both would tick.
    EXPECT_EQ(clock->armedTimers(), 1);

    // Cancelling takes effect asynchronously, so the counts are read after settling. Losing the
    // last subscriber also stops the timer.
    subscription.cancel();
    settle(*engine);
    EXPECT_FALSE(engine->isSampling().result());
    EXPECT_EQ(engine->subscriberCount().result(), 0);
    EXPECT_EQ(clock->armedTimers(), 0);
}

TEST_F(TelemetryEngineTest, SuspendingTwiceFlushesOnceInOrderAndStopsTheTimer)
{
    auto engine = make();
    SnapshotRecorder recorder;
    auto subscription = recorder.subscribe(*engine);
    settle(*engine);
    tick(*engine);
    tick(*engine);

    engine->setCadence(Cadence::suspended).waitForFinished();
    // The second request finds the engine already suspended and must change nothing: one set of
    // flushes and one reset of the machine.
    engine->setCadence(Cadence::suspended).waitForFinished();
    EXPECT_EQ(log.matching(QStringLiteral("flush.")),
              (QStringList{"flush.usage", "flush.cache", "flush.sessions"}));
    EXPECT_EQ(machine->resets, 1);
    EXPECT_FALSE(engine->isSampling().result());
    // Suspension stops the timer but keeps the subscribers, so that resuming can start it again
    // without anyone subscribing anew.
    EXPECT_EQ(engine->subscriberCount().result(), 1);
    EXPECT_EQ(engine->currentCadence().result(), Cadence::suspended);

    // No tick while suspended; after waking, passes record again.
    const int accumulatedBefore = log.matching(QStringLiteral("usage.accumulate")).size();
    tick(*engine, 10);
    // The one snapshot is from the first tick; the second had equal values. Ten seconds of
    // suspended time add nothing.
    EXPECT_EQ(recorder.received.size(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("usage.accumulate")).size(), accumulatedBefore);
    engine->resumeFromSuspension().waitForFinished();
    EXPECT_EQ(engine->currentCadence().result(), Cadence::foreground);
    tick(*engine);
    // The pass is recorded although its values have not changed and nothing is delivered.
    // Recording does not depend on delivery, as the byte counts must be added up for every pass.
    EXPECT_EQ(log.matching(QStringLiteral("usage.accumulate")).size(), accumulatedBefore + 1);
}

TEST_F(TelemetryEngineTest, SuspensionFutureWaitsForTheFlush)
{
    cache->pendingFlush = std::make_shared<QPromise<void>>();
    // The promise must be started before its future is handed out, so that the engine sees it as
    // running and unfinished.
    cache->pendingFlush->start();
    auto engine = make();
    QFuture<void> suspended = engine->setCadence(Cadence::suspended);
    // Settling returns while the flush is still open, which leaves time to see that the suspension
    // has not finished. The cache is the middle step, so the sessions must not have been flushed
    // yet.
    settle(*engine);
    EXPECT_FALSE(suspended.isFinished());
    EXPECT_TRUE(log.matching(QStringLiteral("flush.sessions")).isEmpty()) << "steps run one after another";
    // Finishing the cache's flush releases the last step, and the caller's future finishes after
    // that. Whoever waits for it can rely on all three flushes being done.
    cache->pendingFlush->finish();
    suspended.waitForFinished();
    EXPECT_EQ(log.matching(QStringLiteral("flush.sessions")).size(), 1);
}

TEST_F(TelemetryEngineTest, CadenceChangesLeaveAndReenterSuspension)
{
    auto engine = make();
    // Without an earlier change, resuming goes back to the foreground.
    engine->setCadence(Cadence::suspended).waitForFinished();
    engine->resumeFromSuspension().waitForFinished();
    EXPECT_EQ(engine->currentCadence().result(), Cadence::foreground);

    // The last non-suspended cadence asked for is the one resumed.
    engine->setCadence(Cadence::background).waitForFinished();
    // Suspended is not remembered as a cadence to return to; otherwise resuming would lead
    // straight back into suspension.
    engine->setCadence(Cadence::suspended).waitForFinished();
    engine->resumeFromSuspension().waitForFinished();
    EXPECT_EQ(engine->currentCadence().result(), Cadence::background);

    // Asking for a cadence while suspended leaves the suspension at once.
    engine->setCadence(Cadence::suspended).waitForFinished();
    engine->setCadence(Cadence::foreground).waitForFinished();
    EXPECT_EQ(engine->currentCadence().result(), Cadence::foreground);
}

TEST_F(TelemetryEngineTest, ProcessesAndInsightsOnlyInTheForeground)
{
    auto engine = make();
    TelemetrySnapshot foreground = engine->snapshotNow().result();
    EXPECT_EQ(foreground.topProcesses.size(), 1);
    EXPECT_EQ(foreground.detailedProcesses.size(), 1);
    EXPECT_EQ(foreground.insights.size(), 1);
    // One process and no frozen ones were passed to the evaluation.
    EXPECT_EQ(log.matching(QStringLiteral("insights")), QStringList{"insights 1 0"});

    for (Cadence cadence : {Cadence::background, Cadence::suspended}) {
        engine->setCadence(cadence).waitForFinished();
        // Comparing the number of reads shows that the processes are not read at all outside the
        // foreground, rather than read and then left out. A snapshot can still be asked for while
        // suspended.
        const int reads = machine->processReads;
        const TelemetrySnapshot other = engine->snapshotNow().result();
        EXPECT_TRUE(other.topProcesses.isEmpty());
        EXPECT_TRUE(other.detailedProcesses.isEmpty());
        EXPECT_TRUE(other.insights.isEmpty());
        EXPECT_EQ(machine->processReads, reads);
    }
    EXPECT_EQ(log.matching(QStringLiteral("insights")).size(), 1);
}

TEST_F(TelemetryEngineTest, SnapshotCarriesEveryReadingAndFixedFields)
{
    // Set without the lock because no engine exists yet and so no pass can be reading.
    machine->fanless = true;
    machine->lowPowerMode = true;
    auto engine = make();
    const TelemetrySnapshot snapshot = engine->snapshotNow().result();
    // Asserted because the lines below look inside all three optionals.
    ASSERT_TRUE(snapshot.battery && snapshot.thermal && snapshot.fan);
    EXPECT_TRUE(snapshot.battery->lowPowerModeEnabled);
    EXPECT_FALSE(snapshot.battery->chargeLimitTargetPercent);
    // This is the temperature from the battery diagnostics, handed on to the thermal sample. It
    // disappears with the battery at the end of the test.
    EXPECT_EQ(snapshot.thermal->batteryTemperature, 31.5);
    EXPECT_FALSE(snapshot.thermal->cpuTemperature);
    EXPECT_TRUE(snapshot.fan->fans.isEmpty());
    EXPECT_TRUE(snapshot.fan->isFanless);
    EXPECT_EQ(snapshot.frozenProcessesCount, 0);

    // A change of the power-saving mode reaches the next pass.
    {
        QMutexLocker lock(&machine->mutex);
        machine->lowPowerMode = false;
    }
    // Called by hand in place of the system's notice that the mode has changed. It is called after
    // the lock is released.
    machine->lowPowerWatcher();
    EXPECT_FALSE(engine->snapshotNow().result().battery->lowPowerModeEnabled);

    // Without a battery: no battery samples, no battery temperature.
    {
        QMutexLocker lock(&machine->mutex);
        machine->battery.reset();
    }
    const TelemetrySnapshot desktop = engine->snapshotNow().result();
    EXPECT_FALSE(desktop.battery);
    EXPECT_FALSE(desktop.batteryDiagnostics);
    EXPECT_FALSE(desktop.thermal->batteryTemperature);
}

TEST_F(TelemetryEngineTest, DiskIsReadAtMostEveryThirtySecondsEvenWhenAbsent)
{
    auto engine = make();
    // The argument is added to the time of the previous call, so the calls below fall at 0, 10,
    // 30, 60, 89.9 and 90 seconds. Reads happen at 0, 30, 60 and 90, which makes the four counted
    // at the end.
    const auto diskAt = [&](double secondsLater) {
        clock->advance(secondsLater);
        return engine->snapshotNow().result().disk;
    };
    EXPECT_TRUE(diskAt(0));
    {
        QMutexLocker lock(&machine->mutex);
        machine->disk->free = 1;
    }
    EXPECT_EQ(diskAt(10)->free, 250u) << "the cached sample is reused";
    EXPECT_EQ(machine->diskReads, 1);
    // Thirty seconds count from the last real read at 0, not from the cached answer at 10, which
    // would have put the next read off until 40.
    EXPECT_EQ(diskAt(20)->free, 1u) << "30 s after the last read it is read again";
    EXPECT_EQ(machine->diskReads, 2);

    {
        QMutexLocker lock(&machine->mutex);
        machine->disk.reset();
    }
    EXPECT_FALSE(diskAt(30));
    {
        QMutexLocker lock(&machine->mutex);
        // The disk is back, but the empty answer from 60 seconds is cached like any other and
        // holds until 90.
        machine->disk = DiskSample{};
    }
    EXPECT_FALSE(diskAt(29.9)) << "an absent answer is not asked again before 30 s";
    EXPECT_TRUE(diskAt(0.1));
    EXPECT_EQ(machine->diskReads, 4);
}

TEST_F(TelemetryEngineTest, WidgetHistoryFileIsWrittenAtMostOncePerMinute)
{
    auto engine = make();
    const QString file = container.fileURL(QString::fromLatin1(SharedHistorySnapshot::fileName));
    engine->snapshotNow().waitForFinished();
    // The file is written after the pass's future has finished, so the test waits for the reload
    // that follows it.
    EXPECT_TRUE(test::waitUntil([&] { return log.matching(QStringLiteral("widgets.reload")).size() == 1; }));
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(SharedHistorySnapshot::read(container).value(MetricKind::cpu).size(), 1);

    // At 59 seconds the point is recorded but no file is written; at 60 the next file is due and
    // holds all three points, including the one in between.
    clock->advance(59);
    engine->snapshotNow().waitForFinished();
    clock->advance(1);
    engine->snapshotNow().waitForFinished();
    EXPECT_TRUE(test::waitUntil([&] { return log.matching(QStringLiteral("widgets.reload")).size() == 2; }));
    EXPECT_EQ(SharedHistorySnapshot::read(container).value(MetricKind::cpu).size(), 3);
    // Destroying the engine waits for file work already launched but must not write once more,
    // since just 30 of the 60 seconds have passed.
    clock->advance(30);
    engine.reset(); // finishes the file work it launched
    EXPECT_EQ(log.matching(QStringLiteral("widgets.reload")).size(), 2);
}

TEST_F(TelemetryEngineTest, PassFeedsEveryStoreAndCheckOnTheRightThreads)
{
    auto engine = make();
    engine->snapshotNow().waitForFinished();
    // Two seconds is well under the disk's thirty, so the second pass reuses the cached disk
    // sample. The disk alert is still evaluated for it, hence the two entries awaited below.
    clock->advance(2);
    engine->snapshotNow().waitForFinished();
    // The main-thread checks are queued by the pass and may run after its future has finished.
    // Waiting here gives them the chance to run before the log is compared.
    EXPECT_TRUE(test::waitUntil([&] { return log.matching(QStringLiteral("disk.alert")).size() == 2; }));

    // 0.125 rounds to 13; external power counts as charging; no device facts, target or threshold.
    EXPECT_EQ(log.matching(QStringLiteral("charge.session")), (QStringList{"charge.session 13 1 0", "charge.session 13 1 0"}));
    EXPECT_EQ(log.matching(QStringLiteral("charge.limit")).first(), QStringLiteral("charge.limit host_local 13 1"));
    EXPECT_EQ(log.matching(QStringLiteral("milestone")).first(), QStringLiteral("milestone 13 1 0"));
    EXPECT_EQ(log.matching(QStringLiteral("history.ifNeeded")).size(), 2);
    // Network usage and sessions add the bytes each sample carries.
    EXPECT_EQ(log.matching(QStringLiteral("usage.accumulate")), (QStringList{"usage.accumulate 200", "usage.accumulate 200"}));
    EXPECT_EQ(log.matching(QStringLiteral("usage.flushIfNeeded")).size(), 2);
    EXPECT_EQ(log.matching(QStringLiteral("sessions.record")), (QStringList{"sessions.record 200", "sessions.record 200"}));
    EXPECT_EQ(log.matching(QStringLiteral("cache.update")).first(), QStringLiteral("cache.update 1 1"));
    EXPECT_TRUE(log.offMainThread.isEmpty()) << log.offMainThread.join(QLatin1Char(',')).toStdString();

    const MetricHistory history = metrics.allPoints();
    // From the fixture's numbers: 10 + 5 processor, 350 / 1000 memory, (1000 - 250) / 1000 disk,
    // 100 + 50 network, and 0.125 rounded to 13 percent.
    EXPECT_EQ(history.value(MetricKind::cpu).last().value, 15.0);
    EXPECT_EQ(history.value(MetricKind::memory).last().value, 35.0);
    EXPECT_EQ(history.value(MetricKind::disk).last().value, 75.0);
    EXPECT_EQ(history.value(MetricKind::network).last().value, 150.0);
    EXPECT_EQ(history.value(MetricKind::battery).last().value, 13.0);

    // A desktop without a battery: the device cache still hears of it, nothing else battery-related runs.
    {
        QMutexLocker lock(&machine->mutex);
        machine->battery.reset();
    }
    // Kept as a baseline, so the pass without a battery can be shown to add no charge session.
    const int sessions = log.matching(QStringLiteral("charge.session")).size();
    engine->snapshotNow().waitForFinished();
    test::drainMainThread();
    EXPECT_EQ(log.matching(QStringLiteral("cache.update")).last(), QStringLiteral("cache.update 0 0"));
    EXPECT_EQ(log.matching(QStringLiteral("charge.session")).size(), sessions);
    EXPECT_EQ(log.matching(QStringLiteral("history.ifNeeded")).size(), 2);
    // The two battery points are from the earlier passes. A missing battery leaves a gap in its
    // history and not a point at zero.
    EXPECT_EQ(metrics.points(MetricKind::battery).size(), 2);
}

TEST_F(TelemetryEngineTest, DisplayOnlyEngineNeverRecords)
{
    auto engine = make(false);
    SnapshotRecorder recorder;
    auto subscription = recorder.subscribe(*engine);
    settle(*engine);
    tick(*engine);
    engine->snapshotNow().waitForFinished();
    engine->setCadence(Cadence::suspended).waitForFinished();
    // Without a recorder these requests finish normally and do nothing, even though this machine
    // has a battery.
    engine->recordBatteryHistoryNow().waitForFinished();
    engine->recordBatteryDiagnosticsNow(BatteryDiagnostics{}).waitForFinished();
    // The engine is destroyed and the main thread drained before the checks, so that anything
    // written late would still be seen.
    engine.reset();
    test::drainMainThread();

    EXPECT_EQ(recorder.received.size(), 1) << "it still samples for display";
    // One evaluation is from the tick and one from the on-demand snapshot. The empty prefix
    // returns the whole log.
    EXPECT_EQ(log.matching(QString()), (QStringList{"insights 1 0", "insights 1 0"})) << "nothing but the insights";
    EXPECT_TRUE(metrics.allPoints().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(container.fileURL(QString::fromLatin1(SharedHistorySnapshot::fileName))));
}

TEST_F(TelemetryEngineTest, BatteryHistoryAccessorsForwardAndNeedABattery)
{
    auto engine = make();
    engine->recordBatteryHistoryNow().waitForFinished();
    EXPECT_EQ(log.matching(QStringLiteral("history.now")).size(), 1);
    {
        QMutexLocker lock(&machine->mutex);
        machine->battery.reset();
    }
    // Without a battery nothing is recorded, and the caller learns why.
    try {
        // The failure travels inside the future, and waiting for it throws the stored error again
        // here. Without the wait it would go unnoticed.
        engine->recordBatteryHistoryNow().waitForFinished();
        ADD_FAILURE() << "recording without a battery did not fail";
    } catch (const Error& error) {
        EXPECT_EQ(error.description(), QStringLiteral("this computer reports no battery"));
    }
    EXPECT_EQ(log.matching(QStringLiteral("history.now")).size(), 1);
    // Here the caller brings the diagnostics, so it works although the machine reports no battery.
    engine->recordBatteryDiagnosticsNow(BatteryDiagnostics{}).waitForFinished();
    EXPECT_EQ(log.matching(QStringLiteral("history.now")).size(), 2);
}

TEST_F(TelemetryEngineTest, TimerTicksAreSkippedWhileAPassIsRunning)
{
    auto engine = make();
    SnapshotRecorder recorder;
    auto subscription = recorder.subscribe(*engine);
    settle(*engine);
    // One semaphore tells the test that the pass has begun, the other holds the pass until the
    // test lets it go on.
    QSemaphore entered;
    QSemaphore release;
    {
        QMutexLocker lock(&machine->mutex);
        machine->duringPass = [&] {
            entered.release();
            release.acquire();
        };
    }
    // The clock is moved directly because the tick helper would also wait for the pass, which is
    // being held up, and never return.
    clock->advance(1);
    // The five-second limit turns a pass that never starts into a failure instead of a hang.
    ASSERT_TRUE(entered.tryAcquire(1, 5000));
    for (int i = 0; i < 5; ++i)
        clock->advance(1); // all while the first pass is held up
    {
        QMutexLocker lock(&machine->mutex);
        // The hook is removed before the pass is let go, so the next pass runs through without
        // waiting for a release that nobody would give.
        machine->duringPass = nullptr;
    }
    release.release();
    settle(*engine);
    // The five ticks during the held pass were dropped and not queued; queued ones would bring the
    // count to six.
    EXPECT_EQ(machine->passes, 1);
    clock->advance(1);
    settle(*engine);
    EXPECT_EQ(machine->passes, 2) << "ticks resume once the pass is done";
}

// Subscribers come and go from several threads while the timer fires as fast
// as it can; at the end nothing is left subscribed, the timer is stopped and
// every handler (with what it captured) has been released.
TEST_F(TelemetryEngineTest, SubscribeAndDropRacingFastTicksLeavesNothingBehind)
{
    auto engine = make();
    // Each handler holds a copy of this pointer, so its use count at the end tells how many
    // handlers are still alive.
    auto captured = std::make_shared<int>(0);
    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        while (!stop.load()) {
            clock->fireAll();
            setCpuIdle(double(std::rand() % 100)); // new values, so ticks deliver
        }
    });
    std::vector<std::thread> subscribers;
    for (int t = 0; t < 4; ++t) {
        // The thread's number is captured by value because the loop variable changes while the
        // thread runs. Adding it to the round number makes the threads yield and cancel in
        // different rounds.
        subscribers.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Declared before the subscription, so the handle is dropped first and the context
                // goes after it.
                QObject context;
                auto subscription =
                    engine->subscribe(&context, [captured](const TelemetrySnapshot&) { ++*captured; });
                if ((i + t) % 3 == 0)
                    std::this_thread::yield();
                if ((i + t) % 5 == 0)
                    subscription.cancel(); // dropped early, possibly before it was added
            } // handle dropped, then its context destroyed
        });
    }
    // The main thread also subscribes and receives while the others race.
    SnapshotRecorder recorder;
    for (int i = 0; i < 50; ++i) {
        auto subscription = recorder.subscribe(*engine);
        test::drainMainThread();
    }
    for (auto& thread : subscribers)
        thread.join();
    // The ticker is stopped after the subscribers are joined, so ticks keep coming until the last
    // subscription is dropped.
    stop = true;
    ticker.join();
    settle(*engine);

    EXPECT_EQ(engine->subscriberCount().result(), 0);
    EXPECT_FALSE(engine->isSampling().result());
    EXPECT_EQ(clock->armedTimers(), 0);
    // A count of 1 means that just the local pointer is left.
    EXPECT_EQ(captured.use_count(), 1) << "a subscriber's handler outlived its subscription";
}

TEST_F(TelemetryEngineTest, SubscriptionEndsWithItsContextAndHandlesOutliveTheEngine)
{
    auto engine = make();
    auto context = std::make_unique<QObject>();
    int calls = 0;
    auto subscription = engine->subscribe(context.get(), [&](const TelemetrySnapshot&) { ++calls; });
    settle(*engine);
    EXPECT_EQ(engine->subscriberCount().result(), 1);
    // The handle is not cancelled here. The end of the context must remove the subscriber and stop
    // the timer by itself.
    context.reset();
    settle(*engine);
    EXPECT_FALSE(subscription.isActive());
    EXPECT_EQ(engine->subscriberCount().result(), 0);
    EXPECT_FALSE(engine->isSampling().result());

    QObject other;
    auto survivor = engine->subscribe(&other, [&](const TelemetrySnapshot&) { ++calls; });
    settle(*engine);
    // The engine goes first, while the handle and its context are still alive, which is the
    // reverse of the usual order.
    engine.reset();
    survivor = TelemetrySubscription(); // dropping a handle after the engine is gone is safe
    // No pass was run in this test, so neither subscriber had anything to receive.
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace quorvel
