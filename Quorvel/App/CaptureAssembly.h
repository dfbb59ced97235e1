#pragma once

#include "Quorvel/App/KitGraph.h"
#include "Quorvel/App/ScreenRecorderAssembly.h"

#include <QString>

#include <memory>
#include <optional>

namespace quorvel {

class AltKeyMonitor;
class BarcodeDetector;
class BootTimeClock;
class CaptureFlows;
class CaptureTool;
class ColorSampler;
class ColorSchemeSource;
enum class CaptureMode;
class ControlAssembly;
class FreedesktopFileRevealer;
class HeadsUpPresenter;
class ImageCompressionEngine;
class MediaCompressionPreferencesStore;
class MediaModuleLoader;
class MovieMediaBackend;
class OCREngine;
class PinnedScreenshotManager;
class PopoverDismissGuard;
class PortalScreenCast;
class PosixMediaFileOps;
class ScreenRecorderEngine;
class ScreenRecorderHostController;
class ScreenCaptureFlows;
class ScreenRecordingOverlayWindowController;
class ScreenshotEditorState;
class ScreenshotEditorWindowController;
struct EditorActions;
class ScreenshotHUD;
class ScreenshotService;
class SensitiveDataRedactor;
class StillImageCodecs;
class TextLineRecognizer;
class VideoCompressionEngine;

// The application's capture part, made in the launch sequence after the
// clipboard and the control engines' sound server: screenshots over the
// capture layer, the clipboard and the file manager, and the heads-up card
// that confirms them; text and codes read from dragged screen areas; the screen recorder
// over the capture layer, the sound server and the movie writer; and the
// re-encoding of finished recordings (made on first use). Every backend built
// on the media, recognition and picture-codec libraries comes from the media
// module, which opens the first time one of them is used.
class CaptureAssembly {
public:
    CaptureAssembly(const KitGraph& kit, const ControlAssembly& control);
    ~CaptureAssembly();
    CaptureAssembly(const CaptureAssembly&) = delete;
    CaptureAssembly& operator=(const CaptureAssembly&) = delete;

    void makeScreenshots();
    // The Screenshot Studio's window controller (its window is made on the
    // first opening) with the actions that save, copy, pin, redact and read
    // its picture, the screen's colour sampler, and the pinned pictures'
    // manager, after the screenshots.
    void makeScreenshotStudio(ColorSchemeSource& scheme, PopoverDismissGuard& guard);
    // The recorder, then its host with the controls bar and the area picker
    // (after the screenshots, whose folder, card and re-encoder it uses);
    // the recordings the last runs left are recovered, and the user told.
    void makeScreenRecorder();
    // The program is ending: the recording under way is finished and saved
    // as Stop saves it, and the user hears of it at the next start. Touches
    // no window. Nothing before makeScreenRecorder().
    void finishRecordingForShutdown();

    // Empty before makeScreenshots().
    FreedesktopFileRevealer* fileRevealer() const { return m_fileRevealer.get(); }
    // The capture flows the tray menu, the quick toggles and the hot keys
    // start, made with the assembly; each call looks up the parts below, so
    // one made later in the launch is used once it is there.
    CaptureFlows& flows();
    // None before makeScreenshots().
    ScreenshotService* screenshots() const { return m_screenshots.get(); }
    OCREngine* ocr() const { return m_ocr.get(); }
    HeadsUpPresenter* headsUp() const;
    // None before makeScreenRecorder().
    ScreenRecorderEngine* screenRecorder() const { return m_recorder ? m_recorder->screenRecorder() : nullptr; }
    ScreenRecorderHostController* recorderHost() const { return m_recorder ? m_recorder->recorderHost() : nullptr; }
    ScreenRecordingOverlayWindowController* recordingControls() const
    {
        return m_recorder ? m_recorder->recordingControls() : nullptr;
    }
    // Starts a recording of the whole display or stops the one under way;
    // nothing before makeScreenRecorder().
    void toggleRecording();
    // The desktop portal's screen sharing; none on X11 and before makeScreenRecorder().
    PortalScreenCast* screenCast() const { return m_recorder ? m_recorder->screenCast() : nullptr; }
    // The re-encoding choices, made on first use: resolving them asks the
    // codecs what this computer can write, which opens the media module.
    MediaCompressionPreferencesStore& compressionPreferences();
    // None before makeScreenshotStudio().
    ScreenshotEditorWindowController* screenshotStudio() const { return m_studio.get(); }
    PinnedScreenshotManager* pins() const { return m_pins.get(); }
    // The still-picture readers the pins use for files; none before makeScreenshots().
    const StillImageCodecs* stillImageCodecs() const { return m_stillImageCodecs.get(); }

private:
    // The actions of one Studio opening, over the engines and the pins.
    EditorActions makeStudioActions(ScreenshotEditorState& state);
    void makePins();
    // Shows the card that says a capture failed and why.
    void showCaptureFailure(const QString& why);
    void makeFlows();

    const KitGraph& m_kit;
    const ControlAssembly& m_control;
    std::unique_ptr<MediaModuleLoader> m_mediaModule;

    // The screen recorder's side; it goes after the screenshots, whose preferences it reads.
    std::unique_ptr<ScreenRecorderAssembly> m_recorder;

    std::unique_ptr<ScreenshotHUD> m_screenshotHUD;
    std::unique_ptr<CaptureTool> m_captureTool;
    std::unique_ptr<FreedesktopFileRevealer> m_fileRevealer;
    std::unique_ptr<StillImageCodecs> m_stillImageCodecs;
    std::unique_ptr<ImageCompressionEngine> m_imageRecompressor;
    std::unique_ptr<MediaCompressionPreferencesStore> m_compressionPreferences;
    std::unique_ptr<ScreenshotService> m_screenshots;
    // Re-encoding finished recordings: the engine is made on first use.
    std::unique_ptr<MovieMediaBackend> m_movieBackend;
    std::unique_ptr<PosixMediaFileOps> m_mediaFiles;
    std::unique_ptr<BootTimeClock> m_bootClock;
    std::optional<Installed<VideoCompressionEngine>> m_videoCompressionInstalled;
    // Text and codes read from pictures and dragged screen areas.
    std::unique_ptr<TextLineRecognizer> m_textRecognizer;
    std::unique_ptr<BarcodeDetector> m_barcodeDetector;
    std::unique_ptr<OCREngine> m_ocr;
    // Redaction over the same text recogniser.
    std::unique_ptr<SensitiveDataRedactor> m_redactor;
    // The Studio and its colour sampler, then the pins, which open their
    // pictures in the Studio (and go before it).
    std::unique_ptr<ColorSampler> m_colorSampler;
    std::unique_ptr<ScreenshotEditorWindowController> m_studio;
    std::unique_ptr<AltKeyMonitor> m_altKeys;
    std::unique_ptr<PinnedScreenshotManager> m_pins;
    // Last, so it goes first: its calls reach every part above.
    std::unique_ptr<ScreenCaptureFlows> m_flows;
};

} // namespace quorvel
