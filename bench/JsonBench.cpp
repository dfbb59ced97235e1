// Decoding speed of the shared JSON conventions on a list of numbers, the shape
// of the shared history file.
#include "QuorvelKit/Foundation/Json.h"

#include <benchmark/benchmark.h>

using namespace quorvel;

static void BM_DecodeDoubleList(benchmark::State& state)
{
    QList<double> values;
    for (int i = 0; i < 600; ++i)
        values.append(i * 0.5);
    const QByteArray bytes = json::toBytes(values);
    for (auto _ : state)
        benchmark::DoNotOptimize(json::fromBytes<QList<double>>(bytes));
}
BENCHMARK(BM_DecodeDoubleList);
