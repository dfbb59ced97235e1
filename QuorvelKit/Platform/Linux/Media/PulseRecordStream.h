#pragma once

#include "QuorvelKit/Foundation/CaptureSample.h"
#include "QuorvelKit/Foundation/Error.h"

#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

struct pa_simple;

namespace quorvel {

struct PulseSimpleLibrary;

// Records float samples (48 kHz, interleaved) from one sound-server source on
// a thread of its own: a named source, the default input, or the monitor of
// the default output ("@DEFAULT_MONITOR@"). Each buffer (about 20 ms) is
// stamped with the CLOCK_MONOTONIC time of its first sample. A read error
// (the device went away, the server stopped) calls `lost` once and ends the thread.
class PulseRecordStream {
public:
    using Output = std::function<void(const CaptureSample&)>;

    // Connects and opens the stream; throws Error when the source cannot be opened.
    PulseRecordStream(const std::optional<QString>& source, int channels, const char* threadName, Output output,
                      std::function<void()> lost);
    ~PulseRecordStream();
    PulseRecordStream(const PulseRecordStream&) = delete;
    PulseRecordStream& operator=(const PulseRecordStream&) = delete;

    void start();
    void stop(); // joins the thread; no callback runs after it returned

    static constexpr const char* defaultMonitor = "@DEFAULT_MONITOR@";

private:
    void run();

    const PulseSimpleLibrary* m_library = nullptr; // opened by the first stream (PulseLibrary.h)
    pa_simple* m_pa = nullptr;
    int m_channels;
    QByteArray m_threadName;
    Output m_output;
    std::function<void()> m_lost;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace quorvel
