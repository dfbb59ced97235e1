#pragma once

#include <QList>
#include <QString>

namespace quorvel {

// A video capture device (a camera) as V4L2 describes it.
struct VideoCaptureDevice {
    QString id;              // the bus location ("usb-0000:00:14.0-5"), else the node name
    QString name;            // the driver's card name
    bool isBuiltIn = false;  // fixed to the machine (a laptop's webcam) rather than plugged in
    qint64 maxPixels = 0;    // largest frame size over every format, 0 when none is listed
    bool operator==(const VideoCaptureDevice&) const = default;
};

// Cameras in the order of their nodes (video0, video1, ...): every node under
// <sysRoot>/class/video4linux that opens from <devRoot> and can capture video.
// Nodes of one device that share a bus location are listed once.
QList<VideoCaptureDevice> readVideoCaptureDevices(const QString& sysRoot, const QString& devRoot);

} // namespace quorvel
