/*
 * Lists cameras from sysfs, streams one of them through V4L2 memory-mapped buffers and hands the
 * decoded pictures to a callback; a second class forwards microphone samples from a Pulse record
 * stream. open() agrees a format, maps and queues the buffers and starts the stream before it
 * starts the thread, on which run() then waits, decodes and requeues. Descriptor, format and
 * buffers change only while that thread is not running, so they need no lock; the atomic stop flag
 * is what both sides touch meanwhile.
 */
#include "QuorvelKit/Platform/Linux/Media/V4L2CameraBackend.h"

#include "QuorvelKit/Platform/Linux/Media/PulseRecordStream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcMirrorCamera, "quorvel.mirror.camera")

int xioctl(int fd, unsigned long request, void* argument)
{
    // A signal can interrupt a call before it has done its work, so EINTR means try again and is
    // never reported to the caller.
    int result = 0;
    do {
        result = ::ioctl(fd, request, argument);
    } while (result == -1 && errno == EINTR);
    return result;
}

QString firstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readLine(256)).trimmed();
}

// "video12" sorts after "video2".
int nodeNumber(const QString& name)
{
    return name.mid(5).toInt();
}

} // namespace

V4L2CameraBackend::V4L2CameraBackend(QString sysRoot, QString devRoot)
    : m_sysRoot(std::move(sysRoot)), m_devRoot(std::move(devRoot))
{
}

V4L2CameraBackend::~V4L2CameraBackend()
{
    close();
}

// The result is built afresh from sysfs on each call, so plugging and unplugging shows at the next
// one. A node is offered only if its device file also exists under m_devRoot.
QList<CameraDeviceOption> V4L2CameraBackend::devices() const
{
    QDir classDir(m_sysRoot + QStringLiteral("/class/video4linux"));
    QStringList nodes = classDir.entryList({QStringLiteral("video*")}, QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    std::sort(nodes.begin(), nodes.end(), [](const QString& a, const QString& b) { return nodeNumber(a) < nodeNumber(b); });
    QList<CameraDeviceOption> found;
    for (const QString& node : nodes) {
        const QString entry = classDir.filePath(node);
        // A device's further nodes (index 1 and up) carry metadata, not pictures.
        const QString index = firstLine(entry + QStringLiteral("/index"));
        // A node without a readable index is kept, as nothing marks it as a secondary one.
        if (!index.isEmpty() && index != QLatin1String("0"))
            continue;
        const QString devNode = m_devRoot + QLatin1Char('/') + node;
        if (!QFileInfo::exists(devNode))
            continue;
        CameraDeviceOption option;
        option.node = devNode;
        option.name = firstLine(entry + QStringLiteral("/name"));
        if (option.name.isEmpty())
            option.name = node;
        // The link leads to the device's place on the bus, whose name does not depend on the order
        // in which video numbers were given out. Without the link the path is empty and the node
        // name serves as id.
        const QString bus = QFileInfo(QFileInfo(entry + QStringLiteral("/device")).canonicalFilePath()).fileName();
        option.id = bus.isEmpty() ? node : bus;
        found.append(option);
    }
    return found;
}

CameraAccessState V4L2CameraBackend::access() const
{
    const QList<CameraDeviceOption> cameras = devices();
    if (cameras.isEmpty())
        return CameraAccessState::authorized;
    // One usable camera is enough. Failures other than EACCES, such as a node that has just
    // vanished, are not a matter of permission and so do not count as denial.
    for (const CameraDeviceOption& camera : cameras)
        if (::access(QFile::encodeName(camera.node).constData(), R_OK | W_OK) == 0 || errno != EACCES)
            return CameraAccessState::authorized;
    return CameraAccessState::denied;
}

// Each failure after the descriptor is opened goes through release() rather than close(), since no
// thread runs yet. `frames` and `lost` are called on the capture thread, so neither may call
// close(), which joins that thread.
bool V4L2CameraBackend::open(const CameraDeviceOption& device, FrameSink frames, std::function<void()> lost)
{
    close();
    m_fd = ::open(QFile::encodeName(device.node).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        qCInfo(lcMirrorCamera) << "cannot open" << device.node << ::strerror(errno);
        return false;
    }
    // `capabilities` covers the whole device, `device_caps` this node alone, so the latter decides
    // where the driver fills it in. Both wanted bits must be set.
    v4l2_capability caps{};
    const quint32 wanted = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
    if (xioctl(m_fd, VIDIOC_QUERYCAP, &caps) != 0
        || ((caps.capabilities & V4L2_CAP_DEVICE_CAPS ? caps.device_caps : caps.capabilities) & wanted) != wanted) {
        release();
        return false;
    }
    // Motion-JPEG first (what most webcams give at 720p), else YUYV.
    bool formatSet = false;
    for (const quint32 pixelFormat : {quint32(V4L2_PIX_FMT_MJPEG), quint32(V4L2_PIX_FMT_YUYV)}) {
        v4l2_format format{};
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        format.fmt.pix.width = maxWidth;
        format.fmt.pix.height = maxHeight;
        format.fmt.pix.pixelformat = pixelFormat;
        format.fmt.pix.field = V4L2_FIELD_ANY;
        // The driver may accept the call yet change what was asked, so the pixel format is
        // compared and the size is taken from its answer, not from maxWidth and maxHeight.
        if (xioctl(m_fd, VIDIOC_S_FMT, &format) == 0 && format.fmt.pix.pixelformat == pixelFormat) {
            m_pixelFormat = pixelFormat;
            m_width = int(format.fmt.pix.width);
            m_height = int(format.fmt.pix.height);
            // YUYV takes two bytes a pixel, so a driver that reports no stride is given 2560 for a
            // width of 1280.
            m_bytesPerLine = int(format.fmt.pix.bytesperline ? format.fmt.pix.bytesperline : format.fmt.pix.width * 2);
            formatSet = true;
            break;
        }
    }
    if (!formatSet) {
        qCInfo(lcMirrorCamera) << device.node << "offers neither Motion-JPEG nor YUYV";
        release();
        return false;
    }
    v4l2_requestbuffers request{};
    request.count = 4;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    // The driver may grant another number than four, and the loop below follows its count. With
    // fewer than two, none would be left to fill while one is being decoded.
    if (xioctl(m_fd, VIDIOC_REQBUFS, &request) != 0 || request.count < 2) {
        release();
        return false;
    }
    for (quint32 i = 0; i < request.count; ++i) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = i;
        if (xioctl(m_fd, VIDIOC_QUERYBUF, &buffer) != 0) {
            release();
            return false;
        }
        void* start = ::mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, buffer.m.offset);
        if (start == MAP_FAILED) {
            release();
            return false;
        }
        // Recorded before it is queued, so that release() also unmaps it if queueing fails.
        m_buffers.push_back({start, buffer.length});
        if (xioctl(m_fd, VIDIOC_QBUF, &buffer) != 0) {
            release();
            return false;
        }
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (xioctl(m_fd, VIDIOC_STREAMON, &type) != 0) {
        release();
        return false;
    }
    // The close() above left the flag set; it must be cleared before the thread starts, or run()
    // would return at once.
    m_stopping = false;
    m_thread = std::thread([this, frames = std::move(frames), lost = std::move(lost)] { run(frames, lost); });
    return true;
}

void V4L2CameraBackend::run(FrameSink frames, std::function<void()> lost)
{
    while (!m_stopping) {
        pollfd waiting{m_fd, POLLIN, 0};
        // The 100 ms limit lets the loop look at m_stopping even when no picture comes, which
        // bounds how long close() waits here.
        const int ready = ::poll(&waiting, 1, 100);
        if (ready < 0 && errno == EINTR)
            continue;
        // The thread ends after reporting the loss, but descriptor and buffers stay until close(),
        // the next open() or the destructor frees them.
        if (ready < 0 || (waiting.revents & (POLLERR | POLLHUP | POLLNVAL))) {
            if (lost)
                lost();
            return;
        }
        if (ready == 0)
            continue;
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        if (xioctl(m_fd, VIDIOC_DQBUF, &buffer) != 0) {
            // The descriptor is non-blocking, so EAGAIN only says that no filled buffer is ready
            // after all.
            if (errno == EAGAIN)
                continue;
            // ENODEV, EIO: the camera was unplugged.
            if (lost)
                lost();
            return;
        }
        if (buffer.index < m_buffers.size() && !(buffer.flags & V4L2_BUF_FLAG_ERROR)) {
            const auto* data = static_cast<const uchar*>(m_buffers[buffer.index].start);
            // The reported byte count is capped at the mapped length, so decoding cannot read past
            // the mapping.
            const qsizetype size = std::min<qsizetype>(buffer.bytesused, qsizetype(m_buffers[buffer.index].length));
            QImage picture = m_pixelFormat == V4L2_PIX_FMT_MJPEG
                                 ? QImage::fromData(data, int(size), "JPEG")
                                 : fromYuyv(data, size, m_width, m_height, m_bytesPerLine);
            if (!picture.isNull() && frames)
                frames(picture);
        }
        // Damaged and undecodable pictures are requeued too, else the driver would run out of
        // buffers. This comes after the callback because the decoder reads straight from the
        // mapping.
        xioctl(m_fd, VIDIOC_QBUF, &buffer);
    }
}

void V4L2CameraBackend::close()
{
    // The order matters: the thread must have ended before the stream stops and the buffers are
    // unmapped beneath it. Calling this again, or without an open camera, does nothing.
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0) {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        xioctl(m_fd, VIDIOC_STREAMOFF, &type);
    }
    release();
}

void V4L2CameraBackend::release()
{
    for (const Buffer& buffer : m_buffers)
        ::munmap(buffer.start, buffer.length);
    m_buffers.clear();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

QImage V4L2CameraBackend::fromYuyv(const uchar* data, qsizetype size, int width, int height, int bytesPerLine)
{
    // Two pixels share one chroma pair, hence the even width. At 1280 x 720 with a stride of 2560
    // at least 1,843,200 bytes are needed; a shorter picture comes back null and run() drops it.
    if (width <= 0 || height <= 0 || width % 2 || bytesPerLine < width * 2 || size < qsizetype(bytesPerLine) * height)
        return {};
    QImage picture(width, height, QImage::Format_RGB32);
    const auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    for (int y = 0; y < height; ++y) {
        const uchar* in = data + qsizetype(y) * bytesPerLine;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; x += 2, in += 4) {
            const int u = in[1] - 128;
            const int v = in[3] - 128;
            // Four bytes hold Y0 U Y1 V, so k picks byte 0 or 2 while u and v serve both pixels.
            // With neutral chroma, luma 16 gives 0 and luma 235 gives (65262 + 128) >> 8 = 255.
            for (int k = 0; k < 2; ++k) {
                const int c = 298 * (in[k * 2] - 16);
                out[x + k] = qRgb(clamp((c + 409 * v + 128) >> 8), clamp((c - 100 * u - 208 * v + 128) >> 8),
                                  clamp((c + 516 * u + 128) >> 8));
            }
        }
    }
    return picture;
}

// Keeps the record stream's type out of the header; the inner pointer is null while nothing is
// recorded.
struct PulseMicLevelSource::Stream {
    std::unique_ptr<PulseRecordStream> stream;
};

PulseMicLevelSource::PulseMicLevelSource() : m_stream(std::make_unique<Stream>()) {}

PulseMicLevelSource::~PulseMicLevelSource()
{
    stop();
}

// A running stream is stopped first, so there is at most one. If the stream cannot be created or
// started, the half-made one is dropped and false is returned.
bool PulseMicLevelSource::start(std::function<void(const std::optional<QByteArray>& samples)> samples)
{
    stop();
    try {
        m_stream->stream = std::make_unique<PulseRecordStream>(
            std::nullopt, 1, "mirror-mic",
            [samples](const CaptureSample& sample) {
                if (samples)
                    samples(sample.audio);
            },
            [] {});
        m_stream->stream->start();
        return true;
    } catch (const Error& error) {
        qCInfo(lcMirrorCamera) << "no microphone level:" << error.what();
        m_stream->stream.reset();
        return false;
    }
}

void PulseMicLevelSource::stop()
{
    if (m_stream->stream) {
        m_stream->stream->stop();
        m_stream->stream.reset();
    }
}

} // namespace quorvel
