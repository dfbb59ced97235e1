// The developer caches' measure over an npm cache of 200,000 files beside
// `du -s --apparent-size`. Run by hand:
//   build/test/bench/quorvel_bench --benchmark_filter=DeveloperCache
// The measure looks at 15,000 entries per folder at most, so its figure for a
// cache this large is a lower bound; the uncapped walk beside it is checked
// against du (whose apparent size also counts the folders themselves, taken
// from `find -type d`). The tree is built once in the temporary folder (sparse
// files) and removed at exit.
#include "bench/PeerTool.h"
#include "QuorvelKit/Cleaner/DeveloperCacheFolders.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/FileTreeWalker.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

using namespace quorvel;

namespace {

constexpr int npmBuckets = 200;
constexpr int npmFilesPerBucket = 1000; // 200 × 1000 = 200,000 files

struct NpmHome {
    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/quorvel-bench-npm-XXXXXX")};
    bool made = false;

    QString home() const { return root.path(); }
    QString cache() const { return root.path() + QStringLiteral("/.npm/_cacache"); }

    NpmHome()
    {
        if (!root.isValid())
            return;
        quint32 n = 0;
        for (int bucket = 0; bucket < npmBuckets; ++bucket) {
            const QByteArray folder = QFile::encodeName(cache()) + "/content-v2/sha512/" + QByteArray::number(bucket, 16);
            if (!QDir().mkpath(QFile::decodeName(folder)))
                return;
            for (int file = 0; file < npmFilesPerBucket; ++file, ++n) {
                const QByteArray name = folder + "/f" + QByteArray::number(file);
                const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
                if (fd < 0)
                    return;
                const bool sized = ::ftruncate(fd, off_t((n * 2654435761u) % 131072u)) == 0;
                ::close(fd);
                if (!sized)
                    return;
            }
        }
        made = true;
    }
};

} // namespace

static void BM_DeveloperCacheNpm200k(benchmark::State& state)
{
    static NpmHome tree;
    if (!tree.made) {
        state.SkipWithError("could not build the cache");
        return;
    }
    PosixFsOps fs;
    CleanerProfile profile;
    profile.home = tree.home();
    profile.uid = ::geteuid();
    const CleanerSafetyPolicy policy(profile, fs);
    quint64 measured = 0;
    for (auto _ : state) {
        measured = DeveloperCacheFolders::measure(policy, fs, tree.cache());
        benchmark::DoNotOptimize(measured);
    }

    const DirectoryHandle folder(fs, fs.openDirectoryAt(AT_FDCWD, QFile::encodeName(tree.cache()), false));
    WalkOptions all;
    all.skipHidden = false;
    const quint64 walked = FileTreeWalker(fs).walk(folder.fd(), all).bytes;

    double duMs = 0, findMs = 0;
    const std::optional<QByteArray> du = bench::runPeerTool(
        QStringLiteral("du"), {QStringLiteral("-s"), QStringLiteral("-B1"), QStringLiteral("--apparent-size"), tree.cache()},
        duMs);
    const quint64 duBytes = du ? du->split('\t').first().toULongLong() : 0;
    const std::optional<QByteArray> folders = bench::runPeerTool(
        QStringLiteral("find"), {tree.cache(), QStringLiteral("-type"), QStringLiteral("d"), QStringLiteral("-printf"),
                                 QStringLiteral("%s\\n")},
        findMs);
    quint64 folderBytes = 0;
    for (const QByteArray& line : folders.value_or(QByteArray()).split('\n'))
        folderBytes += line.toULongLong();

    state.counters["files"] = double(npmBuckets * npmFilesPerBucket);
    state.counters["measured_bytes"] = double(measured); // at most 15,000 entries: a lower bound
    state.counters["walked_bytes"] = double(walked);
    state.counters["du_bytes"] = double(duBytes);
    state.counters["du_ms"] = duMs;
    if (!du || !folders || walked + folderBytes != duBytes)
        state.SkipWithError("the uncapped walk differs from du --apparent-size");
    else if (measured > walked)
        state.SkipWithError("the capped measure exceeds the whole");
}
BENCHMARK(BM_DeveloperCacheNpm200k)->Unit(benchmark::kMillisecond)->Iterations(5);
