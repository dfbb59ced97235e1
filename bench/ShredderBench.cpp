// One random overwrite pass of the shredder over a 1 GiB file beside
// `shred -n 1` over the same file (both flush to the device), reported as
// `shred_ms` and `vs_shred` (our time over shred's). Run by hand:
//   build/test/bench/quorvel_bench --benchmark_filter='Shred'
// The file lives in the temporary folder for the run and is removed at exit.
#include "QuorvelKit/Cleaner/SecureShredderEngine.h"
#include "QuorvelKit/Platform/Linux/Proc/OpenSSLRandomSource.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

using namespace quorvel;

namespace {

constexpr qint64 shredBenchBytes = qint64(1) << 30;

bool makeFile(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

} // namespace

static void BM_ShredRandomPassAgainstShred(benchmark::State& state)
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quorvel-bench-shred-XXXXXX"));
    const QString path = folder.path() + QStringLiteral("/big.bin");
    if (!folder.isValid() || !makeFile(path, shredBenchBytes)) {
        state.SkipWithError("could not make the file");
        return;
    }
    OpenSSLRandomSource random;
    double oursMs = 0;
    for (auto _ : state) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
        QElapsedTimer timer;
        timer.start();
        const QString error = SecureShredderEngine::writePass(fd, shredBenchBytes, ShredPassKind::random(), random);
        ::fsync(fd);
        oursMs = double(timer.nsecsElapsed()) / 1e6;
        ::close(fd);
        if (!error.isEmpty())
            state.SkipWithError(error.toUtf8().constData());
    }
    state.SetBytesProcessed(state.iterations() * shredBenchBytes);
    const QString shred = QStandardPaths::findExecutable(QStringLiteral("shred"));
    if (shred.isEmpty())
        return;
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(shred, {QStringLiteral("-n"), QStringLiteral("1"), path});
    if (process.waitForFinished(600000) && process.exitCode() == 0) {
        const double shredMs = double(timer.nsecsElapsed()) / 1e6;
        state.counters["shred_ms"] = shredMs;
        state.counters["vs_shred"] = oursMs / shredMs;
    }
}
BENCHMARK(BM_ShredRandomPassAgainstShred)->Unit(benchmark::kMillisecond)->Iterations(1);
