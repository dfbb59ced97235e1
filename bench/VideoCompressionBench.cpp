// Re-encoding a recording to HEVC beside the ffmpeg program doing the same:
// 10 s of 1080p60 H.264 at 20 Mb/s, tagged BT.709 as recordings are (made
// with the ffmpeg program's test pattern), re-encoded by the engine and by
// `ffmpeg -c:v libx265` at the engine's preset, bit rate and key-frame
// interval, in turns, three rounds each. Prints each side's median wall time,
// processor time and peak memory, the ratio of the wall times beside its goal
// (at most 1.0; the wall time within the engine's own limit of four times the
// source's length, the peak memory within a tenth over the ffmpeg program's),
// and the codec, bit rate and colour tags of both movies, which must match.
// Each side's peak is its resident high-water mark over its own round.
//   build/release/bench/quorvel_video_compression_bench [seconds] [rounds] [cores]
// libx265's worker threads set their own processor mask, which a taskset does
// not hold: given a number of cores the benchmark (and the ffmpeg program it
// starts) runs in a cpuset control group of that many processors, which needs
// root; without one, or without the right, both run on the whole machine.
// Exits with 1 when a goal is missed or the movies differ in kind.
#include "bench/CpuSetCgroup.h"
#include "bench/Median.h"

#include "QuorvelKit/Capture/VideoCompressionEngine.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieBackend.h"
#include "QuorvelKit/Platform/Linux/Proc/BootTimeClock.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixMediaFileOps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/resource.h>

using namespace quorvel;
using quorvel::bench::median;

namespace {

constexpr double goalRatio = 1.0;
constexpr double budgetSecondsPerSecond = 4;
constexpr double budgetOverPeerMemory = 1.1;

struct Timing {
    double wallSeconds = 0;
    double cpuSeconds = 0;
};

double cpuSecondsOf(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}


// Starts this process's high-water mark of resident memory again from what it holds now.
void resetHighWater()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

// VmHWM of a process's status file in MB, or 0 once it has gone.
double highWaterMegabytes(const QString& statusPath)
{
    QFile file(statusPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// What kind of movie the file holds: its video's codec, tag, bit rate and colour tags, as ffprobe reads them.
QByteArray kindOf(const QString& ffprobe, const QString& path, qint64* bitRate)
{
    QProcess probe;
    probe.start(ffprobe, {"-v", "error", "-select_streams", "v:0", "-show_entries",
                          "stream=codec_name,codec_tag_string,profile,pix_fmt,color_space,color_primaries,color_transfer,"
                          "color_range,bit_rate",
                          "-of", "default=noprint_wrappers=1", path});
    probe.waitForFinished(60000);
    QByteArray kind;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        if (line.startsWith("bit_rate=")) {
            *bitRate = line.mid(9).toLongLong();
            continue;
        }
        if (!line.isEmpty())
            kind += (kind.isEmpty() ? "" : " ") + line;
    }
    return kind;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    const int cores = argc > 3 ? std::max(0, atoi(argv[3])) : 0;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffmpeg.isEmpty() || ffprobe.isEmpty()) {
        std::printf("the ffmpeg and ffprobe programs are needed\n");
        return 0;
    }
    // Before any thread is made, so every thread of the engine and of the
    // ffmpeg program is held to the same processors.
    std::unique_ptr<bench::CpuSetCgroup> pinned;
    if (cores > 0) {
        pinned = std::make_unique<bench::CpuSetCgroup>(cores);
        std::printf("cores: %s\n", qPrintable(pinned->isActive() ? pinned->description()
                                                                 : pinned->description() + QStringLiteral("; on the whole machine")));
    } else {
        std::printf("cores: the whole machine (%d processors)\n", QThread::idealThreadCount());
    }

    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Recording.mov"));
    QProcess make;
    make.start(ffmpeg, {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                        "testsrc2=size=1920x1080:rate=60", "-t", QString::number(seconds), "-c:v", "libx264",
                        "-preset", "ultrafast", "-b:v", "20M", "-pix_fmt", "yuv420p", "-color_primaries", "bt709",
                        "-color_trc", "bt709", "-colorspace", "bt709", source});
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
    const QString reference = dir.filePath(QStringLiteral("Reference.mov"));
    const QString kept = dir.filePath(QStringLiteral("Ours.mov"));

    std::vector<double> oursWall, oursCpu, oursPeak, theirsWall, theirsCpu, theirsPeak, ratios;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        // The peak of this round alone: the kernel's high-water mark starts again here.
        resetHighWater();
        const double cpuBefore = cpuSecondsOf(RUSAGE_SELF);
        timer.start();
        try {
            const MediaCompressionResult result = engine.compress(source, VideoCompressionPreset::balanced, 0);
            oursWall.push_back(double(timer.nsecsElapsed()) / 1e9);
            oursCpu.push_back(cpuSecondsOf(RUSAGE_SELF) - cpuBefore);
            oursPeak.push_back(highWaterMegabytes(QStringLiteral("/proc/self/status")));
            QFile::remove(kept);
            QFile::rename(result.outputURL, kept);
        } catch (const MediaCompressionFailure& failure) {
            std::printf("the engine failed: %s\n", failure.what());
            return 1;
        }

        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const double childCpuBefore = cpuSecondsOf(RUSAGE_CHILDREN);
        timer.restart();
        process.start(ffmpeg, {"-hide_banner", "-nostats", "-loglevel", "error", "-y", "-i", source, "-c:v", "libx265",
                               "-preset", FFmpegMovieBackend::encoderPreset, "-b:v", QString::number(target), "-x265-params",
                               QStringLiteral("log-level=error:keyint=%1").arg(settings.maxKeyFrameInterval), "-tag:v",
                               "hvc1", "-c:a", "copy", reference});
        // Its peak as the kernel keeps it for its own image: the figure the
        // program reports of itself (and the children's resource use) starts
        // from this process's resident size at the fork.
        const QString statusFile = QStringLiteral("/proc/%1/status").arg(process.processId());
        double theirPeak = 0;
        while (!process.waitForFinished(50))
            theirPeak = std::max(theirPeak, highWaterMegabytes(statusFile));
        theirsPeak.push_back(theirPeak);
        theirsWall.push_back(double(timer.nsecsElapsed()) / 1e9);
        theirsCpu.push_back(cpuSecondsOf(RUSAGE_CHILDREN) - childCpuBefore);
        ratios.push_back(oursWall.back() / theirsWall.back());
        std::printf("round %d: ours %.2f s (processor %.1f s), ffmpeg %.2f s (processor %.1f s), ratio %.2f\n", round + 1,
                    oursWall.back(), oursCpu.back(), theirsWall.back(), theirsCpu.back(), ratios.back());
    }

    int status = 0;
    const double oursSeconds = median(oursWall);
    const double ratio = median(ratios);
    std::printf("re-encode of %d s of 1080p60 to HEVC (x265 %s, %lld b/s), medians of %d rounds:\n", seconds,
                FFmpegMovieBackend::encoderPreset, static_cast<long long>(target), rounds);
    const double theirPeakMegabytes = median(theirsPeak);
    std::printf("  ours   %.2f s wall, %.1f s processor, peak %.0f MB (budget %.0f s, %.0f MB)\n", oursSeconds,
                median(oursCpu), median(oursPeak), budgetSecondsPerSecond * seconds,
                budgetOverPeerMemory * theirPeakMegabytes);
    std::printf("  ffmpeg %.2f s wall, %.1f s processor, peak %.0f MB\n", median(theirsWall), median(theirsCpu),
                theirPeakMegabytes);
    std::printf("  ours / ffmpeg wall time %.2f (goal at most %.1f), processor time %.2f\n", ratio, goalRatio,
                median(oursCpu) / median(theirsCpu));
    if (ratio > goalRatio) {
        std::printf("  FAILED: slower than the ffmpeg program\n");
        status = 1;
    }
    if (oursSeconds > budgetSecondsPerSecond * seconds
        || (theirPeakMegabytes > 0 && median(oursPeak) > budgetOverPeerMemory * theirPeakMegabytes)) {
        std::printf("  FAILED: over the budget\n");
        status = 1;
    }

    qint64 oursRate = 0, theirRate = 0, sourceRate = 0;
    const QByteArray ourKind = kindOf(ffprobe, kept, &oursRate);
    const QByteArray theirKind = kindOf(ffprobe, reference, &theirRate);
    const QByteArray sourceKind = kindOf(ffprobe, source, &sourceRate);
    std::printf("  source: %s, %lld b/s\n  ours:   %s, %lld b/s\n  ffmpeg: %s, %lld b/s\n", sourceKind.constData(),
                static_cast<long long>(sourceRate), ourKind.constData(), static_cast<long long>(oursRate),
                theirKind.constData(), static_cast<long long>(theirRate));
    // The same codec, profile and colour tags; bit rates within a tenth of each other.
    if (ourKind != theirKind || std::abs(double(oursRate - theirRate)) > 0.1 * double(theirRate)) {
        std::printf("  FAILED: the movies differ in kind\n");
        status = 1;
    }
    return status;
}
