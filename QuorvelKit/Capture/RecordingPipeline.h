#pragma once

#include "QuorvelKit/Capture/RecordingQuality.h"
#include "QuorvelKit/Capture/RecordingTarget.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/MediaCompression.h"

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// What the screen recorder engine asks of one recording's capture pipeline
// (CaptureSessionCoordinator). start(), stop() and the factory block: the
// engine calls them off the main thread. The callbacks may come on any thread.
class RecordingPipeline {
public:
    struct Request {
        QString outputURL;
        RecordingTarget target;
        RecordingQuality quality = RecordingQuality::high;
        RecordingCodec codec = RecordingCodec::h264;
        bool captureSystemAudio = true;
        bool captureMicrophone = true;
        bool captureCursor = true;
        std::optional<QString> microphoneDeviceID;
    };
    struct Callbacks {
        std::function<void(float)> onSystemAudioLevel;
        std::function<void(float)> onMicAudioLevel;
        std::function<void(const Error&)> onError;
    };
    // Builds a pipeline for the request; throws Error.
    using Factory = std::function<std::unique_ptr<RecordingPipeline>(const Request&)>;

    virtual ~RecordingPipeline() = default;
    virtual void setCallbacks(Callbacks callbacks) = 0; // before start()
    virtual void start() = 0;                           // throws Error
    virtual std::optional<QString> stop() = 0;          // the finished movie, or absent
    virtual void setPaused(bool paused) = 0;
    virtual void switchMicrophone(const std::optional<QString>& id) = 0;
};

} // namespace quorvel
