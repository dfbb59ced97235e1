#pragma once

#include "QuorvelKit/Capture/CameraMirrorEngine.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

class CameraMicGuardEngine;
class Settings;

enum class CameraMaskShape { rectangle, squircle, circle };
enum class CameraMirrorWindowMode { popover, floating, hud };

// The camera mirror's state: the chosen camera, how its picture is masked,
// zoomed, turned and mirrored, the window mode, whether the camera may be
// used and runs, the microphone's level and the latest picture. The user's
// choices are kept in the settings; the rest lives for the run. Main thread.
class CameraMirrorStore : public QObject {
    Q_OBJECT
public:
    static constexpr const char* deviceIDKey = "cameraMirror.deviceID";
    static constexpr const char* maskShapeKey = "cameraMirror.maskShape";
    static constexpr const char* windowModeKey = "cameraMirror.windowMode";
    static constexpr const char* isMirroredKey = "cameraMirror.isMirrored";
    static constexpr const char* notchHoverKey = "cameraMirror.notchHoverTriggerEnabled";
    static constexpr double minZoom = 1.0;
    static constexpr double maxZoom = 3.0;

    struct Dependencies {
        Settings& settings;
        CameraMirrorEngine& engine;
        // None: nothing blocks the camera.
        CameraMicGuardEngine* guard = nullptr;
        // The screenshot folder the snapshots go to.
        std::function<QString()> snapshotFolder;
        // None: the clock.
        std::function<QDateTime()> now;
    };

    explicit CameraMirrorStore(Dependencies dependencies, QObject* parent = nullptr);

    CameraAccessState accessState() const { return m_accessState; }
    bool isRunning() const { return m_isRunning; }
    // A start was asked for and has not answered yet.
    bool isStarting() const { return m_isStarting; }
    // The camera went away while it was shown.
    bool isDisconnected() const { return m_isDisconnected; }
    const QList<CameraDeviceOption>& devices() const { return m_devices; }
    const std::optional<QString>& selectedDeviceID() const { return m_selectedDeviceID; }
    CameraMaskShape maskShape() const { return m_maskShape; }
    CameraMirrorWindowMode windowMode() const { return m_windowMode; }
    double zoomFactor() const { return m_zoomFactor; }
    double rotationDegrees() const { return m_rotationDegrees; }
    bool isMirrored() const { return m_isMirrored; }
    bool isNotchHoverTriggerEnabled() const { return m_isNotchHoverTriggerEnabled; }
    float micLevel() const { return m_micLevel; }
    // False without a sound server: the meter is hidden, not at zero.
    bool hasMicrophone() const;
    // Armed with blocking: the mirror stays locked.
    bool isGuardBlocking() const;
    const QImage& frame() const { return m_frame; }
    CameraMicGuardEngine* guard() const { return m_guard; }

    // Starts unless the guard blocks or access is denied.
    void start();
    void checkAccessAndStart() { start(); }
    void stop();
    void refreshDevices();
    void selectDevice(const QString& id);
    void setZoom(double zoom);
    void rotate();
    void setMirrored(bool mirrored);
    void setMaskShape(CameraMaskShape shape);
    void setWindowMode(CameraMirrorWindowMode mode);
    void setNotchHoverTriggerEnabled(bool enabled);
    // The snapshot card saved as PNG; `done` gets its path, none on failure.
    void takeSnapshot(std::function<void(std::optional<QString> path)> done);

    // Set by whoever owns the notch hover trigger: runs after the setting changed.
    std::function<void(bool enabled)> onNotchHoverTriggerChanged;

    // Pure pieces, for the tests.
    static double clampedZoom(double zoom);
    static CameraMaskShape maskShapeFrom(const QString& raw);
    static CameraMirrorWindowMode windowModeFrom(const QString& raw);
    static QString rawValue(CameraMaskShape shape);
    static QString rawValue(CameraMirrorWindowMode mode);
    // The centred part of a picture of `size` a zoom shows.
    static QRectF zoomSource(QSizeF size, double zoom);
    // The picture turned clockwise by a multiple of 90 degrees, as the preview turns it.
    static QImage rotatedImage(const QImage& image, double degrees);
    // The 696 x 632 card: the photo cropped to fill its 640 x 480 window
    // (after the zoom), clipped to the mask, and the date under it.
    static QImage composeSnapshot(const QImage& photo, CameraMaskShape shape, double zoom, const QDateTime& when);
    // Writes the PNG under a name not taken yet ("… 2.png", ...); the path, or none.
    static std::optional<QString> saveSnapshot(const QImage& card, const QString& folder, const QDateTime& when);

signals:
    void changed();
    void frameChanged();
    void micLevelChanged();

private:
    void setRunning(bool running);
    void lostCamera();

    Settings& m_settings;
    CameraMirrorEngine& m_engine;
    CameraMicGuardEngine* m_guard;
    std::function<QString()> m_snapshotFolder;
    std::function<QDateTime()> m_now;
    CameraAccessState m_accessState = CameraAccessState::unknown;
    bool m_isRunning = false;
    bool m_isStarting = false;
    bool m_isDisconnected = false;
    int m_startGeneration = 0;
    QList<CameraDeviceOption> m_devices;
    std::optional<QString> m_selectedDeviceID;
    CameraMaskShape m_maskShape = CameraMaskShape::squircle;
    CameraMirrorWindowMode m_windowMode = CameraMirrorWindowMode::popover;
    double m_zoomFactor = 1.0;
    double m_rotationDegrees = 0;
    bool m_isMirrored = true;
    bool m_isNotchHoverTriggerEnabled = false;
    float m_micLevel = 0;
    QImage m_frame;
};

} // namespace quorvel
