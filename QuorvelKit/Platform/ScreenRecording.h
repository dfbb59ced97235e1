#pragma once

#include "QuorvelKit/Foundation/CaptureSample.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/MediaCompression.h"

#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// A display that can be captured: its id (the RandR output), its connector
// name and its frame in root-window pixels.
struct ShareableDisplay {
    quint32 id = 0;
    QString name;
    QRect frame;

    bool operator==(const ShareableDisplay&) const = default;
};

// A top-level window that can be captured, in root-window pixels.
struct ShareableWindow {
    quint32 id = 0;
    std::optional<QString> title;
    QRect frame;
    bool isOnScreen = false;
    std::optional<QString> appName;  // the owning program's name, when known
    std::optional<QString> bundleID; // its desktop id (WM_CLASS), when it has one

    bool operator==(const ShareableWindow&) const = default;
};

struct ShareableContent {
    QList<ShareableDisplay> displays;
    QList<ShareableWindow> windows;
    // The desktop itself picks what is recorded (a Wayland portal dialogue):
    // the displays are what it handed over, or the screens when nothing is
    // handed over yet, and a display id names no choice of ours.
    bool sourcePickedByDesktop = false;
};

// What one screen stream captures and how.
struct ScreenStreamConfiguration {
    ShareableDisplay display;
    std::optional<quint32> window;     // capture this window alone
    std::optional<QRectF> sourceRect;  // an area of the display, in points
    double pointScale = 1.0;           // pixels per point of the display
    int width = 0;                     // the picture size asked for
    int height = 0;
    int fps = 60;                      // at most this many frames a second
    bool showsCursor = true;
    bool capturesAudio = false;        // the system sound (all programs' output)
};

// A running screen capture. Samples arrive on the stream's own threads
// (pictures on one, system sound on another) through `output`; a stream that
// stops by itself reports through `didStopWithError` once.
class ScreenStream {
public:
    using Output = std::function<void(const CaptureSample&, CaptureOutputType)>;
    using StopHandler = std::function<void(const Error&)>;
    virtual ~ScreenStream() = default; // stops capturing; no callback runs after it returned
    virtual void startCapture() = 0;   // throws Error
    virtual void stopCapture() = 0;    // waits until no callback runs any more
};

// A running microphone. Buffers of interleaved float samples arrive on its own
// thread; `lost` is called once when the device goes away.
class MicrophoneStream {
public:
    using Output = std::function<void(const CaptureSample&)>;
    using LostHandler = std::function<void()>;
    virtual ~MicrophoneStream() = default;
    virtual void start() = 0; // throws Error
    virtual void stop() = 0;  // waits until no callback runs any more
};

enum class MovieWriterStatus { unknown, writing, completed, failed, cancelled };

struct VideoEncoderSettings {
    RecordingCodec codec = RecordingCodec::h264;
    int width = 0;
    int height = 0;
    qint64 averageBitRate = 0;
    int maxKeyFrameInterval = 0;
    int fps = 0;

    bool operator==(const VideoEncoderSettings&) const = default;
};

struct AudioEncoderSettings {
    int sampleRate = 48000;
    int channels = 2;
    int bitRate = 192000;

    bool operator==(const AudioEncoderSettings&) const = default;
};

// A QuickTime movie being written: one video input and audio inputs added
// before writing starts; then a session begins at the first picture's time and
// samples are appended in real time. Used from one thread at a time.
class MovieWriter {
public:
    virtual ~MovieWriter() = default;
    // False when this codec or these settings cannot be encoded here; nothing is added then.
    virtual bool addVideoInput(const VideoEncoderSettings& settings) = 0;
    // The new input's number, absent when it cannot be added.
    virtual std::optional<int> addAudioInput(const AudioEncoderSettings& settings) = 0;
    virtual MovieWriterStatus status() const = 0;
    virtual bool startWriting() = 0;
    // Times are CLOCK_MONOTONIC nanoseconds; the movie starts at `startNs`.
    virtual void startSession(qint64 startNs) = 0;
    virtual bool appendVideo(const QImage& picture, qint64 timeNs) = 0;
    virtual bool appendAudio(int input, const QByteArray& samples, qint64 timeNs) = 0;
    // Writes what is buffered and closes the movie; true when it is complete.
    virtual bool finishWriting() = 0;
    // Gives the movie up and removes its file.
    virtual void cancelWriting() = 0;
};

// The desktop's own consent to a recording, where the desktop asks the user
// (the Wayland screen-sharing portal, whose dialogue also picks the screen).
// Asked before the countdown; what it grants is kept for the next screen
// stream. Main thread.
class ScreenCaptureConsent {
public:
    enum class Answer {
        granted,     // a screen was handed over
        declined,    // the user closed the dialogue
        refused,     // the desktop refused capture
        unavailable, // no such service answered; the detail says why
    };
    struct Request {
        bool showsCursor = true;
    };
    virtual ~ScreenCaptureConsent() = default;
    // `answer` runs later, on the main thread, with a readable detail for
    // `unavailable`.
    virtual void request(const Request& request, std::function<void(Answer, QString)> answer) = 0;
    // Gives up what was granted and not taken by a stream yet.
    virtual void release() = 0;
};

// The capture facility of the session: what can be captured, the screen
// stream, the microphone and the movie writer.
class ScreenRecordingBackend {
public:
    virtual ~ScreenRecordingBackend() = default;
    // Throws Error when the capture layer cannot be asked (no display server).
    virtual ShareableContent shareableContent(bool excludeDesktopWindows, bool onScreenWindowsOnly) = 0;
    // The display's pixels per point; absent when no screen matches.
    virtual std::optional<double> backingScaleFactor(quint32 displayID) = 0;
    virtual std::optional<double> mainScreenScaleFactor() = 0;
    // Throws Error when the stream cannot be made.
    virtual std::unique_ptr<ScreenStream> createStream(const ScreenStreamConfiguration& configuration,
                                                       ScreenStream::Output output,
                                                       ScreenStream::StopHandler didStopWithError) = 0;
    // The microphone with this id when it exists, else the default input;
    // null when there is no input at all.
    virtual std::unique_ptr<MicrophoneStream> openMicrophone(const std::optional<QString>& id,
                                                             MicrophoneStream::Output output,
                                                             MicrophoneStream::LostHandler lost) = 0;
    // A writer for a new file at `path`, created exclusively (an existing file
    // or a link there is an error). Throws Error.
    virtual std::unique_ptr<MovieWriter> createWriter(const QString& path) = 0;
};

} // namespace quorvel
