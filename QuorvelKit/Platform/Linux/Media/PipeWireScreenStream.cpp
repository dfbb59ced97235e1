/*
 * Opens the video stream behind a screen-sharing grant and hands its pictures, with optional
 * sound, to an output handler. startCapture builds a Loop, connects, then blocks until the stream
 * is paused, streaming or failed, or the deadline passes. From then on the loop thread drives the
 * pictures: formatChanged stores the layout and crop, and process uses them to turn buffers into
 * samples. Errors and the end of sharing meet in reportStop, where three atomic flags decide
 * whether the stop handler is called.
 */
#include "QuorvelKit/Platform/Linux/Media/PipeWireScreenStream.h"

#include "QuorvelKit/Platform/Linux/Media/PulseRecordStream.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCast.h"

// The SPA headers build their parameters with C compound literals.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <cmath>
#include <ctime>
#include <fcntl.h>
#include <mutex>

namespace quorvel {

namespace {

// The seconds are widened to 64 bits before the multiplication, so a narrow time_t cannot overflow
// it. For example, 12 s and 345 ns give 12000000345.
qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void initPipeWire()
{
    static std::once_flag once;
    std::call_once(once, [] { pw_init(nullptr, nullptr); });
}

} // namespace

// Owns the PipeWire objects of one capture. It may be destroyed half built, because startCapture
// throws from several points, so the destructor tests its handles first.
struct PipeWireScreenStream::Loop {
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    spa_hook listener{};
    // The library keeps a pointer to this table rather than a copy, so it lives here beside its
    // hook and not on startCapture's stack.
    pw_stream_events events{};
    spa_hook coreListener{};
    pw_core_events coreEvents{};
    pw_stream_state state = PW_STREAM_STATE_UNCONNECTED;
    QString error;

    ~Loop()
    {
        // The thread stops first, so no callback runs while the objects go. The rest follows in
        // reverse order of making: stream, core, context, and last the loop the context runs on.
        if (loop)
            pw_thread_loop_stop(loop);
        if (stream) {
            // A zeroed hook has no next link until it is added. Removing it before the stream is
            // destroyed keeps the destruction from calling back into the owner.
            if (listener.link.next)
                spa_hook_remove(&listener);
            pw_stream_destroy(stream);
        }
        if (coreListener.link.next)
            spa_hook_remove(&coreListener);
        if (core)
            pw_core_disconnect(core);
        if (context)
            pw_context_destroy(context);
        if (loop)
            pw_thread_loop_destroy(loop);
    }
};

PipeWireScreenStream::PipeWireScreenStream(std::unique_ptr<ScreenCastGrant> grant,
                                           ScreenStreamConfiguration configuration, Output output,
                                           StopHandler didStopWithError)
    : m_grant(std::move(grant)), m_configuration(std::move(configuration)), m_output(std::move(output)),
      m_didStop(std::move(didStopWithError)), m_gate(m_configuration.fps)
{
}

PipeWireScreenStream::~PipeWireScreenStream()
{
    // stopCapture still reaches into the grant to clear its end handler, so the grant goes after
    // it.
    stopCapture();
    m_grant.reset(); // ends the portal session
}

void PipeWireScreenStream::startCapture()
{
    if (m_loop)
        return;
    if (!m_grant || m_grant->pipeWireFd < 0)
        throw Error(QStringLiteral("The desktop has not shared a screen for this recording."));
    initPipeWire();
    auto loop = std::make_unique<Loop>();
    loop->loop = pw_thread_loop_new("capture.video", nullptr);
    if (!loop->loop)
        throw Error(QStringLiteral("Cannot start the screen stream's thread."));
    loop->context = pw_context_new(pw_thread_loop_get_loop(loop->loop), nullptr, 0);
    // The core owns the descriptor it is given; the grant keeps its own.
    const int fd = ::fcntl(m_grant->pipeWireFd, F_DUPFD_CLOEXEC, 3);
    loop->core = loop->context && fd >= 0 ? pw_context_connect_fd(loop->context, fd, nullptr, 0) : nullptr;
    if (!loop->core)
        throw Error(QStringLiteral("Cannot connect to the shared screen."));
    // A remote that goes away (the connection closed) ends the stream without a state change.
    loop->coreEvents.version = PW_VERSION_CORE_EVENTS;
    loop->coreEvents.error = [](void* self, uint32_t id, int, int, const char* message) {
        if (id == PW_ID_CORE)
            static_cast<PipeWireScreenStream*>(self)->remoteFailed(message);
    };
    pw_core_add_listener(loop->core, &loop->coreListener, &loop->coreEvents, this);
    loop->stream = pw_stream_new(loop->core, "quorvel-screen",
                                 pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                                   PW_KEY_MEDIA_ROLE, "Screen", nullptr));
    if (!loop->stream)
        throw Error(QStringLiteral("Cannot open the shared screen's stream."));

    loop->events.version = PW_VERSION_STREAM_EVENTS;
    loop->events.state_changed = [](void* self, pw_stream_state, pw_stream_state state, const char* error) {
        static_cast<PipeWireScreenStream*>(self)->stateChanged(state, error);
    };
    loop->events.param_changed = [](void* self, uint32_t id, const spa_pod* param) {
        if (id == SPA_PARAM_Format)
            static_cast<PipeWireScreenStream*>(self)->formatChanged(param);
    };
    loop->events.process = [](void* self) { static_cast<PipeWireScreenStream*>(self)->process(); };
    pw_stream_add_listener(loop->stream, &loop->listener, &loop->events, this);

    // Shared-memory pictures in one of the four 32-bit layouts, any size, any rate.
    uint8_t storage[1024];
    // The finished parameter lies inside storage, so storage has to last until pw_stream_connect
    // has read it.
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(storage, sizeof(storage));
    const QSize wanted = m_configuration.display.frame.size();
    spa_rectangle defaultSize{uint32_t(qMax(1, wanted.width())), uint32_t(qMax(1, wanted.height()))};
    spa_rectangle minSize{1, 1};
    spa_rectangle maxSize{16384, 16384};
    spa_fraction defaultRate{uint32_t(qMax(1, m_configuration.fps)), 1};
    // A rate of 0/1 stands for a variable rate, so a desktop that sends pictures on change is
    // accepted too. The configured rate is just a preference here: m_gate enforces it in process.
    spa_fraction minRate{0, 1};
    spa_fraction maxRate{1000, 1};
    const spa_pod* params[1];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_CHOICE_ENUM_Id(5, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRA,
                               SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_RGBA),
        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&defaultSize, &minSize, &maxSize),
        SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&defaultRate, &minRate, &maxRate)));
    const auto flags = pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS);
    if (pw_stream_connect(loop->stream, PW_DIRECTION_INPUT, m_grant->nodeId, flags, params, 1) < 0)
        throw Error(QStringLiteral("Cannot open the shared screen's stream."));

    if (m_configuration.capturesAudio) {
        try {
            // Sound reaches m_output from the sound stream's thread and pictures from the loop
            // thread, so the output handler has to cope with two threads.
            m_sound = std::make_unique<PulseRecordStream>(
                QString::fromLatin1(PulseRecordStream::defaultMonitor), 2, "capture.audio",
                [this](const CaptureSample& sample) { m_output(sample, CaptureOutputType::audio); }, [] {});
        } catch (const Error&) {
            // No sound server: the movie gets pictures only.
        }
    }

    m_stopping.store(false);
    // Set before the thread starts, since the callbacks reach the stream and the state through
    // m_loop.
    m_loop = std::move(loop);
    if (pw_thread_loop_start(m_loop->loop) < 0) {
        m_loop.reset();
        throw Error(QStringLiteral("Cannot start the screen stream's thread."));
    }
    // Connected once the stream has joined the graph; a refusal shows as an error state.
    pw_thread_loop_lock(m_loop->loop);
    // The deadline is one absolute time, so repeated wake-ups share the 5 seconds instead of
    // restarting them. Waiting releases the lock, which lets the loop thread run stateChanged and
    // signal.
    timespec deadline{};
    pw_thread_loop_get_time(m_loop->loop, &deadline, qint64(connectTimeoutSeconds) * SPA_NSEC_PER_SEC);
    while (m_loop->state != PW_STREAM_STATE_PAUSED && m_loop->state != PW_STREAM_STATE_STREAMING
           && m_loop->state != PW_STREAM_STATE_ERROR) {
        if (pw_thread_loop_timed_wait_full(m_loop->loop, &deadline) != 0)
            break;
    }
    // Copied under the lock, because stopCapture destroys the Loop that holds them before the
    // error is thrown.
    const pw_stream_state state = m_loop->state;
    const QString error = m_loop->error;
    pw_thread_loop_unlock(m_loop->loop);
    if (state != PW_STREAM_STATE_PAUSED && state != PW_STREAM_STATE_STREAMING) {
        stopCapture();
        throw Error(error.isEmpty() ? QStringLiteral("The shared screen did not answer.")
                                    : QStringLiteral("The shared screen could not be opened: %1").arg(error));
    }
    if (m_sound)
        m_sound->start();
    m_started.store(true);
    if (m_grant->end)
        m_grant->end->setHandler([this] { reportStop(QStringLiteral("Screen sharing was ended.")); });
}

// A second call finds no Loop and returns early. The stop joins the loop thread, so this must not
// be called on that thread, for instance from the output handler while it takes a picture.
void PipeWireScreenStream::stopCapture()
{
    // Raised first: disconnecting makes the stream report the unconnected state, which after
    // streaming would otherwise count as the desktop ending the share.
    m_stopping.store(true);
    if (m_grant && m_grant->end)
        m_grant->end->setHandler(nullptr);
    if (m_sound)
        m_sound->stop();
    if (!m_loop)
        return;
    // The loop thread is still running, so touching the stream needs its lock. The lock is given
    // back before the stop, which would otherwise wait for a thread that waits for the lock.
    pw_thread_loop_lock(m_loop->loop);
    pw_stream_disconnect(m_loop->stream);
    pw_thread_loop_unlock(m_loop->loop);
    pw_thread_loop_stop(m_loop->loop); // joins the loop thread: no callback runs after this
    m_loop.reset();
}

// May run on the loop thread or wherever the grant calls its end handler. The exchange comes last
// in the test, so a call turned away by the first two flags does not use up the single report.
void PipeWireScreenStream::reportStop(const QString& description)
{
    // A start that fails says so itself.
    if (!m_started.load() || m_stopping.load() || m_reported.exchange(true))
        return;
    if (m_didStop)
        m_didStop(Error(description));
}

void PipeWireScreenStream::remoteFailed(const char* message)
{
    // Loop thread. A start still waiting hears of it too.
    if (m_loop) {
        m_loop->state = PW_STREAM_STATE_ERROR;
        m_loop->error = QString::fromUtf8(message ? message : "");
        pw_thread_loop_signal(m_loop->loop, false);
    }
    reportStop(QStringLiteral("The shared screen's connection ended: %1").arg(QString::fromUtf8(message ? message : "")));
}

void PipeWireScreenStream::stateChanged(int state, const char* error)
{
    // Loop thread, with the loop's lock held.
    const auto now = pw_stream_state(state);
    // Connecting can report a state while startCapture still holds the Loop in a local variable,
    // so m_loop may be null.
    if (m_loop) {
        m_loop->state = now;
        if (error)
            m_loop->error = QString::fromUtf8(error);
        pw_thread_loop_signal(m_loop->loop, false);
    }
    // A stream begins unconnected, so that state counts as an end only after streaming was
    // reached.
    if (now == PW_STREAM_STATE_STREAMING)
        m_streamed = true;
    if (now == PW_STREAM_STATE_ERROR)
        reportStop(QStringLiteral("The shared screen stream failed: %1").arg(QString::fromUtf8(error ? error : "")));
    else if (now == PW_STREAM_STATE_UNCONNECTED && m_streamed)
        reportStop(QStringLiteral("Screen sharing was ended."));
}

// Runs on the loop thread, as process does, so m_format and m_crop need no lock. It answers the
// chosen format with the buffers and metadata wanted, which lets the negotiation go on.
void PipeWireScreenStream::formatChanged(const spa_pod* param)
{
    if (!param)
        return;
    uint32_t mediaType = 0;
    uint32_t mediaSubtype = 0;
    if (spa_format_parse(param, &mediaType, &mediaSubtype) < 0 || mediaType != SPA_MEDIA_TYPE_video
        || mediaSubtype != SPA_MEDIA_SUBTYPE_raw)
        return;
    spa_video_info_raw raw{};
    if (spa_format_video_raw_parse(param, &raw) < 0)
        return;
    // Clamped while still unsigned: a width of 4000000000 becomes 16384 instead of a negative int.
    m_format = {raw.format, QSize(int(qMin<uint32_t>(raw.size.width, 16384)), int(qMin<uint32_t>(raw.size.height, 16384)))};
    m_crop.reset();
    if (m_configuration.sourceRect) {
        // The area is in points of the display; the pictures may be scaled.
        const double scale = m_configuration.pointScale > 0 ? m_configuration.pointScale : 1.0;
        // With a display frame of 3840x2160 and a scale of 2, the logical size is 1920x1080. qMax
        // keeps both sides at 1 or more.
        const QSizeF frame = QSizeF(m_configuration.display.frame.size()) / scale;
        const QSize logical(qMax(1, int(std::lround(frame.width()))), qMax(1, int(std::lround(frame.height()))));
        m_crop = cropInPicture(*m_configuration.sourceRect, logical, m_format.size);
    }

    uint8_t storage[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(storage, sizeof(storage));
    const spa_pod* params[3];
    // The mask is 2 | 4 = 6, plain memory and memfd. DMA-BUF is left out, so the desktop has to
    // offer memory the CPU can read.
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
    params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
        SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_header))));
    params[2] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_VideoCrop),
        SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_region))));
    pw_stream_update_params(m_loop->stream, params, 3);
}

void PipeWireScreenStream::process()
{
    pw_stream* stream = m_loop->stream;
    // Only the newest picture matters; older ones go straight back.
    pw_buffer* newest = nullptr;
    while (pw_buffer* b = pw_stream_dequeue_buffer(stream)) {
        if (newest)
            pw_stream_queue_buffer(stream, newest);
        newest = b;
    }
    if (!newest)
        return;
    // One reading serves both the rate gate and the sample, so the pacing and the presentation
    // times agree.
    const qint64 stamp = monotonicNs();
    QImage picture;
    if (!m_stopping.load() && m_gate.admit(stamp))
        picture = pictureFromBuffer(newest->buffer, m_format, m_crop);
    // The buffer goes back before the output handler runs, so a slow handler does not hold it up.
    // The picture must therefore not depend on the buffer's memory from here on.
    pw_stream_queue_buffer(stream, newest);
    if (picture.isNull() || m_stopping.load())
        return;
    CaptureSample sample;
    sample.presentationTimeNs = stamp;
    sample.image = std::move(picture);
    m_output(sample, CaptureOutputType::screen);
}

} // namespace quorvel

#pragma GCC diagnostic pop
