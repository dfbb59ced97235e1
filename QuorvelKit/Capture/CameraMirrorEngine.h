#pragma once

#include "QuorvelKit/Platform/CameraBackend.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class SerialExecutor;

// The camera mirror's capture: the chosen camera streaming its pictures to
// the main thread and the microphone's level at most 30 times a second.
// Starting, stopping and switching run in order on a queue of their own, so
// the main thread never waits on the camera. Main-thread interface;
// completions and signals arrive on the main thread, and none arrives after
// the engine is gone.
class CameraMirrorEngine : public QObject {
    Q_OBJECT
public:
    static constexpr int maxLevelsPerSecond = 30;

    // `mic` may be null: no meter.
    CameraMirrorEngine(std::unique_ptr<CameraBackend> backend, std::unique_ptr<MicLevelSource> mic,
                       QObject* parent = nullptr);
    ~CameraMirrorEngine() override; // ends streaming and waits for the queue

    QList<CameraDeviceOption> availableDevices() const;
    CameraAccessState access() const;

    // Streams `deviceID` (the first camera when it names none that is
    // attached; without a camera nothing streams) and starts the meter;
    // `completion` gets whether a camera streams.
    void start(const std::optional<QString>& deviceID, std::function<void(bool running)> completion);
    void stop();
    // Switches the camera; streams only when the engine was started.
    void selectDevice(const QString& id);
    // Photos follow this (the preview mirrors itself).
    void setMirrored(bool mirrored) { m_mirrored = mirrored; }
    bool isMirrored() const { return m_mirrored; }
    // The latest picture, mirrored as set; a null image when nothing streams.
    void capturePhoto(std::function<void(const QImage& photo)> completion);
    // Whether the meter has a sound server (known after the first start).
    bool hasMicrophone() const { return m_hasMic; }

signals:
    void frameArrived(const QImage& frame);
    void micLevelChanged(float level);
    void micAvailabilityChanged(bool available);
    void cameraLost();

private:
    bool openOnQueue(const std::optional<QString>& deviceID);
    void frameFromBackend(const QImage& frame);
    void levelFromMic(const std::optional<QByteArray>& samples);

    std::unique_ptr<CameraBackend> m_backend;
    std::unique_ptr<MicLevelSource> m_mic;
    std::atomic<bool> m_streaming{false};
    std::atomic<bool> m_micRunning{false};
    std::atomic<int> m_generation{0};
    std::atomic<bool> m_framePending{false};
    std::atomic<qint64> m_lastLevelMs{-1000000}; // the first level always passes
    QMutex m_frameLock;
    QImage m_latest; // guarded by m_frameLock
    bool m_mirrored = true;
    bool m_started = false;
    bool m_hasMic = true;
    std::unique_ptr<SerialExecutor> m_queue; // last: joined first
};

} // namespace quorvel
