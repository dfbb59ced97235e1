/*
 * Wires capture together: screenshots, text and code reading, the Studio, pinned pictures and the
 * recorder are built over one capture tool, one set of picture codecs and one lazily opened media
 * module. The constructor makes just the loader and the flows, a table of callbacks that find
 * their parts when called. makeScreenshots() has to run next, because makeScreenshotStudio() and
 * makeScreenRecorder() dereference or keep pointers to what it makes. The Studio and the pins
 * reach each other through callbacks, so neither needs the other at construction. Much of the
 * wiring is raw pointers, so the order of the members in the class decides what outlives what.
 */
#include "Quorvel/App/CaptureAssembly.h"

#include "Quorvel/App/ControlAssembly.h"
#include "Quorvel/App/ScreenCommons.h"
#include "Quorvel/App/ScreenRecorderAssembly.h"
#include "Quorvel/Capture/PinnedScreenshotManager.h"
#include "Quorvel/Capture/ScreenCaptureFlows.h"
#include "Quorvel/Capture/ScreenshotEditorWindowController.h"
#include "Quorvel/Capture/StudioActions.h"
#include "Quorvel/Media/MediaModuleLoader.h"
#include "Quorvel/Media/ModuleUses.h"
#include "Quorvel/Media/OnDemandBarcodeDetector.h"
#include "Quorvel/Media/OnDemandMovieMediaBackend.h"
#include "Quorvel/Media/OnDemandStillImageCodecs.h"
#include "Quorvel/Media/OnDemandTextLineRecognizer.h"
#include "QuorvelMedia/MediaModule.h"

#include "QuorvelKit/Capture/ImageCompressionEngine.h"
#include "QuorvelKit/Capture/MediaCompressionPreferencesStore.h"
#include "QuorvelKit/Capture/OCREngine.h"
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
#include "QuorvelKit/Platform/Linux/Proc/BootTimeClock.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixMediaFileOps.h"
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
#include <QTimer>
#include <QUrl>


namespace quorvel {
// The loader gets its candidate paths here, but asking it for a module is left to the callbacks
// set up later. The flows are made at once, so flows() has an object to return from construction
// on.
CaptureAssembly::CaptureAssembly(const KitGraph& kit, const ControlAssembly& control)
    : m_kit(kit), m_control(control),
      m_mediaModule(std::make_unique<MediaModuleLoader>(MediaModuleLoader::standardCandidates()))
{
    makeFlows();
}

// Defaulted here and not in the header: the header only forward-declares most of the parts, and
// unique_ptr needs the complete type to delete one.
CaptureAssembly::~CaptureAssembly() = default;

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
    // Taken now, unlike the parts below: the flows keep this address from construction on.
    flows.notifications = &NotificationCenter::shared();
    flows.headsUp = [this] { return headsUp(); };
    // Before makeScreenshots() the request is dropped and `done` is not called, so a caller must
    // not wait on it to clear a busy state.
    flows.capture = [this](CaptureMode mode, bool copy, std::function<void(ScreenshotService::Result)> done) {
        if (m_screenshots)
            m_screenshots->capture(mode, copy, std::move(done));
    };
    flows.lastCompression = [this]() -> std::optional<MediaCompressionResult> {
        return m_screenshots ? m_screenshots->lastCompressionResult() : std::nullopt;
    };
    // Without the service the folder's own text stands in for its display name, so the caller
    // still has something to show.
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
    // False without a Studio or when the file is not a picture; any other result of show() counts
    // as opened.
    flows.openInStudio = [this](const QString& file) {
        return m_studio && m_studio->show(file) != ScreenshotEditorWindowController::OpenResult::notAPicture;
    };
    flows.pinFromClipboard = [this] { return m_pins && m_pins->pinFromClipboard() != nullptr; };
    // A picture is read only when m_pins exists, so a filled `picture` also proves m_pins for the
    // last line. An unreadable file and a refused pin both answer false.
    flows.pinFile = [this](const QString& file) {
        const std::optional<QImage> picture =
            m_pins ? PinnedScreenshotManager::readLocalPicture(file, m_stillImageCodecs.get()) : std::nullopt;
        return picture && m_pins->pin(*picture) != nullptr;
    };
    flows.toggleRecording = [this] { toggleRecording(); };
    // Three answers: nullopt when there is no recorder yet, false when it is idle, true while a
    // recording is under way.
    flows.recordingUnderWay = [this]() -> std::optional<bool> {
        if (!m_recorder)
            return std::nullopt;
        return m_recorder->isUnderWay();
    };
    m_flows = std::make_unique<ScreenCaptureFlows>(std::move(flows));
}

// The order matters: each part takes references to members made above it, so moving one up would
// dereference an empty pointer.
void CaptureAssembly::makeScreenshots()
{
    m_screenshotHUD = std::make_unique<ScreenshotHUD>([] { return QCursor::pos(); });
    // In a Wayland session (even with Qt on XWayland) only the desktop portal
    // sees every window; on X11 we grab the screen ourselves.
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    // Either variable is enough: with WAYLAND_DISPLAY set and XDG_SESSION_TYPE=x11 the portal is
    // still chosen. The first test asks only whether the variable exists, so an empty value counts
    // too.
    if (wayland)
        m_captureTool = std::make_unique<PortalCaptureTool>(QDBusConnection::sessionBus());
    else
        m_captureTool = std::make_unique<X11CaptureTool>();
    m_fileRevealer = std::make_unique<FreedesktopFileRevealer>(
        *m_kit.dbus, [](const QUrl& folder) { return QDesktopServices::openUrl(folder); });
    // The factories below capture this plain pointer, not the assembly. The loader is declared
    // before the parts that hold them, so it is destroyed after them. Each factory names its own
    // use of the module.
    MediaModuleLoader* media = m_mediaModule.get();
    m_stillImageCodecs = std::make_unique<OnDemandStillImageCodecs>(
        [media] { return media->module(moduleUses::savePictures).makeStillImageCodecs(); });
    m_imageRecompressor = std::make_unique<ImageCompressionEngine>(*m_stillImageCodecs);
    // The preferences go in as a function, so their store is made when first asked for and later
    // changes are seen. The clock is a function for the same reason: each call reads the current
    // time.
    m_screenshots = std::make_unique<ScreenshotService>(ScreenshotService::Dependencies{
        *m_kit.settings, *m_captureTool, *m_kit.clipboard, *m_fileRevealer, *m_imageRecompressor,
        [this] { return compressionPreferences().preferences(); },
        [](const QString& path, double timeoutSeconds) { trashItemSafely(path, timeoutSeconds); },
        [] { return QDateTime::currentDateTime(); }, ScreenshotService::Folders::standard()});
    m_movieBackend = std::make_unique<OnDemandMovieMediaBackend>(
        [media] { return media->module(moduleUses::editRecordings).makeMovieMediaBackend(); });
    m_mediaFiles = std::make_unique<PosixMediaFileOps>();
    m_bootClock = std::make_unique<BootTimeClock>();
    // Only the recipe is stored here. It dereferences the three members above when it runs, so
    // they must exist by then; they are declared before it and so outlive it.
    m_videoCompressionInstalled.emplace([this] {
        return std::make_unique<VideoCompressionEngine>(*m_movieBackend, *m_mediaFiles, *m_bootClock);
    });

    m_textRecognizer = std::make_unique<OnDemandTextLineRecognizer>(
        [media] { return media->module(moduleUses::readText).makeTextLineRecognizer(); });
    m_barcodeDetector = std::make_unique<OnDemandBarcodeDetector>(
        [media] { return media->module(moduleUses::readCodes).makeBarcodeDetector(); });
    // Shares the capture tool and clipboard with the screenshots. The languages are asked for
    // through a function, so each call reads the system's current list.
    m_ocr = std::make_unique<OCREngine>(OCREngine::Dependencies{
        *m_textRecognizer, *m_barcodeDetector, *m_captureTool, *m_kit.clipboard,
        [] { return QLocale::system().uiLanguages(); }, OCREngine::defaultCaptureFolder()});
    // The recogniser loads on the first request: most sessions never read text
    // from a picture, and a warm-up would keep its memory for the whole session.
}

// Call only after makeScreenshots(): the store keeps the re-encoder's pointer as it is at the
// first call, and a null taken then would stay for the store's whole life.
MediaCompressionPreferencesStore& CaptureAssembly::compressionPreferences()
{
    if (!m_compressionPreferences)
        m_compressionPreferences =
            std::make_unique<MediaCompressionPreferencesStore>(*m_kit.settings, [engine = m_imageRecompressor.get()] {
                return engine->capabilities();
            });
    return *m_compressionPreferences;
}

void CaptureAssembly::makeScreenshotStudio(ColorSchemeSource& scheme, PopoverDismissGuard& guard)
{
    // The same session test as in makeScreenshots(). Change both together, or screenshots and
    // colour picking would go through different systems in one session.
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    if (wayland)
        m_colorSampler = std::make_unique<PortalColorSampler>(QDBusConnection::sessionBus());
    else
        m_colorSampler = std::make_unique<X11ColorSampler>();
    // A screenshot re-encoded to a smaller format (HEIC, AVIF, WebP) is read
    // by the picture codecs when Qt has no reader for it.
    const auto readPicture = [codecs = m_stillImageCodecs.get()](const QString& path) {
        // Qt goes first, so a PNG is read without asking the codecs, whose first use opens the
        // media module. When both fail the result is a null image, which is how the caller learns
        // of it.
        QImage picture = QImageReader(path).read();
        if (picture.isNull())
            picture = codecs->decodeFirstImage(path, nullptr).value_or(QImage());
        return picture;
    };
    // Works on the recogniser that m_ocr also uses, so the two share one on-demand instance.
    m_redactor = std::make_unique<SensitiveDataRedactor>(*m_textRecognizer);
    m_studio = std::make_unique<ScreenshotEditorWindowController>(ScreenshotEditorWindowController::Dependencies{
        scheme, guard, *m_kit.clipboard, m_colorSampler.get(),
        [](const QUrl& url) { QDesktopServices::openUrl(url); },
        ScreenshotEditorWindowController::defaultPinFolder(), {}, {},
        [this](ScreenshotEditorState& state) { return makeStudioActions(state); }, readPicture, &giveBackAfterClosing});
    makePins();
}

// Runs for each editor opening and builds a separate set of actions bound to that opening's state.
// The engines behind them are shared by all openings.
EditorActions CaptureAssembly::makeStudioActions(ScreenshotEditorState& state)
{
    StudioActions::Dependencies d;
    d.clipboard = m_kit.clipboard.get();
    d.ocr = m_ocr.get();
    d.redactor = m_redactor.get();
    // Looked up at the call, because the pins are made after the Studio; without them the request
    // does nothing.
    d.pin = [this](const QImage& picture) {
        if (m_pins)
            m_pins->pin(picture);
    };
    d.writeCompressed = [engine = m_imageRecompressor.get()](const QImage& picture, const QString& folder,
                                                              const QString& baseName, ImageCompressionFormat format,
                                                              double quality) {
        return engine->write(picture, folder, baseName, format, quality);
    };
    // Read afresh at each call, so a changed preference reaches an editor that is already open.
    // The format is resolved against what the codecs report they can write, not taken straight
    // from the preference.
    d.saveChoice = [this] {
        MediaCompressionPreferencesStore& store = compressionPreferences();
        const MediaCompressionPreferences preferences = store.preferences();
        return StudioActions::SaveChoice{preferences.compressScreenshotsAutomatically,
                                         preferences.resolvedImageFormat(store.capabilities()),
                                         preferences.resolvedImageQuality()};
    };
    // No check for m_screenshots here, unlike in makeFlows(): a Studio exists only after
    // makeScreenshots().
    d.reveal = [this](const QString& file, std::function<void(const QString&)> failed) {
        m_screenshots->reveal(file, std::move(failed));
    };
    // A pinned picture's save goes where screenshots go, named like one.
    d.pinnedSaveTarget = [this] {
        // Folder and name are worked out when the save asks for them, so the name carries the time
        // of the save and not of the opening.
        return std::pair(m_screenshots->resolvedSaveDirectory(), ScreenshotService::baseName(QDateTime::currentDateTime()));
    };
    // A function and not a pointer, since the window is made only on the first opening.
    d.window = [this] { return m_studio ? m_studio->window() : nullptr; };
    // A child of the opening's state: it goes with its editor.
    auto* actions = new StudioActions(std::move(d), state);
    return actions->actions();
}

void CaptureAssembly::makePins()
{
    // Handed to the pins as a plain pointer; it is declared before m_pins, so it is still there
    // while the pins are destroyed.
    m_altKeys = std::make_unique<XInputAltKeyMonitor>();
    PinnedScreenshotManager::Dependencies pins{*m_kit.clipboard};
    pins.codecs = m_stillImageCodecs.get();
    pins.recognizeText = [ocr = m_ocr.get()](const QImage& picture) { return ocr->recognizeTextAsync(picture); };
    // `onUpdate` is the way back for an edited picture to its pin. With no Studio nothing opens
    // and it is not called.
    pins.openInEditor = [this](const QImage& picture, const QString& title, std::function<void(const QImage&)> onUpdate) {
        if (m_studio)
            m_studio->show(picture, title, std::move(onUpdate));
    };
    pins.altKeys = m_altKeys.get();
    // On every workspace through the X server, over the connection Qt makes
    // the windows on; elsewhere pins stay on the workspace they opened on.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // nativeInterface() answers null when Qt runs on another platform than X11, for example
    // natively on Wayland; the hook then stays empty.
    if (x11 && x11->connection()) {
        // Shared because std::function needs a copyable capture; the last copy of the hook frees
        // it. winId() below makes the panel's native window if it has none yet, so there is an id
        // to mark.
        auto sticky = std::make_shared<const XcbWindowStates>(
            x11->connection(), std::initializer_list<const char*>{"_NET_WM_STATE_STICKY"}, XcbWindowStates::Desktops::Every);
        pins.keepOnAllWorkspaces = [sticky](QWidget* panel) { sticky->add(panel->winId()); };
    }
    m_pins = std::make_unique<PinnedScreenshotManager>(std::move(pins));
}

// Needs makeScreenshots() first, since the file operations are dereferenced here. The last entry
// spells out its reference return type: a lambda without it would return by value and try to copy
// the store.
void CaptureAssembly::makeScreenRecorder()
{
    m_recorder = std::make_unique<ScreenRecorderAssembly>(ScreenRecorderAssembly::Parts{
        m_kit, m_control, *m_mediaModule, m_screenshots.get(), m_screenshotHUD.get(), m_movieBackend.get(), *m_mediaFiles,
        [this]() -> MediaCompressionPreferencesStore& { return compressionPreferences(); }});
}

void CaptureAssembly::finishRecordingForShutdown()
{
    if (m_recorder)
        m_recorder->finishRecordingForShutdown();
}

void CaptureAssembly::toggleRecording()
{
    if (m_recorder)
        m_recorder->toggleRecording();
}

} // namespace quorvel
