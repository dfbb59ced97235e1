/*
 * Implements the hand-driven clock and the scripted providers that let engine tests run without
 * real time or hardware. A test changes the shared machine state, advances the clock so that timer
 * callbacks run on the calling thread, then settles the engine and looks at the recorded
 * snapshots. Clock and machine each have a mutex, and callbacks supplied from outside are run with
 * it released, so they can call back into the same object.
 */
#include "tests/Telemetry/EngineTestSupport.h"

#include <QEventLoop>

namespace quorvel::test {

// Handle for one armed timer: destroying it removes the clock's entry with the same id. It holds a
// plain reference, so the clock must outlive its timers. The destructor takes the clock's mutex
// and therefore must not run while that mutex is held.
class ManualClock::ManualTimer final : public TelemetryClock::Timer {
public:
    ManualTimer(ManualClock& clock, quint64 id) : m_clock(clock), m_id(id) {}
    ~ManualTimer() override
    {
        QMutexLocker lock(&m_clock.m_mutex);
        m_clock.m_timers.remove_if([this](const Entry& e) { return e.id == m_id; });
    }

private:
    ManualClock& m_clock;
    quint64 m_id;
};

Date ManualClock::now() const
{
    QMutexLocker lock(&m_mutex);
    return m_now;
}

std::unique_ptr<TelemetryClock::Timer> ManualClock::scheduleRepeating(std::chrono::milliseconds interval,
                                                                      std::chrono::milliseconds leeway,
                                                                      std::function<void()> fire)
{
    QMutexLocker lock(&m_mutex);
    const quint64 id = m_nextId++;
    // The first deadline is one full interval away, so 1500 ms means 1.5 s from now. Leeway is
    // only recorded and never shifts a deadline.
    m_timers.push_back({id, interval, leeway, m_now.addingSeconds(interval.count() / 1000.0), std::move(fire)});
    m_lastInterval = interval;
    m_lastLeeway = leeway;
    m_created.fetch_add(1);
    return std::make_unique<ManualTimer>(*this, id);
}

// Steps from deadline to deadline instead of jumping: with a 2 s timer just armed, advance(5)
// fires at 2 and 4, ends at 5 and leaves the next deadline at 6. Intervals must be above zero, or
// the loop would never pass the target.
void ManualClock::advance(double seconds)
{
    Date target;
    {
        QMutexLocker lock(&m_mutex);
        target = m_now.addingSeconds(seconds);
    }
    for (;;) {
        std::function<void()> fire;
        {
            QMutexLocker lock(&m_mutex);
            Entry* due = nullptr;
            // The search restarts after every callback, so timers added or dropped by it are
            // respected. On equal deadlines the strict comparison picks the timer scheduled first.
            for (Entry& entry : m_timers)
                if (entry.nextDeadline <= target && (!due || entry.nextDeadline < due->nextDeadline))
                    due = &entry;
            if (!due) {
                m_now = target;
                return;
            }
            // Time moves before the callback runs, so now() inside it gives the deadline, not the
            // final target.
            m_now = due->nextDeadline;
            due->nextDeadline = due->nextDeadline.addingSeconds(due->interval.count() / 1000.0);
            // A copy is needed because the callback may destroy its own timer, and with it this
            // entry.
            fire = due->fire;
        }
        fire();
    }
}

void ManualClock::fireAll()
{
    // The callbacks are copied first, so timers armed by one of them wait for a later call.
    // Deadlines stay as they were.
    std::vector<std::function<void()>> fires;
    {
        QMutexLocker lock(&m_mutex);
        for (const Entry& entry : m_timers)
            fires.push_back(entry.fire);
    }
    for (auto& fire : fires)
        fire();
}

int ManualClock::armedTimers() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_timers.size());
}

std::chrono::milliseconds ManualClock::lastInterval() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastInterval;
}

std::chrono::milliseconds ManualClock::lastLeeway() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastLeeway;
}

std::optional<TelemetryProviders::BatteryReading> FakeProviders::readBattery()
{
    std::function<void()> hold;
    {
        QMutexLocker lock(&m->mutex);
        ++m->passes;
        // The hook runs between two separate locks. A test can thus change the machine while a
        // pass is held up, and the battery value returned is the one set by the time the hook
        // ends.
        hold = m->duringPass;
    }
    if (hold)
        hold();
    QMutexLocker lock(&m->mutex);
    return m->battery;
}

std::optional<CPUSample> FakeProviders::readCPU()
{
    QMutexLocker lock(&m->mutex);
    return m->cpu;
}

std::optional<GPUSample> FakeProviders::readGPU()
{
    QMutexLocker lock(&m->mutex);
    return m->gpu;
}

std::optional<MemorySample> FakeProviders::readMemory()
{
    QMutexLocker lock(&m->mutex);
    return m->memory;
}

std::optional<DiskSample> FakeProviders::readDisk(Date)
{
    QMutexLocker lock(&m->mutex);
    ++m->diskReads;
    return m->disk;
}

std::optional<NetworkSample> FakeProviders::readNetwork(Date at)
{
    QMutexLocker lock(&m->mutex);
    if (!m->networkCounters)
        return m->network;
    // Built on first use and then kept, because rates need the counters of the previous read.
    if (!m_network)
        m_network = std::make_unique<NetworkProvider>(m->networkCounters);
    return m_network->read(at);
}

ThermalSample FakeProviders::readThermal(std::optional<double> batteryTemperature)
{
    ThermalSample sample;
    sample.batteryTemperature = batteryTemperature;
    return sample;
}

FanSample FakeProviders::readFans()
{
    QMutexLocker lock(&m->mutex);
    return FanSample{{}, m->fanless};
}

ProcessEnergyReading FakeProviders::readProcesses(int, Date, bool)
{
    QMutexLocker lock(&m->mutex);
    ++m->processReads;
    return m->processes;
}

void FakeProviders::resetRateBaselines()
{
    QMutexLocker lock(&m->mutex);
    ++m->resets;
    // Before the first counter-based read there is no provider yet, so the reset is only counted.
    if (m_network)
        m_network->reset();
}

bool FakeProviders::isLowPowerModeEnabled()
{
    QMutexLocker lock(&m->mutex);
    return m->lowPowerMode;
}

void FakeProviders::watchLowPowerMode(std::function<void()> changed)
{
    QMutexLocker lock(&m->mutex);
    m->lowPowerWatcher = std::move(changed);
}

TelemetrySubscription SnapshotRecorder::subscribe(TelemetryEngine& engine)
{
    // The callback writes through this recorder, which must still exist whenever a snapshot is
    // delivered.
    return engine.subscribe(this, [this](const TelemetrySnapshot& snapshot) { received.append(snapshot); });
}

void drainMainThread()
{
    // Repeated so that events queued by earlier handlers get their turn. It does not wait for work
    // that other threads have yet to post.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void settle(TelemetryEngine& engine)
{
    // The engine must finish first: draining earlier could miss deliveries it is still about to
    // queue.
    engine.subscriberCount().waitForFinished();
    drainMainThread();
}

} // namespace quorvel::test
