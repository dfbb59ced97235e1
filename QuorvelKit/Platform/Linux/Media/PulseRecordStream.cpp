/*
 * Pulls fixed-size blocks of float sound with a blocking read and hands each, with its start time,
 * to a callback on the recording thread. The constructor opens the stream or throws, `start`
 * launches `run`, and `stop` raises an atomic flag and joins. A stream records once: the flag is
 * never cleared, and `start` does not relaunch a thread that ended on a read error.
 */
#include "QuorvelKit/Platform/Linux/Media/PulseRecordStream.h"

#include "QuorvelKit/Platform/Linux/Media/PulseLibrary.h"

#include <ctime>
#include <pthread.h>

namespace quorvel {

namespace {

constexpr int sampleRateHz = 48000;
constexpr int framesPerRead = 960; // 20 ms

qint64 monotonicNowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

} // namespace

PulseRecordStream::PulseRecordStream(const std::optional<QString>& source, int channels, const char* threadName,
                                     Output output, std::function<void()> lost)
    : m_channels(channels), m_threadName(QByteArray(threadName).left(15)), m_output(std::move(output)),
      m_lost(std::move(lost))
{
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32LE;
    spec.rate = sampleRateHz;
    spec.channels = uint8_t(channels);
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    attr.fragsize = uint32_t(framesPerRead * channels * 4);
    // Held in a local because `simple_new` is given a pointer into it.
    const QByteArray device = source ? source->toUtf8() : QByteArray();
    m_library = PulseSimpleLibrary::get();
    const PulseLibrary* pulse = PulseLibrary::get();
    if (!m_library || !pulse)
        throw Error(QStringLiteral("Cannot record sound: the sound server's client library (libpulse) is not installed."));
    int error = 0;
    m_pa = m_library->simple_new(nullptr, "Quorvel", PA_STREAM_RECORD, source ? device.constData() : nullptr,
                         "Screen recording", &spec, nullptr, &attr, &error);
    if (!m_pa)
        throw Error(QStringLiteral("Cannot record sound: %1").arg(QString::fromUtf8(pulse->strerror(error))));
}

PulseRecordStream::~PulseRecordStream()
{
    stop();
    if (m_pa)
        m_library->simple_free(m_pa);
}

void PulseRecordStream::start()
{
    if (m_thread.joinable())
        return;
    m_thread = std::thread([this] {
        pthread_setname_np(pthread_self(), m_threadName.constData());
        run();
    });
}

void PulseRecordStream::stop()
{
    // The flag is looked at between reads, so the join waits for a read in progress. Calling this
    // from a callback would make the thread join itself.
    m_stopping.store(true);
    if (m_thread.joinable())
        m_thread.join();
}

void PulseRecordStream::run()
{
    const int bytes = framesPerRead * m_channels * 4;
    while (!m_stopping.load()) {
        QByteArray data(bytes, Qt::Uninitialized);
        int error = 0;
        if (m_library->simple_read(m_pa, data.data(), size_t(bytes), &error) < 0) {
            if (!m_stopping.load() && m_lost)
                m_lost();
            return;
        }
        const qint64 now = monotonicNowNs();
        const pa_usec_t latency = m_library->simple_get_latency(m_pa, &error);
        CaptureSample sample;
        // The clock was read after the block's end, so both the reported latency and the block's
        // own 20 ms are subtracted. With now at 5000 ms and a latency of 3 ms, the first sample is
        // stamped 4977 ms.
        sample.presentationTimeNs = now - qint64(latency) * 1000 - qint64(framesPerRead) * 1000000000 / sampleRateHz;
        sample.audio = std::move(data);
        sample.channels = m_channels;
        sample.sampleRate = sampleRateHz;
        if (!m_stopping.load())
            m_output(sample);
    }
}

} // namespace quorvel
