// One full network radar scan of this machine (the socket table, every
// process's descriptors, names and owners) beside `ss -tunap`, which reads the
// same table and descriptors, timed in turns with it, 20 rounds each, with
// 1,500 loopback sockets of the benchmark's own open (750 connections, each
// end a socket, and their listener). The goals: the mean of our rounds under
// 30 ms, and our fastest round at most 0.7 of ss's (`vs_ss`); both must find
// every one of those sockets. Run by hand:
//   build/release/bench/quorvel_bench --benchmark_filter=NetworkRadar
// The rows each found are reported as counters; run as root to see every
// process's sockets, as ss then does too.
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Network/NetlinkSocketTable.h"
#include "QuorvelKit/Privacy/ProcessNetworkRadarEngine.h"
#include "Quorvel/Network/NetworkTabFigures.h"
#include "tests/support/ScriptedSocketTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

using namespace quorvel;

namespace {

constexpr int radarConnections = 750;
constexpr double radarMeanGoalMs = 30;
constexpr double radarGoalVsSs = 0.7;

// A listener on the loopback and connections to it, both ends held here:
// 2 × `connections` + 1 sockets of this process. Closed when it goes.
struct LoopbackSockets {
    std::vector<int> fds;
    quint16 port = 0;
    bool opened = false;

    explicit LoopbackSockets(int connections)
    {
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < rlim_t(2 * connections + 256)
            && limit.rlim_max >= rlim_t(2 * connections + 256)) {
            limit.rlim_cur = rlim_t(2 * connections + 256);
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener < 0)
            return;
        fds.push_back(listener);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 64) != 0
            || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
        for (int i = 0; i < connections; ++i) {
            const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (client < 0)
                return;
            fds.push_back(client);
            if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                return;
            const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (accepted < 0)
                return;
            fds.push_back(accepted);
        }
        opened = true;
    }
    ~LoopbackSockets()
    {
        for (const int fd : fds)
            ::close(fd);
    }
    LoopbackSockets(const LoopbackSockets&) = delete;
    LoopbackSockets& operator=(const LoopbackSockets&) = delete;
};

} // namespace

static void BM_NetworkRadarScan(benchmark::State& state)
{
    const LoopbackSockets own(radarConnections);
    if (!own.opened) {
        state.SkipWithError("could not open the loopback sockets");
        return;
    }
    const qint32 pid = qint32(::getpid());
    NetlinkSocketTable table;
    const DesktopApplicationIndex none;
    // Each round scans, then runs ss over the same table at once: on a busy
    // machine the fastest round of each is the fairest pair (both had their
    // quietest moment); our mean is reported too.
    const bool haveSs = !QStandardPaths::findExecutable(QStringLiteral("ss")).isEmpty();
    const QByteArray ownMark = ",pid=" + QByteArray::number(pid) + ",";
    qsizetype rows = 0, ownRows = 0, ssOwnRows = -1;
    QElapsedTimer timer;
    double oursTotalMs = 0, oursMs = 0, ssMs = 0;
    for (auto _ : state) {
        timer.start();
        const ProcessNetworkRadarEngine::Scan scan = ProcessNetworkRadarEngine::scanAllSockets(table, {}, none, 0);
        rows = scan.connections.size() + scan.listeningPorts.size();
        benchmark::DoNotOptimize(rows);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        oursTotalMs += ms;
        oursMs = oursMs == 0 ? ms : std::min(oursMs, ms);
        state.PauseTiming();
        ownRows = std::count_if(scan.connections.begin(), scan.connections.end(),
                                [pid](const ProcessNetworkConnection& row) { return row.pid == pid; })
            + std::count_if(scan.listeningPorts.begin(), scan.listeningPorts.end(),
                            [pid](const ListeningPortInfo& row) { return row.pid == pid; });
        if (haveSs) {
            QProcess ss;
            timer.start();
            ss.start(QStringLiteral("ss"), {QStringLiteral("-tunap")});
            ss.waitForFinished(60000);
            const QByteArray output = ss.readAllStandardOutput();
            const double toolMs = double(timer.nsecsElapsed()) / 1e6;
            ssMs = ssMs == 0 ? toolMs : std::min(ssMs, toolMs);
            ssOwnRows = 0;
            for (const QByteArray& line : output.split('\n'))
                ssOwnRows += line.contains(ownMark) ? 1 : 0;
        }
        state.ResumeTiming();
    }
    const qsizetype ownSockets = qsizetype(own.fds.size());
    const double meanMs = oursTotalMs / double(state.iterations());
    state.counters["rows"] = double(rows);
    state.counters["own_sockets"] = double(ownSockets);
    state.counters["ours_ms"] = oursMs; // the fastest round
    state.counters["ours_mean_ms"] = meanMs; // the goal: under 30
    std::printf("radar, %lld sockets of its own: ours mean %.1f ms (goal under %.0f)%s, fastest %.1f ms",
                static_cast<long long>(ownSockets), meanMs, radarMeanGoalMs, meanMs >= radarMeanGoalMs ? " MISSED" : "", oursMs);
    if (haveSs) {
        state.counters["ss_ms"] = ssMs; // the fastest round
        state.counters["vs_ss"] = oursMs / ssMs; // the goal: at most 0.7
        std::printf("; ss fastest %.1f ms; ours / ss %.2f (goal at most %.1f)%s", ssMs, oursMs / ssMs, radarGoalVsSs,
                    oursMs / ssMs > radarGoalVsSs ? " MISSED" : "");
    }
    std::printf("\n");
    if (ownRows != ownSockets)
        state.SkipWithError("the scan did not find every socket of this process");
    else if (ssOwnRows >= 0 && ssOwnRows != ownSockets)
        state.SkipWithError("ss did not list every socket of this process");
}
BENCHMARK(BM_NetworkRadarScan)->Unit(benchmark::kMillisecond)->Iterations(20);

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
