// The duplicate finder over a home's six folders beside jdupes and fdupes:
// 28,006 files of 474 MB (copies between folders, files that share their size
// or their first and last 4 KiB with another and differ in between, a few of
// 24 MiB), scanned on two and on six cores, warm (every page of the tree in
// the cache) and content-cold (each file's pages evicted with
// posix_fadvise(DONTNEED) before every scan, its folder entries and inodes
// left cached), three rounds in turns with both tools. All three must find
// the same groups; the goals are the finder's time at most 1.0 of jdupes's
// on two cores and at most 0.7 on six (`vs_jdupes`, the median of the
// rounds' ratios; `goal` beside it). And the full-content digest's throughput
// beside cat's on the same (cached) large files. Run by hand:
//   build/release/bench/quorvel_bench --benchmark_filter='Duplicate'
// Cores are the first two or six of those the program may run on (taskset
// -c picks which). The tree is built once in the temporary folder and
// removed at exit. Tools that are missing are skipped.
#include "bench/Median.h"

#include "QuorvelKit/Cleaner/DuplicateFinderEngine.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

using namespace quorvel;
using quorvel::bench::median;

namespace {

using GroupSet = QSet<QStringList>; // each group as its sorted paths

constexpr qint64 largeBytes = 24 << 20;
constexpr int filesPerFolder = 30;

// How many files of each kind a folder of the home holds.
struct FolderPlan {
    const char* name;
    int small;  // 100 B to 8 KiB: notes, sources, settings
    int medium; // 8 KiB to 41 KiB: documents, pages
    int photos; // 80 KB to 385 KB
};
constexpr FolderPlan homePlan[] = {
    {"Documents", 12000, 2000, 0}, {"Desktop", 2000, 600, 0}, {"Downloads", 4000, 1500, 100},
    {"Pictures", 1000, 500, 300},  {"Music", 3000, 1000, 0},  {"Movies", 0, 0, 0},
};
constexpr int largeFiles = 3; // in Movies, each copied once into Downloads/Films

struct DuplicateTree {
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/quorvel-bench-dups-XXXXXX")};
    QStringList roots;
    QStringList files;
    QStringList largeFolders;
    QStringList largePaths;
    qint64 bytes = 0;
    bool made = false;

    DuplicateTree()
    {
        if (!home.isValid())
            return;
        std::mt19937_64 random(7);
        const auto randomBytes = [&random](qint64 size) {
            QByteArray bytes(size, Qt::Uninitialized);
            qint64 i = 0;
            for (; i + 8 <= size; i += 8) {
                const quint64 value = random();
                std::memcpy(bytes.data() + i, &value, 8);
            }
            for (; i < size; ++i)
                bytes[i] = char(random());
            return bytes;
        };
        const auto write = [this](const QString& path, const QByteArray& bytes) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
            files.append(path);
            this->bytes += bytes.size();
            return true;
        };
        // A new file of a kind: a copy of an earlier one of that kind a quarter
        // of the time; one in sixteen of the rest keeps an earlier one's size
        // and first and last 4 KiB and differs in between; the others are new.
        struct Kind {
            qint64 least;
            qint64 most;
            QList<QByteArray> originals;
        };
        Kind small{100, 8192, {}}, medium{8193, 41 * 1024, {}}, photo{80'000, 385'000, {}};
        const auto make = [&](Kind& kind) {
            const quint64 pick = random() % 16;
            if (!kind.originals.isEmpty() && pick < 4)
                return kind.originals.at(qsizetype(random() % quint64(kind.originals.size())));
            if (!kind.originals.isEmpty() && pick == 4) {
                QByteArray near = kind.originals.at(qsizetype(random() % quint64(kind.originals.size())));
                if (near.size() > 3 * 4096) {
                    near[near.size() / 2] = char(near.at(near.size() / 2) ^ 1);
                    return near;
                }
            }
            const QByteArray bytes = randomBytes(kind.least + qint64(random() % quint64(kind.most - kind.least + 1)));
            kind.originals.append(bytes);
            return bytes;
        };
        for (const FolderPlan& plan : homePlan) {
            const QString root = home.path() + QLatin1Char('/') + QLatin1String(plan.name);
            roots.append(root);
            int n = 0;
            for (auto [count, kind] : {std::pair{plan.small, &small}, std::pair{plan.medium, &medium}, std::pair{plan.photos, &photo}}) {
                for (int i = 0; i < count; ++i, ++n) {
                    const QString folder = root + QStringLiteral("/d%1").arg(n / filesPerFolder);
                    if ((n % filesPerFolder == 0 && !QDir().mkpath(folder))
                        || !write(folder + QStringLiteral("/f%1.bin").arg(n), make(*kind)))
                        return;
                }
            }
            if (!QDir().mkpath(root))
                return;
        }
        const QString movies = home.path() + QStringLiteral("/Movies");
        const QString films = home.path() + QStringLiteral("/Downloads/Films");
        if (!QDir().mkpath(films))
            return;
        largeFolders = {movies, films};
        for (int n = 0; n < largeFiles; ++n) {
            const QByteArray bytes = randomBytes(largeBytes);
            for (const QString& folder : std::as_const(largeFolders)) {
                const QString path = folder + QStringLiteral("/film%1.bin").arg(n);
                if (!write(path, bytes))
                    return;
                largePaths.append(path);
            }
        }
        // Written back, so evicting a file's pages really drops them.
        const int fd = ::open(QFile::encodeName(home.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        made = fd >= 0 && ::syncfs(fd) == 0;
        if (fd >= 0)
            ::close(fd);
    }

    // Drops every file's pages from the cache (content-cold), or reads every
    // file so all its pages are cached (warm).
    void setCache(bool cold) const
    {
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        for (const QString& path : files) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            if (cold)
                ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            else
                while (::read(fd, buffer.data(), std::size_t(buffer.size())) > 0) {
                }
            ::close(fd);
        }
    }
};

DuplicateTree& duplicateTree()
{
    static DuplicateTree tree;
    return tree;
}

// On the real file system; nothing is moved to the Trash.
DuplicateFinderEngine::Dependencies scanOnlyDependencies()
{
    DuplicateFinderEngine::Dependencies dependencies;
    dependencies.fs = std::make_shared<PosixFsOps>();
    dependencies.profile = [] { return CleanerProfile{}; };
    dependencies.moveItemToTrash = [](const QString&, double) {};
    return dependencies;
}

std::optional<QByteArray> runDuplicateTool(const QString& program, const QStringList& arguments, double& elapsedMs,
                                           bool discardOutput = false)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return std::nullopt;
    QProcess process;
    if (discardOutput)
        process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(path, arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    elapsedMs = double(timer.nsecsElapsed()) / 1e6;
    return process.readAllStandardOutput();
}

// Groups in the tools' plain output: one path per line, a blank line after each group.
GroupSet toolGroups(const QByteArray& output)
{
    GroupSet groups;
    QStringList current;
    for (const QByteArray& line : output.split('\n')) {
        if (line.trimmed().isEmpty()) {
            if (current.size() > 1) {
                current.sort();
                groups.insert(current);
            }
            current.clear();
        } else {
            current.append(QFile::decodeName(line));
        }
    }
    return groups;
}

// Holds the calling thread, and every thread and program it starts, to the
// first `cores` processors it may run on; puts the old mask back when it goes.
class CoreLimit {
public:
    explicit CoreLimit(int cores)
    {
        CPU_ZERO(&m_before);
        sched_getaffinity(0, sizeof m_before, &m_before);
        cpu_set_t chosen;
        CPU_ZERO(&chosen);
        for (int cpu = 0; cpu < CPU_SETSIZE && m_cores < cores; ++cpu)
            if (CPU_ISSET(cpu, &m_before)) {
                CPU_SET(cpu, &chosen);
                ++m_cores;
            }
        sched_setaffinity(0, sizeof chosen, &chosen);
    }
    ~CoreLimit() { sched_setaffinity(0, sizeof m_before, &m_before); }
    CoreLimit(const CoreLimit&) = delete;
    CoreLimit& operator=(const CoreLimit&) = delete;

    int cores() const { return m_cores; }

private:
    cpu_set_t m_before;
    int m_cores = 0;
};

} // namespace

// Arguments: the cores, and 1 for content-cold.
static void BM_DuplicateScanAgainstTools(benchmark::State& state)
{
    const DuplicateTree& tree = duplicateTree();
    if (!tree.made) {
        state.SkipWithError("could not build the tree");
        return;
    }
    const CoreLimit limit(int(state.range(0)));
    const bool cold = state.range(1) != 0;
    const double goal = limit.cores() <= 2 ? 1.0 : 0.7;
    // Made under the limit: its threads are held to the same cores.
    DuplicateFinderEngine engine(scanOnlyDependencies());
    GroupSet ours;
    std::optional<QByteArray> jdupes, fdupes;
    // Both leave out hidden files, as the finder does; neither counts hard
    // links or empty files as duplicates by default (fdupes needs -n).
    QStringList jdupesArguments{QStringLiteral("-r"), QStringLiteral("-q"), QStringLiteral("-A")};
    QStringList fdupesArguments{QStringLiteral("-r"), QStringLiteral("-q"), QStringLiteral("-n"), QStringLiteral("-A")};
    jdupesArguments += tree.roots;
    fdupesArguments += tree.roots;
    // Each round scans, then runs jdupes and fdupes over the same tree at once,
    // each from the same cache state; the ratio is taken round by round.
    std::vector<double> oursMs, jdupesMs, fdupesMs, ratios;
    if (!cold)
        tree.setCache(false);
    QElapsedTimer timer;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold)
            tree.setCache(true);
        state.ResumeTiming();
        timer.start();
        const QList<DuplicateGroup> groups = engine.scanForDuplicates(tree.roots).result();
        oursMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        ours.clear();
        for (const DuplicateGroup& group : groups) {
            QStringList paths;
            for (const DuplicateFileEntry& file : group.files)
                paths.append(file.id);
            paths.sort();
            ours.insert(paths);
        }
        double toolMs = 0;
        if (cold)
            tree.setCache(true);
        jdupes = runDuplicateTool(QStringLiteral("jdupes"), jdupesArguments, toolMs);
        if (jdupes) {
            jdupesMs.push_back(toolMs);
            ratios.push_back(oursMs.back() / toolMs);
        }
        if (cold)
            tree.setCache(true);
        fdupes = runDuplicateTool(QStringLiteral("fdupes"), fdupesArguments, toolMs);
        if (fdupes)
            fdupesMs.push_back(toolMs);
        state.ResumeTiming();
    }
    state.counters["cores"] = double(limit.cores());
    state.counters["files"] = double(tree.files.size());
    state.counters["MB"] = double(tree.bytes) / 1e6;
    state.counters["groups"] = double(ours.size());
    state.counters["ours_ms"] = median(oursMs);
    std::printf("duplicates, %d cores, %s, %lld files of %.0f MB: ours %.0f ms", limit.cores(), cold ? "content-cold" : "warm",
                static_cast<long long>(tree.files.size()), double(tree.bytes) / 1e6, median(oursMs));
    if (jdupes) {
        state.counters["jdupes_ms"] = median(jdupesMs);
        state.counters["vs_jdupes"] = median(ratios);
        state.counters["goal"] = goal;
        std::printf(", jdupes %.0f ms", median(jdupesMs));
    }
    if (fdupes) {
        state.counters["fdupes_ms"] = median(fdupesMs);
        std::printf(", fdupes %.0f ms", median(fdupesMs));
    }
    if (jdupes)
        std::printf("; ours / jdupes %.2f (goal at most %.1f)%s", median(ratios), goal,
                    median(ratios) > goal ? " MISSED" : "");
    std::printf("\n");
    if (jdupes && toolGroups(*jdupes) != ours)
        state.SkipWithError("jdupes found other groups");
    else if (fdupes && toolGroups(*fdupes) != ours)
        state.SkipWithError("fdupes found other groups");
}
BENCHMARK(BM_DuplicateScanAgainstTools)
    ->ArgNames({"cores", "cold"})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({6, 0})
    ->Args({6, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// A scan of the large files alone, which is almost all whole-content
// digests (cached after the first pass), beside `cat` reading the same files
// to /dev/null; the goal is at least 80 % of cat's rate, reported as `vs_cat`.
static void BM_DuplicateDigestThroughput(benchmark::State& state)
{
    const DuplicateTree& tree = duplicateTree();
    if (!tree.made) {
        state.SkipWithError("could not build the tree");
        return;
    }
    DuplicateFinderEngine engine(scanOnlyDependencies());
    const qint64 bytesPerScan = largeBytes * qint64(tree.largePaths.size());
    qint64 bytes = 0;
    qint64 scanNs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        const QList<DuplicateGroup> groups = engine.scanForDuplicates(tree.largeFolders).result();
        scanNs += timer.nsecsElapsed();
        if (groups.size() != largeFiles)
            state.SkipWithError("the large copies were not found");
        bytes += bytesPerScan;
    }
    state.SetBytesProcessed(bytes);
    const double digestRate = double(bytes) / (double(scanNs) / 1e9);

    double catMs = 0;
    if (runDuplicateTool(QStringLiteral("cat"), tree.largePaths, catMs, true)) {
        const double catRate = double(bytesPerScan) / (catMs / 1e3);
        state.counters["cat_MBps"] = catRate / 1e6;
        state.counters["digest_MBps"] = digestRate / 1e6;
        state.counters["vs_cat"] = digestRate / catRate;
    }
}
BENCHMARK(BM_DuplicateDigestThroughput)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
