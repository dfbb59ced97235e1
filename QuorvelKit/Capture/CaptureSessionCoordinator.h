#pragma once

#include "QuorvelKit/Capture/RecordingPipeline.h"
#include "QuorvelKit/Capture/RecordingQuality.h"
#include "QuorvelKit/Capture/RecordingTarget.h"
#include "QuorvelKit/Foundation/CaptureSample.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/MediaCompression.h"
#include "QuorvelKit/Platform/ScreenRecording.h"

#include <QSize>
#include <QSizeF>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace quorvel {

// An error of the capture pipeline ("Quorvel.ScreenCapture"): code 1 when no
// display can be captured, 2 when the movie takes no video input, 3 when the
// chosen display or window is gone; 0 for errors passed on from the platform.
class ScreenCaptureError : public Error {
public:
    static constexpr const char* domain = "Quorvel.ScreenCapture";
    ScreenCaptureError(int code, QString description) : Error(std::move(description)), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

class CaptureWriterQueue;

// Runs one screen recording: a screen stream (with the system sound when
// asked) and optionally a microphone, written into one QuickTime movie.
//
// Threads: the constructor, start(), stop() and switchMicrophone() run on the
// caller's thread (never the main thread for the blocking ones). Samples
// arrive on the stream's and microphone's threads, where the intake only
// filters, meters and queues them; the writer queue ("com.quorvel.capture.writer")
// is the only place the movie is written. The pause flag and the sound switches
// are atomics read on every thread.
class CaptureSessionCoordinator final : public RecordingPipeline {
public:
    struct Options {
        QString outputURL; // a local path in a private folder
        RecordingTarget target;
        RecordingQuality quality = RecordingQuality::high;
        RecordingCodec codec = RecordingCodec::h264;
        bool captureSystemAudio = true;
        bool captureMicrophone = true;
        bool captureCursor = true;
        std::optional<QString> microphoneDeviceID;
        // The clock the samples' times are on (CLOCK_MONOTONIC when empty),
        // read when a pause begins and ends.
        std::function<qint64()> monotonicNs;
        // Screen frames that may wait for the writer; later ones are dropped
        // and counted. Sound is never dropped.
        int maxQueuedFrames = 8;
    };

    // Builds the whole pipeline without starting it. Throws ScreenCaptureError
    // (codes 1-3) or the platform's Error.
    CaptureSessionCoordinator(ScreenRecordingBackend& backend, Options options);
    ~CaptureSessionCoordinator() override; // stops capture; queued writer steps are dropped
    CaptureSessionCoordinator(const CaptureSessionCoordinator&) = delete;
    CaptureSessionCoordinator& operator=(const CaptureSessionCoordinator&) = delete;

    void setCallbacks(Callbacks callbacks) override;
    void start() override; // throws the stream's Error; the microphone then stays off
    // Ends capture and finishes the movie: its path when complete, else absent
    // (no frame was ever written, or writing failed). A second stop gives absent.
    std::optional<QString> stop() override;
    // Replaces the running microphone: the new one is opened first, and the old
    // one is kept when that fails. Only with a microphone track.
    void switchMicrophone(const std::optional<QString>& id) override;

    void setPaused(bool paused) override;
    // Waits until every sample queued so far has been through the writer
    // queue. stop() drops what still waits there, as capture has ended.
    void waitUntilQueuedSamplesWritten();
    bool isPaused() const { return m_isPaused.load(); }
    void setCaptureSystemAudio(bool on) { m_captureSystemAudio.store(on); }
    void setCaptureMicrophone(bool on) { m_captureMicrophone.store(on); }

    // Set before start(); called on the capture threads.
    std::function<void(float)> onSystemAudioLevel;
    std::function<void(float)> onMicAudioLevel;
    std::function<void(const Error&)> onError;

    // The sample intake: the screen stream's output and the microphone's.
    void streamDidOutput(const CaptureSample& sample, CaptureOutputType type);
    void microphoneDidOutput(const CaptureSample& sample);

    const QString& outputURL() const { return m_options.outputURL; }
    QSize outputSize() const { return m_size; }
    const ScreenStreamConfiguration& streamConfiguration() const { return m_configuration; }
    const VideoEncoderSettings& videoEncoderSettings() const { return m_videoSettings; }
    bool hasSystemAudioTrack() const { return m_systemAudioInput.has_value(); }
    bool hasMicrophoneTrack() const { return m_micAudioInput.has_value(); }
    bool hasMicrophone() const;
    quint64 droppedFrames() const { return m_droppedFrames.load(); }

    // What a recording of `target` captures, chosen from `content`: the
    // display (a display or window that is gone throws code 3, no display
    // code 1), the window, the display's pixels per point and the frame size.
    struct Plan {
        ShareableDisplay display;
        std::optional<ShareableWindow> window;
        double backing = 1.0;
        QSize size;
    };
    static Plan plan(ScreenRecordingBackend& backend, const ShareableContent& content, const RecordingTarget& target,
                     RecordingQuality quality);
    // Frame size for `points` at `effectiveScale`: each side the ceiling of
    // points x scale, rounded down to even, at least 64.
    static QSize outputSize(QSizeF points, double effectiveScale);
    static VideoEncoderSettings videoSettings(RecordingCodec codec, int width, int height, qint64 bitRate, int fps);

private:
    void appendVideo(const CaptureSample& sample);
    void appendAudio(const CaptureSample& sample, std::optional<int> input);
    bool finishInputs();
    qint64 nowNs() const;
    // The sample's time with every pause that ended before it taken out;
    // absent for a sample taken while paused.
    std::optional<qint64> movieTime(qint64 timeNs) const;

    ScreenRecordingBackend& m_backend;
    Options m_options;
    QSize m_size;
    ScreenStreamConfiguration m_configuration;
    VideoEncoderSettings m_videoSettings;

    std::unique_ptr<MovieWriter> m_writer;
    std::optional<int> m_systemAudioInput;
    std::optional<int> m_micAudioInput;
    std::unique_ptr<ScreenStream> m_stream;
    mutable std::mutex m_micMutex;
    std::unique_ptr<MicrophoneStream> m_mic;

    std::atomic<bool> m_isPaused{false};
    std::atomic<bool> m_isTerminating{false};
    std::atomic<bool> m_captureSystemAudio;
    std::atomic<bool> m_captureMicrophone;
    std::atomic<quint64> m_droppedFrames{0};

    mutable std::mutex m_pauseMutex;
    std::optional<qint64> m_pauseBeganNs;
    std::vector<std::pair<qint64, qint64>> m_pauses; // [began, ended)

    // Writer-queue state.
    bool m_isSessionStarted = false;
    qint64 m_firstSampleTime = 0;
    bool m_isFinished = false;

    std::unique_ptr<CaptureWriterQueue> m_writerQueue; // last: stops first
};

} // namespace quorvel
