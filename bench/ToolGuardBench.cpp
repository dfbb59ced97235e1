// The compiler guard's process scan beside `ps -eo pid,rss,stat,comm`. Run by hand:
//   build/test/bench/quorvel_bench --benchmark_filter=ToolGuard
// Three figures: the guard over a /proc tree of 2,000 processes built in the
// temporary folder (stat, status and exe of each, one in ten named like a
// compiler), the guard over this machine's /proc, and ps over the same live
// /proc (its start included, as a user would run it). The aim is a 2,000
// process scan well under 50 ms; the counters say how many processes each
// run saw and how many the guard kept.
#include "QuorvelKit/Cleaner/XcodeGuardEngine.h"
#include "QuorvelKit/Platform/Linux/Proc/PidfdProcessControl.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcProcessTable.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace quorvel;

namespace {

constexpr int fixtureProcesses = 2000;

struct ProcTree {
    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/quorvel-bench-proc-XXXXXX")};
    bool made = false;

    ProcTree()
    {
        if (!root.isValid())
            return;
        const char* const names[] = {"bash", "python3", "node", "chrome", "clangd", "code", "sleep", "make", "ninja", "clang-17"};
        for (int i = 0; i < fixtureProcesses; ++i) {
            const int pid = 1000 + i;
            const QByteArray name = names[i % 10];
            const QString folder = root.filePath(QString::number(pid));
            if (!QDir().mkpath(folder))
                return;
            QFile stat(folder + QStringLiteral("/stat"));
            QFile status(folder + QStringLiteral("/status"));
            if (!stat.open(QIODevice::WriteOnly) || !status.open(QIODevice::WriteOnly))
                return;
            stat.write(QByteArray::number(pid) + " (" + name + ") " + (i % 97 == 0 ? "T" : "S") + " 1 " + QByteArray::number(pid)
                       + " " + QByteArray::number(pid) + " 0 -1 4194304 100 0 0 0 100 0 0 0 20 0 1 0 "
                       + QByteArray::number(5000 + i) + " 24576000 " + QByteArray::number(1000 + i * 37)
                       + " 18446744073709551615\n");
            status.write("Name:\t" + name + "\nState:\tS\nPid:\t" + QByteArray::number(pid) + "\nUid:\t1000\t1000\t1000\t1000\n");
            if (!QFile::link(QStringLiteral("/usr/bin/") + QString::fromLatin1(name), folder + QStringLiteral("/exe")))
                return;
        }
        made = true;
    }
};

XcodeGuardEngine::Dependencies guardOver(ProcProcessTable::Options table)
{
    XcodeGuardEngine::Dependencies d;
    d.table = std::make_shared<ProcProcessTable>(table);
    d.processes = std::make_shared<PidfdProcessControl>();
    return d;
}

void BM_ToolGuardScanOf2000Processes(benchmark::State& state)
{
    static ProcTree tree;
    if (!tree.made) {
        state.SkipWithError("the /proc tree could not be built");
        return;
    }
    ProcProcessTable::Options table;
    table.procRoot = tree.root.path();
    table.pageSize = 1;
    XcodeGuardEngine guard(guardOver(table));
    qsizetype kept = 0;
    for (auto _ : state)
        kept = guard.scanProcesses().result().size();
    state.counters["processes"] = fixtureProcesses;
    state.counters["kept"] = double(kept);
}
BENCHMARK(BM_ToolGuardScanOf2000Processes)->Unit(benchmark::kMillisecond);

void BM_ToolGuardScanOfThisMachine(benchmark::State& state)
{
    XcodeGuardEngine guard(guardOver(ProcProcessTable::Options::live()));
    qsizetype kept = 0;
    for (auto _ : state)
        kept = guard.scanProcesses().result().size();
    state.counters["processes"] = double(QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs).size());
    state.counters["kept"] = double(kept);
}
BENCHMARK(BM_ToolGuardScanOfThisMachine)->Unit(benchmark::kMillisecond);

void BM_ToolGuardPsOfThisMachine(benchmark::State& state)
{
    qsizetype lines = 0;
    for (auto _ : state) {
        QProcess ps;
        ps.start(QStringLiteral("ps"), {QStringLiteral("-eo"), QStringLiteral("pid,rss,stat,comm")});
        if (!ps.waitForFinished(30000)) {
            state.SkipWithError("ps did not finish");
            return;
        }
        lines = ps.readAllStandardOutput().count('\n') - 1; // its header line aside
    }
    state.counters["processes"] = double(lines);
}
BENCHMARK(BM_ToolGuardPsOfThisMachine)->Unit(benchmark::kMillisecond);

} // namespace
