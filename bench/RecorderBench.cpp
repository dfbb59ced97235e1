// Recording a 1920 × 1080 display at 30 frames a second on two cores (goal:
// under 1 % of the frames dropped), with the processor time it takes beside
// `ffmpeg -f x11grab -c:v libx264 -preset veryfast` doing the same:
// build/test/bench/quorvel_record_bench [seconds].
#include "QuorvelKit/Capture/CaptureSessionCoordinator.h"
#include "QuorvelKit/Platform/Linux/X11/LinuxScreenRecordingBackend.h"
#include "QuorvelMedia/LinkedMediaParts.h"
#include "tests/support/XvfbServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <sched.h>
#include <sys/resource.h>
#include <thread>

namespace {

using namespace quorvel;

// Records a virtual X display with the recorder running in this process, then has ffmpeg grab the
// same display for as long. main pins itself to two processors before it starts the server, since
// threads and processes started later inherit the mask. CountingBackend sits between the recorder
// and the real backend and counts pictures as they pass; main joins that count with the recorder's
// own dropped count into one loss figure.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    // Whole seconds and microseconds are summed apart, so no carry is needed: 1.7 s user and 0.6 s
    // system give 1 + 1300000 / 1e6 = 2.3 s.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Counts the pictures the stream delivers.
class CountingBackend final : public ScreenRecordingBackend {
public:
    explicit CountingBackend(ScreenRecordingBackend& real) : m_real(real) {}
    ShareableContent shareableContent(bool a, bool b) override { return m_real.shareableContent(a, b); }
    std::optional<double> backingScaleFactor(quint32) override { return 1.0; }
    std::optional<double> mainScreenScaleFactor() override { return 1.0; }
    std::unique_ptr<ScreenStream> createStream(const ScreenStreamConfiguration& c, ScreenStream::Output output,
                                               ScreenStream::StopHandler stop) override
    {
        // The wrapper captures this, so the backend has to outlive the stream; main declares it
        // before the recorder, which is therefore destroyed first.
        return m_real.createStream(
            c,
            [this, output](const CaptureSample& s, CaptureOutputType t) {
                // Counted before the sample is passed on, so a picture the recorder drops later
                // still counts as captured.
                if (t == CaptureOutputType::screen)
                    ++frames;
                output(s, t);
            },
            std::move(stop));
    }
    std::unique_ptr<MicrophoneStream> openMicrophone(const std::optional<QString>&, MicrophoneStream::Output,
                                                     MicrophoneStream::LostHandler) override
    {
        return nullptr;
    }
    std::unique_ptr<MovieWriter> createWriter(const QString& path) override { return m_real.createWriter(path); }
    // Atomic because the stream may deliver on another thread than the one in main that reads the
    // count.
    std::atomic<int> frames{0};

private:
    ScreenRecordingBackend& m_real;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is no number reads as 0 and is raised to 1, which keeps the divisions by seconds
    // and expected below from dividing by zero.
    const int seconds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(0, &cores);
    CPU_SET(1, &cores);
    sched_setaffinity(0, sizeof cores, &cores); // children (Xvfb, ffmpeg) inherit the two cores

    quorvel::test::XvfbServer server;
    if (!server.start(QStringLiteral("1920x1080x24"))) {
        std::printf("no Xvfb\n");
        return 1;
    }
    qputenv("DISPLAY", server.display());
    QTemporaryDir dir;

    LinuxScreenRecordingBackend real(linkedRecordingMediaParts());
    CountingBackend backend(real);
    CaptureSessionCoordinator::Options o;
    o.outputURL = dir.filePath(QStringLiteral("bench.mov"));
    o.quality = RecordingQuality::standard;
    o.captureSystemAudio = false;
    o.captureMicrophone = false;
    // Taken once the server and the backend are up, so their start-up cost stays out of the
    // figure.
    const double before = cpuSeconds(RUSAGE_SELF);
    CaptureSessionCoordinator recorder(backend, o);
    recorder.start();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const bool written = recorder.stop().has_value();
    // Read after stop(), so the work of finishing the movie is counted too.
    const double ours = cpuSeconds(RUSAGE_SELF) - before;
    const int expected = 30 * seconds;
    const int captured = backend.frames.load();
    // max() keeps surplus pictures from offsetting drops in the writer queue. In 10 s, 300 are
    // expected: 297 captured and 1 dropped give 100 * (1 + 3) / 300 = 1.33 %, over the goal, while
    // 303 captured and 1 dropped give 0.33 %.
    const double dropped = 100.0 * double(recorder.droppedFrames() + std::max(0, expected - captured)) / expected;
    std::printf("quorvel: %s, %d of %d frames captured, %llu dropped by the writer queue, %.2f %% lost, "
                "%.2f s processor time (%.0f %% of one core)\n",
                written ? "movie written" : "NO MOVIE", captured, expected,
                static_cast<unsigned long long>(recorder.droppedFrames()), dropped, ours, 100.0 * ours / seconds);

    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        std::printf("ffmpeg: not installed\n");
        return 0;
    }
    QProcess process;
    process.start(ffmpeg, {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                           QStringLiteral("x11grab"), QStringLiteral("-framerate"), QStringLiteral("30"),
                           QStringLiteral("-video_size"), QStringLiteral("1920x1080"), QStringLiteral("-i"),
                           QString::fromLatin1(server.display()), QStringLiteral("-t"), QString::number(seconds),
                           QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                           QStringLiteral("veryfast"), dir.filePath(QStringLiteral("ffmpeg.mp4"))});
    process.waitForFinished(seconds * 1000 + 60000);
    // Covers only children that have ended and been waited for, so a server still running adds
    // nothing to ffmpeg's time.
    const double theirs = cpuSeconds(RUSAGE_CHILDREN);
    std::printf("ffmpeg x11grab + libx264 veryfast: exit %d, %.2f s processor time (%.0f %% of one core)\n",
                process.exitCode(), theirs, 100.0 * theirs / seconds);
    return written && dropped < 1.0 ? 0 : 2;
}
