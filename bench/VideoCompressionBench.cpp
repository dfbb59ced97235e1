// Re-encoding a 60-second 1080p60 recording on two cores: budget under 240 s
// of wall time and under 500 MB resident, measured beside the ffmpeg program
// with x265 at the same preset, bit rate and key-frame interval.
//   build/test/bench/quorvel_video_compression_bench [seconds of source]
// The source is made with the ffmpeg program (test pattern, H.264 at 20 Mb/s).
#include "QuorvelKit/Capture/VideoCompressionEngine.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieBackend.h"
#include "QuorvelKit/Platform/Linux/Proc/BootTimeClock.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixMediaFileOps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <sched.h>
#include <sys/resource.h>

using namespace quorvel;

namespace {

constexpr int cores = 2;
constexpr double budgetSeconds = 240;
constexpr double budgetMegabytes = 500;

double peakMegabytes(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 60;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        std::printf("the ffmpeg program is needed to make the source\n");
        return 0;
    }
    // Everything after this, the ffmpeg runs included, shares two cores.
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int i = 0; i < cores; ++i)
        CPU_SET(i, &set);
    sched_setaffinity(0, sizeof set, &set);

    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Recording.mov"));
    QProcess make;
    make.start(ffmpeg, {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                        "testsrc2=size=1920x1080:rate=60", "-t", QString::number(seconds), "-c:v", "libx264",
                        "-preset", "ultrafast", "-b:v", "20M", source});
    if (!make.waitForFinished(-1) || make.exitCode() != 0) {
        std::printf("the source could not be made\n");
        return 1;
    }

    FFmpegMovieBackend backend;
    PosixMediaFileOps files;
    BootTimeClock clock;
    VideoCompressionEngine engine(backend, files, clock);
    const SourceInspection inspection = VideoCompressionEngine::inspect(backend.probe(source), source, 1);
    const qint64 target = VideoCompressionEngine::targetBitRate(inspection, VideoCompressionPreset::balanced);
    const VideoEncodeSettings settings = VideoCompressionEngine::encodeSettings(inspection, target);

    QElapsedTimer timer;
    timer.start();
    try {
        const MediaCompressionResult result = engine.compress(source, VideoCompressionPreset::balanced, 0);
        std::printf("engine: %d s of 1080p60 in %.1f s, peak %.0f MB, %lld -> %lld bytes (budget %.0f s, %.0f MB)\n",
                    seconds, timer.nsecsElapsed() / 1e9, peakMegabytes(RUSAGE_SELF),
                    static_cast<long long>(result.originalBytes), static_cast<long long>(result.outputBytes),
                    budgetSeconds * seconds / 60, budgetMegabytes);
    } catch (const MediaCompressionFailure& failure) {
        std::printf("engine failed: %s\n", failure.what());
        return 1;
    }

    QProcess reference;
    timer.restart();
    reference.setProcessChannelMode(QProcess::MergedChannels);
    reference.start(ffmpeg, {"-hide_banner", "-nostats", "-loglevel", "info", "-benchmark", "-y", "-i", source, "-c:v", "libx265", "-preset",
                             FFmpegMovieBackend::encoderPreset, "-b:v", QString::number(target), "-x265-params",
                             QStringLiteral("log-level=error:keyint=%1").arg(settings.maxKeyFrameInterval), "-tag:v",
                             "hvc1", "-c:a", "copy", dir.filePath(QStringLiteral("Reference.mov"))});
    reference.waitForFinished(-1);
    // The program's own report gives its peak: the line "bench: maxrss=…kB".
    QString peak = QStringLiteral("?");
    for (const QByteArray& line : reference.readAll().split('\n'))
        if (line.startsWith("bench: maxrss="))
            peak = QString::fromLatin1(line.mid(14).trimmed());
    std::printf("ffmpeg -c:v libx265: %.1f s, peak %s\n", timer.nsecsElapsed() / 1e9, qPrintable(peak));
    return 0;
}
