#pragma once

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

struct pa_simple;

namespace quorvel {

struct PulseSimpleLibrary;

// Interleaved 16-bit sound played on the desktop's sound server, written by
// a thread of its own so the caller never waits on the server. A small
// server-side buffer keeps the sound close to the pictures shown beside it,
// and the thread writes only what that buffer has room for, so it never
// blocks on a server that stopped taking sound. What is queued beyond a
// couple of seconds is dropped rather than held.
class PulsePlaybackStream {
public:
    // Null when the client library or a server is not there: the sound then goes nowhere.
    static std::unique_ptr<PulsePlaybackStream> open(int sampleRate, int channels);
    PulsePlaybackStream(const PulseSimpleLibrary& library, pa_simple* stream, int sampleRate, int channels);
    ~PulsePlaybackStream();
    PulsePlaybackStream(const PulsePlaybackStream&) = delete;
    PulsePlaybackStream& operator=(const PulsePlaybackStream&) = delete;

    // Queues `samples` (interleaved, native-endian 16-bit). Any thread.
    void write(QByteArray samples);
    // Drops what is queued and what the server has not played yet (a pause or a seek).
    void flush();
    // 0…1, applied to what is written from now on.
    void setGain(float gain) { m_gain.store(gain); }

private:
    void run();
    void applyGain(QByteArray& samples) const;

    const PulseSimpleLibrary& m_library;
    pa_simple* const m_stream;
    const int m_frameBytes;
    const qsizetype m_bytesPerMs;
    const qsizetype m_maxQueuedBytes;
    std::atomic<float> m_gain{1.0f};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_queue;
    qsizetype m_queuedBytes = 0;
    bool m_flush = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace quorvel
