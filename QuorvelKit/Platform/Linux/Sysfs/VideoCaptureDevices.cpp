/*
 * Lists the cameras among the video4linux nodes, with their name, largest frame and whether they
 * are built in. Each node is opened just long enough to ask the driver for its capabilities and
 * frame sizes; sysfs supplies the node names and the port type. Nodes with the same bus id are
 * merged into one camera, for which the lowest-numbered capture node that can be opened and
 * queried stands.
 */
#include "QuorvelKit/Platform/Linux/Sysfs/VideoCaptureDevices.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quorvel {
namespace {

// A signal can interrupt the call before it has done its work, so EINTR means ask again; other
// errors go back to the caller.
int ioctlRetrying(int fd, unsigned long request, void* argument)
{
    int result = 0;
    do {
        result = ::ioctl(fd, request, argument);
    } while (result == -1 && errno == EINTR);
    return result;
}

// The driver's text may fill the whole array with no terminating zero, so the length is bounded by
// the array size.
QString fixedText(const __u8* bytes, std::size_t size)
{
    const auto* text = reinterpret_cast<const char*>(bytes);
    return QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, size))).trimmed();
}

// Largest frame of any format; enumeration stops at a sane bound so a driver
// that never says "no more" cannot keep us here.
qint64 largestFrame(int fd, __u32 bufferType)
{
    constexpr __u32 maxEntries = 256;
    qint64 largest = 0;
    for (__u32 f = 0; f < maxEntries; ++f) {
        v4l2_fmtdesc format{};
        format.index = f;
        format.type = bufferType;
        // Failure is the normal end of the list, reached once the index passes the last format.
        if (ioctlRetrying(fd, VIDIOC_ENUM_FMT, &format) != 0)
            break;
        for (__u32 s = 0; s < maxEntries; ++s) {
            v4l2_frmsizeenum size{};
            size.index = s;
            size.pixel_format = format.pixelformat;
            if (ioctlRetrying(fd, VIDIOC_ENUM_FRAMESIZES, &size) != 0)
                break;
            if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
                // The width is widened before multiplying; 1920 by 1080 counts as 2073600 pixels.
                largest = std::max<qint64>(largest, qint64(size.discrete.width) * size.discrete.height);
            } else {
                largest = std::max<qint64>(largest, qint64(size.stepwise.max_width) * size.stepwise.max_height);
                break; // one stepwise/continuous entry describes the whole range
            }
        }
    }
    return largest;
}

// A USB device says whether its port is "fixed" (built in) or "removable";
// the attribute sits on the USB device, a level or two above the video node's device.
bool isFixedDevice(const QString& nodeDir)
{
    QString dir = QFileInfo(nodeDir + QStringLiteral("/device")).canonicalFilePath();
    // The nearest folder that has the attribute decides. Anything but "fixed" there, or no
    // attribute within four folders, means not built in.
    for (int level = 0; level < 4 && !dir.isEmpty(); ++level) {
        if (const auto removable = kernelfs::read(dir + QStringLiteral("/removable"), 64))
            return removable->trimmed() == "fixed";
        dir = QFileInfo(dir).path();
    }
    return false;
}

int nodeNumber(const QString& name)
{
    return name.mid(5).toInt(); // "videoN"
}

} // namespace

QList<VideoCaptureDevice> readVideoCaptureDevices(const QString& sysRoot, const QString& devRoot)
{
    const QString classDir = sysRoot + QStringLiteral("/class/video4linux/");
    QStringList nodes;
    for (const QString& name : kernelfs::entries(classDir))
        if (name.startsWith(QLatin1String("video")))
            nodes.append(name);
    // Numeric order, video2 before video10, decides which node of a camera is kept.
    std::sort(nodes.begin(), nodes.end(), [](const QString& a, const QString& b) { return nodeNumber(a) < nodeNumber(b); });

    QList<VideoCaptureDevice> out;
    QSet<QString> seen;
    for (const QString& node : nodes) {
        const QByteArray path = QFile::encodeName(devRoot + QLatin1Char('/') + node);
        // Non-blocking: a busy or stuck device must not hold the reader.
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        v4l2_capability caps{};
        VideoCaptureDevice camera;
        bool capture = false;
        __u32 bufferType = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (ioctlRetrying(fd, VIDIOC_QUERYCAP, &caps) == 0) {
            // capabilities covers the whole device and device_caps just this node; without the
            // distinction a camera's metadata node could pass for a capture node.
            const __u32 nodeCaps = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
            capture = (nodeCaps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) != 0;
            // The single-plane type is preferred when a node offers both.
            if (!(nodeCaps & V4L2_CAP_VIDEO_CAPTURE))
                bufferType = V4L2_BUF_TYPE_VIDEO_CAPTURE_MPLANE;
            const QString bus = fixedText(caps.bus_info, sizeof caps.bus_info);
            // When the bus id is blank the node name, unique within the folder, takes its place,
            // so such cameras aren't merged.
            camera.id = bus.isEmpty() ? node : bus;
            camera.name = fixedText(caps.card, sizeof caps.card);
            if (capture)
                camera.maxPixels = largestFrame(fd, bufferType);
        }
        ::close(fd);
        if (!capture || seen.contains(camera.id))
            continue;
        seen.insert(camera.id);
        camera.isBuiltIn = isFixedDevice(classDir + node);
        out.append(camera);
    }
    return out;
}

} // namespace quorvel
