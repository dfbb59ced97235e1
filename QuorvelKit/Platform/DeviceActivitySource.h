#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

enum class CaptureDeviceKind { camera, microphone };

// Which processes hold the camera or the default microphone now. Only change
// events drive it: nothing polls. The default microphone is followed when it
// changes. Main thread.
class DeviceActivitySource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~DeviceActivitySource() override = default;

    // Begins (or, after stop(), begins again) to watch and report.
    virtual void start() = 0;
    virtual void stop() = 0;

    // The processes holding the device now (0 for a holder whose process is
    // not known); absent when there is no such device to watch (no camera, no
    // default input, no sound server).
    virtual std::optional<QList<qint32>> holders(CaptureDeviceKind kind) = 0;
    // The name of the default input (the microphone watched); absent when
    // there is none.
    virtual std::optional<QString> defaultInputName() = 0;

signals:
    // The holders of that kind may have changed: ask holders() again.
    void holdersChanged(CaptureDeviceKind kind);
    // Another input became the default.
    void defaultInputChanged();
};

} // namespace quorvel
