// One full network radar scan of this machine (the socket table, every
// process's descriptors, names and owners) beside `ss -tunap`, which reads the
// same table and descriptors, timed in the same run (`vs_ss`); the goal is
// under 20 ms. Run by hand:
//   build/test/bench/quorvel_bench --benchmark_filter=NetworkRadar
// The rows each found are reported as counters; run as root to see every
// process's sockets, as ss then does too.
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Network/NetlinkSocketTable.h"
#include "QuorvelKit/Privacy/ProcessNetworkRadarEngine.h"
#include "Quorvel/Network/NetworkTabFigures.h"
#include "tests/support/ScriptedSocketTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

using namespace quorvel;

static void BM_NetworkRadarScan(benchmark::State& state)
{
    NetlinkSocketTable table;
    const DesktopApplicationIndex none;
    qsizetype rows = 0;
    QElapsedTimer timer;
    double oursMs = 0;
    for (auto _ : state) {
        timer.start();
        const ProcessNetworkRadarEngine::Scan scan = ProcessNetworkRadarEngine::scanAllSockets(table, {}, none, 0);
        rows = scan.connections.size() + scan.listeningPorts.size();
        benchmark::DoNotOptimize(rows);
        oursMs += double(timer.nsecsElapsed()) / 1e6;
    }
    oursMs /= double(state.iterations());
    state.counters["rows"] = double(rows);
    // ss over the same table in the same run: the fastest of five.
    if (!QStandardPaths::findExecutable(QStringLiteral("ss")).isEmpty()) {
        double ssMs = 0;
        for (int run = 0; run < 5; ++run) {
            QProcess ss;
            timer.start();
            ss.start(QStringLiteral("ss"), {QStringLiteral("-tunap")});
            ss.waitForFinished(60000);
            ss.readAllStandardOutput();
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            ssMs = run == 0 ? ms : std::min(ssMs, ms);
        }
        state.counters["ss_ms"] = ssMs;
        state.counters["vs_ss"] = oursMs / ssMs;
    }
}
BENCHMARK(BM_NetworkRadarScan)->Unit(benchmark::kMillisecond);

// One radar tick over a scripted table of 300 processes with five sockets
// each (1,500 rows, a listener among every process's five): the stream's scan,
// the ports scan of the same tick, and the screen's grouping. The goal is under
// 30 ms of processor time; `ss` on this machine is measured below.
static void BM_NetworkRadarTick300Processes(benchmark::State& state)
{
    test::TableScript table;
    QList<test::TableScript::Socket> sockets;
    static QList<QByteArray> remotes;
    for (int i = 0; i < 1500; ++i)
        remotes.append(QStringLiteral("10.%1.%2.%3").arg(i / 65536).arg((i / 256) % 256).arg(i % 256).toLatin1());
    for (int pid = 0; pid < 300; ++pid)
        for (int k = 0; k < 5; ++k) {
            const int i = pid * 5 + k;
            if (k == 0)
                sockets.append({qint32(1000 + pid), quint16(20000 + pid), nullptr, 0});
            else
                sockets.append({qint32(1000 + pid), quint16(30000 + i), remotes[i].constData(), 443});
        }
    table.set(sockets);
    const DesktopApplicationIndex none;
    qsizetype groups = 0;
    for (auto _ : state) {
        const ProcessNetworkRadarEngine::Scan sample = ProcessNetworkRadarEngine::scanAllSockets(table, {}, none, 0);
        const ProcessNetworkRadarEngine::Scan ports = ProcessNetworkRadarEngine::scanAllSockets(table, {}, none, 0);
        groups = network::processGroups(sample.connections, [](qint32) { return 0; }).size();
        benchmark::DoNotOptimize(ports.listeningPorts.size());
    }
    state.counters["groups"] = double(groups);
}
BENCHMARK(BM_NetworkRadarTick300Processes)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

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
