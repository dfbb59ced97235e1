// What the system screen costs while shown: each telemetry pass brings new
// figures (loads, memory, fifteen applications whose shares change) and the
// screen redraws what changed and repaints, as the event loop does after a
// tick. Budgets: a redraw under 8 ms at the 95th percentile, and under 2 % of
// a core at the foreground cadence of one pass a second (an optimised build;
// sanitizer builds are several times slower). bench/system-tab runs it with
// pidstat -u 1 beside it, which reports the same process's processor share.
#include "bench/ProcessTicks.h"
#include "Quorvel/Dashboard/OverlaySheetPresenter.h"
#include "Quorvel/System/SystemTabView.h"

#include "QuorvelKit/Care/ProcessManager.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/Linux/Proc/PidfdProcessControl.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

using namespace quorvel;

namespace {

constexpr int passes = 300;
constexpr double redrawBudgetMs = 8.0;
constexpr double coreShareBudget = 0.02;
constexpr double passIntervalMs = 1000.0;

SystemTabInputs inputsAt(int i)
{
    constexpr quint64 gib = 1024ull * 1024 * 1024;
    const double wave = std::sin(i * 0.3);
    SystemTabInputs in;
    in.hasSnapshot = true;
    in.systemInfo = SystemInfo(QStringLiteral("Workstation"), std::nullopt, QStringLiteral("AMD Ryzen 7"), 8, 16, 32 * gib,
                               Date(800'000'000 - 90'000), QStringLiteral("6.1.0"), std::nullopt, std::nullopt);
    TelemetrySnapshot& s = in.snapshot;
    s.timestamp = Date(800'000'000 + i);
    CPUSample cpu;
    cpu.user = 30 + 20 * wave;
    cpu.system = 10;
    cpu.idle = 100 - cpu.user - cpu.system;
    for (int c = 0; c < 16; ++c)
        cpu.perCore.append(50 + 45 * std::sin(i * 0.2 + c));
    s.cpu = cpu;
    s.gpu = GPUSample(20 + 10 * wave);
    MemorySample m;
    m.total = 32 * gib;
    m.active = 9 * gib + quint64(i) * 4096;
    m.wired = 2 * gib;
    m.compressed = gib;
    s.memory = m;
    ThermalSample t;
    t.thermalState = ThermalState::fair;
    s.thermal = t;
    for (int p = 0; p < 15; ++p)
        s.detailedProcesses.append(AggregatedProcessInfo(
            1000 + p, QStringLiteral("program-%1").arg(p), std::nullopt, std::nullopt, std::nullopt, 1000 + p, {}, 1 + p % 3,
            std::abs(40 * std::sin(i * 0.1 + p)), quint64(100 + p * 50) * 1024 * 1024 + quint64(i) * 4096, false, false,
            ProcessSafetyLevel::safe, std::nullopt));
    for (int k = 0; k < 60; ++k) {
        in.cpuHistory.append(HistoryPoint{Date(800'000'000 + i - 60 + k), 40 + 30 * std::sin((i + k) * 0.2)});
        in.memoryHistory.append(HistoryPoint{Date(800'000'000 + i - 60 + k), 35 + 5 * std::sin((i + k) * 0.1)});
    }
    in.gpuHistory = {HistoryPoint{s.timestamp, s.gpu->utilization}};
    return in;
}

} // namespace

static void BM_SystemTabPass(benchmark::State& state)
{
    ProcessManager processes(std::make_shared<PidfdProcessControl>());
    PopoverDismissGuard guard;
    OverlaySheetPresenter sheets(guard);
    SystemTabServices services{processes, sheets, nullptr, {}, {}, {}, {}};
    services.infoSheet.clock = [] { return Date(800'000'000); };

    QWidget host;
    auto* column = new QVBoxLayout(&host);
    auto* tab = new SystemTabView(std::move(services), inputsAt(0));
    column->addWidget(tab);
    host.resize(500, 1400);
    host.show();
    QCoreApplication::processEvents(); // first paint: caches, fonts

    QList<double> redrawMs;
    int i = 1;
    const double start = threadCpuMs();
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        tab->setInputs(inputsAt(i++));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The layouts settle before the paint, as the event loop orders them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        host.repaint();
        QCoreApplication::processEvents();
        redrawMs.append(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    const double cpuPerPassMs = (threadCpuMs() - start) / double(state.iterations());
    std::sort(redrawMs.begin(), redrawMs.end());
    const double p95 = redrawMs[qsizetype(double(redrawMs.size() - 1) * 0.95)];
    state.counters["redraw_p95_ms"] = p95;
    state.counters["cpu_per_pass_ms"] = cpuPerPassMs;
    state.counters["core_share_pct"] = 100 * cpuPerPassMs / passIntervalMs;
    // The figures go into the message too: a failed run shows no counters.
    const std::string figures = " (redraw p95 " + std::to_string(p95) + " ms, " + std::to_string(cpuPerPassMs)
        + " ms of processor time a pass)";
    if (p95 > redrawBudgetMs)
        state.SkipWithError(("a redraw took longer than 8 ms at the 95th percentile" + figures).c_str());
    else if (cpuPerPassMs / passIntervalMs > coreShareBudget)
        state.SkipWithError(("the screen takes more than 2 % of a core at one pass a second" + figures).c_str());
}
BENCHMARK(BM_SystemTabPass)->Iterations(passes)->Unit(benchmark::kMicrosecond);
