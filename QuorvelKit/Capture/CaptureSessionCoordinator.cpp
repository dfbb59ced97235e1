/*
 * Records a screen, window or area with optional sound into a movie file. The constructor picks
 * the source, sets up the writer and opens the stream and microphone; start() sets them running.
 * Their callbacks report levels and post samples to the writer queue, where appendVideo() and
 * appendAudio() shift times past the pauses and write. The first picture opens the movie's
 * session, and sound is dropped until then. stop() halts the sources and closes the movie on the
 * same queue, so m_isFinished, m_isSessionStarted and m_firstSampleTime are touched there alone.
 */
#include "QuorvelKit/Capture/CaptureSessionCoordinator.h"

#include "QuorvelKit/Capture/AudioLevelMeter.h"
#include "QuorvelKit/Capture/CaptureLog.h"
#include "QuorvelKit/Capture/CaptureWriterQueue.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace quorvel {

namespace {

// Nanoseconds on a clock that wall-clock changes do not move. The seconds are widened to 64 bits
// before multiplying: 5 s and 250 ns give 5000000250.
qint64 steadyMonotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Turns a side in points into an even pixel count from 64 to 32768. 100.3 points at scale 1.5 are
// 150.45 pixels, rounded up to 151 and then down to 150; 20 points at scale 2 give 40, raised to
// 64.
int evenSide(double points, double scale)
{
    const double pixels = std::ceil(points * scale);
    // Saturating: a NaN or a huge side never becomes an undefined cast.
    const int whole = std::isfinite(pixels) ? int(std::clamp(pixels, 0.0, 32768.0)) : 0;
    return std::max(whole & ~1, 64);
}

// Whether the frame's status attachment stops it: a whole number other than 0.
bool isIncompleteFrame(const std::optional<QVariant>& status)
{
    // A frame with no status, or with one that is not a whole number, counts as complete.
    if (!status)
        return false;
    switch (status->typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return status->toLongLong() != 0;
    default:
        return false;
    }
}

} // namespace

QSize CaptureSessionCoordinator::outputSize(QSizeF points, double effectiveScale)
{
    return {evenSide(points.width(), effectiveScale), evenSide(points.height(), effectiveScale)};
}

// HEVC gets 60 percent of the given rate but at least 500000: 10000000 becomes 6000000, while
// 600000 would become 360000 and is raised to 500000. H.264 takes the rate as given. The key frame
// interval is counted in frames, so 30 fps gives 60, or two seconds.
VideoEncoderSettings CaptureSessionCoordinator::videoSettings(RecordingCodec codec, int width, int height,
                                                              qint64 bitRate, int fps)
{
    VideoEncoderSettings s;
    s.codec = codec;
    s.width = width;
    s.height = height;
    s.fps = fps;
    s.maxKeyFrameInterval = 2 * fps;
    s.averageBitRate = codec == RecordingCodec::hevc ? std::max<qint64>(qint64(0.6 * double(bitRate)), 500000)
                                                     : bitRate;
    return s;
}

CaptureSessionCoordinator::Plan CaptureSessionCoordinator::plan(ScreenRecordingBackend& backend,
                                                                const ShareableContent& content,
                                                                const RecordingTarget& target, RecordingQuality quality)
{
    // Checked first because first() below needs a non-empty list.
    if (content.displays.isEmpty())
        throw ScreenCaptureError(1, QStringLiteral("No active display found."));

    // The chosen display. A display or window that is gone fails the start:
    // recording some other screen instead would capture what the user did not pick.
    const auto findDisplay = [&](quint32 id) -> std::optional<ShareableDisplay> {
        for (const ShareableDisplay& d : content.displays)
            if (d.id == id)
                return d;
        return std::nullopt;
    };
    Plan chosen;
    // Stays in force for a window target and for an area that names no display.
    chosen.display = content.displays.first();
    if (content.sourcePickedByDesktop) {
        // The desktop's dialogue picked the display; it shares no single window.
        if (target.as<RecordingTarget::Window>())
            throw ScreenCaptureError(3, QStringLiteral("Selected window is no longer available"));
    } else if (const auto* t = target.as<RecordingTarget::Display>()) {
        const auto found = findDisplay(t->id);
        if (!found)
            throw ScreenCaptureError(3, QStringLiteral("Selected display is no longer available"));
        chosen.display = *found;
    } else if (const auto* a = target.as<RecordingTarget::CustomArea>()) {
        if (a->displayID) {
            const auto found = findDisplay(*a->displayID);
            if (!found)
                throw ScreenCaptureError(3, QStringLiteral("Selected display is no longer available"));
            chosen.display = *found;
        }
    } else if (const auto* wt = target.as<RecordingTarget::Window>()) {
        for (const ShareableWindow& w : content.windows)
            if (w.id == wt->id)
                chosen.window = w;
        if (!chosen.window)
            throw ScreenCaptureError(3, QStringLiteral("Selected window is no longer available"));
    }

    // Falls back from the display's own scale to the main screen's, then to 2.
    chosen.backing = backend.backingScaleFactor(chosen.display.id).value_or(
        backend.mainScreenScaleFactor().value_or(2.0));
    // The quality may shrink the picture only down to one pixel per point: backing 1 with a factor
    // of 0.5 would give 0.5 and is raised to 1.
    const double effective = std::max(chosen.backing * scaleFactor(quality), 1.0);
    const auto* area = target.as<RecordingTarget::CustomArea>();
    // An area is already in points, while a display's frame is in pixels and is divided back. A
    // frame 2880 wide at backing 2 is 1440 points, which an effective scale of 2 turns into 2880
    // again.
    const QSizeF points = area ? area->rect.size() : QSizeF(chosen.display.frame.size()) / chosen.backing;
    chosen.size = outputSize(points, effective);
    return chosen;
}

// The capture flags read m_options, not the parameter, which has been moved from by then;
// m_options must therefore stay declared before them. Nothing is captured until start().
CaptureSessionCoordinator::CaptureSessionCoordinator(ScreenRecordingBackend& backend, Options options)
    : m_backend(backend),
      m_options(std::move(options)),
      m_captureSystemAudio(m_options.captureSystemAudio),
      m_captureMicrophone(m_options.captureMicrophone)
{
    QFile::remove(m_options.outputURL);

    const Plan chosen = plan(backend, backend.shareableContent(false, true), m_options.target, m_options.quality);
    const ShareableDisplay& display = chosen.display;
    const std::optional<ShareableWindow>& window = chosen.window;
    const double backing = chosen.backing;
    const auto* area = m_options.target.as<RecordingTarget::CustomArea>();
    m_size = chosen.size;
    const int w = m_size.width();
    const int h = m_size.height();
    const int rate = fps(m_options.quality);
    const qint64 bitRate = calculateBitRate(m_options.quality, w, h);

    m_writer = backend.createWriter(m_options.outputURL);
    m_videoSettings = videoSettings(m_options.codec, w, h, bitRate, rate);
    if (!m_writer->addVideoInput(m_videoSettings)) {
        bool added = false;
        // A writer that refuses HEVC is offered H.264. The settings are computed afresh from
        // bitRate, so H.264 gets the full rate and not the reduced HEVC one.
        if (m_options.codec == RecordingCodec::hevc) {
            m_videoSettings = videoSettings(RecordingCodec::h264, w, h, bitRate, rate);
            added = m_writer->addVideoInput(m_videoSettings);
        }
        if (!added) {
            // The destructor does not run when a constructor throws, so the writer is cancelled
            // here.
            m_writer->cancelWriting();
            throw ScreenCaptureError(2, QStringLiteral("Cannot add video input to asset writer."));
        }
    }
    // A sound source that is not wanted leaves its input absent, and appendAudio() drops samples
    // that have no input.
    if (m_options.captureSystemAudio)
        m_systemAudioInput = m_writer->addAudioInput({48000, 2, 192000});
    if (m_options.captureMicrophone)
        m_micAudioInput = m_writer->addAudioInput({48000, 1, 128000});

    // Made before the stream and the microphone, whose callbacks post to it.
    m_writerQueue = std::make_unique<CaptureWriterQueue>("capture.writer", m_options.maxQueuedFrames);

    m_configuration.display = display;
    m_configuration.window = window ? std::optional<quint32>(window->id) : std::nullopt;
    if (area)
        m_configuration.sourceRect = area->rect;
    m_configuration.pointScale = backing;
    m_configuration.width = w;
    m_configuration.height = h;
    m_configuration.fps = rate;
    m_configuration.showsCursor = m_options.captureCursor;
    m_configuration.capturesAudio = m_options.captureSystemAudio;
    m_stream = backend.createStream(
        m_configuration, [this](const CaptureSample& sample, CaptureOutputType type) { streamDidOutput(sample, type); },
        [this](const Error& error) {
            // Errors that arrive once shutdown has begun are not passed on.
            if (onError && !m_isTerminating.load())
                onError(error);
        });

    if (m_options.captureMicrophone) {
        // A missing or unusable microphone leaves the recording without its sound.
        m_mic = backend.openMicrophone(
            m_options.microphoneDeviceID, [this](const CaptureSample& sample) { microphoneDidOutput(sample); }, [] {});
    }
}

CaptureSessionCoordinator::~CaptureSessionCoordinator()
{
    // Raised before the sources are stopped: the sample callbacks check it before they use
    // m_writerQueue, which is released ahead of the stream and the microphone. Only stop() calls
    // finishWriting(), so destruction alone does not complete the movie.
    m_isTerminating.store(true);
    if (m_stream)
        m_stream->stopCapture();
    {
        std::lock_guard lock(m_micMutex);
        if (m_mic)
            m_mic->stop();
    }
    m_writerQueue.reset();
    m_stream.reset();
    m_mic.reset();
}

// Pause marks taken from this clock are compared with the samples' presentation times, so a clock
// given in the options must count on the same time base as the samples.
qint64 CaptureSessionCoordinator::nowNs() const
{
    return m_options.monotonicNs ? m_options.monotonicNs() : steadyMonotonicNs();
}

// Also turns false when start() gives up on a microphone that fails to start.
bool CaptureSessionCoordinator::hasMicrophone() const
{
    std::lock_guard lock(m_micMutex);
    return m_mic != nullptr;
}

// The callbacks are replaced without a lock while the sample handlers read them, so set them
// before start().
void CaptureSessionCoordinator::setCallbacks(Callbacks callbacks)
{
    onSystemAudioLevel = std::move(callbacks.onSystemAudioLevel);
    onMicAudioLevel = std::move(callbacks.onMicAudioLevel);
    onError = std::move(callbacks.onError);
}

void CaptureSessionCoordinator::start()
{
    if (!m_stream)
        return;
    m_stream->startCapture();
    std::lock_guard lock(m_micMutex);
    if (m_mic) {
        try {
            m_mic->start();
        } catch (const Error& error) {
            qCWarning(lcCapture).noquote() << "the microphone did not start, the recording goes on without it:"
                                           << error.description();
            // Releasing it makes hasMicrophone() false, and switchMicrophone() then does nothing
            // for the rest of the recording.
            m_mic.reset();
        }
    }
}

void CaptureSessionCoordinator::setPaused(bool paused)
{
    // The pause is cut out of the movie: later samples move back by its length.
    {
        std::lock_guard lock(m_pauseMutex);
        const qint64 now = nowNs();
        // A set m_pauseBeganNs means a pause is open. Pausing twice keeps the first mark, and
        // resuming without an open pause adds nothing.
        if (paused && !m_pauseBeganNs) {
            m_pauseBeganNs = now;
        } else if (!paused && m_pauseBeganNs) {
            m_pauses.emplace_back(*m_pauseBeganNs, now);
            m_pauseBeganNs.reset();
        }
    }
    // Stored after the marks are updated: on resuming, samples let in earlier would still meet an
    // open pause in movieTime() and be dropped.
    m_isPaused.store(paused);
}

// Maps a sample's time to the movie's, or gives nothing for a moment inside a pause. With a pause
// from 10 s to 15 s, a sample at 9 s keeps its time, one at 12 s is dropped, one at 15 s moves to
// 10 s and one at 20 s to 15 s. The lengths of several earlier pauses add up.
std::optional<qint64> CaptureSessionCoordinator::movieTime(qint64 timeNs) const
{
    std::lock_guard lock(m_pauseMutex);
    qint64 shift = 0;
    for (const auto& [began, ended] : m_pauses) {
        if (timeNs >= ended)
            shift += ended - began;
        else if (timeNs >= began)
            return std::nullopt;
    }
    // The pause still open has no end yet, so everything from its start on is dropped. This
    // catches samples that passed the m_isPaused check before the pause was flagged.
    if (m_pauseBeganNs && timeNs >= *m_pauseBeganNs)
        return std::nullopt;
    return timeNs - shift;
}

void CaptureSessionCoordinator::streamDidOutput(const CaptureSample& sample, CaptureOutputType type)
{
    if (!sample.valid || m_isPaused.load() || m_isTerminating.load())
        return;
    switch (type) {
    case CaptureOutputType::audio: {
        // The level is measured and reported even when system sound is not recorded; the flag
        // below governs only what goes to the writer.
        const float level = audioLevel(sample.audio);
        if (onSystemAudioLevel)
            onSystemAudioLevel(level);
        if (!m_captureSystemAudio.load())
            return;
        m_writerQueue->post([this, sample] { appendAudio(sample, m_systemAudioInput); });
        return;
    }
    case CaptureOutputType::screen:
        if (isIncompleteFrame(sample.frameStatus) || sample.image.isNull())
            return;
        // The queue may refuse a picture, which is then lost and counted. Sound goes through
        // post() and has no such count.
        if (!m_writerQueue->postFrame([this, sample] { appendVideo(sample); }))
            m_droppedFrames.fetch_add(1);
        return;
    // Microphone sound comes in through microphoneDidOutput(), so a sample of this type from the
    // stream is ignored.
    case CaptureOutputType::microphone:
        return;
    }
}

void CaptureSessionCoordinator::microphoneDidOutput(const CaptureSample& sample)
{
    if (!sample.valid || m_isPaused.load() || m_isTerminating.load())
        return;
    const float level = audioLevel(sample.audio);
    if (onMicAudioLevel)
        onMicAudioLevel(level);
    // As with system sound, the level has already been reported, so a meter can move while nothing
    // is recorded.
    if (!m_captureMicrophone.load())
        return;
    m_writerQueue->post([this, sample] { appendAudio(sample, m_micAudioInput); });
}

void CaptureSessionCoordinator::appendVideo(const CaptureSample& sample)
{
    // Checked again because the recording may have ended between posting and running.
    if (m_isFinished || m_isTerminating.load() || !m_writer || sample.image.isNull())
        return;
    const std::optional<qint64> time = movieTime(sample.presentationTimeNs);
    if (!time)
        return;
    if (!m_isSessionStarted) {
        // When the writer does not start, this picture is dropped and the session stays unopened;
        // the next one tries again only while the status is still unknown.
        if (m_writer->status() != MovieWriterStatus::unknown || !m_writer->startWriting())
            return;
        // The session starts at the shifted time, the scale that all appended samples use. The
        // same value is the threshold that appendAudio() compares sound with.
        m_writer->startSession(*time);
        m_firstSampleTime = *time;
        m_isSessionStarted = true;
    }
    if (m_writer->status() == MovieWriterStatus::writing)
        m_writer->appendVideo(sample.image, *time);
}

void CaptureSessionCoordinator::appendAudio(const CaptureSample& sample, std::optional<int> input)
{
    if (m_isFinished || m_isTerminating.load() || !m_isSessionStarted || !input || !sample.audio
        || m_writer->status() != MovieWriterStatus::writing)
        return;
    // Sound from before the first picture never reaches the movie.
    const std::optional<qint64> time = movieTime(sample.presentationTimeNs);
    if (!time || *time < m_firstSampleTime)
        return;
    m_writer->appendAudio(*input, *sample.audio, *time);
}

// Decides on the writer queue whether there is a movie to close. A recording that got no picture,
// or whose writer is no longer writing, is cancelled and gives false. A repeated call gives true
// without doing anything, so the caller must check for itself whether the movie was already
// finished.
bool CaptureSessionCoordinator::finishInputs()
{
    if (m_isFinished)
        return true;
    m_isFinished = true;
    if (!m_writer)
        return false;
    if (!m_isSessionStarted || m_writer->status() != MovieWriterStatus::writing) {
        m_writer->cancelWriting();
        return false;
    }
    return true;
}

// Returns the file's path only from the call that closed the movie successfully. A second stop()
// skips finishWriting(), leaves completed false and returns nothing.
std::optional<QString> CaptureSessionCoordinator::stop()
{
    m_isTerminating.store(true);
    if (m_stream)
        m_stream->stopCapture();
    {
        std::lock_guard lock(m_micMutex);
        if (m_mic)
            m_mic->stop();
    }
    bool finished = false;
    bool completed = false;
    // Behind every append already queued; the movie is closed on the writer
    // queue too, the only place it is written.
    m_writerQueue->runAndWait([&] {
        // Read before finishInputs() sets the flag; it keeps finishWriting() from being called
        // twice.
        const bool wasFinished = m_isFinished;
        finished = finishInputs();
        if (finished && !wasFinished && m_writer->status() == MovieWriterStatus::writing)
            completed = m_writer->finishWriting();
    });
    if (finished && completed)
        return m_options.outputURL;
    return std::nullopt;
}

void CaptureSessionCoordinator::waitUntilQueuedSamplesWritten()
{
    // An empty job waits its turn behind the samples queued so far, so its end means they have
    // been handled.
    m_writerQueue->runAndWait([] {});
}

void CaptureSessionCoordinator::switchMicrophone(const std::optional<QString>& id)
{
    if (!m_options.captureMicrophone)
        return;
    std::lock_guard lock(m_micMutex);
    // stop() raises the flag before it takes this mutex. A switch therefore either sees the flag
    // and gives up, or installs its replacement first and stop() halts that one.
    if (!m_mic || m_isTerminating.load())
        return;
    auto replacement = m_backend.openMicrophone(
        id, [this](const CaptureSample& sample) { microphoneDidOutput(sample); }, [] {});
    if (!replacement)
        return;
    try {
        // Started while the old microphone still runs, so a failure here costs nothing: the
        // replacement is discarded and m_mic is untouched.
        replacement->start();
    } catch (const Error& error) {
        qCWarning(lcCapture).noquote() << "the chosen microphone did not start, the old one goes on:" << error.description();
        return;
    }
    m_mic->stop();
    m_mic = std::move(replacement);
}

} // namespace quorvel
