#include "QuorvelKit/Platform/Linux/Media/PulsePlaybackStream.h"

#include "QuorvelKit/Platform/Linux/Media/PulseLibrary.h"

#include <QProcessEnvironment>

#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvel {

namespace {

constexpr int bytesPerSample = 2;
// What the server holds ahead of the speaker: long enough not to run dry
// while the reading thread decodes a picture, short enough to follow it.
constexpr int serverBufferMs = 150;
constexpr int maxQueuedMs = 2000;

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
    : m_library(library), m_stream(stream),
      m_maxQueuedBytes(qsizetype(sampleRate) * channels * bytesPerSample * maxQueuedMs / 1000)
{
    m_thread = std::thread([this] {
        pthread_setname_np(pthread_self(), "preview sound");
        run();
    });
}

PulsePlaybackStream::~PulsePlaybackStream()
{
    {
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
    for (;;) {
        QByteArray chunk;
        bool flush = false;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stopping || m_flush || !m_queue.empty(); });
            if (m_stopping)
                return;
            flush = std::exchange(m_flush, false);
            if (!m_queue.empty()) {
                chunk = std::move(m_queue.front());
                m_queue.pop_front();
                m_queuedBytes -= chunk.size();
            }
        }
        int error = 0;
        if (flush)
            m_library.simple_flush(m_stream, &error);
        if (chunk.isEmpty())
            continue;
        const float gain = m_gain.load();
        if (gain < 1.0f) {
            auto* samples = reinterpret_cast<int16_t*>(chunk.data());
            const qsizetype count = chunk.size() / bytesPerSample;
            for (qsizetype i = 0; i < count; ++i)
                samples[i] = int16_t(std::lround(samples[i] * gain));
        }
        // Blocks while the server's buffer is full: that paces this thread.
        if (m_library.simple_write(m_stream, chunk.constData(), size_t(chunk.size()), &error) < 0)
            return; // the server went: the rest plays nowhere
    }
}

} // namespace quorvel
