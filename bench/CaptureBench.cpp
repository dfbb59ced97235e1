// The screenshot canvas's heaviest kernel: a Gaussian blur of radius 10 over a
// 2880 × 1800 picture (budget: well under a second in an optimised build),
// beside `vips gaussblur` on the same size when vips is installed.
#include "QuorvelKit/Capture/ImageKernels.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace quorvel;

namespace {

QImage noise(QSize size)
{
    QImage image(size, kernels::workingFormat);
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = state | 0xff000000u;
        }
    }
    return image;
}

void BM_GaussianBlurRadius10(benchmark::State& state)
{
    const QImage image = noise({2880, 1800});
    for (auto _ : state)
        benchmark::DoNotOptimize(kernels::gaussianBlur(image, 10));
}
BENCHMARK(BM_GaussianBlurRadius10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PixellateRegion(benchmark::State& state)
{
    const QImage image = noise({2880, 1800});
    for (auto _ : state)
        benchmark::DoNotOptimize(kernels::pixellate(image, 64, QRect(200, 200, 1600, 900)));
}
BENCHMARK(BM_PixellateRegion)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: the same blur by vips on the command line (its own
// start-up and file I/O included), when it is installed.
void BM_VipsGaussblurRadius10(benchmark::State& state)
{
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vips"));
    if (vips.isEmpty()) {
        state.SkipWithError("vips is not installed");
        return;
    }
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.png"));
    noise({2880, 1800}).save(input);
    for (auto _ : state) {
        QProcess::execute(vips, {QStringLiteral("gaussblur"), input, dir.filePath(QStringLiteral("out.v")),
                                 QStringLiteral("10")});
    }
}
BENCHMARK(BM_VipsGaussblurRadius10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
