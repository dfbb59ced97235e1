#include "QuorvelKit/Telemetry/TelemetryEngine.h"

#include "QuorvelKit/Foundation/KitDefaults.h"
#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Foundation/MetricKind.h"
#include "QuorvelKit/Platform/Linux/HostnameSource.h"
#include "QuorvelKit/Platform/Linux/LinuxTelemetryProviders.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"
#include "QuorvelKit/Stores/SharedHistorySnapshot.h"
#include "QuorvelKit/Telemetry/FutureChain.h"
#include "QuorvelKit/Telemetry/SystemTelemetryClock.h"
#include "QuorvelKit/Telemetry/TelemetrySubscriberSlot.h"

#include <QMutex>
#include <QSysInfo>

#include <utility>

namespace quorvel {

namespace {

constexpr int processListLength = 15;
constexpr double widgetHistoryIntervalSeconds = 60.0;
// The computer's name changes rarely and may come over D-Bus: asked at most this often.
constexpr double computerNameLifetimeSeconds = 600.0;
// Charge-limit checks name this computer "host_local" among the user's devices.
constexpr const char* localDeviceId = "host_local";

QMutex sharedEngineMutex;
TelemetryEngine* sharedEngine = nullptr;

// The metric batch of one pass, one pair per present sample, in the order
// cpu, memory, disk, network, battery.
QList<std::pair<MetricKind, double>> metricBatch(const TelemetrySnapshot& snapshot)
{
    QList<std::pair<MetricKind, double>> batch;
    if (snapshot.cpu)
        batch.append({MetricKind::cpu, snapshot.cpu->busy()});
    if (snapshot.memory)
        batch.append({MetricKind::memory, snapshot.memory->usedFraction() * 100.0});
    if (snapshot.disk)
        batch.append({MetricKind::disk, snapshot.disk->usedFraction() * 100.0});
    if (snapshot.network)
        batch.append({MetricKind::network,
                      snapshot.network->downloadBytesPerSecond + snapshot.network->uploadBytesPerSecond});
    if (snapshot.battery)
        batch.append({MetricKind::battery, static_cast<double>(snapshot.battery->percentage())});
    return batch;
}

} // namespace

// Lets other threads (timers, subscription handles, change watchers) reach the
// engine only while it lives: the destructor closes the gate before tearing
// the executor down, and every hand-over happens under the gate's lock.
struct TelemetryEngine::Gate {
    explicit Gate(TelemetryEngine* owner) : engine(owner) {}

    template <typename F>
    void withEngine(F&& work)
    {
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

TelemetryEngine::TelemetryEngine(Dependencies dependencies)
    : m_providers(std::move(dependencies.providers)),
      m_clock(std::move(dependencies.clock)),
      m_services(std::move(dependencies.services)),
      m_recordsPasses(dependencies.recordsPasses),
      m_gate(std::make_shared<Gate>(this)),
      m_fileWriter(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.telemetry.files"),
                                                    kitdefaults::telemetryEngine::queuePriority)),
      m_executor(std::make_unique<SerialExecutor>(QString::fromLatin1(kitdefaults::telemetryEngine::queueLabel),
                                                  kitdefaults::telemetryEngine::queuePriority))
{
    // The flag may come over D-Bus: read it on the executor, never here.
    m_executor->post([this] { m_lowPowerModeEnabled = m_providers->isLowPowerModeEnabled(); });
}

TelemetryEngine::~TelemetryEngine()
{
    m_gate->close();
    // The timer and the readers live on the executor's thread and are destroyed there.
    m_executor->submit([this] {
        m_timer.reset();
        m_subscribers.clear();
        m_providers.reset();
    }).waitForFinished();
    m_executor.reset();
    m_fileWriter.reset();
}

TelemetryEngine& TelemetryEngine::shared()
{
    QMutexLocker lock(&sharedEngineMutex);
    if (!sharedEngine)
        sharedEngine = makeLive(false, TelemetryServices{}).release(); // never destroyed
    return *sharedEngine;
}

bool TelemetryEngine::installShared(std::unique_ptr<TelemetryEngine> engine)
{
    QMutexLocker lock(&sharedEngineMutex);
    if (sharedEngine)
        return false;
    sharedEngine = engine.release(); // never destroyed
    return true;
}

std::unique_ptr<TelemetryEngine> TelemetryEngine::makeLive(bool recordsPasses, TelemetryServices services)
{
    Dependencies dependencies;
    dependencies.providers = std::make_unique<LinuxTelemetryProviders>();
    dependencies.clock = std::make_shared<SystemTelemetryClock>();
    dependencies.services = std::move(services);
    if (!dependencies.services.computerName)
        dependencies.services.computerName = [] { return HostnameSource::shared().displayName(); };
    dependencies.recordsPasses = recordsPasses;
    return std::make_unique<TelemetryEngine>(std::move(dependencies));
}

template <typename F>
auto TelemetryEngine::submitPass(F&& work)
{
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
    if (m_subscribers.erase(id) > 0)
        updateTimer();
}

QFuture<qsizetype> TelemetryEngine::subscriberCount() const
{
    return m_executor->submit([this] { return static_cast<qsizetype>(m_subscribers.size()); });
}

QFuture<bool> TelemetryEngine::isSampling() const
{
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
    const CadenceTiming timing = *timerTiming(m_cadence);
    const quint64 generation = m_timerGeneration;
    std::weak_ptr<Gate> gate = m_gate;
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
    if (!m_passesInFlight.compare_exchange_strong(idle, 1))
        return;
    m_executor->post([this, generation] {
        if (m_timer && generation == m_timerGeneration)
            tick();
        m_passesInFlight.fetch_sub(1);
    });
}

void TelemetryEngine::tick()
{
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
    m_executor->post([this, promise] { futures::forward(applyCadence(m_preferredCadence), promise); });
    return promise->future();
}

QFuture<void> TelemetryEngine::applyCadence(Cadence cadence)
{
    if (cadence != Cadence::suspended) {
        m_preferredCadence = cadence;
        if (cadence != m_cadence) {
            m_cadence = cadence;
            updateTimer();
        }
        return QtFuture::makeReadyFuture();
    }
    if (m_cadence == Cadence::suspended)
        return QtFuture::makeReadyFuture();

    m_cadence = Cadence::suspended;
    m_providers->resetRateBaselines();
    m_lastNetworkAccumulateTime.reset();
    QFuture<void> flushed = QtFuture::makeReadyFuture();
    if (m_recordsPasses) {
        // One after another, each on its store's own executor.
        flushed = futures::inSequence({
            [usage = m_services.networkUsage] { return usage->flush(); },
            [cache = m_services.deviceCache] { return cache->flush(); },
            [sessions = m_services.networkSessions] { return sessions->flush(); },
        });
    }
    updateTimer();
    return flushed;
}

// MARK: the pass

void TelemetryEngine::installLowPowerObserverIfNeeded()
{
    if (m_lowPowerObserverInstalled)
        return;
    m_lowPowerObserverInstalled = true;
    std::weak_ptr<Gate> gate = m_gate;
    m_providers->watchLowPowerMode([gate] {
        if (auto strong = gate.lock())
            strong->withEngine([](TelemetryEngine& engine) {
                engine.m_executor->post(
                    [&engine] { engine.m_lowPowerModeEnabled = engine.m_providers->isLowPowerModeEnabled(); });
            });
    });
}

std::optional<DiskSample> TelemetryEngine::readDiskIfDue(Date now)
{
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
    const Date now = m_clock->now();
    const bool record = m_recordsPasses;
    TelemetrySnapshot snapshot;
    snapshot.timestamp = now;

    if (auto reading = m_providers->readBattery()) {
        snapshot.battery = reading->sample.withLowPowerMode(m_lowPowerModeEnabled);
        snapshot.batteryDiagnostics = reading->diagnostics;
    }
    if (record && snapshot.batteryDiagnostics)
        m_services.batteryHistory->recordIfNeeded(*snapshot.batteryDiagnostics, m_clock->now());
    if (record && snapshot.battery) {
        const bool charging = snapshot.battery->isCharging();
        const int percentage = snapshot.battery->percentage();
        postToMain([sessions = m_services.chargeSessions, charging, percentage, now] {
            sessions->processUpdate(charging, percentage, now, std::nullopt, std::nullopt, std::nullopt);
        });
    }

    snapshot.cpu = m_providers->readCPU();
    snapshot.gpu = m_providers->readGPU();
    snapshot.memory = m_providers->readMemory();
    snapshot.disk = readDiskIfDue(now);
    snapshot.network = m_providers->readNetwork(now);

    std::optional<double> batteryTemperature;
    if (snapshot.batteryDiagnostics)
        batteryTemperature = snapshot.batteryDiagnostics->temperature;
    snapshot.thermal = m_providers->readThermal(batteryTemperature);
    snapshot.fan = FanSample{{}, m_providers->isFanless()};

    if (m_cadence == Cadence::foreground) {
        ProcessEnergyReading processes = m_providers->readProcesses(processListLength, now, false);
        snapshot.topProcesses = std::move(processes.energy);
        snapshot.detailedProcesses = std::move(processes.aggregated);
        snapshot.insights = m_services.insights->evaluate(snapshot.cpu, snapshot.memory, snapshot.thermal,
                                                          snapshot.fan, snapshot.battery,
                                                          snapshot.batteryDiagnostics, snapshot.detailedProcesses, 0);
    }
    snapshot.frozenProcessesCount = 0;

    if (!record)
        return snapshot;

    if (snapshot.battery) {
        const bool charging = snapshot.battery->isCharging();
        const int percentage = snapshot.battery->percentage();
        postToMain([limit = m_services.chargeLimit, milestones = m_services.batteryMilestones, clock = m_clock,
                    name = computerName(now), charging, percentage] {
            limit->evaluateDevice(QString::fromLatin1(localDeviceId), name, percentage, charging);
            milestones->recordLocalState(percentage, charging, std::nullopt, std::nullopt, clock->now());
        });
    }
    if (snapshot.disk)
        postToMain([alerts = m_services.diskAlerts, disk = *snapshot.disk] { alerts->evaluateDiskSample(disk); });

    const auto batch = metricBatch(snapshot);
    if (!batch.isEmpty() && m_services.metricHistory)
        m_services.metricHistory->recordBatch(batch, now);

    if (snapshot.network) {
        const double elapsed = m_lastNetworkAccumulateTime ? now.secondsSince(*m_lastNetworkAccumulateTime) : 0.0;
        m_lastNetworkAccumulateTime = now;
        if (elapsed > 0) {
            m_services.networkUsage->accumulate(*snapshot.network, elapsed, std::nullopt, now);
            m_services.networkUsage->flushIfNeeded(now);
        }
        m_services.networkSessions->recordTelemetry(*snapshot.network, elapsed > 0 ? elapsed : 0.0);
    }

    m_services.deviceCache->updateBatteryState(snapshot.battery, snapshot.batteryDiagnostics);

    if (m_services.sharedFiles && now.secondsSince(m_lastWidgetSnapshotWrite) >= widgetHistoryIntervalSeconds) {
        m_lastWidgetSnapshotWrite = now;
        m_fileWriter->post([history = m_services.metricHistory, writer = m_services.sharedFiles,
                            widgets = m_services.widgets] {
            SharedHistorySnapshot::write(*writer, history ? history->allPoints() : MetricHistory{});
            widgets->reloadAllTimelines();
        });
    }
    return snapshot;
}

QString TelemetryEngine::computerName(Date now)
{
    if (!m_computerNameReadAt || now.secondsSince(*m_computerNameReadAt) >= computerNameLifetimeSeconds
        || now < *m_computerNameReadAt) {
        m_computerName = m_services.computerName ? m_services.computerName() : QSysInfo::machineHostName();
        m_computerNameReadAt = now;
    }
    // "Mac" stands for this computer when it has no name at all.
    return m_computerName.isEmpty() ? QStringLiteral("Mac") : m_computerName;
}

// MARK: history accessors

QFuture<QList<BatteryHistoryPoint>> TelemetryEngine::batteryHistory()
{
    return m_services.batteryHistory->fetchAll();
}

QFuture<void> TelemetryEngine::deleteBatteryHistory(const QUuid& id)
{
    return m_services.batteryHistory->deleteRecord(id);
}

QFuture<void> TelemetryEngine::recordBatteryDiagnosticsNow(const BatteryDiagnostics& diagnostics)
{
    if (!m_recordsPasses)
        return QtFuture::makeReadyFuture();
    return m_services.batteryHistory->recordNow(diagnostics, m_clock->now());
}

QFuture<void> TelemetryEngine::recordBatteryHistoryNow()
{
    auto promise = futures::startedPromise<void>();
    m_executor->post([this, promise] {
        const auto reading = m_providers->readBattery();
        if (!m_recordsPasses || !reading || !reading->diagnostics) {
            promise->finish(); // no battery, nothing to record
            return;
        }
        futures::forward(m_services.batteryHistory->recordNow(*reading->diagnostics, m_clock->now()), promise);
    });
    return promise->future();
}

QFuture<QList<DailyNetworkUsagePoint>> TelemetryEngine::networkDailyTotals(int days)
{
    return m_services.networkUsage->dailyTotals(days);
}

QFuture<DailyNetworkUsagePoint> TelemetryEngine::todayNetworkUsage()
{
    return m_services.networkUsage->todayTotal(m_clock->now());
}

} // namespace quorvel
