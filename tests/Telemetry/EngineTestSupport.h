#pragma once

#include "QuorvelKit/Telemetry/NetworkProvider.h"
#include "QuorvelKit/Telemetry/TelemetryClock.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "QuorvelKit/Telemetry/TelemetryProviders.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <list>
#include <memory>

namespace quorvel::test {

// A clock that moves only when told, with timers the test fires by advancing
// it. Timers fire on the test's thread, as a system timer would on its own.
class ManualClock final : public TelemetryClock {
public:
    explicit ManualClock(Date start = Date(700000000.0)) : m_now(start) {}

    Date now() const override;
    std::unique_ptr<Timer> scheduleRepeating(std::chrono::milliseconds interval, std::chrono::milliseconds leeway,
                                             std::function<void()> fire) override;

    // Moves time forward, firing every timer whose deadline is reached on the way.
    void advance(double seconds);
    // Fires every armed timer now, without moving time.
    void fireAll();

    int armedTimers() const;
    int timersCreated() const { return m_created.load(); }
    std::chrono::milliseconds lastInterval() const;
    std::chrono::milliseconds lastLeeway() const;

private:
    struct Entry {
        quint64 id;
        std::chrono::milliseconds interval;
        std::chrono::milliseconds leeway;
        Date nextDeadline;
        std::function<void()> fire;
    };
    class ManualTimer;

    mutable QMutex m_mutex;
    Date m_now;
    std::list<Entry> m_timers;
    quint64 m_nextId = 1;
    std::atomic<int> m_created{0};
    std::chrono::milliseconds m_lastInterval{0};
    std::chrono::milliseconds m_lastLeeway{0};
};

// Programmable machine readers, shared with the test while the engine owns them.
struct FakeMachine {
    mutable QMutex mutex;
    std::optional<TelemetryProviders::BatteryReading> battery;
    std::optional<CPUSample> cpu;
    std::optional<GPUSample> gpu;
    std::optional<MemorySample> memory;
    std::optional<DiskSample> disk;
    std::optional<NetworkSample> network;
    // When set, network samples come from a real network provider over these
    // counters in place of `network`, so a reset makes the next read seed afresh.
    std::shared_ptr<NetworkCounterSource> networkCounters;
    bool fanless = false;
    ProcessEnergyReading processes;
    bool lowPowerMode = false;
    std::function<void()> lowPowerWatcher;
    // Called inside every pass (from the battery read), for tests that hold a pass up.
    std::function<void()> duringPass;

    int diskReads = 0;
    int processReads = 0;
    int resets = 0;
    int passes = 0;
};

class FakeProviders final : public TelemetryProviders {
public:
    explicit FakeProviders(std::shared_ptr<FakeMachine> machine) : m(std::move(machine)) {}

    std::optional<BatteryReading> readBattery() override;
    std::optional<CPUSample> readCPU() override;
    std::optional<GPUSample> readGPU() override;
    std::optional<MemorySample> readMemory() override;
    std::optional<DiskSample> readDisk(Date now) override;
    std::optional<NetworkSample> readNetwork(Date at) override;
    ThermalSample readThermal(std::optional<double> batteryTemperature) override;
    FanSample readFans() override;
    ProcessEnergyReading readProcesses(int maxCount, Date at, bool force) override;
    void resetRateBaselines() override;
    bool isLowPowerModeEnabled() override;
    void watchLowPowerMode(std::function<void()> changed) override;

private:
    std::shared_ptr<FakeMachine> m;
    std::unique_ptr<NetworkProvider> m_network; // over m->networkCounters
};

// Collects the snapshots delivered to one subscriber on the main thread.
class SnapshotRecorder : public QObject {
public:
    TelemetrySubscription subscribe(TelemetryEngine& engine);
    QList<TelemetrySnapshot> received;
};

// Lets the main thread handle what is queued for it now (deliveries, main-thread tasks).
void drainMainThread();
// Waits until the engine has run everything posted to it so far.
void settle(TelemetryEngine& engine);

} // namespace quorvel::test
