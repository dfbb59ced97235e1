// Main of the benchmarks: an application object first (views need one; they
// draw offscreen unless a platform is chosen), then Google Benchmark. A
// benchmark that stops with an error (an answer that differs from a peer
// tool's, a tree that could not be built) makes the program exit with 1.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <vector>

namespace {

// Shows the runs as the chosen format does (--benchmark_format), counting
// those that stopped with an error.
class ErrorCountingReporter final : public benchmark::BenchmarkReporter {
public:
    explicit ErrorCountingReporter(benchmark::BenchmarkReporter& shown) : m_shown(shown) {}

    int errors = 0;

    bool ReportContext(const Context& context) override { return m_shown.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.error_occurred)
                ++errors;
        m_shown.ReportRuns(runs);
    }
    void Finalize() override { m_shown.Finalize(); }

private:
    benchmark::BenchmarkReporter& m_shown;
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ErrorCountingReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.errors > 0) {
        std::fprintf(stderr, "%d benchmark(s) stopped with an error\n", reporter.errors);
        return 1;
    }
    return 0;
}
