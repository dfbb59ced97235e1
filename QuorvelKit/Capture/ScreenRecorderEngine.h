#pragma once

#include "QuorvelKit/Capture/RecorderClock.h"
#include "QuorvelKit/Capture/RecorderDisplays.h"
#include "QuorvelKit/Capture/RecordingPipeline.h"
#include "QuorvelKit/Capture/RecordingQuality.h"
#include "QuorvelKit/Capture/RecordingSourceOptions.h"
#include "QuorvelKit/Capture/RecordingState.h"
#include "QuorvelKit/Capture/RecordingTarget.h"
#include "QuorvelKit/Platform/ScreenRecording.h"

#include <QList>
#include <QObject>
#include <QSize>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QScreen;

namespace quorvel {

class AudioBackend;

// Qt's screens, the primary one marked, each with its monitor's own name
// as Qt reads it from the EDID.
QList<RecorderScreen> qtRecorderScreens();
RecorderScreen qtRecorderScreen(const QScreen& screen);

// The one screen recorder of the program, confined to the main thread: it runs
// the start (permission, microphone prompt, three-second countdown, the
// private movie file, the capture pipeline), pauses, resumes, stops and
// cancels, publishes the state, duration and two sound meters, carries the
// compression states the application sets while it re-encodes a movie, and
// lists what can be recorded (displays, windows, microphones).
//
// Movies are made in a 0700 folder of the user's runtime directory, never in
// a shared temporary folder. A finished movie handed over in `completed` is the
// caller's: nothing here deletes it. A pipeline error stops the pipeline and
// keeps the partial movie (partialMovieURL()). When the program ends, the
// recording under way is finished as a stop finishes it (finishForShutdown());
// one the program could not finish (killed, crashed) stays in the folder,
// playable up to its last fragment, for the next start to move out.
class ScreenRecorderEngine : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        RecordingPipeline::Factory createPipeline;
        RecorderClock* clock = nullptr;
        // Runs blocking pipeline work off the main thread.
        std::function<void(std::function<void()>)> runInBackground;
        std::function<bool()> hasScreenRecordingPermission;
        std::function<void()> requestScreenRecordingPermission;
        // Where the desktop itself hands the screen over (Wayland), its consent
        // replaces the two checks above: asked before the countdown, and what
        // it grants is given up when the start ends without a pipeline.
        ScreenCaptureConsent* consent = nullptr;
        // Asks for the microphone when it has to; answers on the main thread.
        std::function<void(std::function<void(bool)>)> checkMicrophonePermission;
        std::function<RecordingCodec()> preferredRecordingCodec;
        std::function<bool()> supportsHEVCEncode;
        // The user's private runtime directory ($XDG_RUNTIME_DIR); empty when there is none.
        QString runtimeDirectory;
        std::function<qint64()> unixSeconds;
        // Sources: the capture layer's displays and windows, the screens, the microphones.
        ScreenRecordingBackend* capture = nullptr;
        std::function<QList<RecorderScreen>()> screens;
        AudioBackend* audio = nullptr;
        // Runs off the main thread each time a recording's pipeline has
        // stopped and is gone, its encoder and pictures freed: the program
        // gives that memory back. None: nothing.
        std::function<void()> afterPipelineGone;
    };

    explicit ScreenRecorderEngine(Dependencies dependencies, QObject* parent = nullptr);
    ~ScreenRecorderEngine() override;

    // What AppAssembly installed; fails loudly when nothing was.
    static ScreenRecorderEngine& shared();
    static void installShared(ScreenRecorderEngine* engine);

    const RecordingState& state() const { return m_state; }
    bool captureSystemAudio() const { return m_captureSystemAudio; }
    bool captureMicrophone() const { return m_captureMicrophone; }
    bool captureCursor() const { return m_captureCursor; }
    RecordingQuality selectedQuality() const { return m_selectedQuality; }
    float micVolumeLevel() const { return m_micVolumeLevel; }
    float systemVolumeLevel() const { return m_systemVolumeLevel; }
    const QList<DisplayOption>& availableDisplaysList() const { return m_availableDisplays; }
    const QList<MicrophoneOption>& availableMicrophones() const { return m_availableMicrophones; }
    const std::optional<QString>& selectedMicrophoneID() const { return m_selectedMicrophoneID; }
    // The movie a failed recording left, kept for the user; absent otherwise.
    const std::optional<QString>& partialMovieURL() const { return m_partialMovieURL; }
    // The private movie of the current or last recording, while the engine owns it.
    const std::optional<QString>& currentOutputURL() const { return m_currentOutputURL; }
    // The desktop's screen-sharing dialogue is up for a start (the state is still idle).
    bool isAwaitingConsent() const { return m_awaitingConsent; }
    // The picture size of the recording under way or starting, as the
    // capture session will make it for its target; absent when it cannot be
    // told (no display answered) and before the first start.
    const std::optional<QSize>& recordingSize() const { return m_recordingSize; }
    // The picture size a recording of `target` at the selected quality has
    // now; absent when no display answers or the target's display is gone.
    std::optional<QSize> plannedSize(const RecordingTarget& target);

    // Why the microphone or the system sound cannot be recorded now (no
    // sound server, no microphone connected); absent when it can. Read again
    // by refreshAvailableMicrophones().
    const std::optional<QString>& microphoneUnavailableReason() const { return m_micUnavailable; }
    const std::optional<QString>& systemAudioUnavailableReason() const { return m_systemAudioUnavailable; }
    // What the next recording takes: the user's choice, and off while the
    // source cannot be recorded (the choice itself is kept for later).
    bool recordsMicrophone() const { return m_captureMicrophone && !m_micUnavailable; }
    bool recordsSystemAudio() const { return m_captureSystemAudio && !m_systemAudioUnavailable; }

    void setCaptureSystemAudio(bool on);
    void setCaptureMicrophone(bool on);
    void setCaptureCursor(bool on);
    void setSelectedQuality(RecordingQuality quality);

    void startRecording(const RecordingTarget& target);
    void pauseRecording();
    void resumeRecording();
    // `done` gets the finished movie or nothing, on the main thread.
    void stopRecording(std::function<void(std::optional<QString>)> done = {});
    void cancelRecording(std::function<void()> done = {});
    void beginCompressing();
    void updateCompressionProgress(double fraction);
    void finishCompressing(const QString& outputURL);
    void reset();

    // The program is ending, its event loop no longer runs: the recording
    // under way (recording or paused) is finished here and now as a stop
    // finishes it, a stop or an error's stop still finishing is waited for,
    // and a discarded movie is removed, all within `deadline`. Answers the
    // movies that are the caller's from now on: a finished recording, what a
    // failed one wrote. A stop that outlasts the deadline goes on; what it
    // wrote stays in the recordings folder. Nothing is published, so no
    // screen is redrawn while the program ends, and the engine does nothing
    // more; a second call answers nothing.
    QStringList finishForShutdown(std::chrono::milliseconds deadline);

    // Sources.
    void refreshAvailableMicrophones();
    void setMicrophone(const std::optional<QString>& id);
    QList<DisplayOption> fetchAvailableDisplays();
    QList<WindowOption> fetchAvailableWindows();
    // The recorder's display that a screen of the toolkit is (the same
    // output, else the same pixels), or why there is none: the reason names
    // the screen and the displays the window system lists.
    struct ScreenDisplay {
        std::optional<quint32> displayID;
        QString failure;
    };
    ScreenDisplay displayForScreen(const RecorderScreen& screen);
    // The name of the screen that the recorder's display `displayID` is; absent when none is.
    std::optional<QString> screenForDisplay(quint32 displayID);

    // The folder movies are made in, below `runtimeDirectory`: ours and 0700,
    // made when missing; absent, with the reason, when there is no runtime
    // directory or the name is taken by anything else.
    static std::optional<QString> recordingFolder(const QString& runtimeDirectory, QString* failure);

    // "mm:ss.t" from whole seconds and the first decimal, both cut toward zero.
    static QString formattedDuration(double seconds);
    static VideoEncoderSettings videoSettings(RecordingCodec codec, int width, int height, qint64 bitRate, int fps);

    static constexpr const char* permissionMessage =
        "Screen recording permission required. Please allow screen sharing when your computer asks.";
    static constexpr const char* startFailurePrefix = "Failed to start screen capture: ";
    static constexpr const char* recordingErrorPrefix = "Recording error: ";
    static constexpr const char* stopFailureMessage = "Recording stop failed";
    // What the recorder tells about system sound: the sound server's monitor
    // carries every program's output, and no program can be left out of it.
    static constexpr const char* systemAudioNote =
        QT_TRANSLATE_NOOP("Quorvel", "System sound includes everything your computer plays, this app's own sounds too.");

signals:
    void stateChanged();
    void settingsChanged();
    void levelsChanged();
    void sourcesChanged();
    // isAwaitingConsent() changed.
    void consentChanged();
    // The user closed the desktop's dialogue without sharing a screen: no
    // recording starts and nothing failed.
    void startDeclined();

private:
    struct StartTask;
    struct StopInFlight;
    void setState(RecordingState state);
    void runStart(std::shared_ptr<StartTask> task);
    void afterScreenPermission(std::shared_ptr<StartTask> task);
    void releaseConsent();
    void countdown(std::shared_ptr<StartTask> task, int secondsLeft);
    void createPipeline(std::shared_ptr<StartTask> task);
    void cancelStartupTask();
    void startTicker();
    void stopTicker();
    std::optional<QString> makeOutputURL(QString* failure);
    void discard(std::function<void()> done, bool deleteMovie);
    // What a stop's movie is for: the user's (a stop, an error), or to be
    // removed (a discard). The path is the movie the engine owns then.
    enum class StopPurpose { keep, discard };
    void stopInBackground(std::shared_ptr<RecordingPipeline> pipeline,
                          std::function<void(std::optional<QString>)> then, StopPurpose purpose);
    void onPipelineError(const QString& description);

    Dependencies m_deps;
    RecordingState m_state;
    bool m_captureSystemAudio = true;
    bool m_captureMicrophone = true;
    bool m_captureCursor = true;
    RecordingQuality m_selectedQuality = RecordingQuality::high;
    float m_micVolumeLevel = 0;
    float m_systemVolumeLevel = 0;
    QList<DisplayOption> m_availableDisplays;
    QList<MicrophoneOption> m_availableMicrophones;
    std::optional<QString> m_selectedMicrophoneID;
    std::optional<QString> m_micUnavailable;
    std::optional<QString> m_systemAudioUnavailable;
    std::optional<QSize> m_recordingSize;

    std::unique_ptr<RecorderClock::Timer> m_durationTimer;
    std::optional<double> m_recordingStartTime;
    double m_accumulatedDuration = 0;
    std::optional<QString> m_currentOutputURL;
    std::optional<QString> m_partialMovieURL;
    std::shared_ptr<StartTask> m_startupTask;
    bool m_awaitingConsent = false; // the desktop's dialogue is up
    int m_startupGeneration = 0;
    std::shared_ptr<RecordingPipeline> m_activeCoordinator;
    // Pipelines stopping in the background, until their answer reaches the main thread.
    std::vector<std::shared_ptr<StopInFlight>> m_stopsInFlight;
    bool m_shutDown = false; // finishForShutdown() ran: answers that arrive later change nothing
};

} // namespace quorvel
