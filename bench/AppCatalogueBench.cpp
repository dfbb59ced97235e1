// This machine's application catalogue, read warm (the goal is under 3 s),
// with every packaged application's size checked against dpkg-query's
// Installed-Size. Run by hand:
//   build/test/bench/quorvel_bench --benchmark_filter=AppCatalogue
// Prints one line per packaged application whose size differs, and counts
// applications per source.
#include "QuorvelKit/Platform/Linux/Desktop/LinuxApplicationCatalogue.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxCleanerProfile.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

using namespace quorvel;

namespace {

// Package name -> Installed-Size in bytes, as dpkg-query reports them.
std::optional<QHash<QString, quint64>> dpkgQuerySizes(double& elapsedMs)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("dpkg-query"));
    if (tool.isEmpty())
        return std::nullopt;
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    // The doubled backslash passes a literal \n to dpkg-query, which expands it to a line end
    // itself. The status is requested because the listing can also contain packages that were
    // removed but left their configuration.
    process.start(tool, {QStringLiteral("-W"), QStringLiteral("-f=${Package} ${Installed-Size} ${db:Status-Abbrev}\\n")});
    // False also when the tool could not start, so a failed start and a run past 60 seconds both
    // leave the comparison out.
    if (!process.waitForFinished(60000))
        return std::nullopt;
    // Taken before parsing, so the figure covers the tool's start and run but not the work below.
    elapsedMs = double(timer.elapsed());
    QHash<QString, quint64> sizes;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        // simplified() drops the padding after the status and joins runs of spaces. A package
        // without a size is thus left with two parts and is skipped instead of having its status
        // read as a number.
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 3 && parts[2].startsWith("ii"))
            sizes.insert(QString::fromUtf8(parts[0]).section(QLatin1Char(':'), 0, 0), parts[1].toULongLong() * 1024);
    }
    return sizes;
}

} // namespace

static void BM_AppCatalogueWarm(benchmark::State& state)
{
    const CleanerProfile profile = LinuxCleanerProfile::read();
    LinuxApplicationCatalogue catalogue(LinuxApplicationCatalogue::standardRoots(profile.home), std::make_shared<PosixFsOps>());
    std::optional<ApplicationCatalogue> read = catalogue.read(); // warms the caches
    for (auto _ : state) {
        read = catalogue.read();
        benchmark::DoNotOptimize(read);
    }
    // Tests the last timed read; the counters and the size check below need a catalogue and use
    // that same result.
    if (!read) {
        state.SkipWithError("the catalogue could not be read");
        return;
    }
    QMap<int, int> perSource;
    for (const InstalledAppEntry& application : read->applications)
        ++perSource[int(application.source)];
    state.counters["applications"] = double(read->applications.size());
    // value() gives 0 for a source that has no applications, so each of these counters is reported
    // even then.
    state.counters["packages"] = double(perSource.value(int(AppSource::package)));
    state.counters["flatpaks"] = double(perSource.value(int(AppSource::flatpak)));
    state.counters["snaps"] = double(perSource.value(int(AppSource::snap)));
    state.counters["appimages"] = double(perSource.value(int(AppSource::appImage)));
    state.counters["direct"] = double(perSource.value(int(AppSource::direct)));

    double queryMs = 0;
    const auto reference = dpkgQuerySizes(queryMs);
    // Without a reference the benchmark still succeeds, with its timing and counts but no size
    // comparison.
    if (!reference)
        return;
    state.counters["dpkg_query_ms"] = queryMs;
    int differing = 0;
    for (const InstalledAppEntry& application : read->applications) {
        if (application.source != AppSource::package)
            continue;
        // A package the tool does not list as installed gets 0 here, so it counts as differing
        // unless its own size is 0 too.
        const quint64 expected = reference->value(application.packageName, 0);
        if (expected != application.binarySizeBytes) {
            ++differing;
            std::printf("%s (%s): ours %llu, dpkg-query %llu\n", qPrintable(application.name), qPrintable(application.packageName),
                        static_cast<unsigned long long>(application.binarySizeBytes),
                        static_cast<unsigned long long>(expected));
        }
    }
    state.counters["sizes_differing"] = double(differing);
    // Raised only after the counters are set; it marks the run as failed, which makes the
    // benchmark program exit with 1.
    if (differing > 0)
        state.SkipWithError("package sizes differ from dpkg-query's");
}
BENCHMARK(BM_AppCatalogueWarm)->Unit(benchmark::kMillisecond)->Iterations(5);
