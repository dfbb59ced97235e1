/*
 * Feeds queued sound blocks to a playback stream from a worker that paces itself by asking how
 * much is still unplayed. `write` and `flush` touch only the mutex-guarded queue and flags, then
 * wake `run`, which takes one block at a time, scales it and sends it in slices. Calls on the open
 * stream are made by `run`, and the destructor frees the stream only once that thread is joined.
 */
#include "QuorvelKit/Platform/Linux/Media/PulsePlaybackStream.h"

#include "QuorvelKit/Platform/Linux/Media/PulseLibrary.h"

#include <QProcessEnvironment>

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace quorvel {

namespace {

constexpr int bytesPerSample = 2;
// What the server holds ahead of the speaker: long enough not to run dry
// while the reading thread decodes a picture, short enough to follow it.
constexpr int serverBufferMs = 250;
constexpr int maxQueuedMs = 2000;
// The most written at once, and how long to wait for the server to take it.
constexpr int writeMs = 20;
constexpr auto retryAfter = std::chrono::milliseconds(10);

} // namespace

std::unique_ptr<PulsePlaybackStream> PulsePlaybackStream::open(int sampleRate, int channels)
{
    if (sampleRate <= 0 || channels < 1 || channels > 2
        || !pulseServerMayBeReachable(QProcessEnvironment::systemEnvironment()))
        return nullptr;
    const PulseSimpleLibrary* library = PulseSimpleLibrary::get();
    if (!library)
        return nullptr;
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = uint32_t(sampleRate);
    spec.channels = uint8_t(channels);
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    // Widened to 64 bits before multiplying. At 48000 Hz stereo this is 48000 * 2 * 2 * 250 / 1000
    // = 48000 bytes.
    attr.tlength = uint32_t(qint64(sampleRate) * channels * bytesPerSample * serverBufferMs / 1000);
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    int error = 0;
    pa_simple* stream =
        library->simple_new(nullptr, "Quorvel", PA_STREAM_PLAYBACK, nullptr, "Recording preview", &spec, nullptr, &attr, &error);
    if (!stream)
        return nullptr;
    return std::make_unique<PulsePlaybackStream>(*library, stream, sampleRate, channels);
}

PulsePlaybackStream::PulsePlaybackStream(const PulseSimpleLibrary& library, pa_simple* stream, int sampleRate,
                                         int channels)
    : m_library(library), m_stream(stream), m_frameBytes(channels * bytesPerSample),
      m_bytesPerMs(qsizetype(sampleRate) * channels * bytesPerSample / 1000),
      m_maxQueuedBytes(qsizetype(sampleRate) * channels * bytesPerSample * maxQueuedMs / 1000)
{
    // Started in the body, once the members `run` reads are initialised.
    m_thread = std::thread([this] {
        pthread_setname_np(pthread_self(), "preview sound");
        run();
    });
}

PulsePlaybackStream::~PulsePlaybackStream()
{
    {
        // Set under the lock, so the worker cannot test its condition, miss the notify and then
        // sleep on, which would hang the join.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
    m_library.simple_free(m_stream);
}

void PulsePlaybackStream::write(QByteArray samples)
{
    {
        std::lock_guard lock(m_mutex);
        m_queuedBytes += samples.size();
        m_queue.push_back(std::move(samples));
        // The oldest blocks go first, and the newest stays even when it alone exceeds the limit.
        // This also bounds the queue once `run` has returned.
        while (m_queuedBytes > m_maxQueuedBytes && m_queue.size() > 1) {
            m_queuedBytes -= m_queue.front().size();
            m_queue.pop_front();
        }
    }
    m_changed.notify_all();
}

void PulsePlaybackStream::flush()
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.clear();
        m_queuedBytes = 0;
        m_flush = true;
    }
    m_changed.notify_all();
}

void PulsePlaybackStream::run()
{
    QByteArray chunk;
    for (;;) {
        bool flush = false;
        {
            std::unique_lock lock(m_mutex);
            // A chunk the server has no room for yet is tried again shortly.
            const auto ready = [this, &chunk] { return m_stopping || m_flush || !chunk.isEmpty() || !m_queue.empty(); };
            // With a chunk in hand, newly queued blocks do not cut the wait short; a stop or flush
            // does. A pass sends up to 20 ms of sound after a wait of about 10 ms, so the buffer
            // can still fill.
            if (chunk.isEmpty())
                m_changed.wait(lock, ready);
            else
                m_changed.wait_for(lock, retryAfter, [this] { return m_stopping || m_flush; });
            if (m_stopping)
                return;
            // A flush that arrives after the lock is released is seen on the next pass, which then
            // also discards the slice just written.
            flush = std::exchange(m_flush, false);
            if (flush)
                chunk.clear();
            if (chunk.isEmpty() && !m_queue.empty()) {
                chunk = std::move(m_queue.front());
                m_queue.pop_front();
                m_queuedBytes -= chunk.size();
                applyGain(chunk);
            }
        }
        int error = 0;
        if (flush)
            m_library.simple_flush(m_stream, &error);
        if (chunk.isEmpty())
            continue;
        // Written only while the server has room for it, so a server that
        // stops taking sound never holds this thread (or its end) in a
        // blocking write.
        const pa_usec_t held = m_library.simple_get_latency(m_stream, &error);
        if (held == pa_usec_t(-1))
            return; // the server went: the rest plays nowhere
        // Aims for 230 ms, so that a 20 ms slice still fits in the 250 ms buffer. Signed
        // arithmetic lets a larger latency come out negative. At 192 bytes per ms, 225000 µs held
        // leaves 5000 * 192 / 1000 = 960 bytes.
        const qsizetype room = qsizetype((qint64(serverBufferMs - writeMs) * 1000 - qint64(held)) * m_bytesPerMs / 1000);
        if (room <= 0)
            continue;
        // Rounded down to whole frames so the channels stay aligned: 177 bytes of stereo become
        // 176.
        const qsizetype bytes = std::min({chunk.size(), qsizetype(writeMs) * m_bytesPerMs, room}) / m_frameBytes
            * m_frameBytes;
        if (bytes <= 0)
            continue;
        if (m_library.simple_write(m_stream, chunk.constData(), size_t(bytes), &error) < 0)
            return;
        chunk.remove(0, bytes);
    }
}

void PulsePlaybackStream::applyGain(QByteArray& samples) const
{
    const float gain = m_gain.load();
    if (gain >= 1.0f)
        return;
    // `data()` detaches a shared array, so a copy kept by the caller is not scaled.
    auto* values = reinterpret_cast<int16_t*>(samples.data());
    const qsizetype count = samples.size() / bytesPerSample;
    for (qsizetype i = 0; i < count; ++i)
        values[i] = int16_t(std::lround(values[i] * gain));
}

} // namespace quorvel
