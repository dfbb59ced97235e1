// Painting cost of every gauge, 1,000 frames each into an offscreen image.
// Budget: one frame of any gauge under 1 ms (an optimised build; sanitizer
// builds are several times slower). A wave gauge that is hidden must cost
// nothing: no timer and no paint at all.
#include "QuorvelWidgets/Views/ArcGauge.h"
#include "QuorvelWidgets/Views/BatteryCellGauge.h"
#include "QuorvelWidgets/Views/LiquidWaveGauge.h"
#include "QuorvelWidgets/Views/LiveAreaGraph.h"
#include "QuorvelWidgets/Views/NeonBentoGauge.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/RadialSegmentsGauge.h"
#include "QuorvelWidgets/Views/RingGauge.h"
#include "QuorvelWidgets/Views/Sparkline.h"
#include "QuorvelWidgets/Views/TelemetryEQMeter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <cmath>
#include <ctime>
#include <functional>
#include <memory>

using namespace quorvel;

namespace {

// Passed to each registration below as a fixed iteration count, so the library does not pick its
// own. The warm-up render in paintFrames comes on top of it.
constexpr int frames = 1000;
// Held against the mean of a run, not its slowest frame. The failure text in paintFrames spells
// out the same figure, so change both together.
constexpr double frameBudgetMs = 1.0;

// A repeatable sine curve between 10 and 90: point 0 is 50, point 5 is 50 + 40 * sin(1.5), about
// 89.9. Zero or a negative n gives an empty list.
QList<HistoryPoint> history(int n)
{
    QList<HistoryPoint> out;
    for (int i = 0; i < n; ++i)
        out.append({Date(double(i)), 50 + 40 * std::sin(i * 0.3)});
    return out;
}

// Calls `make` once and owns the widget it returns, so the factory must hand over a new one that
// nothing else deletes. The widget is never shown; render() draws it straight into the image.
void paintFrames(benchmark::State& state, const std::function<QWidget*()>& make, QSize size)
{
    std::unique_ptr<QWidget> view(make());
    view->resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    view->render(&image);  // first paint: caches, fonts
    // Thread CPU time, so a busy machine does not count against the budget.
    const auto cpuNow = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        // Milliseconds as a fraction: 2 s and 500,000 ns give 2000.5.
        return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
    };
    const double start = cpuNow();
    for (auto _ : state) {
        // Without clearing, translucent parts would build up over earlier frames. The fill lies
        // inside the measured span, so its cost counts towards the frame.
        image.fill(Qt::transparent);
        view->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    // 850 ms of thread time over 1,000 frames gives 0.85 and passes; 1,200 ms gives 1.2 and marks
    // the run as failed.
    const double perFrameMs = (cpuNow() - start) / double(state.iterations());
    state.counters["frame_ms"] = perFrameMs;
    if (perFrameMs > frameBudgetMs)
        state.SkipWithError("a frame took longer than 1 ms");
}

} // namespace

// The constructor expression runs inside a captureless lambda, so it can use constants and
// functions such as history() but no locals. It is evaluated before timing starts, which keeps
// building the sample data out of the figure.
#define QUORVEL_GAUGE_BENCH(name, size, ...) \
    static void name(benchmark::State& state) { paintFrames(state, [] { return static_cast<QWidget*>(__VA_ARGS__); }, size); } \
    BENCHMARK(name)->Iterations(frames)->Unit(benchmark::kMicrosecond)

QUORVEL_GAUGE_BENCH(BM_ArcGauge, QSize(120, 120), new ArcGauge(0.64, {Qt::cyan, Qt::blue}, Qt::gray, QStringLiteral("64%"), QStringLiteral("CPU")));
QUORVEL_GAUGE_BENCH(BM_RadialSegmentsGauge, QSize(120, 120), new RadialSegmentsGauge(0.64, {}, QStringLiteral("64"), QStringLiteral("%")));
QUORVEL_GAUGE_BENCH(BM_LiquidWaveGauge, QSize(120, 120), new LiquidWaveGauge(0.64, {}, QStringLiteral("64%")));
QUORVEL_GAUGE_BENCH(BM_TelemetryEQMeter, QSize(220, 40), new TelemetryEQMeter(0.64, {}, QStringLiteral("CPU"), QStringLiteral("64%")));
QUORVEL_GAUGE_BENCH(BM_BatteryCellGauge, QSize(220, 34), new BatteryCellGauge(0.64, {}, QStringLiteral("64%"), true));
QUORVEL_GAUGE_BENCH(BM_LiveAreaGraph, QSize(220, 68), new LiveAreaGraph(history(60), 30, 0.5, {}, QStringLiteral("64%")));
QUORVEL_GAUGE_BENCH(BM_RingGauge, QSize(64, 64), new RingGauge(0.64, GraphStyle::ring, {Qt::cyan, Qt::blue}, QStringLiteral("64%")));
// Leaves out the text as well as changing the style, so the gap to BM_RingGauge is not down to the
// style alone.
QUORVEL_GAUGE_BENCH(BM_DottedRingGauge, QSize(64, 64), new RingGauge(0.64, GraphStyle::dottedRing, {Qt::cyan, Qt::blue}));
QUORVEL_GAUGE_BENCH(BM_NeonBentoGauge, QSize(150, 170),
                    new NeonBentoGauge(0.64, QStringLiteral("Memory"), QStringLiteral("64%"), QStringLiteral("of 32 GB"), Qt::magenta, 120, 10));
QUORVEL_GAUGE_BENCH(BM_SparklineBars, QSize(220, 28), new Sparkline(history(120), 60, std::nullopt, Qt::green, SparkStyle::bars));
QUORVEL_GAUGE_BENCH(BM_SparklineMirrored, QSize(220, 28),
                    new Sparkline(history(120), 60, std::nullopt, Qt::green, SparkStyle::mirrored, history(120), Qt::blue));

// A hidden wave gauge runs no timer and paints nothing while the event loop turns.
static void BM_LiquidWaveGaugeHidden(benchmark::State& state)
{
    QWidget host;
    // The host deletes the gauge as its child, so there is no delete here.
    auto* gauge = new LiquidWaveGauge(0.64, {}, QStringLiteral("64%"), &host);
    host.resize(120, 120);
    host.show();
    // Handles the events queued by show() first, so that paints made while visible fall before the
    // baseline count.
    QCoreApplication::processEvents();
    gauge->hide();
    const int paintsBefore = gauge->paintCount();
    for (auto _ : state)
        QCoreApplication::processEvents();
    state.counters["paints"] = gauge->paintCount() - paintsBefore;
    // Two separate signs: an animation still running that has not painted yet, and a paint that
    // came without one.
    if (gauge->isAnimating() || gauge->paintCount() != paintsBefore)
        state.SkipWithError("a hidden wave gauge kept animating");
}
BENCHMARK(BM_LiquidWaveGaugeHidden)->Iterations(frames)->Unit(benchmark::kMicrosecond);
