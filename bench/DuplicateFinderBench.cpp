// The duplicate finder over one tree beside jdupes and fdupes: all three must
// find the same groups, and the finder be no slower than jdupes (`vs_jdupes`
// at most 1, the fastest of three rounds each, taken in turns); and the full-content digest's throughput beside cat's
// on the same (cached) files. Run by hand:
//   build/test/bench/quorvel_bench --benchmark_filter='Duplicate'
// The tree (about 330 MB of random bytes) is built once in the temporary
// folder and removed at exit. Tools that are missing are skipped.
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
#include <cstring>
#include <random>

using namespace quorvel;

namespace {

using GroupSet = QSet<QStringList>; // each group as its sorted paths

constexpr int dupFolders = 20;
constexpr int dupSmallFiles = 100;        // per folder: 2,000 small files, a third of them copies
constexpr int dupLargeFiles = 4;          // large files, each with two copies
constexpr qint64 dupLargeBytes = 24 << 20; // 24 MiB

struct DuplicateTree {
    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/quorvel-bench-dups-XXXXXX")};
    QStringList largeFiles;
    bool made = false;

    DuplicateTree()
    {
        if (!root.isValid())
            return;
        std::mt19937_64 random(7);
        auto randomBytes = [&random](qint64 size) {
            QByteArray bytes(size, Qt::Uninitialized);
            for (qint64 i = 0; i + 8 <= size; i += 8) {
                const quint64 value = random();
                std::memcpy(bytes.data() + i, &value, 8);
            }
            return bytes;
        };
        auto write = [](const QString& path, const QByteArray& bytes) {
            QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QList<QByteArray> originals;
        for (int folder = 0; folder < dupFolders; ++folder) {
            for (int n = 0; n < dupSmallFiles; ++n) {
                // Every third file repeats an earlier one; sizes collide often, and
                // some pairs share their first 4 KiB and differ later.
                QByteArray bytes;
                if (n % 3 == 2 && !originals.isEmpty()) {
                    bytes = originals.at(qsizetype(random() % quint64(originals.size())));
                    if (n % 9 == 8 && bytes.size() > 5000)
                        bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 1);
                } else {
                    bytes = randomBytes(qint64(1 + random() % 3) * 4096 + qint64(random() % 3));
                    originals.append(bytes);
                }
                const QString path = root.path() + QStringLiteral("/f%1/s%2.bin").arg(folder).arg(n);
                if (!write(path, bytes))
                    return;
            }
        }
        for (int n = 0; n < dupLargeFiles; ++n) {
            const QByteArray bytes = randomBytes(dupLargeBytes);
            for (int copy = 0; copy < 3; ++copy) {
                const QString path = root.path() + QStringLiteral("/large%1/copy%2.bin").arg(copy).arg(n);
                if (!write(path, bytes))
                    return;
                largeFiles.append(path);
            }
        }
        made = true;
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

} // namespace

static void BM_DuplicateScanAgainstTools(benchmark::State& state)
{
    DuplicateTree& tree = duplicateTree();
    if (!tree.made) {
        state.SkipWithError("could not build the tree");
        return;
    }
    DuplicateFinderEngine engine(scanOnlyDependencies());
    GroupSet ours;
    std::optional<QByteArray> jdupes;
    // Each round scans, then runs jdupes over the same tree at once: on a
    // busy machine the fastest round of each is the fairest pair (both had
    // their quietest moment), and both are reported with their ratio.
    double oursMs = 0, jdupesMs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        const QList<DuplicateGroup> groups = engine.scanForDuplicates(QStringList{tree.root.path()}).result();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        oursMs = oursMs == 0 ? ms : std::min(oursMs, ms);
        state.PauseTiming();
        ours.clear();
        for (const DuplicateGroup& group : groups) {
            QStringList paths;
            for (const DuplicateFileEntry& file : group.files)
                paths.append(file.id);
            paths.sort();
            ours.insert(paths);
        }
        // Both leave out hidden files here, as the finder does; neither counts
        // hard links or empty files as duplicates by default (fdupes needs -n).
        double toolMs = 0;
        jdupes = runDuplicateTool(QStringLiteral("jdupes"), {QStringLiteral("-r"), QStringLiteral("-q"), QStringLiteral("-A"),
                                                             tree.root.path()}, toolMs);
        if (jdupes)
            jdupesMs = jdupesMs == 0 ? toolMs : std::min(jdupesMs, toolMs);
        state.ResumeTiming();
    }
    state.counters["groups"] = double(ours.size());
    state.counters["ours_ms"] = oursMs; // the fastest round

    double fdupesMs = 0;
    const std::optional<QByteArray> fdupes =
        runDuplicateTool(QStringLiteral("fdupes"), {QStringLiteral("-r"), QStringLiteral("-q"), QStringLiteral("-n"),
                                                    QStringLiteral("-A"), tree.root.path()}, fdupesMs);
    if (jdupes) {
        state.counters["jdupes_ms"] = jdupesMs; // the fastest round
        state.counters["vs_jdupes"] = oursMs / jdupesMs; // the goal: at most 1
    }
    if (fdupes)
        state.counters["fdupes_ms"] = fdupesMs;
    if (jdupes && toolGroups(*jdupes) != ours)
        state.SkipWithError("jdupes found other groups");
    else if (fdupes && toolGroups(*fdupes) != ours)
        state.SkipWithError("fdupes found other groups");
}
BENCHMARK(BM_DuplicateScanAgainstTools)->Unit(benchmark::kMillisecond)->Iterations(3);

// A scan of the large files alone, which is almost all whole-content
// digests (cached after the first pass), beside `cat` reading the same files
// to /dev/null; the goal is at least 80 % of cat's rate, reported as `vs_cat`.
static void BM_DuplicateDigestThroughput(benchmark::State& state)
{
    DuplicateTree& tree = duplicateTree();
    if (!tree.made) {
        state.SkipWithError("could not build the tree");
        return;
    }
    DuplicateFinderEngine engine(scanOnlyDependencies());
    QStringList folders;
    for (int copy = 0; copy < 3; ++copy)
        folders.append(tree.root.path() + QStringLiteral("/large%1").arg(copy));
    const qint64 bytesPerScan = dupLargeBytes * qint64(tree.largeFiles.size());
    qint64 bytes = 0;
    qint64 scanNs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        const QList<DuplicateGroup> groups = engine.scanForDuplicates(folders).result();
        scanNs += timer.nsecsElapsed();
        if (groups.size() != dupLargeFiles)
            state.SkipWithError("the large copies were not found");
        bytes += bytesPerScan;
    }
    state.SetBytesProcessed(bytes);
    const double digestRate = double(bytes) / (double(scanNs) / 1e9);

    double catMs = 0;
    if (runDuplicateTool(QStringLiteral("cat"), tree.largeFiles, catMs, true)) {
        const double catRate = double(bytesPerScan) / (catMs / 1e3);
        state.counters["cat_MBps"] = catRate / 1e6;
        state.counters["digest_MBps"] = digestRate / 1e6;
        state.counters["vs_cat"] = digestRate / catRate;
    }
}
BENCHMARK(BM_DuplicateDigestThroughput)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
