#include "Quorvel/App/CaptureAssembly.h"

#include "Quorvel/App/ControlAssembly.h"
#include "Quorvel/Capture/PinnedScreenshotManager.h"
#include "Quorvel/Capture/RecordingRecovery.h"
#include "Quorvel/Capture/ScreenCaptureFlows.h"
#include "Quorvel/Capture/ScreenRecorderHostController.h"
#include "Quorvel/Capture/ScreenRecordingAreaSelectionWindow.h"
#include "Quorvel/Capture/ScreenRecordingEditorWindowController.h"
#include "Quorvel/Capture/ScreenRecordingOverlayWindow.h"
#include "Quorvel/Capture/ScreenshotEditorWindowController.h"
#include "Quorvel/Capture/StudioActions.h"
#include "Quorvel/Media/MediaModuleLoader.h"
#include "Quorvel/Media/ModuleUses.h"
#include "Quorvel/Media/OnDemandBarcodeDetector.h"
#include "Quorvel/Media/OnDemandMovieMediaBackend.h"
#include "Quorvel/Media/OnDemandMoviePreviewPlayerFactory.h"
#include "Quorvel/Media/OnDemandStillImageCodecs.h"
#include "Quorvel/Media/OnDemandTextLineRecognizer.h"
#include "QuorvelMedia/MediaModule.h"

#include "QuorvelKit/Capture/CaptureSessionCoordinator.h"
#include "QuorvelKit/Capture/ImageCompressionEngine.h"
#include "QuorvelKit/Capture/MediaCompressionPreferencesStore.h"
#include "QuorvelKit/Capture/OCREngine.h"
#include "QuorvelKit/Capture/ScreenRecorderEngine.h"
#include "QuorvelKit/Capture/ScreenshotService.h"
#include "QuorvelKit/Capture/SensitiveDataRedactor.h"
#include "QuorvelKit/Capture/VideoCompressionEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/TrashHelper.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopFileRevealer.h"
#include "QuorvelKit/Platform/Linux/Media/PulseAudioBackend.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalCaptureTool.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalColorSampler.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCast.h"
#include "QuorvelKit/Platform/Linux/Proc/BootTimeClock.h"
#include "QuorvelKit/Platform/Linux/Proc/FreedHeapPages.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixMediaFileOps.h"
#include "QuorvelKit/Platform/Linux/X11/LinuxScreenRecordingBackend.h"
#include "QuorvelKit/Platform/Linux/X11/QtClipboardSource.h"
#include "QuorvelKit/Platform/Linux/X11/X11CaptureTool.h"
#include "QuorvelKit/Platform/Linux/X11/X11ColorSampler.h"
#include "QuorvelKit/Platform/Linux/X11/XInputAltKeyMonitor.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowStates.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelWidgets/Views/ScreenshotHUD.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <pthread.h>
#include <thread>

namespace quorvel {
namespace {

// The recorder's blocking work (making and stopping a pipeline, moving,
// recovering and re-encoding a movie), each on a thread that ends with it: a
// recording leaves no thread behind, where the shared pool keeps every
// thread it grew to for as long as other work passes through it.
void runOnThreadOfItsOwn(std::function<void()> work)
{
    std::thread([work = std::move(work)] {
        pthread_setname_np(pthread_self(), "capture.work");
        work();
    }).detach();
}

} // namespace

CaptureAssembly::CaptureAssembly(const KitGraph& kit, const ControlAssembly& control)
    : m_kit(kit), m_control(control),
      m_mediaModule(std::make_unique<MediaModuleLoader>(MediaModuleLoader::standardCandidates()))
{
    makeFlows();
}

CaptureAssembly::~CaptureAssembly()
{
    // The host and the windows go before the recorder they observe.
    m_recordingRecovery.reset();
    m_recorderHost.reset();
    m_recordingEditor.reset();
    m_areaPicker.reset();
    m_recordingControls.reset();
}

HeadsUpPresenter* CaptureAssembly::headsUp() const
{
    return m_screenshotHUD.get();
}

CaptureFlows& CaptureAssembly::flows()
{
    return *m_flows;
}

void CaptureAssembly::makeFlows()
{
    // The parts are made later in the launch: each call looks them up, and
    // one that is not there yet does nothing.
    ScreenCaptureFlows::Services flows;
    flows.notifications = &NotificationCenter::shared();
    flows.headsUp = [this] { return headsUp(); };
    flows.capture = [this](CaptureMode mode, bool copy, std::function<void(ScreenshotService::Result)> done) {
        if (m_screenshots)
            m_screenshots->capture(mode, copy, std::move(done));
    };
    flows.lastCompression = [this]() -> std::optional<MediaCompressionResult> {
        return m_screenshots ? m_screenshots->lastCompressionResult() : std::nullopt;
    };
    flows.folderName = [this](const QString& folder) {
        return m_screenshots ? m_screenshots->displayName(folder) : folder;
    };
    flows.reveal = [this](const QString& file, std::function<void(const QString&)> failed) {
        if (m_screenshots)
            m_screenshots->reveal(file, std::move(failed));
    };
    flows.recognizeText = [this](std::function<void()> onCaptureFinished, std::function<void(OCREngine::TextCapture)> done) {
        if (m_ocr)
            m_ocr->captureAndExtractText(std::move(onCaptureFinished), std::move(done));
    };
    flows.openInStudio = [this](const QString& file) {
        return m_studio && m_studio->show(file) != ScreenshotEditorWindowController::OpenResult::notAPicture;
    };
    flows.pinFromClipboard = [this] { return m_pins && m_pins->pinFromClipboard() != nullptr; };
    flows.pinFile = [this](const QString& file) {
        const std::optional<QImage> picture =
            m_pins ? PinnedScreenshotManager::readLocalPicture(file, m_stillImageCodecs.get()) : std::nullopt;
        return picture && m_pins->pin(*picture) != nullptr;
    };
    flows.toggleRecording = [this] { toggleRecording(); };
    flows.recordingUnderWay = [this]() -> std::optional<bool> {
        if (!m_recorderHost)
            return std::nullopt;
        return ScreenRecorderHostController::isUnderWay(m_screenRecorder->state());
    };
    m_flows = std::make_unique<ScreenCaptureFlows>(std::move(flows));
}

void CaptureAssembly::makeScreenshots()
{
    m_screenshotHUD = std::make_unique<ScreenshotHUD>([] { return QCursor::pos(); });
    // In a Wayland session (even with Qt on XWayland) only the desktop portal
    // sees every window; on X11 we grab the screen ourselves.
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    if (wayland)
        m_captureTool = std::make_unique<PortalCaptureTool>(QDBusConnection::sessionBus());
    else
        m_captureTool = std::make_unique<X11CaptureTool>();
    m_fileRevealer = std::make_unique<FreedesktopFileRevealer>(
        *m_kit.dbus, [](const QUrl& folder) { return QDesktopServices::openUrl(folder); });
    MediaModuleLoader* media = m_mediaModule.get();
    m_stillImageCodecs = std::make_unique<OnDemandStillImageCodecs>(
        [media] { return media->module(moduleUses::savePictures).makeStillImageCodecs(); });
    m_imageRecompressor = std::make_unique<ImageCompressionEngine>(*m_stillImageCodecs);
    m_screenshots = std::make_unique<ScreenshotService>(ScreenshotService::Dependencies{
        *m_kit.settings, *m_captureTool, *m_kit.clipboard, *m_fileRevealer, *m_imageRecompressor,
        [this] { return compressionPreferences().preferences(); },
        [](const QString& path, double timeoutSeconds) { trashItemSafely(path, timeoutSeconds); },
        [] { return QDateTime::currentDateTime(); }, ScreenshotService::Folders::standard()});
    m_movieBackend = std::make_unique<OnDemandMovieMediaBackend>(
        [media] { return media->module(moduleUses::editRecordings).makeMovieMediaBackend(); });
    m_mediaFiles = std::make_unique<PosixMediaFileOps>();
    m_bootClock = std::make_unique<BootTimeClock>();
    m_videoCompressionInstalled.emplace([this] {
        return std::make_unique<VideoCompressionEngine>(*m_movieBackend, *m_mediaFiles, *m_bootClock);
    });

    m_textRecognizer = std::make_unique<OnDemandTextLineRecognizer>(
        [media] { return media->module(moduleUses::readText).makeTextLineRecognizer(); });
    m_barcodeDetector = std::make_unique<OnDemandBarcodeDetector>(
        [media] { return media->module(moduleUses::readCodes).makeBarcodeDetector(); });
    m_ocr = std::make_unique<OCREngine>(OCREngine::Dependencies{
        *m_textRecognizer, *m_barcodeDetector, *m_captureTool, *m_kit.clipboard,
        [] { return QLocale::system().uiLanguages(); }, OCREngine::defaultCaptureFolder()});
    // The recogniser loads on the first request: most sessions never read text
    // from a picture, and a warm-up would keep its memory for the whole session.
}

MediaCompressionPreferencesStore& CaptureAssembly::compressionPreferences()
{
    if (!m_compressionPreferences)
        m_compressionPreferences =
            std::make_unique<MediaCompressionPreferencesStore>(*m_kit.settings, m_imageRecompressor->capabilities());
    return *m_compressionPreferences;
}

void CaptureAssembly::makeScreenshotStudio(ColorSchemeSource& scheme, PopoverDismissGuard& guard)
{
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    if (wayland)
        m_colorSampler = std::make_unique<PortalColorSampler>(QDBusConnection::sessionBus());
    else
        m_colorSampler = std::make_unique<X11ColorSampler>();
    // A screenshot re-encoded to a smaller format (HEIC, AVIF, WebP) is read
    // by the picture codecs when Qt has no reader for it.
    const auto readPicture = [codecs = m_stillImageCodecs.get()](const QString& path) {
        QImage picture = QImageReader(path).read();
        if (picture.isNull())
            picture = codecs->decodeFirstImage(path, nullptr).value_or(QImage());
        return picture;
    };
    m_redactor = std::make_unique<SensitiveDataRedactor>(*m_textRecognizer);
    m_studio = std::make_unique<ScreenshotEditorWindowController>(ScreenshotEditorWindowController::Dependencies{
        scheme, guard, *m_kit.clipboard, m_colorSampler.get(),
        [](const QUrl& url) { QDesktopServices::openUrl(url); },
        ScreenshotEditorWindowController::defaultPinFolder(), {}, {},
        [this](ScreenshotEditorState& state) { return makeStudioActions(state); }, readPicture});
    makePins();
}

EditorActions CaptureAssembly::makeStudioActions(ScreenshotEditorState& state)
{
    StudioActions::Dependencies d;
    d.clipboard = m_kit.clipboard.get();
    d.ocr = m_ocr.get();
    d.redactor = m_redactor.get();
    d.pin = [this](const QImage& picture) {
        if (m_pins)
            m_pins->pin(picture);
    };
    d.writeCompressed = [engine = m_imageRecompressor.get()](const QImage& picture, const QString& folder,
                                                              const QString& baseName, ImageCompressionFormat format,
                                                              double quality) {
        return engine->write(picture, folder, baseName, format, quality);
    };
    d.saveChoice = [this] {
        MediaCompressionPreferencesStore& store = compressionPreferences();
        const MediaCompressionPreferences preferences = store.preferences();
        return StudioActions::SaveChoice{preferences.compressScreenshotsAutomatically,
                                         preferences.resolvedImageFormat(store.capabilities()),
                                         preferences.resolvedImageQuality()};
    };
    d.reveal = [this](const QString& file, std::function<void(const QString&)> failed) {
        m_screenshots->reveal(file, std::move(failed));
    };
    // A pinned picture's save goes where screenshots go, named like one.
    d.pinnedSaveTarget = [this] {
        return std::pair(m_screenshots->resolvedSaveDirectory(), ScreenshotService::baseName(QDateTime::currentDateTime()));
    };
    d.window = [this] { return m_studio ? m_studio->window() : nullptr; };
    // A child of the opening's state: it goes with its editor.
    auto* actions = new StudioActions(std::move(d), state);
    return actions->actions();
}

void CaptureAssembly::makePins()
{
    m_altKeys = std::make_unique<XInputAltKeyMonitor>();
    PinnedScreenshotManager::Dependencies pins{*m_kit.clipboard};
    pins.codecs = m_stillImageCodecs.get();
    pins.recognizeText = [ocr = m_ocr.get()](const QImage& picture) { return ocr->recognizeTextAsync(picture); };
    pins.openInEditor = [this](const QImage& picture, const QString& title, std::function<void(const QImage&)> onUpdate) {
        if (m_studio)
            m_studio->show(picture, title, std::move(onUpdate));
    };
    pins.altKeys = m_altKeys.get();
    // On every workspace through the X server, over the connection Qt makes
    // the windows on; elsewhere pins stay on the workspace they opened on.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) {
        auto sticky = std::make_shared<const XcbWindowStates>(
            x11->connection(), std::initializer_list<const char*>{"_NET_WM_STATE_STICKY"}, XcbWindowStates::Desktops::Every);
        pins.keepOnAllWorkspaces = [sticky](QWidget* panel) { sticky->add(panel->winId()); };
    }
    m_pins = std::make_unique<PinnedScreenshotManager>(std::move(pins));
}

void CaptureAssembly::makeScreenRecorder()
{
    // On Wayland the desktop's screen-sharing dialogue hands the screen over
    // (an X grab there would see XWayland windows only); on X11 we grab it.
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    if (wayland)
        m_screenCast = std::make_unique<PortalScreenCast>(QDBusConnection::sessionBus(), *m_kit.settings);
    MediaModuleLoader* media = m_mediaModule.get();
    LinuxScreenRecordingBackend::MediaParts parts;
    parts.makeWriter = [media](const QString& path) {
        return media->module(moduleUses::recordScreen).makeMovieWriter(path);
    };
    parts.makePipeWireStream = [media](std::unique_ptr<ScreenCastGrant> grant,
                                       const ScreenStreamConfiguration& configuration, ScreenStream::Output output,
                                       ScreenStream::StopHandler didStopWithError) {
        return media->module(moduleUses::recordScreen)
            .makePipeWireStream(std::move(grant), configuration, std::move(output), std::move(didStopWithError));
    };
    m_recordingBackend = std::make_unique<LinuxScreenRecordingBackend>(std::move(parts), m_screenCast.get());
    m_recorderClock = makeSteadyRecorderClock();
    ScreenRecorderEngine::Dependencies d;
    d.createPipeline = [backend = m_recordingBackend.get()](const RecordingPipeline::Request& r) {
        CaptureSessionCoordinator::Options o;
        o.outputURL = r.outputURL;
        o.target = r.target;
        o.quality = r.quality;
        o.codec = r.codec;
        o.captureSystemAudio = r.captureSystemAudio;
        o.captureMicrophone = r.captureMicrophone;
        o.captureCursor = r.captureCursor;
        o.microphoneDeviceID = r.microphoneDeviceID;
        return std::make_unique<CaptureSessionCoordinator>(*backend, std::move(o));
    };
    d.clock = m_recorderClock.get();
    d.runInBackground = runOnThreadOfItsOwn;
    // X11 has no screen-capture permission to ask for (Wayland's portal asks
    // instead), and outside a sandbox the microphone needs none.
    d.hasScreenRecordingPermission = [] { return true; };
    d.requestScreenRecordingPermission = [] {};
    d.consent = m_screenCast.get();
    d.checkMicrophonePermission = [](std::function<void(bool)> answer) { answer(true); };
    // The codec the user chose for recordings, H.264 where HEVC cannot be encoded.
    d.preferredRecordingCodec = [this] {
        MediaCompressionPreferencesStore& preferences = compressionPreferences();
        return preferences.preferences().resolvedRecordingCodec(preferences.capabilities());
    };
    d.supportsHEVCEncode = [media] {
        try {
            return media->module(moduleUses::recordScreen).canEncodeRecording(RecordingCodec::hevc);
        } catch (const Error&) {
            return false; // the recording then falls back to H.264, whose writer reports the failure
        }
    };
    d.runtimeDirectory = qEnvironmentVariable("XDG_RUNTIME_DIR");
    d.unixSeconds = [] { return QDateTime::currentSecsSinceEpoch(); };
    d.capture = m_recordingBackend.get();
    d.screens = [] { return qtRecorderScreens(); };
    d.audio = m_control.audio();
    // A recording's encoder frees hundreds of megabytes in blocks the C
    // library would keep: they go back to the system once it is gone.
    d.afterPipelineGone = [] { FreedHeapPages::giveBack(); };
    m_screenRecorder = std::make_unique<ScreenRecorderEngine>(std::move(d));
    ScreenRecorderEngine::installShared(m_screenRecorder.get());

    ScreenRecorderEngine& engine = *m_screenRecorder;
    if (!m_mediaFiles)
        m_mediaFiles = std::make_unique<PosixMediaFileOps>();
    m_recordingControls = std::make_unique<ScreenRecordingOverlayWindowController>(
        engine,
        [this] {
            if (m_recorderHost)
                m_recorderHost->stopAndOpenEditor();
        },
        [] { return ScreenRecordingOverlayWindowController::qtScreens(); });
    m_areaPicker = std::make_unique<ScreenRecordingAreaSelectionWindowController>(engine);
    ScreenRecorderHostController::Dependencies host{engine, &NotificationCenter::shared(), {}, {}, {}, nullptr, {}, {},
                                                    *m_mediaFiles, {}, {}, {}, {}, {}};
    host.compressionPreferences = [this] { return compressionPreferences().preferences(); };
    host.compress = [](const QString& movie, VideoCompressionPreset preset, double minimumSavings,
                       const VideoCompressionProgressCallback& progress) {
        return VideoCompressionEngine::shared().compress(movie, preset, minimumSavings, progress);
    };
    host.runInBackground = runOnThreadOfItsOwn;
    host.headsUp = m_screenshotHUD.get();
    host.reveal = [this](const QString& file) {
        if (m_screenshots)
            m_screenshots->reveal(file);
    };
    host.saveDirectory = [this] { return m_screenshots ? m_screenshots->resolvedSaveDirectory() : QString(); };
    host.now = [] { return QDateTime::currentDateTime(); };
    host.showControls = [controls = m_recordingControls.get()](std::optional<quint32> display) { controls->show(display); };
    host.hideControls = [controls = m_recordingControls.get()] { controls->hide(); };
    host.pickArea = [this](std::function<void(QRectF, quint32)> confirmed, std::function<void(const QString&)> unavailable) {
        // The menu that asked needs a moment to leave the screen, or the
        // picker's frozen picture would hold it.
        constexpr int menuCloseMs = 200;
        QTimer::singleShot(menuCloseMs, m_recorderHost.get(), [this, confirmed, unavailable] {
            if (m_areaPicker)
                m_areaPicker->show(confirmed, unavailable);
        });
    };
    ScreenRecordingEditorView::Dependencies editor;
    editor.load = [backend = m_movieBackend.get(), media = m_mediaModule.get()](const QString& file) {
        RecordingLoad load;
        if (!backend)
            return RecordingLoad{std::nullopt, false, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "no movie reader"))};
        // Without the media module no movie reads: say what to install
        // rather than that the file is no movie.
        try {
            media->module(moduleUses::editRecordings);
        } catch (const Error& error) {
            return RecordingLoad{std::nullopt, false, error.description()};
        }
        load.probe = backend->probe(file);
        if (!load.probe)
            load.failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is not a movie this computer reads"),
                                   {QFileInfo(file).fileName()});
        else
            load.playable = backend->isPlayable(file);
        return load;
    };
    editor.clipboard = m_kit.clipboard.get();
    m_previewPlayers = std::make_unique<OnDemandMoviePreviewPlayerFactory>(&OnDemandMoviePreviewPlayerFactory::openProgramModule);
    editor.players = m_previewPlayers.get();
    editor.reveal = [this](const QString& file) {
        if (m_screenshots)
            m_screenshots->reveal(file);
    };
    editor.trash = [](const QString& file) { trashItemSafely(file, 10); };
    editor.exportMP4 = [backend = m_movieBackend.get()](const QString& source, const QString& output, double start,
                                                        double end, const std::function<void(double)>& progress,
                                                        const std::function<bool()>& shouldStop) {
        return backend->exportTrimmedMP4(source, output, start, end, progress, shouldStop);
    };
    editor.exportGIF = [backend = m_movieBackend.get()](const QString& source, const QString& output, double start,
                                                        double end, const std::function<void(double)>& progress,
                                                        const std::function<bool()>& shouldStop) {
        // A GIF holds every frame whole: at most 1280 pixels on its longer side keeps it a size one can send.
        return backend->exportAnimatedGIF(source, output, start, end, 1280, progress, shouldStop);
    };
    // The editor's pictures and decoder free their memory in blocks the C
    // library would keep: they go back to the system once its window is gone.
    m_recordingEditor = std::make_unique<ScreenRecordingEditorWindowController>(
        std::move(editor), [] { FreedHeapPages::giveBack(); });
    host.openRecording = [editor = m_recordingEditor.get()](const QString& file) { editor->show(file); };
    host.alert = [](const QString& title, const QString& text) {
        QMessageBox* box = ScreenRecorderHostController::makeAlert(title, text).release();
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    };
    m_recorderHost = std::make_unique<ScreenRecorderHostController>(std::move(host));
    m_recorderHost->startListening();

    // What the last runs left: a recording they could not finish, one saved as they ended.
    QString noFolder;
    RecordingRecovery::Dependencies recovery{*m_mediaFiles, *m_kit.settings, {}, {}, {}, {}, nullptr, {}};
    recovery.recordingsFolder =
        ScreenRecorderEngine::recordingFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), &noFolder).value_or(QString());
    recovery.saveDirectory = [this] { return m_screenshots ? m_screenshots->resolvedSaveDirectory() : QString(); };
    recovery.runInBackground = runOnThreadOfItsOwn;
    recovery.notifier = m_kit.notifier;
    recovery.headsUp = m_screenshotHUD.get();
    recovery.reveal = [this](const QString& file) {
        if (m_screenshots)
            m_screenshots->reveal(file);
    };
    m_recordingRecovery = std::make_unique<RecordingRecovery>(std::move(recovery));
    m_recordingRecovery->recoverLeftovers();
}

void CaptureAssembly::finishRecordingForShutdown()
{
    if (!m_recorderHost)
        return;
    const QStringList saved = m_recorderHost->finishForShutdown();
    if (m_recordingRecovery)
        m_recordingRecovery->tellAtNextStart(saved);
}

void CaptureAssembly::toggleRecording()
{
    if (m_recorderHost)
        m_recorderHost->toggleRecording(RecordingTarget::fullDisplay());
}

} // namespace quorvel
