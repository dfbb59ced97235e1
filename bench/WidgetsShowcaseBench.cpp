// What the overview's widgets page costs: the five previews painted from
// scratch (budget: under 4 ms for all five), and one telemetry snapshot taken
// in (figures worked out, every card repainted), as a share of a core at one
// snapshot a second (budget: under 2 %). Optimised build; sanitizer builds are
// several times slower.
#include "bench/ProcessTicks.h"
#include "Quorvel/Showcase/ShowcaseFigures.h"
#include "Quorvel/Showcase/WidgetPreviewCard.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

using namespace quorvel;

namespace {

constexpr double cardsBudgetMs = 4.0;
constexpr double snapshotBudgetPercent = 2.0;

// Builds made-up readings that depend on i alone, so runs are repeatable while consecutive
// snapshots still differ: active memory grows and free disk shrinks by 4096 bytes a step, and
// today's usage grows by one byte.
showcase::Inputs inputsAt(int i)
{
    constexpr quint64 gib = 1024ull * 1024 * 1024;
    const double wave = std::sin(i * 0.3);
    showcase::Inputs in;
    in.snapshot.timestamp = Date(800'000'000 + i);
    MemorySample m;
    m.total = 16 * gib;
    m.active = 6 * gib + quint64(i) * 4096;
    m.wired = 2 * gib;
    m.compressed = gib;
    in.snapshot.memory = m;
    DiskSample d;
    d.total = 512 * gib;
    d.free = 121 * gib - quint64(i) * 4096;
    in.snapshot.disk = d;
    BatterySample b;
    // The sine keeps the level between 0.7 and 0.9, inside the 0 to 1 range.
    b.level = 0.8 - 0.1 * wave;
    b.isPresent = true;
    in.snapshot.battery = b;
    NetworkUsageRollup usage;
    usage.today = 2'400'000'000LL + i;
    usage.yesterday = 3'100'000'000LL;
    usage.last7Days = 29'000'000'000LL;
    usage.last30Days = 160'000'000'000LL;
    in.usage = usage;
    // Forty points one second apart, the last one second before the base time. Because i is added
    // to p, the curve moves along by one point per snapshot, with values from 65 to 75.
    for (int p = 0; p < 40; ++p)
        in.diskHistory.append(HistoryPoint{Date(800'000'000 - 40 + p), 70 + 5 * std::sin((i + p) * 0.2)});
    return in;
}

QSize cardSize(ShowcaseWidgetKind kind)
{
    if (showcase::isSmall(kind))
        return {160, WidgetPreviewCard::homeCardHeight};
    if (kind == ShowcaseWidgetKind::lockScreen)
        return {340, WidgetPreviewCard::lockCardHeight};
    return {334, WidgetPreviewCard::homeCardHeight};
}

} // namespace

// Measures painting alone: the figures are worked out once before the clock is read, and one image
// is reused for every card.
static void BM_ShowcaseCardsPaint(benchmark::State& state)
{
    const showcase::Figures figures = showcase::Figures::from(inputsAt(0));
    // 340 is the widest width cardSize returns, so no card is cut off at the side.
    QImage image(340, WidgetPreviewCard::homeCardHeight, QImage::Format_ARGB32_Premultiplied);
    const double start = threadCpuMs();
    for (auto _ : state) {
        for (ShowcaseWidgetKind kind : allCases<ShowcaseWidgetKind>()) {
            // Clearing the image falls inside the timed loop, so its cost counts towards the 4 ms.
            image.fill(Qt::black);
            QPainter p(&image);
            WidgetPreviewCard::paintCard(p, QRectF(QPointF(0, 0), QSizeF(cardSize(kind))), kind, figures);
        }
    }
    // One iteration paints every kind, so this is the time for the whole set, not for one card.
    const double cardsMs = (threadCpuMs() - start) / double(state.iterations());
    state.counters["five_cards_ms"] = cardsMs;
    std::printf("five previews painted: %.2f ms (budget %.0f ms)\n", cardsMs, cardsBudgetMs);
    if (cardsMs > cardsBudgetMs)
        state.SkipWithError("painting the five previews took longer than 4 ms");
}
BENCHMARK(BM_ShowcaseCardsPaint)->Iterations(300)->Unit(benchmark::kMicrosecond);

// Unlike the paint benchmark, this one times working out the figures as well, then hands them to
// live widgets.
static void BM_ShowcaseSnapshot(benchmark::State& state)
{
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    QList<WidgetPreviewCard*> cards;
    for (ShowcaseWidgetKind kind : allCases<ShowcaseWidgetKind>()) {
        auto* card = new WidgetPreviewCard(kind);
        card->setFixedSize(cardSize(kind));
        // The layout gives the card to host as its parent, so host deletes it at the end and the
        // list only borrows the pointers.
        column->addWidget(card);
        cards.append(card);
    }
    host.show();
    QCoreApplication::processEvents(); // first paint: caches, fonts
    int i = 1;
    const double start = threadCpuMs();
    for (auto _ : state) {
        const showcase::Figures figures = showcase::Figures::from(inputsAt(i++));
        for (WidgetPreviewCard* card : cards)
            card->setFigures(figures);
        // Qt delivers queued paint events here; without this call they would fall outside the
        // measured time.
        QCoreApplication::processEvents();
    }
    const double perSnapshotMs = (threadCpuMs() - start) / double(state.iterations());
    // At one snapshot a second, the milliseconds of one are tenths of a percent of a core.
    const double percent = perSnapshotMs / 10.0;
    state.counters["snapshot_ms"] = perSnapshotMs;
    state.counters["core_percent"] = percent;
    // 20 ms a snapshot gives 20 / 10 = 2.0 %, which still passes; only more than that fails.
    if (percent > snapshotBudgetPercent)
        state.SkipWithError("one snapshot a second costs more than 2 % of a core");
}
BENCHMARK(BM_ShowcaseSnapshot)->Iterations(300)->Unit(benchmark::kMicrosecond);
