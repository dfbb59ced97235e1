/*
 * Drives a LifecycleObserver with scripted lifecycle events and checks which cadences it sends on
 * and how long it holds back a system sleep. Events enter through ScriptedSource, which passes
 * them to the handler the observer registered in start, and leave as setCadence calls that
 * RecordingCadence keeps in order. The flush future returned for a suspension decides when the
 * sleep hold may go. The last test puts a real TelemetryEngine in place of the recorder.
 */
#include "QuorvelKit/Telemetry/LifecycleObserver.h"
#include "tests/Telemetry/EngineTestSupport.h"

#include <QPromise>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Records every cadence sent; the suspension's flush finishes when the test says.
class RecordingCadence final : public CadenceControl {
public:
    // A held suspension returns a started but unfinished future, which the test completes through
    // flush. Another held suspension replaces the promise, so a test must finish the one it cares
    // about first.
    QFuture<void> setCadence(Cadence cadence) override
    {
        sent.append(cadence);
        if (cadence != Cadence::suspended || !holdFlush)
            return QtFuture::makeReadyFuture();
        flush = std::make_shared<QPromise<void>>();
        flush->start();
        return flush->future();
    }
    QList<Cadence> sent;
    bool holdFlush = false;
    std::shared_ptr<QPromise<void>> flush;
};

class ScriptedSource final : public LifecycleEventSource {
public:
    void start(Handler h) override
    {
        ++starts;
        handler = std::move(h);
    }
    void stop() override
    {
        ++stops;
        handler = nullptr;
    }
    // Without a handler, before start or after stop, the event is dropped and the hold passed in
    // is let go on return.
    void emitEvent(LifecycleEvent event, SleepHold hold = {})
    {
        if (handler)
            handler(event, std::move(hold));
    }
    Handler handler;
    int starts = 0;
    int stops = 0;
};

using C = Cadence;
using E = LifecycleEvent;

class LifecycleObserverTest : public ::testing::Test {
protected:
    RecordingCadence engine;
    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
    // Declared after engine and source because it is built from them, and so destroyed before
    // them.
    LifecycleObserver observer{engine, source, flushDeadlineMs};
    static constexpr int flushDeadlineMs = 200;
};

TEST_F(LifecycleObserverTest, StartsOnceWithTheActiveCadenceAndStopsBySuspending)
{
    observer.start();
    observer.start();
    EXPECT_EQ(source->starts, 1);
    EXPECT_EQ(engine.sent, QList<C>{C::background}) << "a new observer asks for the background";

    observer.setActiveCadence(C::foreground);
    observer.setActiveCadence(C::foreground);
    EXPECT_EQ(engine.sent, (QList<C>{C::background, C::foreground})) << "the same value is sent once";

    observer.stop();
    EXPECT_EQ(source->stops, 1);
    EXPECT_EQ(engine.sent.last(), C::suspended);
    source->emitEvent(E::systemWillSleep);
    EXPECT_EQ(engine.sent.size(), 3) << "no events after stop";

    // The cadence set before stop survives it, so a restart sends foreground, not the initial
    // background.
    observer.start();
    EXPECT_EQ(source->starts, 2);
    EXPECT_EQ(engine.sent.last(), C::foreground);
}

TEST_F(LifecycleObserverTest, OneSuspensionPerSleepAndWakeAppliesWhatIsNeededNow)
{
    observer.start();
    observer.setActiveCadence(C::foreground);
    engine.sent.clear();

    // Screens first, then the system: one suspension; the later wake-type events do nothing.
    source->emitEvent(E::screensDidSleep);
    source->emitEvent(E::systemWillSleep);
    EXPECT_EQ(engine.sent, QList<C>{C::suspended});
    EXPECT_TRUE(observer.isSuspended());

    // Assigned while suspended: stored, not sent.
    observer.setActiveCadence(C::background);
    EXPECT_EQ(engine.sent, QList<C>{C::suspended});

    // The first wake event sends the stored background; the second finds the observer awake and
    // sends nothing.
    source->emitEvent(E::systemDidWake);
    source->emitEvent(E::screensDidWake);
    EXPECT_EQ(engine.sent, (QList<C>{C::suspended, C::background})) << "the cadence needed now";
    EXPECT_FALSE(observer.isSuspended());
}

TEST_F(LifecycleObserverTest, WakingWhenNothingNeedsDataStaysSuspended)
{
    observer.start();
    observer.setActiveCadence(C::foreground);
    observer.setActiveCadence(C::suspended);
    // Here the needed cadence is itself suspended, so becoming active again has nothing faster to
    // return to.
    source->emitEvent(E::sessionDidResignActive);
    source->emitEvent(E::sessionDidBecomeActive);
    EXPECT_EQ(engine.sent.last(), C::suspended);
    EXPECT_NE(engine.sent.last(), C::foreground) << "never the last non-suspended cadence";
}

TEST_F(LifecycleObserverTest, SleepWaitsForTheFlushOrTheDeadline)
{
    observer.start();
    engine.holdFlush = true;
    // A hold that raises its flag when the last copy goes.
    const auto holdRaising = [](std::shared_ptr<bool> flag) {
        // The int merely gives the hold something to own; the deleter does the work, and its copy
        // of flag keeps the bool alive.
        return LifecycleEventSource::SleepHold(new int(0), [flag](void* p) {
            delete static_cast<int*>(p);
            *flag = true;
        });
    };
    auto released = std::make_shared<bool>(false);
    source->emitEvent(E::systemWillSleep, holdRaising(released));
    // Gives queued work a chance to run, so a hold let go too early would show in the next check.
    test::drainMainThread();
    EXPECT_FALSE(*released) << "the system waits while the flush runs";
    engine.flush->finish();
    EXPECT_TRUE(test::waitUntil([&] { return *released; }));

    // A second sleep-type event while suspended lets its hold go at once.
    auto second = std::make_shared<bool>(false);
    // The first flush is already finished, so nothing is left to wait for and the hold goes within
    // the call.
    source->emitEvent(E::screensDidSleep, holdRaising(second));
    EXPECT_TRUE(*second);

    // The screens went off first and their flush still runs as the system
    // sleeps: the system waits for that flush too.
    source->emitEvent(E::systemDidWake);
    // This suspension carries no hold, yet holdFlush makes it open a new flush that the next event
    // must find still running.
    source->emitEvent(E::screensDidSleep);
    auto afterScreens = std::make_shared<bool>(false);
    source->emitEvent(E::systemWillSleep, holdRaising(afterScreens));
    test::drainMainThread();
    EXPECT_FALSE(*afterScreens) << "the screens' flush is not written yet";
    engine.flush->finish();
    EXPECT_TRUE(test::waitUntil([&] { return *afterScreens; }));

    // A flush that never finishes is waited for no longer than the deadline.
    source->emitEvent(E::systemDidWake);
    auto stuck = std::make_shared<bool>(false);
    source->emitEvent(E::systemWillSleep, holdRaising(stuck));
    test::drainMainThread();
    EXPECT_FALSE(*stuck);
    // The flush is left unfinished, so the 200 ms deadline must release the hold; a wait of up to
    // 200 + 5000 = 5200 ms leaves room on a slow machine.
    EXPECT_TRUE(test::waitUntil([&] { return *stuck; }, flushDeadlineMs + 5000));
}

// With a real engine: sleep flushes once and waking resumes sampling at the cadence needed.
TEST(LifecycleObserverWithEngine, SleepAndWakeDriveTheEngine)
{
    auto machine = std::make_shared<test::FakeMachine>();
    TelemetryEngine::Dependencies d;
    d.providers = std::make_unique<test::FakeProviders>(machine);
    d.clock = std::make_shared<test::ManualClock>();
    TelemetryEngine engine(std::move(d));
    auto source = std::make_shared<ScriptedSource>();
    LifecycleObserver observer(engine, source);
    QObject context;
    auto subscription = engine.subscribe(&context, [](const TelemetrySnapshot&) {});
    observer.start();
    observer.setActiveCadence(C::foreground);
    test::settle(engine);
    EXPECT_TRUE(engine.isSampling().result());

    source->emitEvent(E::systemWillSleep);
    source->emitEvent(E::screensDidSleep);
    test::settle(engine);
    EXPECT_FALSE(engine.isSampling().result());
    // Two sleep events in a row cause one suspension, hence one reset.
    EXPECT_EQ(machine->resets, 1);

    source->emitEvent(E::systemDidWake);
    test::settle(engine);
    EXPECT_EQ(engine.currentCadence().result(), C::foreground);
    EXPECT_TRUE(engine.isSampling().result());
}

} // namespace
} // namespace quorvel
