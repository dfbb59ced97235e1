#include "Quorvel/App/ScreenRecorderAssembly.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "Quorvel/App/ControlAssembly.h"
#include "Quorvel/Capture/RecordingRecovery.h"
#include "Quorvel/Capture/ScreenRecorderHostController.h"
#include "Quorvel/Capture/ScreenRecordingAreaSelectionWindow.h"
#include "Quorvel/Capture/ScreenRecordingEditorWindowController.h"
#include "Quorvel/Capture/ScreenRecordingOverlayWindow.h"
#include "Quorvel/Media/MediaModuleLoader.h"
#include "Quorvel/Media/ModuleUses.h"
#include "Quorvel/Media/OnDemandMoviePreviewPlayerFactory.h"
#include "Quorvel/Media/ProgramModule.h"
#include "QuorvelMedia/MediaModule.h"

#include "QuorvelKit/Capture/CaptureSessionCoordinator.h"
#include "QuorvelKit/Capture/MediaCompressionPreferencesStore.h"
#include "QuorvelKit/Capture/ScreenRecorderEngine.h"
#include "QuorvelKit/Capture/ScreenshotService.h"
#include "QuorvelKit/Capture/VideoCompressionEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/TrashHelper.h"
#include "QuorvelKit/Platform/Linux/Media/HelperMovieProbe.h"
#include "QuorvelKit/Platform/Linux/Media/ProcessMovieWriter.h"
#include "QuorvelKit/Platform/Linux/Media/PulseAudioBackend.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCast.h"
#include "QuorvelKit/Platform/Linux/Proc/FreedHeapPages.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixMediaFileOps.h"
#include "QuorvelKit/Platform/Linux/X11/LinuxScreenRecordingBackend.h"
#include "QuorvelKit/Platform/Linux/X11/QtClipboardSource.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelWidgets/Views/ScreenshotHUD.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QTimer>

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

ScreenRecorderAssembly::ScreenRecorderAssembly(Parts given) : m_parts(std::move(given))
{
    // On Wayland the desktop's screen-sharing dialogue hands the screen over
    // (an X grab there would see XWayland windows only); on X11 we grab it.
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    if (wayland)
        m_screenCast = std::make_unique<PortalScreenCast>(QDBusConnection::sessionBus(), *m_parts.kit.settings);
    MediaModuleLoader* media = &m_parts.media;
    LinuxScreenRecordingBackend::MediaParts parts;
    // The encoder runs in a helper program that ends with each movie: its
    // libraries, threads and memory never stay in the tray.
    parts.makeWriter = [](const QString& path) -> std::unique_ptr<MovieWriter> {
        return std::make_unique<ProcessMovieWriter>(
            programHelperPath(programHelpers::movieWriter, moduleUses::recordScreen), path);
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
    // The codec the user chose for recordings, H.264 where the helper cannot
    // encode HEVC (supportsHEVCEncode): read from the settings, as the
    // choices' store would open the media module to learn what pictures it
    // can write.
    d.preferredRecordingCodec = [settings = m_parts.kit.settings] {
        return MediaCompressionPreferencesStore::storedChoices(*settings).recordingCodec;
    };
    // Asked of the helper once: the libraries it encodes with do not change while the program runs.
    d.supportsHEVCEncode = [known = std::make_shared<std::optional<bool>>()] {
        if (!*known) {
            try {
                *known = ProcessMovieWriter::canEncode(
                    programHelperPath(programHelpers::movieWriter, moduleUses::recordScreen), RecordingCodec::hevc);
            } catch (const Error&) {
                return false; // the recording then falls back to H.264, whose writer reports the failure
            }
        }
        return **known;
    };
    d.runtimeDirectory = qEnvironmentVariable("XDG_RUNTIME_DIR");
    d.unixSeconds = [] { return QDateTime::currentSecsSinceEpoch(); };
    d.capture = m_recordingBackend.get();
    d.screens = [] { return qtRecorderScreens(); };
    d.audio = m_parts.control.audio();
    // A recording's encoder frees hundreds of megabytes in blocks the C
    // library would keep: they go back to the system once it is gone.
    d.afterPipelineGone = [] { FreedHeapPages::giveBack(); };
    m_screenRecorder = std::make_unique<ScreenRecorderEngine>(std::move(d));
    ScreenRecorderEngine::installShared(m_screenRecorder.get());

    ScreenRecorderEngine& engine = *m_screenRecorder;
    m_recordingControls = std::make_unique<ScreenRecordingOverlayWindowController>(
        engine,
        [this] {
            if (m_recorderHost)
                m_recorderHost->stopAndOpenEditor();
        },
        [] { return ScreenRecordingOverlayWindowController::qtScreens(); });
    m_areaPicker = std::make_unique<ScreenRecordingAreaSelectionWindowController>(engine);
    ScreenRecorderHostController::Dependencies host{engine, &NotificationCenter::shared(), {}, {}, {}, nullptr, {}, {},
                                                    m_parts.mediaFiles, {}, {}, {}, {}, {}};
    host.compressionPreferences = [settings = m_parts.kit.settings] {
        return MediaCompressionPreferencesStore::storedChoices(*settings);
    };
    host.compress = [](const QString& movie, VideoCompressionPreset preset, double minimumSavings,
                       const VideoCompressionProgressCallback& progress) {
        return VideoCompressionEngine::shared().compress(movie, preset, minimumSavings, progress);
    };
    host.runInBackground = runOnThreadOfItsOwn;
    host.headsUp = m_parts.headsUp;
    host.reveal = [this](const QString& file) {
        if (m_parts.screenshots)
            m_parts.screenshots->reveal(file);
    };
    host.saveDirectory = [this] { return m_parts.screenshots ? m_parts.screenshots->resolvedSaveDirectory() : QString(); };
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
    // The movie is read by the recorder's helper program, so showing it opens
    // none of the movie libraries in the tray (only its preview player does,
    // and lets them go with the editor).
    editor.load = [](const QString& file) {
        RecordingLoad load;
        QString helper;
        // Without the media package no movie reads: say what to install
        // rather than that the file is no movie.
        try {
            helper = programHelperPath(programHelpers::movieWriter, moduleUses::editRecordings);
        } catch (const Error& error) {
            return RecordingLoad{std::nullopt, false, error.description()};
        }
        const std::optional<HelperMovieProbe> read = HelperMovieProbe::read(helper, file);
        if (read)
            load.probe = read->probe;
        if (!load.probe)
            load.failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is not a movie this computer reads"),
                                   {QFileInfo(file).fileName()});
        else
            load.playable = read->playable;
        return load;
    };
    editor.clipboard = m_parts.kit.clipboard.get();
    m_previewPlayers = std::make_unique<OnDemandMoviePreviewPlayerFactory>(
        &OnDemandMoviePreviewPlayerFactory::openProgramModule, &OnDemandMoviePreviewPlayerFactory::closeProgramModule);
    editor.players = m_previewPlayers.get();
    editor.reveal = [this](const QString& file) {
        if (m_parts.screenshots)
            m_parts.screenshots->reveal(file);
    };
    editor.trash = [](const QString& file) { trashItemSafely(file, 10); };
    editor.exportMP4 = [backend = m_parts.movies](const QString& source, const QString& output, double start,
                                                        double end, const std::function<void(double)>& progress,
                                                        const std::function<bool()>& shouldStop) {
        return backend->exportTrimmedMP4(source, output, start, end, progress, shouldStop);
    };
    editor.exportGIF = [backend = m_parts.movies](const QString& source, const QString& output, double start,
                                                        double end, const std::function<void(double)>& progress,
                                                        const std::function<bool()>& shouldStop) {
        // A GIF holds every frame whole: at most 1280 pixels on its longer side keeps it a size one can send.
        return backend->exportAnimatedGIF(source, output, start, end, 1280, progress, shouldStop);
    };
    // Once the editor's window is gone its player module goes with the movie
    // libraries it mapped, and the memory its pictures and decoder freed in
    // blocks the C library would keep goes back to the system.
    m_recordingEditor = std::make_unique<ScreenRecordingEditorWindowController>(
        std::move(editor), [players = m_previewPlayers.get()] {
            players->release();
            FreedHeapPages::giveBack();
        });
    host.openRecording = [editor = m_recordingEditor.get()](const QString& file) { editor->show(file); };
    host.alert = [](const QString& title, const QString& text) {
        ConfirmationSheet* box = ScreenRecorderHostController::makeAlert(title, text).release();
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    };
    m_recorderHost = std::make_unique<ScreenRecorderHostController>(std::move(host));
    m_recorderHost->startListening();

    // What the last runs left: a recording they could not finish, one saved as they ended.
    QString noFolder;
    RecordingRecovery::Dependencies recovery{m_parts.mediaFiles, *m_parts.kit.settings, {}, {}, {}, {}, nullptr, {}};
    recovery.recordingsFolder =
        ScreenRecorderEngine::recordingFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), &noFolder).value_or(QString());
    recovery.saveDirectory = [this] { return m_parts.screenshots ? m_parts.screenshots->resolvedSaveDirectory() : QString(); };
    recovery.runInBackground = runOnThreadOfItsOwn;
    recovery.notifier = m_parts.kit.notifier;
    recovery.headsUp = m_parts.headsUp;
    recovery.reveal = [this](const QString& file) {
        if (m_parts.screenshots)
            m_parts.screenshots->reveal(file);
    };
    m_recordingRecovery = std::make_unique<RecordingRecovery>(std::move(recovery));
    m_recordingRecovery->recoverLeftovers();
}

ScreenRecorderAssembly::~ScreenRecorderAssembly()
{
    // The host and the windows go before the recorder they observe.
    m_recordingRecovery.reset();
    m_recorderHost.reset();
    m_recordingEditor.reset();
    m_areaPicker.reset();
    m_recordingControls.reset();
}

void ScreenRecorderAssembly::finishRecordingForShutdown()
{
    const QStringList saved = m_recorderHost->finishForShutdown();
    m_recordingRecovery->tellAtNextStart(saved);
}

void ScreenRecorderAssembly::toggleRecording()
{
    m_recorderHost->toggleRecording(RecordingTarget::fullDisplay());
}

bool ScreenRecorderAssembly::isUnderWay() const
{
    return ScreenRecorderHostController::isUnderWay(m_screenRecorder->state());
}

} // namespace quorvel
