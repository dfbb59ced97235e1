// The recording editor's exports on two cores, each beside the ffmpeg program
// doing the same: a 10-second range of a 1080p30 recording as an animated GIF
// (budget under 10 s and under 300 MB resident) and the same range trimmed
// to an H.264 MP4.
//   build/test/bench/quorvel_recording_export_bench [seconds of range]
// The source (test pattern, H.264) is made with the ffmpeg program.
#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieBackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <sched.h>
#include <sys/resource.h>

using namespace quorvel;

namespace {

// Makes a test recording in a temporary directory, exports one range of it as a GIF and then as an
// MP4 inside this process, and after each export has reference() run ffmpeg as a child on the same
// range. The peak memory figure belongs to the whole process and never falls, so the GIF export
// goes first and its peak is read before the MP4 export starts. The GIF is held to a budget; the
// MP4 figures are only printed.
constexpr int cores = 2;
constexpr double gifBudgetSeconds = 10;
constexpr double gifBudgetMegabytes = 300;

// The kernel keeps the highest resident size since the process began, in kilobytes on Linux:
// 307200 gives 300. Memory of the ffmpeg children is not in it.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Runs the ffmpeg program; its wall time and its own peak ("bench: maxrss=").
void reference(const QString& ffmpeg, const char* what, QStringList arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess run;
    // ffmpeg logs to standard error; merging the channels lets readAll() below find the bench
    // line.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(ffmpeg, QStringList{"-hide_banner", "-nostats", "-loglevel", "info", "-benchmark", "-y"} + arguments);
    run.waitForFinished(-1);
    // Stays when no bench line comes, as when ffmpeg fails to start.
    QString peak = QStringLiteral("?");
    for (const QByteArray& line : run.readAll().split('\n'))
        if (line.startsWith("bench: maxrss="))
            peak = QString::fromLatin1(line.mid(14).trimmed());
    // The last argument is taken for the output path, so callers have to put it there.
    std::printf("  ffmpeg %s: %.1f s, peak %s, %lld bytes\n", what, timer.nsecsElapsed() / 1e9, qPrintable(peak),
                static_cast<long long>(QFileInfo(arguments.last()).size()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double range = argc > 1 ? std::max(1.0, atof(argv[1])) : 10.0;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        std::printf("the ffmpeg program is needed to make the source\n");
        return 0;
    }
    // Everything after this, the ffmpeg runs included, shares two cores: the
    // first two of those it may run on (taskset picks others).
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    cpu_set_t set;
    CPU_ZERO(&set);
    // With processors 4 to 7 allowed this takes 4 and 5; with a single one allowed, just that one.
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &set);
            ++taken;
        }
    sched_setaffinity(0, sizeof set, &set);

    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Recording.mov"));
    const double start = 2.0;
    QProcess make;
    // Leaves two seconds on either side of the range: 10 s makes a 14 s source, of which 2 to 12 s
    // is exported. At 30 frames a second, -g 60 puts key frames at most 2 s apart.
    make.start(ffmpeg, {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30",
                        "-t", QString::number(range + 2 * start), "-c:v", "libx264", "-preset", "ultrafast", "-g", "60",
                        source});
    if (!make.waitForFinished(-1) || make.exitCode() != 0) {
        std::printf("the source could not be made\n");
        return 1;
    }
    FFmpegMovieBackend backend;
    const auto never = [] { return false; };

    QElapsedTimer timer;
    timer.start();
    const QString gif = dir.filePath(QStringLiteral("Range.gif"));
    try {
        backend.exportAnimatedGIF(source, gif, start, start + range, 1280, {}, never);
    } catch (const Error& failure) {
        std::printf("GIF export failed: %s\n", qPrintable(failure.description()));
        return 1;
    }
    const double gifSeconds = timer.nsecsElapsed() / 1e9;
    // Read before the MP4 export, whose memory could otherwise raise the peak judged against the
    // GIF budget.
    const double gifPeak = peakMegabytes();
    std::printf("GIF of %.0f s of 1080p30 (%d frames, 1280 px): %.1f s, peak %.0f MB, %lld bytes (budget %.0f s, %.0f MB)%s\n",
                range, MovieMediaBackend::gifFrameCount(start, start + range), gifSeconds, gifPeak,
                static_cast<long long>(QFileInfo(gif).size()), gifBudgetSeconds, gifBudgetMegabytes,
                gifSeconds <= gifBudgetSeconds && gifPeak <= gifBudgetMegabytes ? "" : "  OVER BUDGET");
    // Scales to the width given to the backend's export, 1280, and -1 keeps the shape, so 720
    // high. stats_mode=single with new=1 makes a fresh palette for each frame.
    reference(ffmpeg, "GIF", {"-ss", QString::number(start), "-t", QString::number(range), "-i", source, "-vf",
                              "fps=10,scale=1280:-1:flags=lanczos,split[a][b];[a]palettegen=stats_mode=single[p];"
                              "[b][p]paletteuse=new=1",
                              "-loop", "0", dir.filePath(QStringLiteral("Reference.gif"))});

    // Restarted so that the ffmpeg run above is not counted in the MP4 time.
    timer.restart();
    const QString mp4 = dir.filePath(QStringLiteral("Range.mp4"));
    try {
        backend.exportTrimmedMP4(source, mp4, start, start + range, {}, never);
    } catch (const Error& failure) {
        std::printf("MP4 export failed: %s\n", qPrintable(failure.description()));
        return 1;
    }
    // This peak spans both exports, so it cannot be below the GIF's.
    std::printf("trimmed MP4 of %.0f s of 1080p30: %.1f s, peak %.0f MB, %lld bytes\n", range, timer.nsecsElapsed() / 1e9,
                peakMegabytes(), static_cast<long long>(QFileInfo(mp4).size()));
    // Takes its -crf from the backend's own constant, so changing trimQuality changes this run as
    // well.
    reference(ffmpeg, "MP4", {"-ss", QString::number(start), "-t", QString::number(range), "-i", source, "-c:v", "libx264",
                              "-crf", QString::number(FFmpegMovieBackend::trimQuality), "-preset", "veryfast", "-movflags",
                              "+faststart", "-an", dir.filePath(QStringLiteral("Reference.mp4"))});
    return gifSeconds <= gifBudgetSeconds && gifPeak <= gifBudgetMegabytes ? 0 : 1;
}
