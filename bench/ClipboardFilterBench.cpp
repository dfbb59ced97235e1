// The clipboard secret filter on copies of ordinary text (no secret, so every
// pattern and the card test read the whole text): the goal is 100 KB in under
// 2 ms and 5 MB in under 50 ms, on the main thread at every copy.
#include "QuorvelKit/Privacy/ClipboardZeroLeakFilter.h"

#include <benchmark/benchmark.h>

using namespace quorvel;

static QString clipboardBenchText(qsizetype bytes)
{
    // Prose with numbers, dashes and code-like words, as logs and documents hold.
    const QString unit = QStringLiteral("Order 4521 shipped to Berlin - ref sk_demo key=abc-12 at 10:45; ");
    QString text;
    text.reserve(bytes + unit.size());
    while (text.size() < bytes)
        text += unit;
    text.truncate(bytes);
    return text;
}

static void BM_ClipboardFilterText(benchmark::State& state)
{
    const QString text = clipboardBenchText(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ClipboardZeroLeakFilter::isSensitive(std::nullopt, {}, text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ClipboardFilterText)->Arg(100 * 1024)->Arg(5 * 1024 * 1024)->Unit(benchmark::kMillisecond);
