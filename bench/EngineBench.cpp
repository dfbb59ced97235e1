// The telemetry engine on the live machine: what one foreground pass costs
// (every provider plus a fresh walk of every process), and what the engine
// costs the machine while it samples once a second.
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/LinuxTelemetrySources.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxInterfaceAddressSource.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationSource.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowOwnerSource.h"
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"
#include "QuorvelKit/Telemetry/ProcessEnergyProvider.h"
#include "QuorvelKit/Telemetry/SystemTelemetryClock.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "QuorvelKit/Telemetry/TelemetryProviderSet.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <sys/resource.h>
#include <unistd.h>

using namespace quorvel;

namespace {

// Wall time, moved 31 s further at every read, so each pass finds every cache
// (processes 5 s, disk 30 s) expired: the worst pass the engine can run.
class FastForwardClock final : public TelemetryClock {
public:
    Date now() const override { return Date::now().addingSeconds(31.0 * m_reads.fetch_add(1)); }
    std::unique_ptr<Timer> scheduleRepeating(std::chrono::milliseconds interval, std::chrono::milliseconds leeway,
                                             std::function<void()> fire) override
    {
        return m_system.scheduleRepeating(interval, leeway, std::move(fire));
    }

private:
    mutable std::atomic<long> m_reads{0};
    SystemTelemetryClock m_system;
};

// The system services the live providers use, as the programs' assemblies hand them over.
struct LiveMachine {
    LinuxDBusClient dbus;
    LinuxInterfaceAddressSource addresses;

    std::unique_ptr<TelemetryProviders> providers()
    {
        return std::make_unique<TelemetryProviderSet>(
            LinuxTelemetrySources::make(QStringLiteral("/"), LinuxTelemetrySources::Services{
                                                                 &dbus, &addresses, {}, [] { return DesktopApplicationIndex::shared(); }}),
            ServiceOwnerResolver::processOwnerLookup([] { return DesktopApplicationIndex::shared(); }), nullptr);
    }
};

double processSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

static void BM_ForegroundPassWithProcessWalk(benchmark::State& state)
{
    LiveMachine machine;
    TelemetryEngine::Dependencies d;
    d.providers = machine.providers();
    d.clock = std::make_shared<FastForwardClock>();
    TelemetryEngine engine(std::move(d));
    engine.snapshotNow().waitForFinished(); // baselines, desktop index, application facts
    qsizetype processes = 0;
    for (auto _ : state) {
        const TelemetrySnapshot snapshot = engine.snapshotNow().result();
        processes = snapshot.detailedProcesses.size();
        benchmark::DoNotOptimize(snapshot);
    }
    state.counters["processes"] = double(QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs).size());
    state.counters["listed"] = double(processes);
}
BENCHMARK(BM_ForegroundPassWithProcessWalk)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);

// One pass a second for 60 s with one subscriber, as the dashboard runs it;
// reports the engine's processor use in percent of one core.
static void BM_EngineCpuAtOnePassPerSecond(benchmark::State& state)
{
    LiveMachine machine;
    auto engine = std::make_unique<TelemetryEngine>(
        TelemetryEngine::Dependencies{machine.providers(), std::make_shared<SystemTelemetryClock>(), nullptr, nullptr});
    QObject subscriber;
    int delivered = 0;
    auto subscription = engine->subscribe(&subscriber, [&](const TelemetrySnapshot&) { ++delivered; });
    engine->setCadence(Cadence::foreground).waitForFinished();
    double percent = 0;
    for (auto _ : state) {
        const double before = processSeconds();
        QEventLoop loop;
        QTimer::singleShot(60 * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        percent = (processSeconds() - before) / 60.0 * 100.0;
    }
    state.counters["cpu_percent_of_one_core"] = percent;
    state.counters["delivered"] = delivered;
}
BENCHMARK(BM_EngineCpuAtOnePassPerSecond)->Unit(benchmark::kSecond)->Iterations(1);

// The process walk alone, sampled afresh every time (the running applications kept).
static void BM_ProcessWalk(benchmark::State& state)
{
    ProcessEnergyProvider provider =
        TelemetryProviderSet::processSampler(
            LinuxTelemetrySources::processReaders(QStringLiteral("/"), [] { return DesktopApplicationIndex::shared(); }),
            ServiceOwnerResolver::processOwnerLookup([] { return DesktopApplicationIndex::shared(); }));
    provider.appFactsTTL = 1e9;
    Date t = Date::now();
    provider.readAll(15, t, true);
    for (auto _ : state) {
        t = t.addingSeconds(6);
        benchmark::DoNotOptimize(provider.readAll(15, t, false));
    }
}
BENCHMARK(BM_ProcessWalk)->Unit(benchmark::kMillisecond)->UseRealTime();

// Finding the running applications among the machine's processes (every 10 s).
static void BM_RunningApplications(benchmark::State& state)
{
    LinuxRunningApplicationSource source(QStringLiteral("/proc"), ::getuid(), std::make_shared<XcbWindowOwnerSource>(),
                                         [] { return DesktopApplicationIndex::shared(); });
    QList<ProcessIdentity> all;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs))
        all.append({name.toInt(), 1, 0, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(source.runningApplications(all));
}
BENCHMARK(BM_RunningApplications)->Unit(benchmark::kMillisecond)->UseRealTime();
