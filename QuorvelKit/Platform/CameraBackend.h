#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// One camera of the machine as the mirror lists it.
struct CameraDeviceOption {
    QString id;   // stable while the camera stays on its port: its bus location, else its node name
    QString name; // the driver's card name
    QString node; // the device node ("/dev/video0")
    bool operator==(const CameraDeviceOption&) const = default;
};

// Whether this user may use the cameras: `denied` when every camera node
// refuses reading and writing (the "video" group, the session's ACL).
enum class CameraAccessState { unknown, authorized, denied };

// The camera itself. `open` and `close` run on the engine's queue, never on
// the main thread; frames and the loss report come from a thread of the
// backend's own.
class CameraBackend {
public:
    using FrameSink = std::function<void(const QImage&)>;
    virtual ~CameraBackend() = default;
    virtual QList<CameraDeviceOption> devices() const = 0;
    virtual CameraAccessState access() const = 0;
    // Streams `device` (replacing what streamed); false when it cannot.
    // `lost` runs once when the camera goes away while it streams.
    virtual bool open(const CameraDeviceOption& device, FrameSink frames, std::function<void()> lost) = 0;
    // Ends streaming; no frame arrives after it returned.
    virtual void close() = 0;
};

// The microphone's samples for the meter. `start` runs on the engine's
// queue and answers false without a sound server; each buffer of 32-bit
// float samples comes from a thread of its own.
class MicLevelSource {
public:
    virtual ~MicLevelSource() = default;
    virtual bool start(std::function<void(const std::optional<QByteArray>& samples)> samples) = 0;
    virtual void stop() = 0; // no level after it returned
};

} // namespace quorvel
