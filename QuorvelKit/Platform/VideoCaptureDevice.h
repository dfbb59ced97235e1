#pragma once

#include <QString>
#include <QtGlobal>

namespace quorvel {

// A video capture device (a camera) of the machine.
struct VideoCaptureDevice {
    QString id;              // the bus location ("usb-0000:00:14.0-5"), else the node name
    QString name;            // the driver's card name
    bool isBuiltIn = false;  // fixed to the machine (a laptop's webcam) rather than plugged in
    qint64 maxPixels = 0;    // largest frame size over every format, 0 when none is listed
    bool operator==(const VideoCaptureDevice&) const = default;
};

} // namespace quorvel
