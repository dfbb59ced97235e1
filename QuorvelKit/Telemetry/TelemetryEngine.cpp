/*
 * Samples the machine on one serial executor and hands the snapshots to subscribers. A timer tick
 * or refreshNow() leads to tick(), which calls buildSnapshot() and offers the result when its
 * values differ from those last delivered. Public calls post their work to the executor and return
 * futures, so the sampling state needs no lock; the in-flight pass count is atomic because it is
 * also changed from other threads. The timer exists while there are subscribers and the cadence is
 * not suspended.
 */
#include "QuorvelKit/Telemetry/TelemetryEngine.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitDefaults.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Telemetry/FutureChain.h"
#include "QuorvelKit/Telemetry/TelemetrySubscriberSlot.h"

#include <QMutex>

#include <utility>

namespace quorvel {

namespace {

constexpr int processListLength = 15;

} // namespace

// Lets other threads (timers, subscription handles, change watchers) reach the
// engine only while it lives: the destructor closes the gate before tearing
// the executor down, and every hand-over happens under the gate's lock.
struct TelemetryEngine::Gate {
    explicit Gate(TelemetryEngine* owner) : engine(owner) {}

    template <typename F>
    void withEngine(F&& work)
    {
        // Held for the whole of `work`, so close() waits for a hand-over in progress. The mutex is
        // not recursive: `work` must not enter the gate again, and should do no more than post.
        QMutexLocker lock(&mutex);
        if (engine)
            work(*engine);
    }
    void close()
    {
        QMutexLocker lock(&mutex);
        engine = nullptr;
    }

    QMutex mutex;
    TelemetryEngine* engine;
};

// Members initialise in declaration order, so the executor comes last and its first task finds the
// providers and the gate ready. Missing insights are replaced by a base service, which lets
// buildSnapshot() call it unchecked; the recorder may stay null and is tested at each use.
TelemetryEngine::TelemetryEngine(Dependencies dependencies)
    : m_providers(std::move(dependencies.providers)),
      m_clock(std::move(dependencies.clock)),
      m_insights(dependencies.insights ? std::move(dependencies.insights) : std::make_shared<InsightsService>()),
      m_recorder(std::move(dependencies.recorder)),
      m_gate(std::make_shared<Gate>(this)),
      m_executor(std::make_unique<SerialExecutor>(QString::fromLatin1(kitdefaults::telemetryEngine::queueLabel),
                                                  kitdefaults::telemetryEngine::queuePriority))
{
    // The flag may come over D-Bus: read it on the executor, never here.
    m_executor->post([this] { m_lowPowerModeEnabled = m_providers->isLowPowerModeEnabled(); });
}

TelemetryEngine::~TelemetryEngine()
{
    // Must come first: once this returns, no callback can reach m_executor through the gate while
    // it is being torn down.
    m_gate->close();
    // The timer and the readers live on the executor's thread and are destroyed there.
    m_executor->submit([this] {
        m_timer.reset();
        m_subscribers.clear();
        m_providers.reset();
    }).waitForFinished();
    m_executor.reset();
}

TelemetryEngine& TelemetryEngine::shared()
{
    return SharedInstance<TelemetryEngine>::get("TelemetryEngine::shared()");
}

template <typename F>
auto TelemetryEngine::submitPass(F&& work)
{
    // Counted before queuing, not when the work starts, so a tick that arrives while this pass
    // still waits its turn is skipped too. Done takes the count back when `work` returns or
    // throws.
    m_passesInFlight.fetch_add(1);
    return m_executor->submit([this, fn = std::forward<F>(work)]() mutable {
        struct Done {
            std::atomic<int>& count;
            ~Done() { count.fetch_sub(1); }
        } done{m_passesInFlight};
        return fn();
    });
}

// MARK: subscribers

TelemetrySubscription TelemetryEngine::subscribe(QObject* context, SnapshotHandler onSnapshot)
{
    Q_ASSERT(context);
    const quint64 id = m_nextSubscriberId.fetch_add(1);
    std::weak_ptr<Gate> gate = m_gate;
    // The cancel callback may run on any thread and after the engine is gone, hence the weak gate.
    // It posts the removal because m_subscribers belongs to the executor.
    auto slot = TelemetrySubscriberSlot::create(id, context, std::move(onSnapshot), [gate](quint64 subscriberId) {
        if (auto strong = gate.lock())
            strong->withEngine([subscriberId](TelemetryEngine& engine) {
                engine.m_executor->post([&engine, subscriberId] { engine.removeSubscriber(subscriberId); });
            });
    });
    m_executor->post([this, slot] { addSubscriber(slot); });
    return TelemetrySubscription(slot);
}

void TelemetryEngine::addSubscriber(const std::shared_ptr<TelemetrySubscriberSlot>& slot)
{
    if (slot->isCancelled())
        return; // dropped before it got here; its removal finds nothing
    m_subscribers[slot->id()] = slot;
    if (m_lastSnapshot)
        slot->offer(*m_lastSnapshot);
    updateTimer();
}

void TelemetryEngine::removeSubscriber(quint64 id)
{
    // An id that was never added, or is already gone, erases nothing and leaves the running timer
    // undisturbed.
    if (m_subscribers.erase(id) > 0)
        updateTimer();
}

QFuture<qsizetype> TelemetryEngine::subscriberCount() const
{
    return m_executor->submit([this] { return static_cast<qsizetype>(m_subscribers.size()); });
}

QFuture<bool> TelemetryEngine::isSampling() const
{
    // The timer pointer doubles as the sampling flag: updateTimer() leaves it null without
    // subscribers or in suspension.
    return m_executor->submit([this] { return m_timer != nullptr; });
}

QFuture<Cadence> TelemetryEngine::currentCadence() const
{
    return m_executor->submit([this] { return m_cadence; });
}

// MARK: timer and passes

void TelemetryEngine::updateTimer()
{
    // A new generation makes ticks still queued from the old timer do nothing.
    ++m_timerGeneration;
    m_timer.reset();
    if (m_subscribers.empty() || m_cadence == Cadence::suspended)
        return;
    // Dereferenced unchecked: this relies on the suspended case having returned above and on each
    // other cadence having a timing.
    const CadenceTiming timing = *timerTiming(m_cadence);
    const quint64 generation = m_timerGeneration;
    std::weak_ptr<Gate> gate = m_gate;
    // The callback carries the generation it was created with. If a tick of generation 4 is queued
    // and a new subscriber then moves the counter to 5, the check in timerFired() drops that tick.
    m_timer = m_clock->scheduleRepeating(timing.interval, timing.leeway, [gate, generation] {
        if (auto strong = gate.lock())
            strong->withEngine([generation](TelemetryEngine& engine) { engine.timerFired(generation); });
    });
}

void TelemetryEngine::timerFired(quint64 generation)
{
    // A tick while the previous pass is still queued or running is skipped, so
    // passes never pile up behind a slow one.
    int idle = 0;
    // Claims the pass by moving the count from 0 to 1. With two refreshes pending the count is 2,
    // the exchange fails and the count stays 2.
    if (!m_passesInFlight.compare_exchange_strong(idle, 1))
        return;
    m_executor->post([this, generation] {
        if (m_timer && generation == m_timerGeneration)
            tick();
        // Runs for a stale tick as well; otherwise the count would stay at 1 and later ticks would
        // all be skipped.
        m_passesInFlight.fetch_sub(1);
    });
}

void TelemetryEngine::tick()
{
    // The pass is recorded inside buildSnapshot(), before the comparison, so a recorder also gets
    // passes whose values are not delivered.
    TelemetrySnapshot snapshot = buildSnapshot();
    if (m_lastDelivered && m_lastDelivered->hasSameValues(snapshot))
        return; // nothing new for the subscribers; they keep the older timestamp
    m_lastDelivered = snapshot;
    m_lastSnapshot = snapshot;
    for (const auto& entry : m_subscribers)
        entry.second->offer(snapshot);
}

QFuture<void> TelemetryEngine::refreshNow()
{
    return submitPass([this] { tick(); });
}

QFuture<TelemetrySnapshot> TelemetryEngine::snapshotNow()
{
    // Recorded like any other pass, but not offered to current subscribers.
    return submitPass([this] {
        TelemetrySnapshot snapshot = buildSnapshot();
        m_lastSnapshot = snapshot;
        return snapshot;
    });
}

// MARK: cadence

QFuture<void> TelemetryEngine::setCadence(Cadence cadence)
{
    auto promise = futures::startedPromise<void>();
    m_executor->post([this, cadence, promise] { futures::forward(applyCadence(cadence), promise); });
    return promise->future();
}

QFuture<void> TelemetryEngine::resumeFromSuspension()
{
    auto promise = futures::startedPromise<void>();
    // The preferred cadence is read inside the task, since it is executor state.
    m_executor->post([this, promise] { futures::forward(applyCadence(m_preferredCadence), promise); });
    return promise->future();
}

QFuture<void> TelemetryEngine::applyCadence(Cadence cadence)
{
    // Suspending leaves m_preferredCadence alone: after foreground, then suspended, it still says
    // foreground, and that is what resumeFromSuspension() applies. Asking for the current cadence
    // again does not restart the timer.
    if (cadence != Cadence::suspended) {
        m_preferredCadence = cadence;
        if (cadence != m_cadence) {
            m_cadence = cadence;
            updateTimer();
        }
        return QtFuture::makeReadyFuture();
    }
    // A repeated suspension finishes at once: it neither flushes again nor waits for the first
    // flush.
    if (m_cadence == Cadence::suspended)
        return QtFuture::makeReadyFuture();

    m_cadence = Cadence::suspended;
    // Without this, the first rates after resuming would be measured across the whole pause.
    m_providers->resetRateBaselines();
    QFuture<void> flushed = m_recorder ? m_recorder->flush() : QtFuture::makeReadyFuture();
    updateTimer();
    return flushed;
}

// MARK: the pass

void TelemetryEngine::installLowPowerObserverIfNeeded()
{
    // Each pass comes through here, but watchLowPowerMode() may be called once, so the flag is set
    // before registering.
    if (m_lowPowerObserverInstalled)
        return;
    m_lowPowerObserverInstalled = true;
    std::weak_ptr<Gate> gate = m_gate;
    m_providers->watchLowPowerMode([gate] {
        if (auto strong = gate.lock())
            strong->withEngine([](TelemetryEngine& engine) {
                // The change notice carries no value and may come from any thread, so the mode is
                // read again on the executor.
                engine.m_executor->post(
                    [&engine] { engine.m_lowPowerModeEnabled = engine.m_providers->isLowPowerModeEnabled(); });
            });
    });
}

std::optional<DiskSample> TelemetryEngine::readDiskIfDue(Date now)
{
    // The comparison is strict: with an interval of 60 seconds, say, a pass 59 seconds after the
    // last read reuses m_lastDisk and one at 60 reads again.
    if (m_lastDiskRead && now.secondsSince(*m_lastDiskRead) < m_diskRefreshInterval)
        return m_lastDisk;
    // An absent answer is kept too: it is not asked again before the interval ends.
    m_lastDisk = m_providers->readDisk(m_clock->now());
    m_lastDiskRead = now;
    return m_lastDisk;
}

TelemetrySnapshot TelemetryEngine::buildSnapshot()
{
    installLowPowerObserverIfNeeded();
    // One moment serves the timestamp, the disk interval, the network rates and the process
    // reading.
    const Date now = m_clock->now();
    TelemetrySnapshot snapshot;
    snapshot.timestamp = now;

    if (auto reading = m_providers->readBattery()) {
        snapshot.battery = reading->sample.withLowPowerMode(m_lowPowerModeEnabled);
        snapshot.batteryDiagnostics = reading->diagnostics;
    }
    // Processor and graphics come before the thermal reading, which may weigh the loads they have
    // just measured.
    snapshot.cpu = m_providers->readCPU();
    snapshot.gpu = m_providers->readGPU();
    snapshot.memory = m_providers->readMemory();
    snapshot.disk = readDiskIfDue(now);
    snapshot.network = m_providers->readNetwork(now);

    std::optional<double> batteryTemperature;
    if (snapshot.batteryDiagnostics)
        batteryTemperature = snapshot.batteryDiagnostics->temperature;
    snapshot.thermal = m_providers->readThermal(batteryTemperature);
    snapshot.fan = m_providers->readFans();

    // In other cadences the process lists and insights keep their default values.
    if (m_cadence == Cadence::foreground) {
        ProcessEnergyReading processes = m_providers->readProcesses(processListLength, now, false);
        snapshot.topProcesses = std::move(processes.energy);
        snapshot.detailedProcesses = std::move(processes.aggregated);
        // Reads the list from the snapshot, so it must follow the moves above.
        snapshot.insights = m_insights->evaluate(snapshot.cpu, snapshot.memory, snapshot.thermal, snapshot.fan,
                                                 snapshot.battery, snapshot.batteryDiagnostics,
                                                 snapshot.detailedProcesses, 0);
    }
    snapshot.frozenProcessesCount = 0;

    // Comes last, so the recorder receives the completed snapshot.
    if (m_recorder)
        m_recorder->recordPass(snapshot);
    return snapshot;
}

// MARK: recording on demand

QFuture<void> TelemetryEngine::recordBatteryDiagnosticsNow(const BatteryDiagnostics& diagnostics)
{
    // Runs on the caller's thread: it touches no executor-only state, and m_recorder is const.
    if (!m_recorder)
        return QtFuture::makeReadyFuture();
    return m_recorder->recordBatteryDiagnosticsNow(diagnostics, m_clock->now());
}

QFuture<void> TelemetryEngine::recordBatteryHistoryNow()
{
    auto promise = futures::startedPromise<void>();
    m_executor->post([this, promise] {
        if (!m_recorder) {
            promise->finish(); // a display-only engine leaves the history alone
            return;
        }
        // Read on the executor, where provider calls belong, but not counted as a pass, so ticks
        // are not skipped for it.
        const auto reading = m_providers->readBattery();
        if (!reading || !reading->diagnostics) {
            // Nothing to record: the caller learns why.
            promise->setException(std::make_exception_ptr(Error(
                !reading ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "this computer reports no battery"))
                         : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the battery does not report its health")))));
            // Setting the exception does not finish the promise by itself.
            promise->finish();
            return;
        }
        futures::forward(m_recorder->recordBatteryDiagnosticsNow(*reading->diagnostics, m_clock->now()), promise);
    });
    return promise->future();
}

} // namespace quorvel
