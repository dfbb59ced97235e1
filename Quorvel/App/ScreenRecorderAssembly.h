#pragma once

#include <functional>
#include <memory>

namespace quorvel {

class ControlAssembly;
class LinuxScreenRecordingBackend;
class MediaCompressionPreferencesStore;
class MediaModuleLoader;
class MovieMediaBackend;
class OnDemandMoviePreviewPlayerFactory;
class PortalScreenCast;
class PosixMediaFileOps;
class RecorderClock;
class RecordingRecovery;
class ScreenRecorderEngine;
class ScreenRecorderHostController;
class ScreenRecordingAreaSelectionWindowController;
class ScreenRecordingEditorWindowController;
class ScreenRecordingOverlayWindowController;
class ScreenshotHUD;
class ScreenshotService;
struct KitGraph;

// The capture part's recorder side, made after its screenshots: the screen
// recorder over the capture layer (the desktop portal's screen sharing on
// Wayland, an X grab on X11), the sound server and the media module's movie
// writer; its host with the controls bar, the area picker and the recording
// editor; and the recovery of what the last runs left, told to the user.
class ScreenRecorderAssembly {
public:
    // What the recorder uses of the program and of the screenshots' side.
    struct Parts {
        const KitGraph& kit;
        const ControlAssembly& control;
        MediaModuleLoader& media;
        // Where recordings are saved and shown in the file manager.
        ScreenshotService* screenshots = nullptr;
        ScreenshotHUD* headsUp = nullptr;
        // Reads and exports movies for the editor.
        MovieMediaBackend* movies = nullptr;
        PosixMediaFileOps& mediaFiles;
        // The re-encoding choices, made on first use.
        std::function<MediaCompressionPreferencesStore&()> compression;
    };

    explicit ScreenRecorderAssembly(Parts parts);
    ~ScreenRecorderAssembly();
    ScreenRecorderAssembly(const ScreenRecorderAssembly&) = delete;
    ScreenRecorderAssembly& operator=(const ScreenRecorderAssembly&) = delete;

    // The program is ending: the recording under way is finished and saved
    // as Stop saves it, and the user hears of it at the next start. Touches
    // no window.
    void finishRecordingForShutdown();
    // Starts a recording of the whole display or stops the one under way.
    void toggleRecording();
    bool isUnderWay() const;

    ScreenRecorderEngine* screenRecorder() const { return m_screenRecorder.get(); }
    ScreenRecorderHostController* recorderHost() const { return m_recorderHost.get(); }
    ScreenRecordingOverlayWindowController* recordingControls() const { return m_recordingControls.get(); }
    // The desktop portal's screen sharing; none on X11.
    PortalScreenCast* screenCast() const { return m_screenCast.get(); }

private:
    Parts m_parts;
    std::unique_ptr<PortalScreenCast> m_screenCast; // Wayland only
    std::unique_ptr<LinuxScreenRecordingBackend> m_recordingBackend;
    std::unique_ptr<RecorderClock> m_recorderClock;
    std::unique_ptr<ScreenRecorderEngine> m_screenRecorder;
    std::unique_ptr<ScreenRecordingOverlayWindowController> m_recordingControls;
    std::unique_ptr<ScreenRecordingAreaSelectionWindowController> m_areaPicker;
    // The editor's preview players, from a module opened when the first recording is shown.
    std::unique_ptr<OnDemandMoviePreviewPlayerFactory> m_previewPlayers;
    std::unique_ptr<ScreenRecordingEditorWindowController> m_recordingEditor;
    std::unique_ptr<ScreenRecorderHostController> m_recorderHost;
    std::unique_ptr<RecordingRecovery> m_recordingRecovery;
};

} // namespace quorvel
