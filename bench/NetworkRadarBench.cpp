// One full network radar scan of this machine (the socket table, every
// process's descriptors, names and owners) beside `ss -tunap`, which reads the
// same table and descriptors; the goal is under 20 ms. Run by hand:
//   build/test/bench/quorvel_bench --benchmark_filter=NetworkRadar
// The rows each found are reported as counters; run as root to see every
// process's sockets, as ss then does too.
#include "QuorvelKit/Platform/Linux/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/NetlinkSocketTable.h"
#include "QuorvelKit/Privacy/ProcessNetworkRadarEngine.h"

#include <benchmark/benchmark.h>

#include <QProcess>
#include <QStandardPaths>

using namespace quorvel;

static void BM_NetworkRadarScan(benchmark::State& state)
{
    NetlinkSocketTable table;
    const DesktopApplicationIndex none;
    qsizetype rows = 0;
    for (auto _ : state) {
        const ProcessNetworkRadarEngine::Scan scan = ProcessNetworkRadarEngine::scanAllSockets(table, {}, none, 0);
        rows = scan.connections.size() + scan.listeningPorts.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_NetworkRadarScan)->Unit(benchmark::kMillisecond);

static void BM_NetworkRadarSsBeside(benchmark::State& state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ss")).isEmpty()) {
        state.SkipWithError("ss is not installed");
        return;
    }
    qsizetype lines = 0;
    for (auto _ : state) {
        QProcess ss;
        ss.start(QStringLiteral("ss"), {QStringLiteral("-tunap")});
        ss.waitForFinished(60000);
        lines = ss.readAllStandardOutput().count('\n');
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_NetworkRadarSsBeside)->Unit(benchmark::kMillisecond);
