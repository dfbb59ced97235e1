#pragma once

#include "QuorvelKit/Platform/VideoCaptureDevice.h"

#include <QList>
#include <QString>

namespace quorvel {

// Cameras in the order of their nodes (video0, video1, ...): every node under
// <sysRoot>/class/video4linux that opens from <devRoot> and can capture video.
// Nodes of one device that share a bus location are listed once.
QList<VideoCaptureDevice> readVideoCaptureDevices(const QString& sysRoot, const QString& devRoot);

} // namespace quorvel
