#pragma once

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/DiskSample.h"
#include "QuorvelKit/Foundation/KitDefaults.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"
#include "QuorvelKit/Telemetry/Cadence.h"
#include "QuorvelKit/Telemetry/CadenceControl.h"
#include "QuorvelKit/Telemetry/InsightsService.h"
#include "QuorvelKit/Telemetry/PassSink.h"
#include "QuorvelKit/Telemetry/TelemetryClock.h"
#include "QuorvelKit/Telemetry/TelemetryProviders.h"
#include "QuorvelKit/Telemetry/TelemetrySubscription.h"

#include <QFuture>
#include <QList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QObject;

namespace quorvel {

class TelemetrySubscriberSlot;

// The heartbeat: samples the machine on a repeating timer while anybody
// listens and delivers each new snapshot to every subscriber.
//
// A serialized object: its state lives on its own executor
// ("com.quorvel.telemetry", below normal priority) and every operation runs
// there, one at a time; callers get futures. Each pass reads the providers
// into one snapshot and hands it to the engine's pass recorder, when it has
// one, which launches the recording work (histories, charge sessions, battery
// and disk checks, network usage and sessions, the device cache, the widget
// history file). None of that work is awaited: a pass never blocks on a
// store, the main thread or a file.
//
// Only the application's engine has a recorder. The widget program's engine
// samples for display only and never writes a shared file or a store.
class TelemetryEngine final : public CadenceControl {
public:
    using SnapshotHandler = std::function<void(const TelemetrySnapshot&)>;

    struct Dependencies {
        std::unique_ptr<TelemetryProviders> providers;
        std::shared_ptr<TelemetryClock> clock;
        // Asked in foreground passes; none: no insights.
        std::shared_ptr<InsightsService> insights;
        // Records each pass and flushes at suspension; none: nothing is recorded.
        std::shared_ptr<PassSink> recorder;
    };

    explicit TelemetryEngine(Dependencies dependencies);
    // Stops the timer, finishes queued work and joins the executor. Handles of
    // live subscriptions stay safe to drop afterwards.
    ~TelemetryEngine() override;
    TelemetryEngine(const TelemetryEngine&) = delete;
    TelemetryEngine& operator=(const TelemetryEngine&) = delete;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static TelemetryEngine& shared();

    // Subscribes: `onSnapshot` runs on `context`'s thread for each delivered
    // snapshot, newest only, until the returned handle is dropped or `context`
    // is destroyed. A new subscriber first receives the last snapshot taken,
    // if any. The first subscriber starts the timer.
    TelemetrySubscription subscribe(QObject* context, SnapshotHandler onSnapshot);

    QFuture<qsizetype> subscriberCount() const;
    QFuture<bool> isSampling() const;
    QFuture<Cadence> currentCadence() const;

    // Runs one pass now and delivers it like a timer tick.
    QFuture<void> refreshNow();
    // Builds a snapshot on demand. It becomes what a new subscriber is shown
    // first, but the next tick still compares with what subscribers last got.
    QFuture<TelemetrySnapshot> snapshotNow();

    // Switches the cadence. Entering `suspended` stops the timer, forgets every
    // rate baseline and flushes network usage, the device cache and the network
    // session; the future finishes once that flush has been written. Any other
    // cadence becomes the preferred one and leaves a suspension.
    QFuture<void> setCadence(Cadence cadence) override;
    // Returns to the last non-suspended cadence asked for.
    QFuture<void> resumeFromSuspension();

    // Record a battery history point at once; an engine that does not record
    // passes leaves the history alone. Recording the battery read now fails
    // with an Error saying why when there is no battery or it reports no
    // health.
    QFuture<void> recordBatteryDiagnosticsNow(const BatteryDiagnostics& diagnostics);
    QFuture<void> recordBatteryHistoryNow();

private:
    struct Gate;

    // Executor side.
    void addSubscriber(const std::shared_ptr<TelemetrySubscriberSlot>& slot);
    void removeSubscriber(quint64 id);
    void updateTimer();
    void timerFired(quint64 generation);
    void tick();
    TelemetrySnapshot buildSnapshot();
    std::optional<DiskSample> readDiskIfDue(Date now);
    QFuture<void> applyCadence(Cadence cadence);
    void installLowPowerObserverIfNeeded();

    // Runs `work` on the executor as one pass, so timer ticks skip while it runs.
    template <typename F>
    auto submitPass(F&& work);

    std::unique_ptr<TelemetryProviders> m_providers;
    std::shared_ptr<TelemetryClock> m_clock;
    std::shared_ptr<InsightsService> m_insights;
    const std::shared_ptr<PassSink> m_recorder;

    std::shared_ptr<Gate> m_gate;
    std::atomic<int> m_passesInFlight{0};
    std::atomic<quint64> m_nextSubscriberId{1};

    // State below is touched only on m_executor.
    bool m_lowPowerModeEnabled = false;
    bool m_lowPowerObserverInstalled = false;
    std::map<quint64, std::shared_ptr<TelemetrySubscriberSlot>> m_subscribers;
    std::unique_ptr<TelemetryClock::Timer> m_timer;
    quint64 m_timerGeneration = 0;
    Cadence m_cadence = Cadence::foreground;
    Cadence m_preferredCadence = Cadence::foreground;
    // What subscribers were last given: ticks compare with it.
    std::optional<TelemetrySnapshot> m_lastDelivered;
    // The newest snapshot delivered or taken on demand: replayed to new subscribers.
    std::optional<TelemetrySnapshot> m_lastSnapshot;
    std::optional<DiskSample> m_lastDisk;
    std::optional<Date> m_lastDiskRead;
    double m_diskRefreshInterval = kitdefaults::telemetryEngine::diskRefreshIntervalSeconds;

    // Declared last: destroyed first, after the destructor drained it.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
