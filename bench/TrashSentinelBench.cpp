// The Trash sentinel's search for an application's leftovers in a home of
// 100,000 files, beside `du -s` of the same home; the search must take at
// most 1.5 times as long. Run by hand:
//   build/test/bench/quorvel_bench --benchmark_filter=TrashSentinel
// The home holds the leftovers of the application searched for (14,000 files
// in its cache and Flatpak folders, below the measure's 15,000-entry cap) and
// 86,000 files of 86 other applications in the cache, configuration and data
// folders. The tree is built once in the temporary folder (sparse files) and
// removed at exit.
#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

using namespace quorvel;

namespace {

constexpr int otherApplications = 86;
constexpr int filesPerOther = 1000;
constexpr int cacheLeftovers = 10000;
constexpr int flatpakLeftovers = 4000;
constexpr int filesPerFolder = 500;
constexpr double allowedRatio = 1.5;

bool fillFolder(const QString& folder, int files, quint32 seed)
{
    for (int first = 0; first < files; first += filesPerFolder) {
        const QByteArray sub = QFile::encodeName(folder) + "/part" + QByteArray::number(first / filesPerFolder);
        if (!QDir().mkpath(QFile::decodeName(sub)))
            return false;
        for (int i = first; i < std::min(files, first + filesPerFolder); ++i) {
            const QByteArray name = sub + "/f" + QByteArray::number(i);
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0)
                return false;
            const bool sized = ::ftruncate(fd, off_t(((seed + quint32(i)) * 2654435761u) % 65536u)) == 0;
            ::close(fd);
            if (!sized)
                return false;
        }
    }
    return true;
}

struct SentinelHome {
    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/quorvel-bench-sentinel-XXXXXX")};
    bool made = false;

    QString home() const { return root.path(); }

    SentinelHome()
    {
        if (!root.isValid())
            return;
        const QString h = home();
        if (!fillFolder(h + QStringLiteral("/.cache/benchtool"), cacheLeftovers, 1)
            || !fillFolder(h + QStringLiteral("/.var/app/BenchTool"), flatpakLeftovers, 2))
            return;
        const QString places[] = {QStringLiteral("/.cache/"), QStringLiteral("/.config/"), QStringLiteral("/.local/share/")};
        for (int app = 0; app < otherApplications; ++app) {
            const QString folder = h + places[app % 3] + QStringLiteral("org.other.App") + QString::number(app);
            if (!fillFolder(folder, filesPerOther, quint32(app + 3)))
                return;
        }
        made = true;
    }
};

} // namespace

static void BM_TrashSentinelSearch100k(benchmark::State& state)
{
    static SentinelHome tree;
    if (!tree.made) {
        state.SkipWithError("could not build the home");
        return;
    }
    PosixFsOps fs;
    CleanerProfile profile;
    profile.home = tree.home();
    profile.uid = ::geteuid();
    const TrashedApplication application{QStringLiteral("Bench Tool-1.0.AppImage"), QStringLiteral("Bench Tool"), std::nullopt};
    std::optional<TrashSentinelMonitor::DetectedLeftover> found;
    QElapsedTimer timer;
    double searchMs = 0;
    for (auto _ : state) {
        timer.start();
        found = TrashSentinelMonitor::findLeftovers(application, profile, fs, ApplicationCatalogue{});
        searchMs = double(timer.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(found);
    }

    QProcess du;
    timer.start();
    du.start(QStringLiteral("du"), {QStringLiteral("-s"), tree.home()});
    const bool ran = du.waitForFinished(600000) && du.exitStatus() == QProcess::NormalExit && du.exitCode() == 0;
    const double duMs = double(timer.nsecsElapsed()) / 1e6;

    state.counters["files"] = double(otherApplications * filesPerOther + cacheLeftovers + flatpakLeftovers);
    state.counters["search_ms"] = searchMs;
    state.counters["du_ms"] = duMs;
    state.counters["ratio"] = duMs > 0 ? searchMs / duMs : 0;
    if (!ran)
        state.SkipWithError("du did not run");
    else if (!found || found->itemCount != 2)
        state.SkipWithError("the leftovers were not found");
    else if (searchMs > allowedRatio * duMs)
        state.SkipWithError("the search took more than 1.5 times as long as du -s");
}
BENCHMARK(BM_TrashSentinelSearch100k)->Unit(benchmark::kMillisecond)->Iterations(3);
