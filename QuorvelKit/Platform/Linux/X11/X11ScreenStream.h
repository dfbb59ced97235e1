#pragma once

#include "QuorvelKit/Platform/ScreenRecording.h"

#include <atomic>
#include <memory>
#include <thread>

namespace quorvel {

class PulseRecordStream;

// Captures a display, an area of it or one window of the X server named by
// $DISPLAY at up to `fps` frames a second, on a thread of its own: pixels
// through shared memory (MIT-SHM), a window's own contents through the
// Composite extension (so windows above it do not show), the pointer drawn in
// from XFixes when asked. Frames carry no status (each is complete) and are
// stamped with CLOCK_MONOTONIC. System sound, when asked, is the monitor of
// the default output, recorded on a second thread; it carries every program's
// sound, this one's included.
class X11ScreenStream final : public ScreenStream {
public:
    X11ScreenStream(ScreenStreamConfiguration configuration, Output output, StopHandler didStopWithError);
    ~X11ScreenStream() override;

    void startCapture() override;
    void stopCapture() override;

private:
    struct Grabber;
    void run();

    ScreenStreamConfiguration m_configuration;
    Output m_output;
    StopHandler m_didStop;
    std::unique_ptr<Grabber> m_grabber;
    std::unique_ptr<PulseRecordStream> m_sound;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace quorvel
