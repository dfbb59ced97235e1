/*
 * Takes a screen recording from the user's start to a finished movie. A start passes the desktop's
 * consent or a permission check, then a microphone check, a countdown and the building of a
 * pipeline; after that it records until a stop, cancel, reset or pipeline error. These steps share
 * m_state, m_startupTask, m_activeCoordinator and m_currentOutputURL, and background work posts
 * its result to the application's thread before touching them. A cancelled flag and a generation
 * number let late answers recognise that their start is over. The same class lists microphones,
 * displays and windows for the pickers.
 */
#include "QuorvelKit/Capture/ScreenRecorderEngine.h"

#include "QuorvelKit/Capture/CaptureLog.h"
#include "QuorvelKit/Capture/CaptureSessionCoordinator.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Platform/AudioBackend.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QUuid>

#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

namespace {

// Not owned. The engine's destructor clears it when it still points to that engine.
ScreenRecorderEngine* g_sharedRecorder = nullptr;

// The private folder movies are made in: "quorvel-recordings" in the runtime
// directory, a real directory of ours that only its owner may use (others
// lose their access; the owner's own bits are never added to). Absent (with a reason)
// when there is no runtime directory or the name is taken by anything else.
std::optional<QString> privateRecordingFolder(const QString& runtimeDirectory, QString* failure)
{
    if (runtimeDirectory.isEmpty()) {
        *failure = QStringLiteral("No private runtime folder ($XDG_RUNTIME_DIR is not set).");
        return std::nullopt;
    }
    const QString folder = QDir(runtimeDirectory).filePath(QStringLiteral("quorvel-recordings"));
    const QByteArray native = QFile::encodeName(folder);
    // A name that already exists is accepted here, because the checks below decide whether it is
    // usable. The umask can only take bits away from 0700, so a new folder is never open to
    // others.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *failure = QStringLiteral("Cannot make the recordings folder.");
        return std::nullopt;
    }
    // O_NOFOLLOW refuses a symbolic link and O_DIRECTORY anything that is not a directory. Owner
    // and mode are then read and changed through the descriptor, so the check and the fchmod act
    // on the same object even if the name is replaced in between.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    // The owner is tested before the mode is touched. A mode of 0755 has 055 left after & 077, so
    // it is changed to 0700; a mode of 0500 passes unchanged.
    const bool ours = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && ((st.st_mode & 077) == 0 || ::fchmod(fd, st.st_mode & 0700) == 0);
    if (fd >= 0)
        ::close(fd);
    if (!ours) {
        *failure = QStringLiteral("The recordings folder is not a private folder of this user.");
        return std::nullopt;
    }
    return folder;
}

} // namespace

// One pending start. m_startupTask holds the current one, while callbacks keep their own
// reference, so that a late answer can still read whether its start was cancelled.
struct ScreenRecorderEngine::StartTask {
    // Equal to m_startupGeneration as long as no newer start has begun. Steps that finish late
    // compare the two before they touch the state, the movie path or the desktop's grant.
    int generation = 0;
    RecordingTarget target;
    bool cancelled = false;
    // Set only while a countdown second is running; cancelStartupTask() uses that to tell a
    // sleeping start from one that waits for an answer.
    std::unique_ptr<RecorderClock::Timer> sleep;
    std::function<void()> wake; // ends the running sleep
};

RecorderScreen qtRecorderScreen(const QScreen& screen)
{
    RecorderScreen s;
    s.name = screen.name();
    s.localizedName = screen.model().trimmed();
    s.size = screen.geometry().size();
    s.scale = screen.devicePixelRatio();
    s.isPrimary = &screen == QGuiApplication::primaryScreen();
    s.origin = screen.geometry().topLeft();
    return s;
}

QList<RecorderScreen> qtRecorderScreens()
{
    QList<RecorderScreen> out;
    // Without a QGuiApplication, for instance under a plain QCoreApplication, there are no screens
    // to ask for and the list stays empty.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return out;
    for (const QScreen* screen : QGuiApplication::screens())
        out.append(qtRecorderScreen(*screen));
    return out;
}

ScreenRecorderEngine::ScreenRecorderEngine(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    // These three are used without a further test. The other callbacks and objects in the
    // dependencies are optional and are tested before use.
    Q_ASSERT(m_deps.createPipeline && m_deps.clock && m_deps.runInBackground);
    refreshAvailableMicrophones();
    if (m_deps.audio) {
        // Only input devices matter here. The refresh is posted instead of run inside the signal,
        // so it reads the devices in a later main-thread step.
        connect(m_deps.audio, &AudioBackend::devicesChanged, this, [this](AudioDirection direction) {
            if (direction == AudioDirection::input)
                postToMain(this, [](ScreenRecorderEngine* self) { self->refreshAvailableMicrophones(); });
        });
    }
}

ScreenRecorderEngine::~ScreenRecorderEngine()
{
    // Another engine may have been installed since, and that one must stay registered.
    if (g_sharedRecorder == this)
        g_sharedRecorder = nullptr;
    if (m_startupTask)
        m_startupTask->cancelled = true;
    m_durationTimer.reset();
    // A capture still running is finished, and its movie stays in the
    // recordings folder for the next start to move out: a recording is never
    // thrown away with the program. (Its own end finishes it before this.)
    if (m_activeCoordinator) {
        // Called directly, so the destructor waits until the pipeline has finished its movie.
        m_activeCoordinator->stop();
        m_activeCoordinator.reset();
    }
}

std::optional<QString> ScreenRecorderEngine::recordingFolder(const QString& runtimeDirectory, QString* failure)
{
    return privateRecordingFolder(runtimeDirectory, failure);
}

ScreenRecorderEngine& ScreenRecorderEngine::shared()
{
    if (!g_sharedRecorder)
        qFatal("ScreenRecorderEngine::shared() used before AppAssembly installed it");
    return *g_sharedRecorder;
}

void ScreenRecorderEngine::installShared(ScreenRecorderEngine* engine)
{
    g_sharedRecorder = engine;
}

// The new value is stored before the signal, so a slot reads the state it is told about. An equal
// state emits nothing. Once m_shutDown is set m_state keeps its last value, which the guards
// elsewhere go on reading.
void ScreenRecorderEngine::setState(RecordingState state)
{
    // The program is ending: nothing is redrawn.
    if (m_state == state || m_shutDown)
        return;
    m_state = std::move(state);
    emit stateChanged();
}

// The pipeline's request is filled in createPipeline(), so a change made after that is not passed
// to the running pipeline.
void ScreenRecorderEngine::setCaptureSystemAudio(bool on)
{
    // std::exchange returns the old value, so the signal is sent only for a real change. The
    // setters below work the same way.
    if (std::exchange(m_captureSystemAudio, on) != on)
        emit settingsChanged();
}

void ScreenRecorderEngine::setCaptureMicrophone(bool on)
{
    if (std::exchange(m_captureMicrophone, on) != on)
        emit settingsChanged();
}

void ScreenRecorderEngine::setCaptureCursor(bool on)
{
    if (std::exchange(m_captureCursor, on) != on)
        emit settingsChanged();
}

void ScreenRecorderEngine::setSelectedQuality(RecordingQuality quality)
{
    if (std::exchange(m_selectedQuality, quality) != quality)
        emit settingsChanged();
}

// MARK: start

void ScreenRecorderEngine::startRecording(const RecordingTarget& target)
{
    // While the desktop's dialogue is up the user is answering the start already.
    if (!m_state.is<RecordingState::Idle>() || m_awaitingConsent)
        return;
    // The state stays idle until the countdown begins, so a second start can arrive while the
    // first is still pending. The first is cancelled here and the higher generation marks its late
    // callbacks as stale.
    cancelStartupTask();
    auto task = std::make_shared<StartTask>();
    task->generation = ++m_startupGeneration;
    task->target = target;
    m_startupTask = task;
    // What the bar tells of the picture from the first second of the countdown.
    const std::optional<QSize> size = plannedSize(target);
    if (std::exchange(m_recordingSize, size) != size)
        emit settingsChanged();
    // The start runs as a later main-thread step; the state is still idle here.
    postToMain(this, [task](ScreenRecorderEngine* self) { self->runStart(task); });
}

// Ends a pending start without setting the state; discard() and reset() set idle themselves. A
// start that waits for the desktop's answer has no sleep to cut short: its callback finds the
// cancelled flag and releases the grant there.
void ScreenRecorderEngine::cancelStartupTask()
{
    if (!m_startupTask)
        return;
    auto task = std::exchange(m_startupTask, nullptr);
    task->cancelled = true;
    // A sleep is cut short by the cancellation; the task notices it then.
    if (task->sleep && task->wake) {
        // A countdown runs only after the desktop granted the screen, which no stream takes now.
        releaseConsent();
        task->sleep.reset();
        // A copy is posted because wake() empties task->wake while it runs, and a function must
        // not destroy itself during its own call.
        postToMain(this, [wake = task->wake](ScreenRecorderEngine*) { wake(); });
    }
}

void ScreenRecorderEngine::runStart(std::shared_ptr<StartTask> task)
{
    // With a consent object the desktop's dialogue decides alone, and the permission callbacks
    // further down are not used.
    if (m_deps.consent) {
        // The desktop asks the user (and lets them pick the screen) before the countdown.
        m_awaitingConsent = true;
        emit consentChanged();
        // The answer may come after the engine is destroyed, so the callback holds a guarded
        // pointer instead of this.
        QPointer<ScreenRecorderEngine> self(this);
        m_deps.consent->request({m_captureCursor}, [self, task](ScreenCaptureConsent::Answer answer, QString detail) {
            if (!self)
                return;
            // Cleared before any of the returns below; otherwise startRecording() would turn down
            // every later start.
            self->m_awaitingConsent = false;
            emit self->consentChanged();
            if (task->cancelled) { // stopped or cancelled meanwhile: the state is idle already
                // The answer may have been a grant, which no pipeline will take now.
                self->releaseConsent();
                return;
            }
            switch (answer) {
            case ScreenCaptureConsent::Answer::granted:
                self->afterScreenPermission(task);
                return;
            case ScreenCaptureConsent::Answer::declined:
                // The user chose not to share a screen: nothing failed.
                if (self->m_startupTask == task)
                    self->m_startupTask.reset();
                self->setState(RecordingState::idle());
                // Sent after the state is idle and the consent flag is cleared, so a slot may
                // start a new recording at once. The signal also tells a declined start from a
                // cancelled one, as both end in idle.
                emit self->startDeclined();
                return;
            case ScreenCaptureConsent::Answer::refused:
                self->setState(RecordingState::failed(QString::fromUtf8(permissionMessage)));
                return;
            case ScreenCaptureConsent::Answer::unavailable:
                self->setState(RecordingState::failed(QString::fromUtf8(startFailurePrefix) + detail));
                return;
            }
        });
        return;
    }
    if (m_deps.hasScreenRecordingPermission && !m_deps.hasScreenRecordingPermission()) {
        // The request is not waited for: this start fails at once. A new one is accepted only when
        // the state is idle again, for example after reset().
        if (m_deps.requestScreenRecordingPermission)
            m_deps.requestScreenRecordingPermission();
        setState(RecordingState::failed(QString::fromUtf8(permissionMessage)));
        return;
    }
    afterScreenPermission(task);
}

// Does nothing without a consent object. The steps that createPipeline() posts back compare
// generations first, so an old start cannot give up the grant of a newer one.
void ScreenRecorderEngine::releaseConsent()
{
    if (m_deps.consent)
        m_deps.consent->release();
}

void ScreenRecorderEngine::afterScreenPermission(std::shared_ptr<StartTask> task)
{
    if (recordsMicrophone() && m_deps.checkMicrophonePermission) {
        // Only makes sure the user was asked: a refused microphone does not stop the start.
        QPointer<ScreenRecorderEngine> self(this);
        m_deps.checkMicrophonePermission([self, task](bool) {
            if (self)
                self->countdown(task, 3);
        });
        return;
    }
    // Without a microphone to record, or without a check for it, the countdown begins directly.
    countdown(task, 3);
}

// Each call shows one number and sleeps for a second; its wake-up then calls the next. From 3 the
// calls go 3, 2, 1, and the wake-up after 1 calls createPipeline(), about three seconds after the
// first number.
void ScreenRecorderEngine::countdown(std::shared_ptr<StartTask> task, int secondsLeft)
{
    setState(RecordingState::countdown(secondsLeft));
    QPointer<ScreenRecorderEngine> self(this);
    // The timer and cancelStartupTask() each hold a copy of the wake function. The flag is shared
    // through a pointer so that the first copy to run disables the other; a plain captured bool
    // would be separate in each copy.
    auto woke = std::make_shared<bool>(false);
    // Held weakly: the engine's startupTask keeps a pending start alive, and a
    // start that was replaced or cancelled simply ends.
    std::weak_ptr<StartTask> weakTask = task;
    task->wake = [self, weakTask, secondsLeft, woke] {
        const std::shared_ptr<StartTask> pending = weakTask.lock();
        if (!self || !pending || *woke)
            return;
        *woke = true;
        // The sleep and the wake function are emptied before the next step, because countdown()
        // fills both again for the next second. If they stayed set into createPipeline(), a cancel
        // would take the start for a sleeping one and release a grant that the pipeline still
        // needs.
        pending->sleep.reset();
        pending->wake = nullptr;
        if (pending->cancelled) {
            if (pending->generation == self->m_startupGeneration)
                self->setState(RecordingState::idle());
            return;
        }
        if (secondsLeft == 1)
            self->createPipeline(pending);
        else
            self->countdown(pending, secondsLeft - 1);
    };
    if (task->cancelled) {
        postToMain(this, [wake = task->wake](ScreenRecorderEngine*) { wake(); });
        return;
    }
    // The task owns the timer, so dropping the task also gives up the wait.
    task->sleep = m_deps.clock->after(std::chrono::seconds(1), task->wake);
}

std::optional<QString> ScreenRecorderEngine::makeOutputURL(QString* failure)
{
    const auto folder = privateRecordingFolder(m_deps.runtimeDirectory, failure);
    if (!folder)
        return std::nullopt;
    // Only a path is made here, no file. At 1700000000 seconds the name begins with
    // Quorvel_Recording_1700000000-, followed by an upper-case UUID and .mov.
    const qint64 seconds = m_deps.unixSeconds ? m_deps.unixSeconds() : QDateTime::currentSecsSinceEpoch();
    // A random part keeps two recordings of one second apart; the writer
    // creates the file exclusively and never through a link.
    const QString name = QStringLiteral("Quorvel_Recording_%1-%2.mov")
                             .arg(seconds)
                             .arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    return QDir(*folder).filePath(name);
}

// Works in three stages: the path, codec and request are settled on the calling thread, the
// pipeline is built and started in the background, and a posted step then takes it over or gives
// it up.
void ScreenRecorderEngine::createPipeline(std::shared_ptr<StartTask> task)
{
    QString failure;
    const auto url = makeOutputURL(&failure);
    if (!url) {
        releaseConsent();
        setState(RecordingState::failed(QString::fromUtf8(startFailurePrefix) + failure));
        return;
    }
    // Stored before the pipeline exists, so a cancel during the start already knows which movie to
    // remove.
    m_currentOutputURL = url;
    RecordingCodec codec = m_deps.preferredRecordingCodec ? m_deps.preferredRecordingCodec() : RecordingCodec::h264;
    // HEVC needs both the preference and a positive answer from the encoder check; a missing check
    // counts as no.
    if (codec == RecordingCodec::hevc && !(m_deps.supportsHEVCEncode && m_deps.supportsHEVCEncode()))
        codec = RecordingCodec::h264;
    // The request is a full copy, and the factory is copied below as well, so that the background
    // work reads no engine members while the main thread may be changing them.
    RecordingPipeline::Request request;
    request.outputURL = *url;
    request.target = task->target;
    request.quality = m_selectedQuality;
    request.codec = codec;
    // A source that cannot be recorded is left out, as the controls show it.
    request.captureSystemAudio = recordsSystemAudio();
    request.captureMicrophone = recordsMicrophone();
    request.captureCursor = m_captureCursor;
    request.microphoneDeviceID = m_selectedMicrophoneID;

    QPointer<ScreenRecorderEngine> self(this);
    auto factory = m_deps.createPipeline;
    m_deps.runInBackground([self, task, request, factory] {
        std::shared_ptr<RecordingPipeline> pipeline;
        QString error;
        try {
            pipeline = factory(request);
        } catch (const Error& e) {
            error = e.description();
        }
        if (!pipeline) {
            // The receiver is the application object and not the engine, which may be gone by
            // then. The guarded pointer is tested inside the posted step, on the thread that runs
            // the engine's other steps.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [self, task, error] {
                if (!self)
                    return;
                if (task->generation == self->m_startupGeneration)
                    self->releaseConsent();
                self->setState(RecordingState::failed(QString::fromUtf8(startFailurePrefix) + error));
            }, Qt::QueuedConnection);
            return;
        }
        QPointer<ScreenRecorderEngine> weak = self;
        RecordingPipeline::Callbacks callbacks;
        // Levels arrive on any thread and are queued. One that lands after a pause or stop is
        // dropped, so the meters move only during a recording; a source that is not recorded shows
        // 0.
        callbacks.onSystemAudioLevel = [weak](float level) {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [weak, level] {
                if (!weak || !weak->m_state.is<RecordingState::Recording>())
                    return;
                weak->m_systemVolumeLevel = weak->recordsSystemAudio() ? level : 0.0f;
                emit weak->levelsChanged();
            }, Qt::QueuedConnection);
        };
        callbacks.onMicAudioLevel = [weak](float level) {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [weak, level] {
                if (!weak || !weak->m_state.is<RecordingState::Recording>())
                    return;
                weak->m_micVolumeLevel = weak->recordsMicrophone() ? level : 0.0f;
                emit weak->levelsChanged();
            }, Qt::QueuedConnection);
        };
        callbacks.onError = [weak](const Error& e) {
            // The text is copied because the error reference is valid only during the callback.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [weak, description = e.description()] {
                if (weak)
                    weak->onPipelineError(description);
            }, Qt::QueuedConnection);
        };
        pipeline->setCallbacks(std::move(callbacks));
        // When start() throws, the pipeline still exists and has to be stopped, so it travels to
        // the posted step together with the error text.
        try {
            pipeline->start();
        } catch (const Error& e) {
            error = e.description();
        }
        // The order of the tests matters: the engine must exist before its members are read, and
        // ending the program comes before any change of state. Only a start without an error or a
        // cancellation becomes the active recording.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, task, pipeline, error, path = request.outputURL]() mutable {
            if (!self) {
                pipeline->stop();
                return;
            }
            // The program is ending: nobody takes this recording any more.
            if (self->m_shutDown) {
                // The file is removed after stop(), which finishes the movie and may still be
                // writing to it.
                self->m_deps.runInBackground([pipeline, path] {
                    pipeline->stop();
                    QFile::remove(path);
                });
                return;
            }
            // The stream has taken what the desktop granted; anything left is given up.
            if (task->generation == self->m_startupGeneration)
                self->releaseConsent();
            if (!error.isEmpty()) {
                self->setState(RecordingState::failed(QString::fromUtf8(startFailurePrefix) + error));
                self->stopInBackground(pipeline, {}, StopPurpose::discard);
                return;
            }
            if (task->cancelled) {
                self->stopInBackground(pipeline, [self, task](std::optional<QString>) {
                    // A newer start has its own movie path and state by now, so an older one must
                    // not delete or reset them.
                    if (!self || task->generation != self->m_startupGeneration)
                        return;
                    if (self->m_currentOutputURL)
                        QFile::remove(*self->m_currentOutputURL);
                    self->m_currentOutputURL.reset();
                    self->setState(RecordingState::idle());
                }, StopPurpose::discard);
                return;
            }
            // The start is over: from here a stop or cancel acts on m_activeCoordinator, and
            // cancelStartupTask() finds nothing to end.
            if (self->m_startupTask == task)
                self->m_startupTask.reset();
            self->m_activeCoordinator = pipeline;
            // The shown duration counts from this step, not from the moment the pipeline was
            // started in the background.
            self->m_recordingStartTime = self->m_deps.clock->nowSeconds();
            self->m_accumulatedDuration = 0;
            self->setState(RecordingState::recording(0));
            self->startTicker();
        }, Qt::QueuedConnection);
    });
}

// MARK: ticker, pause, resume

void ScreenRecorderEngine::startTicker()
{
    m_durationTimer.reset();
    const double start = m_recordingStartTime.value_or(m_deps.clock->nowSeconds());
    // Time recorded before the last pause. Paused at 12.3 s and resumed at clock time 100.0, a
    // tick at 100.4 publishes 12.3 + 0.4 = 12.7. Both values are captured by copy, so each resume
    // needs a new ticker.
    const double base = m_accumulatedDuration;
    QPointer<ScreenRecorderEngine> self(this);
    // The duration is computed from the clock instead of adding 0.1 per tick, so late or missed
    // ticks cause no drift.
    m_durationTimer = m_deps.clock->every(std::chrono::milliseconds(100), [self, start, base] {
        // Without this test a late tick would turn a paused or finished recording back into a
        // running one.
        if (!self || !self->m_state.is<RecordingState::Recording>())
            return;
        self->setState(RecordingState::recording(base + (self->m_deps.clock->nowSeconds() - start)));
    });
}

void ScreenRecorderEngine::stopTicker()
{
    m_durationTimer.reset();
}

void ScreenRecorderEngine::pauseRecording()
{
    const auto* recording = m_state.as<RecordingState::Recording>();
    if (!recording)
        return;
    // Copied now, because setState() below replaces the case that the pointer refers to. It is the
    // last published value, so the display freezes at what was shown and a resume continues from
    // there.
    const double duration = recording->duration;
    m_accumulatedDuration = duration;
    stopTicker();
    if (m_activeCoordinator)
        m_activeCoordinator->setPaused(true);
    setState(RecordingState::paused(duration));
}

void ScreenRecorderEngine::resumeRecording()
{
    if (!m_state.is<RecordingState::Paused>())
        return;
    // The start time moves to now, so the pause itself is not counted. It must be set before
    // startTicker(), which captures it.
    m_recordingStartTime = m_deps.clock->nowSeconds();
    if (m_activeCoordinator)
        m_activeCoordinator->setPaused(false);
    setState(RecordingState::recording(m_accumulatedDuration));
    startTicker();
}

// MARK: stop, cancel, reset

void ScreenRecorderEngine::stopRecording(std::function<void(std::optional<QString>)> done)
{
    // A stop finishing the movie, or the application re-encoding it: the
    // movie is in use, so nothing is stopped or deleted.
    if (m_state.is<RecordingState::Processing>() || m_state.is<RecordingState::Compressing>()) {
        // The caller gets an absent path at once; the movie goes to the callback of the stop that
        // is already running.
        if (done)
            done(std::nullopt);
        return;
    }
    stopTicker();
    if ((m_state.is<RecordingState::Recording>() || m_state.is<RecordingState::Paused>()) && m_currentOutputURL) {
        // Set before the pipeline is stopped, so a second stop or a cancel returns early and
        // queued levels are dropped.
        setState(RecordingState::processing());
        // Taken out of the member so that no other path stops the same pipeline again.
        auto pipeline = std::exchange(m_activeCoordinator, nullptr);
        QPointer<ScreenRecorderEngine> self(this);
        stopInBackground(pipeline, [self, done](std::optional<QString> url) {
            if (url) {
                // From here on the movie is the caller's.
                self->m_currentOutputURL.reset();
                self->setState(RecordingState::completed(*url));
            } else {
                self->setState(RecordingState::failed(QString::fromUtf8(stopFailureMessage)));
            }
            // Called after the state is set, so a callback that calls beginCompressing() is not
            // overwritten by the completed state.
            if (done)
                done(url);
        }, StopPurpose::keep);
        return;
    }
    // In the remaining states, such as a countdown, a failure or a completed movie, a stop acts
    // like a cancel. A completed movie is not deleted, because its path was given up when the stop
    // finished.
    discard([done] {
        if (done)
            done(std::nullopt);
    }, true);
}

void ScreenRecorderEngine::cancelRecording(std::function<void()> done)
{
    if (m_state.is<RecordingState::Processing>() || m_state.is<RecordingState::Compressing>()) {
        // The callback tells that the call is over, not that something was cancelled: while a
        // movie is being finished or compressed, nothing changes.
        if (done)
            done();
        return;
    }
    stopTicker();
    discard(std::move(done), true);
}

// Ends any start and pipeline, deletes the private movie the engine still
// owns, and returns to idle: at once without a pipeline, else once it stopped.
void ScreenRecorderEngine::discard(std::function<void()> done, bool deleteMovie)
{
    cancelStartupTask();
    // Captures this unguarded, so it may run only directly below or after the guarded pointer was
    // tested.
    auto finish = [this, deleteMovie] {
        if (deleteMovie && m_currentOutputURL)
            QFile::remove(*m_currentOutputURL);
        m_currentOutputURL.reset();
        setState(RecordingState::idle());
    };
    if (!m_activeCoordinator) {
        finish();
        if (done)
            done();
        return;
    }
    // The state is left as it is until the pipeline has stopped, so a new start is refused
    // meanwhile and the movie is not deleted while it is being written. The callback runs even if
    // the engine is gone.
    auto pipeline = std::exchange(m_activeCoordinator, nullptr);
    QPointer<ScreenRecorderEngine> self(this);
    stopInBackground(pipeline, [self, finish, done](std::optional<QString>) {
        if (self)
            finish();
        if (done)
            done();
    }, deleteMovie ? StopPurpose::discard : StopPurpose::keep);
}

void ScreenRecorderEngine::reset()
{
    stopTicker();
    // A pending countdown ends too: a reset never lets a recording begin later.
    cancelStartupTask();
    // Unlike a cancel, a reset shows idle at once and lets the pipeline stop in the background.
    setState(RecordingState::idle());
    m_micVolumeLevel = 0;
    m_systemVolumeLevel = 0;
    emit levelsChanged();
    if (m_activeCoordinator) {
        auto pipeline = m_activeCoordinator;
        QPointer<ScreenRecorderEngine> self(this);
        // Its movie waits for the next stop or cancel, which removes it.
        stopInBackground(pipeline, [self, pipeline](std::optional<QString>) {
            // A new recording may have installed its own pipeline by now, so the member is cleared
            // only if it still holds the one stopped here.
            if (self && self->m_activeCoordinator == pipeline)
                self->m_activeCoordinator.reset();
        }, StopPurpose::discard);
    }
}

// The failure is shown first. The partial movie's path follows in a later step, once the pipeline
// has closed the file.
void ScreenRecorderEngine::onPipelineError(const QString& description)
{
    setState(RecordingState::failed(QString::fromUtf8(recordingErrorPrefix) + description));
    stopTicker();
    // The pipeline is stopped now and what it wrote is kept for the user: the
    // engine gives the movie up, so no later stop or cancel deletes it.
    auto pipeline = std::exchange(m_activeCoordinator, nullptr);
    // With no active pipeline there is nothing to stop, and the movie path stays as it was.
    if (!pipeline)
        return;
    QPointer<ScreenRecorderEngine> self(this);
    stopInBackground(pipeline, [self](std::optional<QString> url) {
        if (!url)
            return;
        self->m_partialMovieURL = url;
        // Emitted by hand: the state is not changed here, and setState() would stay silent for an
        // equal one, so listeners would not learn of the partial movie.
        emit self->stateChanged();
    }, StopPurpose::keep);
    m_currentOutputURL.reset();
}

// MARK: compression states

void ScreenRecorderEngine::beginCompressing()
{
    // The engine does no compression itself; the caller reports it through these three methods.
    // While this state lasts, stopRecording() and cancelRecording() leave everything alone.
    setState(RecordingState::compressing(0));
}

void ScreenRecorderEngine::updateCompressionProgress(double fraction)
{
    // Progress that arrives after finishCompressing() is ignored, so it cannot undo the completed
    // state.
    if (!m_state.is<RecordingState::Compressing>())
        return;
    // NaN is replaced first because std::clamp would pass it through. Otherwise 1.2 becomes 1.0
    // and -0.1 becomes 0.0.
    setState(RecordingState::compressing(std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0)));
}

void ScreenRecorderEngine::finishCompressing(const QString& outputURL)
{
    setState(RecordingState::completed(outputURL));
}

// MARK: helpers

QString ScreenRecorderEngine::formattedDuration(double seconds)
{
    // The limits keep the conversion to 64 bits in range, and a value that is not finite counts as
    // 0. Tenths are cut, not rounded: 75.38 gives "01:15.3". Minutes run on past an hour, so 3725
    // gives "62:05.0".
    const double clamped = std::isfinite(seconds) ? std::clamp(seconds, -9.0e15, 9.0e15) : 0.0;
    const qint64 whole = qint64(clamped);
    const qint64 tenth = qint64((clamped - double(whole)) * 10.0);
    return QString::asprintf("%02lld:%02lld.%lld", whole / 60, whole % 60, tenth);
}

VideoEncoderSettings ScreenRecorderEngine::videoSettings(RecordingCodec codec, int width, int height, qint64 bitRate,
                                                         int fps)
{
    return CaptureSessionCoordinator::videoSettings(codec, width, height, bitRate, fps);
}

// MARK: sources

void ScreenRecorderEngine::refreshAvailableMicrophones()
{
    // Whether each sound source can be recorded: without a sound server
    // neither can; without a microphone the microphone cannot.
    std::optional<QString> server = m_deps.audio
        ? m_deps.audio->unavailableReason()
        : std::optional<QString>(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No sound server is running on this computer.")));
    // An absent list means the devices are not known, an empty one that no microphone is
    // connected. Only the empty list gives the "no microphone" reason below.
    const auto devices = m_deps.audio && !server ? m_deps.audio->devices(AudioDirection::input) : std::nullopt;
    std::optional<QString> mic;
    std::optional<QString> system;
    if (server) {
        mic = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The microphone cannot be recorded: %@"), {*server});
        system = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System sound cannot be recorded: %@"), {*server});
    } else if (devices && devices->isEmpty()) {
        mic = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The microphone cannot be recorded: no microphone is connected."));
    }
    if (mic != m_micUnavailable || system != m_systemAudioUnavailable) {
        m_micUnavailable = mic;
        m_systemAudioUnavailable = system;
        emit settingsChanged();
    }

    QList<MicrophoneOption> list;
    if (devices && !devices->isEmpty()) {
        const auto defaultName = m_deps.audio->defaultDeviceName(AudioDirection::input);
        for (const AudioDevice& d : *devices) {
            MicrophoneOption option;
            option.id = d.name;
            // A device without a description is shown by its index, for example "Microphone 3".
            option.name = d.description.isEmpty() ? QStringLiteral("Microphone %1").arg(d.index) : d.description;
            option.isSystemDefault = defaultName && *defaultName == d.name;
            list.append(option);
        }
    } else {
        // No list: the choice stays as it was.
        if (!m_availableMicrophones.isEmpty()) {
            m_availableMicrophones.clear();
            emit sourcesChanged();
        }
        return;
    }
    // Compared before the member is overwritten; the signal itself waits until the list and the
    // selection agree.
    const bool changed = list != m_availableMicrophones;
    m_availableMicrophones = list;
    // A chosen microphone that is no longer listed is dropped, leaving no explicit choice.
    if (m_selectedMicrophoneID
        && std::none_of(list.cbegin(), list.cend(),
                        [&](const MicrophoneOption& o) { return o.id == *m_selectedMicrophoneID; })) {
        m_selectedMicrophoneID.reset();
        emit settingsChanged();
    }
    if (changed)
        emit sourcesChanged();
}

// The id is not checked against the list here; the next refresh that gets a list drops one that is
// not in it.
void ScreenRecorderEngine::setMicrophone(const std::optional<QString>& id)
{
    if (m_selectedMicrophoneID != id) {
        m_selectedMicrophoneID = id;
        emit settingsChanged();
    }
    // The local copy keeps the pipeline alive until the background call has run, even if the
    // recording ends first. It is told even when the id is unchanged.
    if (auto pipeline = m_activeCoordinator)
        m_deps.runInBackground([pipeline, id] { pipeline->switchMicrophone(id); });
}

QList<DisplayOption> ScreenRecorderEngine::fetchAvailableDisplays()
{
    const QList<RecorderScreen> screens = m_deps.screens ? m_deps.screens() : QList<RecorderScreen>();
    // Stays absent without a capture layer or after an error, and the list is then built from the
    // toolkit's screens.
    std::optional<ShareableContent> content;
    try {
        if (m_deps.capture)
            content = m_deps.capture->shareableContent(false, true);
    } catch (const Error& error) {
        qCWarning(lcCapture).noquote() << "the screens that can be recorded could not be listed:" << error.description();
    }
    const QList<DisplayOption> list = RecorderDisplays::options(content, screens);
    if (list != m_availableDisplays) {
        m_availableDisplays = list;
        emit sourcesChanged();
    }
    return list;
}

// Returns either a display id or a reason for the user, not both.
ScreenRecorderEngine::ScreenDisplay ScreenRecorderEngine::displayForScreen(const RecorderScreen& screen)
{
    ShareableContent content;
    try {
        // Thrown inside the try block so that a missing capture layer is reported in the same
        // sentence as a failed listing.
        if (!m_deps.capture)
            throw Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screen recording is not available on this computer")));
        content = m_deps.capture->shareableContent(false, true);
    } catch (const Error& error) {
        return {std::nullopt, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The displays cannot be listed: %@"), {error.description()})};
    }
    // A real match is tried first; the first display is taken only when the desktop picks the
    // source.
    if (const std::optional<ShareableDisplay> display = RecorderDisplays::displayOf(content.displays, screen))
        return {display->id, {}};
    // Where the desktop's dialogue picks the screen, the display it shares is the one.
    if (content.sourcePickedByDesktop && !content.displays.isEmpty())
        return {content.displays.first().id, {}};
    return {std::nullopt, RecorderDisplays::noDisplayReason(screen, content.displays)};
}

// The reverse of displayForScreen(): gives the screen's name, or absent when the displays cannot
// be listed, the id is unknown or no screen matches it.
std::optional<QString> ScreenRecorderEngine::screenForDisplay(quint32 displayID)
{
    if (!m_deps.capture || !m_deps.screens)
        return std::nullopt;
    ShareableContent content;
    try {
        content = m_deps.capture->shareableContent(false, true);
    } catch (const Error&) {
        return std::nullopt;
    }
    for (const ShareableDisplay& d : content.displays)
        if (d.id == displayID)
            if (const std::optional<RecorderScreen> screen = RecorderDisplays::screenOf(m_deps.screens(), d))
                return screen->name;
    return std::nullopt;
}

// An error gives an absent size instead of stopping the start, since the size is only shown to the
// user.
std::optional<QSize> ScreenRecorderEngine::plannedSize(const RecordingTarget& target)
{
    if (!m_deps.capture)
        return std::nullopt;
    try {
        return CaptureSessionCoordinator::plan(*m_deps.capture, m_deps.capture->shareableContent(false, true), target,
                                               m_selectedQuality)
            .size;
    } catch (const Error&) {
        return std::nullopt;
    }
}

QList<WindowOption> ScreenRecorderEngine::fetchAvailableWindows()
{
    QList<WindowOption> list;
    ShareableContent content;
    try {
        if (!m_deps.capture)
            return list;
        content = m_deps.capture->shareableContent(true, true);
    } catch (const Error&) {
        return list;
    }
    const auto main = m_deps.capture->mainScreenScaleFactor();
    // An absent or zero scale counts as 1.0, which also avoids a division by zero below.
    const double scale = main && *main > 0 ? *main : 1.0;
    for (const ShareableWindow& w : content.windows) {
        if (!w.title || w.title->isEmpty() || !w.isOnScreen)
            continue;
        // Both sides must exceed 100 after scaling. At a scale of 2 a window 200 wide gives 100
        // and is left out, while one 202 wide gives 101 and passes.
        if (w.frame.width() / scale <= 100 || w.frame.height() / scale <= 100)
            continue;
        WindowOption option;
        option.id = w.id;
        option.title = *w.title;
        option.appName = w.appName ? *w.appName : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Application"));
        option.bundleID = w.bundleID;
        list.append(option);
    }
    return list;
}

} // namespace quorvel
