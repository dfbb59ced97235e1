#pragma once

#include "QuorvelKit/Platform/Linux/Media/PipeWireFrameIntake.h"
#include "QuorvelKit/Platform/ScreenRecording.h"

#include <atomic>
#include <memory>

struct spa_pod;

namespace quorvel {

class PulseRecordStream;
struct ScreenCastGrant;

// Captures the screen the desktop handed over (a Wayland screen-sharing
// grant): a PipeWire video stream read on its own loop thread, in shared
// memory, at most `fps` pictures a second, stamped with CLOCK_MONOTONIC when
// they arrive. An area of the display is cut out of each picture. The pointer
// is drawn by the desktop as the grant asked. A stream the desktop ends (the
// user stopped sharing) reports through the stop handler once. System sound,
// when asked, is the monitor of the default output on a second thread, as on
// X11. The desktop ending the sharing, or the remote going away, reports
// through the stop handler too. Dropping the stream ends the portal session.
class PipeWireScreenStream final : public ScreenStream {
public:
    static constexpr int connectTimeoutSeconds = 5;

    PipeWireScreenStream(std::unique_ptr<ScreenCastGrant> grant, ScreenStreamConfiguration configuration,
                         Output output, StopHandler didStopWithError);
    ~PipeWireScreenStream() override;

    void startCapture() override; // throws Error when the stream cannot be opened
    void stopCapture() override;

private:
    struct Loop;
    void process();
    void formatChanged(const spa_pod* param);
    void stateChanged(int state, const char* error);
    void remoteFailed(const char* message);
    void reportStop(const QString& description);

    std::unique_ptr<ScreenCastGrant> m_grant;
    ScreenStreamConfiguration m_configuration;
    Output m_output;
    StopHandler m_didStop;
    std::unique_ptr<Loop> m_loop;
    std::unique_ptr<PulseRecordStream> m_sound;
    // On the loop thread only.
    PipeWireVideoFormat m_format;
    std::optional<QRect> m_crop;
    FrameRateGate m_gate;
    bool m_streamed = false;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_reported{false};
};

} // namespace quorvel
