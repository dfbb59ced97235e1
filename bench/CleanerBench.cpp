// The disk map's walker (on several threads) over a 500,000-file tree beside
// gdu and ncdu, with every total checked against the sum `find -type f`
// gives, in at most half the time of `gdu -n` (`vs_gdu` at most 0.5); the disk map's
// first opening of that tree as a home folder (the home's size, then its
// sized entries) beside `gdu -n` (the goal: no slower); the treemap layout of
// 20,000 items (the goal is under 10 ms) and the painting of 20,000 tiles
// (the goal is under 16 ms, a frame). Run it with the processors it should
// have (taskset -c 2-9 for eight):
//   taskset -c 2-9 build/release/bench/quorvel_bench --benchmark_filter='Treemap|DiskMap'
// The tree is built once in the temporary folder (sparse files, so it is quick
// and small on disk) and removed at exit. Tools that are missing are skipped.
#include "bench/PeerTool.h"

#include "Quorvel/Storage/DiskMapTreemap.h"

#include "QuorvelKit/Cleaner/DiskMapEngine.h"
#include "QuorvelKit/Cleaner/SquarifiedTreemapLayout.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/FileTreeWalker.h"
#include "QuorvelKit/Platform/ParallelTreeWalker.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

using namespace quorvel;

namespace {

// Measures the disk map from walking files to painting tiles, using one generated tree and two
// seeded sets of sizes. The walk and first-open benchmarks share the tree, which is built on first
// use, and both give up with an error if it could not be made. Peer tools run after the timed
// loops, so their time stays out of the benchmark's own figures. In the walk, the total from find
// is the reference that the other totals must equal. The layout and paint benchmarks touch no
// files.
constexpr int benchTopFolders = 50;
constexpr int benchSubFolders = 10;
constexpr int benchFilesPerFolder = 1000; // 50 × 10 × 1000 = 500,000 files
constexpr double walkGoalVsGdu = 0.5;

// Owns the temporary folder and fills it in the constructor. Any failed step returns early and
// leaves made false, so a partly built tree is never measured.
struct BenchTree {
    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/quorvel-bench-tree-XXXXXX")};
    bool made = false;

    BenchTree()
    {
        if (!root.isValid())
            return;
        // Runs on across folders instead of restarting in each, so the sizes do not repeat from
        // one folder to the next.
        quint32 n = 0;
        for (int top = 0; top < benchTopFolders; ++top) {
            for (int sub = 0; sub < benchSubFolders; ++sub) {
                const QByteArray folder = QFile::encodeName(root.path()) + "/t" + QByteArray::number(top) + "/s"
                    + QByteArray::number(sub);
                if (!QDir().mkpath(QFile::decodeName(folder)))
                    return;
                for (int file = 0; file < benchFilesPerFolder; ++file, ++n) {
                    const QByteArray name = folder + "/f" + QByteArray::number(file);
                    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
                    if (fd < 0)
                        return;
                    // The multiplier is odd, so any 65,536 consecutive values of n give each size
                    // from 0 to 65,535 once: n = 0, 1, 2, 3 give 0, 31153, 62306, 27923. The
                    // 32-bit product wraps, which leaves the remainder unchanged because 65,536
                    // divides 2^32.
                    const off_t size = off_t((n * 2654435761u) % 65536u);
                    const bool sized = ::ftruncate(fd, size) == 0;
                    ::close(fd);
                    if (!sized)
                        return;
                }
            }
        }
        made = true;
    }
};

BenchTree& benchTree()
{
    // Built by the first benchmark that asks and kept until exit. A failed build is not tried
    // again.
    static BenchTree tree;
    return tree;
}

// Sum of the regular files' sizes in a gdu or ncdu JSON export: every folder
// is an array whose first element describes the folder itself.
quint64 exportedFileBytes(const QJsonArray& folder)
{
    // Recurses once per folder level. A file without an asize field adds 0, so a folder holding f0
    // with no asize and f1 with 31153 gives 31153. Entries marked notreg are left out, to match
    // what find -type f counts.
    quint64 sum = 0;
    for (qsizetype i = 1; i < folder.size(); ++i) {
        const QJsonValue entry = folder.at(i);
        if (entry.isArray())
            sum += exportedFileBytes(entry.toArray());
        else if (!entry.toObject().value(QStringLiteral("notreg")).toBool())
            sum += quint64(entry.toObject().value(QStringLiteral("asize")).toDouble());
    }
    return sum;
}

std::optional<quint64> exportTotal(const std::optional<QByteArray>& output)
{
    if (!output)
        return std::nullopt;
    const QJsonArray document = QJsonDocument::fromJson(*output).array();
    // An export is two version numbers, a metadata object and then the root folder's array, hence
    // index 3. Output that does not parse becomes an empty array and ends here as no total, just
    // like a missing tool.
    if (document.size() < 4 || !document.at(3).isArray())
        return std::nullopt;
    return exportedFileBytes(document.at(3).toArray());
}

} // namespace

static void BM_DiskMapWalk500k(benchmark::State& state)
{
    BenchTree& tree = benchTree();
    if (!tree.made) {
        state.SkipWithError("could not build the tree");
        return;
    }
    PosixFsOps fs;
    quint64 ours = 0;
    double oursMs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        const DirectoryHandle folder(fs, fs.openDirectoryAt(AT_FDCWD, QFile::encodeName(tree.root.path()), true));
        const WalkResult walked = ParallelTreeWalker(fs).walk(folder.fd(), ParallelWalkOptions{});
        ours = walked.bytes;
        benchmark::DoNotOptimize(ours);
        // Opening the folder is part of the time. The sum over all iterations becomes a mean after
        // the loop.
        oursMs += double(timer.nsecsElapsed()) / 1e6;
    }
    oursMs /= double(state.iterations());

    // The one-thread walk the cleaners use, once, for the record.
    timer.start();
    quint64 serial = 0;
    {
        const DirectoryHandle folder(fs, fs.openDirectoryAt(AT_FDCWD, QFile::encodeName(tree.root.path()), true));
        serial = FileTreeWalker(fs).walk(folder.fd(), WalkOptions{}).bytes;
    }
    const double serialMs = double(timer.nsecsElapsed()) / 1e6;

    // The references, each timed once.
    double findMs = 0, gduMs = 0, gduExportMs = 0, ncduMs = 0;
    // find itself turns the escaped \n into a line break, giving one size per line. The empty
    // piece after the last break converts to 0 and does not change the sum.
    const std::optional<QByteArray> found =
        bench::runPeerTool(QStringLiteral("find"), {tree.root.path(), QStringLiteral("-type"), QStringLiteral("f"),
                                         QStringLiteral("-printf"), QStringLiteral("%s\\n")}, findMs);
    quint64 findTotal = 0;
    for (const QByteArray& line : found.value_or(QByteArray()).split('\n'))
        findTotal += line.toULongLong();
    // This run supplies only the time to compare with; its printed summary is not read. The total
    // comes from the separate export run below, whose time is kept apart because writing the
    // export is extra work.
    const std::optional<QByteArray> gduSummary =
        bench::runPeerTool(QStringLiteral("gdu"), {QStringLiteral("-n"), QStringLiteral("-p"), QStringLiteral("-x"), QStringLiteral("-a"),
                                        QStringLiteral("-s"), QStringLiteral("--no-prefix"), tree.root.path()}, gduMs);
    const std::optional<quint64> gduTotal = exportTotal(
        bench::runPeerTool(QStringLiteral("gdu"), {QStringLiteral("-p"), QStringLiteral("-x"), QStringLiteral("-o-"), tree.root.path()},
                gduExportMs));
    const std::optional<quint64> ncduTotal =
        exportTotal(bench::runPeerTool(QStringLiteral("ncdu"), {QStringLiteral("-x"), QStringLiteral("-o-"), tree.root.path()}, ncduMs));

    state.counters["files"] = double(benchTopFolders * benchSubFolders * benchFilesPerFolder);
    state.counters["bytes"] = double(ours);
    state.counters["ours_ms"] = oursMs;
    state.counters["one_thread_ms"] = serialMs;
    state.counters["find_ms"] = findMs;
    std::printf("disk walk of %d files: ours %.0f ms (one thread %.0f ms)", benchTopFolders * benchSubFolders * benchFilesPerFolder,
                oursMs, serialMs);
    if (gduSummary) {
        state.counters["gdu_n_ms"] = gduMs;
        // For example, 400 ms against 1000 ms gives 0.40 and passes, while 600 ms gives 0.60 and
        // prints MISSED. A missed goal is only printed; it does not turn the benchmark into an
        // error.
        state.counters["vs_gdu"] = oursMs / gduMs; // the goal: at most 0.5
        std::printf(", gdu -n %.0f ms; ours / gdu %.2f (goal at most %.1f)%s", gduMs, oursMs / gduMs, walkGoalVsGdu,
                    oursMs / gduMs > walkGoalVsGdu ? " MISSED" : "");
    }
    std::printf("\n");
    if (gduTotal)
        state.counters["gdu_o_ms"] = gduExportMs;
    if (ncduTotal)
        state.counters["ncdu_o_ms"] = ncduMs;
    // Only the first mismatch is reported. Without find there is no reference, so that counts as
    // an error too, while a missing gdu or ncdu total skips its own check.
    if (!found || ours != findTotal)
        state.SkipWithError("the walker's total differs from find's");
    else if (serial != findTotal)
        state.SkipWithError("the one-thread walker's total differs from find's");
    else if (gduTotal && *gduTotal != findTotal)
        state.SkipWithError("gdu's total differs from find's");
    else if (ncduTotal && *ncduTotal != findTotal)
        state.SkipWithError("ncdu's total differs from find's");
}
BENCHMARK(BM_DiskMapWalk500k)->Unit(benchmark::kMillisecond)->Iterations(3);

// The fixed seed repeats the same sizes on every run with the same standard library. They are
// heavily skewed: the median is e^12, about 163,000, and about two thirds lie between e^9 (8,100)
// and e^15 (3.3 million). The items are made before the loop, so only the layout is timed.
static void BM_TreemapLayout20k(benchmark::State& state)
{
    std::mt19937 random(11);
    std::lognormal_distribution<double> sizes(12, 3);
    QList<SquarifiedTreemapLayout::Item> items;
    for (int i = 0; i < 20000; ++i)
        items.append({QString::number(i), sizes(random)});
    const QRectF area(0, 0, 1200, 800);
    for (auto _ : state)
        benchmark::DoNotOptimize(SquarifiedTreemapLayout::layout(items, area));
}
BENCHMARK(BM_TreemapLayout20k)->Unit(benchmark::kMillisecond);

static void BM_DiskMapFirstOpen500k(benchmark::State& state)
{
    BenchTree& tree = benchTree();
    if (!tree.made) {
        state.SkipWithError("could not build the tree");
        return;
    }
    // The callback makes the generated tree stand in for the home folder. One engine serves every
    // iteration.
    DiskMapEngine engine(DiskMapEngine::Dependencies{std::make_shared<PosixFsOps>(), [&tree] { return tree.root.path(); }});
    qsizetype entries = 0;
    QElapsedTimer timer;
    double oursMs = 0;
    for (auto _ : state) {
        timer.start();
        // As the window opens: the home's size, then its sized entries.
        const DiskMapNode root = engine.rootNode().result();
        // Needs the root's id, so the two requests run one after the other and their times add up.
        const QList<DiskMapNode> children = engine.scanChildren(root.id).result();
        // Assigned, not summed: the ours_ms counter holds the last iteration's time, unlike the
        // mean in the walk benchmark.
        oursMs = double(timer.nsecsElapsed()) / 1e6;
        entries = children.size();
        benchmark::DoNotOptimize(entries);
    }
    double gduMs = 0;
    const bool gdu = bench::runPeerTool(QStringLiteral("gdu"),
                                        {QStringLiteral("-n"), QStringLiteral("-p"), QStringLiteral("-x"), QStringLiteral("-a"),
                                         QStringLiteral("-s"), QStringLiteral("--no-prefix"), tree.root.path()},
                                        gduMs)
                         .has_value();
    state.counters["entries"] = double(entries);
    state.counters["ours_ms"] = oursMs;
    if (gdu) {
        state.counters["gdu_n_ms"] = gduMs;
        state.counters["ours_per_gdu"] = oursMs / gduMs;
    }
    // The root holds only the folders t0 to t49, so any count other than 50 means the listing is
    // wrong.
    if (entries != benchTopFolders)
        state.SkipWithError("the home's entries are not the tree's top folders");
}
BENCHMARK(BM_DiskMapFirstOpen500k)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_TreemapPaint20k(benchmark::State& state)
{
    std::mt19937 random(13);
    std::lognormal_distribution<double> sizes(12, 3);
    const char* const extensions[] = {"jpg", "mp4", "rs", "zip", "pdf", "bin"};
    QList<DiskMapNode> children;
    for (int i = 0; i < 20000; ++i) {
        // Every seventh item is a folder, 2,858 of the 20,000, and has no extension. The files
        // cycle through the six extensions.
        const bool folder = i % 7 == 0;
        // The conversion drops the fraction, so adding 1 keeps every size above zero.
        children.append(DiskMapNode::make(QStringLiteral("/home/bench/item%1").arg(i), quint64(sizes(random)) + 1, folder,
                                            folder ? std::nullopt : std::optional<QString>(QLatin1String(extensions[i % 6]))));
    }
    // Largest first; the stable sort keeps equal sizes in creation order, so the input is the same
    // each run.
    std::stable_sort(children.begin(), children.end(),
                     [](const DiskMapNode& a, const DiskMapNode& b) { return a.sizeBytes > b.sizeBytes; });
    DiskMapTreemap map;
    map.setChildren(children);
    map.resize(1200, 800);
    // Takes its size from the map, so the resize has to come first.
    QImage image(map.size(), QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer first;
    first.start();
    map.render(&image); // the layout, then the first paint
    state.counters["first_paint_ms"] = double(first.nsecsElapsed()) / 1e6;
    // The first render has already happened, so these iterations measure repainting an unchanged
    // map.
    for (auto _ : state) {
        map.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["tiles"] = double(map.tiles().size());
}
BENCHMARK(BM_TreemapPaint20k)->Unit(benchmark::kMillisecond);
