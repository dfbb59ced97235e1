// One random overwrite pass of the shredder over a 1 GiB file beside
// `shred -n 1` over the same file (both flush to the device), three rounds in
// turns, reported as `shred_ms` and `vs_shred` (the median of the rounds'
// ratios of our time over shred's; the goal: at most 0.4).
// The file starts as zeros; after each pass it must keep its size and hold
// no 4 KiB block of zeros left, or the benchmark stops with an error. Run by hand:
//   build/release/bench/quorvel_bench --benchmark_filter='Shred'
// The file lives in the temporary folder for the run and is removed at exit.
#include "bench/Median.h"

#include "QuorvelKit/Cleaner/SecureShredderEngine.h"
#include "QuorvelKit/Platform/Linux/Proc/OpenSSLRandomSource.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace quorvel;
using quorvel::bench::median;

namespace {

constexpr qint64 shredBenchBytes = qint64(1) << 30;
constexpr double shredGoalVsShred = 0.4;

bool makeFile(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// Whether the file is `size` bytes long and every 4 KiB block of it holds a
// byte other than zero (a random pass leaves all zeros in a block about
// never). Its pages are cached, so this takes a fraction of the pass.
bool everyBlockWritten(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != size)
        return false;
    constexpr qint64 block = 4096;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (qint64 done = 0; done < size;) {
        const qint64 read = file.read(chunk.data(), chunk.size());
        if (read <= 0)
            return false;
        for (qint64 at = 0; at < read; at += block) {
            const char* bytes = chunk.constData() + at;
            const qint64 length = std::min(block, read - at);
            if (std::all_of(bytes, bytes + length, [](char byte) { return byte == 0; }))
                return false;
        }
        done += read;
    }
    return true;
}

} // namespace

static void BM_ShredRandomPassAgainstShred(benchmark::State& state)
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quorvel-bench-shred-XXXXXX"));
    const QString path = folder.path() + QStringLiteral("/big.bin");
    if (!folder.isValid()) {
        state.SkipWithError("could not make the folder");
        return;
    }
    const QString shred = QStandardPaths::findExecutable(QStringLiteral("shred"));
    OpenSSLRandomSource random;
    // Each round makes the file anew (zeros) for our pass, checks it, then
    // again for shred's; the device is shared, so the ratio is taken round
    // by round and the median of the rounds reported.
    std::vector<double> oursMs, shredMs, ratios;
    for (auto _ : state) {
        state.PauseTiming();
        if (!makeFile(path, shredBenchBytes)) {
            state.SkipWithError("could not make the file");
            return;
        }
        state.ResumeTiming();
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
        QElapsedTimer timer;
        timer.start();
        const QString error = SecureShredderEngine::writePass(fd, shredBenchBytes, ShredPassKind::random(), random);
        ::fsync(fd);
        oursMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        ::close(fd);
        state.PauseTiming();
        if (!error.isEmpty()) {
            state.SkipWithError(error.toUtf8().constData());
            return;
        }
        if (!everyBlockWritten(path, shredBenchBytes)) {
            state.SkipWithError("the pass left zeros or changed the file's size");
            return;
        }
        if (!shred.isEmpty() && makeFile(path, shredBenchBytes)) {
            QProcess process;
            timer.start();
            process.start(shred, {QStringLiteral("-n"), QStringLiteral("1"), path});
            if (process.waitForFinished(600000) && process.exitCode() == 0) {
                shredMs.push_back(double(timer.nsecsElapsed()) / 1e6);
                ratios.push_back(oursMs.back() / shredMs.back());
                if (!everyBlockWritten(path, shredBenchBytes)) {
                    state.SkipWithError("shred's pass left zeros or changed the file's size");
                    return;
                }
            }
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * shredBenchBytes);
    state.counters["ours_ms"] = median(oursMs);
    std::printf("shred pass of 1 GiB, median of %zu rounds: ours %.0f ms", oursMs.size(), median(oursMs));
    if (!ratios.empty()) {
        state.counters["shred_ms"] = median(shredMs);
        state.counters["vs_shred"] = median(ratios); // the goal: at most 0.4
        std::printf(", shred -n 1 %.0f ms; ours / shred %.2f (goal at most %.1f)%s", median(shredMs), median(ratios),
                    shredGoalVsShred, median(ratios) > shredGoalVsShred ? " MISSED" : "");
    }
    std::printf("\n");
}
BENCHMARK(BM_ShredRandomPassAgainstShred)->Unit(benchmark::kMillisecond)->Iterations(3);
