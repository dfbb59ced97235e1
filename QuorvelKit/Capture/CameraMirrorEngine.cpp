/*
 * Runs a camera and an optional microphone on a serial queue and hands pictures, levels and
 * results to the main thread. Starting, stopping, switching and taking photos are jobs on that
 * queue, so they follow one another in the order they were called. The backends' callbacks keep
 * the newest picture under a lock or compute a level, then post an event to the main thread. Each
 * start and stop raises m_generation, and posted events carry the number they were made under, so
 * those from an earlier run are dropped on arrival.
 */
#include "QuorvelKit/Capture/CameraMirrorEngine.h"

#include "QuorvelKit/Capture/AudioLevelMeter.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>

namespace quorvel {
namespace {

// Milliseconds since the first call, unaffected by changes to the wall clock. The static timer is
// started once, even when threads race to the first call.
qint64 monotonicMs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

} // namespace

CameraMirrorEngine::CameraMirrorEngine(std::unique_ptr<CameraBackend> backend, std::unique_ptr<MicLevelSource> mic,
                                       QObject* parent)
    : QObject(parent), m_backend(std::move(backend)), m_mic(std::move(mic)),
      m_queue(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cameramirror.session"), "mirror-session"))
{
    m_hasMic = m_mic != nullptr;
}

CameraMirrorEngine::~CameraMirrorEngine()
{
    // Makes starts still waiting in the queue return without opening the camera, so the wait below
    // is not prolonged by them.
    ++m_generation;
    m_queue->submit([this] {
        // exchange() clears the flag and tells whether it was set, so a source that is not running
        // is not stopped a second time.
        if (m_micRunning.exchange(false))
            m_mic->stop();
        if (m_streaming.exchange(false))
            m_backend->close();
    });
    m_queue.reset(); // finishes the queue, then joins it
}

QList<CameraDeviceOption> CameraMirrorEngine::availableDevices() const
{
    return m_backend->devices();
}

CameraAccessState CameraMirrorEngine::access() const
{
    return m_backend->access();
}

bool CameraMirrorEngine::openOnQueue(const std::optional<QString>& deviceID)
{
    const QList<CameraDeviceOption> devices = m_backend->devices();
    if (m_streaming.exchange(false))
        m_backend->close();
    {
        // Drops the previous camera's picture, so a photo taken before the new camera delivers is
        // null rather than a view from the old one.
        QMutexLocker lock(&m_frameLock);
        m_latest = QImage();
    }
    if (devices.isEmpty())
        return false;
    // The first camera stands in when no id was given or the id matches none of the attached ones.
    CameraDeviceOption chosen = devices.first();
    for (const CameraDeviceOption& device : devices)
        if (deviceID && device.id == *deviceID)
            chosen = device;
    const int generation = m_generation;
    const bool opened = m_backend->open(
        chosen, [this](const QImage& frame) { frameFromBackend(frame); },
        [this, generation] {
            // Posts the loss to the main thread, where the number is compared again: a stop() that
            // came in between silences the signal.
            QMetaObject::invokeMethod(this, [this, generation] {
                if (generation == m_generation)
                    emit cameraLost();
            }, Qt::QueuedConnection);
        });
    m_streaming = opened;
    return opened;
}

void CameraMirrorEngine::start(const std::optional<QString>& deviceID, std::function<void(bool running)> completion)
{
    m_started = true;
    const int generation = ++m_generation;
    m_queue
        ->submit([this, deviceID, generation] {
            // A stop() or a newer start() was called while this job waited, so the camera is left
            // alone.
            if (generation != m_generation)
                return std::pair(false, m_hasMic);
            const bool running = openOnQueue(deviceID);
            bool hasMic = m_mic != nullptr;
            // A meter that already runs is kept across a second start. One that fails to start
            // makes hasMic false, which the continuation reports through micAvailabilityChanged().
            if (m_mic && !m_micRunning) {
                m_micRunning = m_mic->start([this](const std::optional<QByteArray>& samples) { levelFromMic(samples); });
                hasMic = m_micRunning;
            }
            return std::pair(running, hasMic);
        })
        .then(this, [this, generation, completion = std::move(completion)](std::pair<bool, bool> result) {
            if (result.second != m_hasMic) {
                m_hasMic = result.second;
                emit micAvailabilityChanged(m_hasMic);
            }
            // A start overtaken by a stop or another start reports nothing.
            if (completion && generation == m_generation)
                completion(result.first);
        });
}

void CameraMirrorEngine::stop()
{
    m_started = false;
    ++m_generation;
    m_queue->submit([this] {
        if (m_micRunning.exchange(false))
            m_mic->stop();
        if (m_streaming.exchange(false))
            m_backend->close();
        QMutexLocker lock(&m_frameLock);
        m_latest = QImage();
    });
}

void CameraMirrorEngine::selectDevice(const QString& id)
{
    // Without this check a choice made while the engine is stopped would open the camera.
    if (!m_started)
        return;
    m_queue->submit([this, id] { openOnQueue(id); });
}

void CameraMirrorEngine::capturePhoto(std::function<void(const QImage& photo)> completion)
{
    m_queue
        ->submit([this] {
            QMutexLocker lock(&m_frameLock);
            // Copies the pixels under the lock, so the photo no longer depends on the buffer
            // behind the latest frame.
            return m_streaming ? m_latest.copy() : QImage();
        })
        .then(this, [this, completion = std::move(completion)](QImage photo) {
            // Mirroring is read when the photo is delivered, not when it was requested; the flip
            // is left to right only.
            if (!photo.isNull() && m_mirrored)
                photo = photo.mirrored(true, false);
            if (completion)
                completion(photo);
        });
}

void CameraMirrorEngine::frameFromBackend(const QImage& frame)
{
    {
        QMutexLocker lock(&m_frameLock);
        m_latest = frame;
    }
    // One delivery in flight at a time: a slow main thread sees the newest
    // picture, not a queue of old ones.
    if (m_framePending.exchange(true))
        return;
    const int generation = m_generation;
    QMetaObject::invokeMethod(this, [this, generation] {
        // Cleared before anything else. After the generation check, one stale event would block
        // all later deliveries; after reading m_latest, a picture arriving in between could go
        // undelivered.
        m_framePending = false;
        if (generation != m_generation)
            return;
        QImage latest;
        {
            QMutexLocker lock(&m_frameLock);
            latest = m_latest;
        }
        if (!latest.isNull())
            emit frameArrived(latest);
    }, Qt::QueuedConnection);
}

void CameraMirrorEngine::levelFromMic(const std::optional<QByteArray>& samples)
{
    const qint64 now = monotonicMs();
    // 1000 / 30 is 33 in whole numbers, so a buffer 32 ms after the last level is skipped and one
    // at 33 ms passes. Skipped buffers are not measured at all.
    if (now - m_lastLevelMs < 1000 / maxLevelsPerSecond)
        return;
    const float level = audioLevel(samples);
    m_lastLevelMs = now;
    const int generation = m_generation;
    QMetaObject::invokeMethod(this, [this, generation, level] {
        if (generation == m_generation)
            emit micLevelChanged(level);
    }, Qt::QueuedConnection);
}

} // namespace quorvel
