// What one telemetry snapshot costs the dashboard shown on screen: all five
// cards take their new samples (every figure changed) and the window repaints
// what changed, as the event loop does after a tick. Budget: under 2 ms per
// snapshot for the five cards (an optimised build; sanitizer builds are
// several times slower). A second figure paints the whole column from scratch,
// the cost of showing the dashboard.
#include "bench/ProcessTicks.h"
#include "Quorvel/Parts/CardPreferencesStore.h"
#include "Quorvel/Dashboard/DashboardCards.h"
#include "Quorvel/Dashboard/DashboardServices.h"
#include "Quorvel/Dashboard/OverlaySheetPresenter.h"
#include "bench/SignedOutCloud.h"

#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPromise>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cmath>
#include <ctime>

using namespace quorvel;

namespace {

constexpr int snapshots = 500;
constexpr double snapshotBudgetMs = 2.0;

template <typename T>
QFuture<T> answered(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

TelemetrySnapshot snapshotAt(int i)
{
    constexpr quint64 gib = 1024ull * 1024 * 1024;
    const double wave = std::sin(i * 0.3);
    TelemetrySnapshot s;
    s.timestamp = Date(800'000'000 + i);
    CPUSample cpu;
    cpu.user = 20 + 10 * wave;
    cpu.system = 8 + 3 * wave;
    cpu.idle = 100 - cpu.user - cpu.system;
    for (int c = 0; c < 8; ++c)
        cpu.perCore.append(50 + 40 * std::sin(i * 0.2 + c));
    s.cpu = cpu;
    MemorySample m;
    m.total = 16 * gib;
    m.active = 6 * gib + quint64(i) * 4096;
    m.wired = 2 * gib;
    m.compressed = gib;
    m.free = 3 * gib;
    m.app = 7 * gib;
    s.memory = m;
    DiskSample d;
    d.total = 512 * gib;
    d.free = 121 * gib - quint64(i) * 4096;
    s.disk = d;
    NetworkSample n;
    n.downloadBytesPerSecond = 1'000'000 + 500'000 * wave;
    n.uploadBytesPerSecond = 200'000 + 100'000 * wave;
    n.totalReceived = 18 * gib + quint64(i) * 1'000'000;
    n.totalSent = 3 * gib + quint64(i) * 200'000;
    n.localIPv4Address = QStringLiteral("192.168.1.20");
    s.network = n;
    BatterySample b;
    b.level = 0.8 - i * 0.0001;
    b.state = PowerState::discharging;
    b.timeRemaining = 200 - i % 100;
    b.isPresent = true;
    b.wattage = -8 - wave;
    s.battery = b;
    s.batteryDiagnostics = BatteryDiagnostics::fromHardware(5000, 4410, 212, 31 + wave, 11.9, -0.7, std::nullopt,
                                                            QStringLiteral("K4H1-0382"), std::nullopt, 2730);
    return s;
}

} // namespace

static void BM_DashboardSnapshot(benchmark::State& state)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("quorvel.conf")));
    // Signed out: the cards' preferences stay local.
    bench::SignedOutCloud cloud;
    CardPreferencesStore preferences(settings, cloud);
    MetricHistoryStore history;
    PopoverDismissGuard guard;
    OverlaySheetPresenter sheets(guard);
    Date now(800'000'000);
    DashboardServices services{preferences, history, sheets, [&now] { return now; },
                               [](int) { return answered(QList<DailyNetworkUsagePoint>{}); },
                               [](bool) { return answered(std::optional<QString>()); },
                               QStringLiteral("lookup.example"), {}, {}, {}};
    for (int i = 0; i < 120; ++i)
        for (MetricKind kind : allCases<MetricKind>())
            history.record(50 + 30 * std::sin(i * 0.2), kind, Date(800'000'000 - 120 + i));

    QWidget host;
    auto* column = new QVBoxLayout(&host);
    auto* cards = new DashboardCards(services, snapshotAt(0), true);
    column->addWidget(cards);
    host.resize(380, 1300);
    host.show();
    QCoreApplication::processEvents();  // first paint: caches, fonts

    int i = 1;
    const double start = threadCpuMs();
    for (auto _ : state) {
        now = now.addingSeconds(1);
        for (MetricKind kind : allCases<MetricKind>())
            history.record(50 + 30 * std::sin(i * 0.2), kind, now);
        cards->setSnapshot(snapshotAt(i++));
        QCoreApplication::processEvents();
    }
    const double perSnapshotMs = (threadCpuMs() - start) / double(state.iterations());
    state.counters["snapshot_ms"] = perSnapshotMs;

    // The whole column from scratch, for comparison (not held to the budget).
    QImage image(host.size(), QImage::Format_ARGB32_Premultiplied);
    const double fullStart = threadCpuMs();
    for (int n = 0; n < 50; ++n) {
        image.fill(Qt::transparent);
        host.render(&image);
    }
    state.counters["full_paint_ms"] = (threadCpuMs() - fullStart) / 50;
    if (perSnapshotMs > snapshotBudgetMs)
        state.SkipWithError("a snapshot took longer than 2 ms");
}
BENCHMARK(BM_DashboardSnapshot)->Iterations(snapshots)->Unit(benchmark::kMicrosecond);
