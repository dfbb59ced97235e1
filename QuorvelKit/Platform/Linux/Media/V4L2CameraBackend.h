#pragma once

#include "QuorvelKit/Platform/CameraBackend.h"

#include <memory>

#include <QByteArray>

#include <atomic>
#include <thread>
#include <vector>

namespace quorvel {

// The cameras of /sys/class/video4linux (the first node of each device) and
// their streams through the kernel's video interface: memory-mapped buffers
// in Motion-JPEG or YUYV at most 1280 x 720, decoded to pictures on a thread
// of its own.
class V4L2CameraBackend final : public CameraBackend {
public:
    static constexpr int maxWidth = 1280;
    static constexpr int maxHeight = 720;

    explicit V4L2CameraBackend(QString sysRoot = QStringLiteral("/sys"), QString devRoot = QStringLiteral("/dev"));
    ~V4L2CameraBackend() override;

    QList<CameraDeviceOption> devices() const override;
    // Denied when there are camera nodes and none may be read and written
    // (EACCES); no prompt is ever shown.
    CameraAccessState access() const override;
    bool open(const CameraDeviceOption& device, FrameSink frames, std::function<void()> lost) override;
    void close() override;

    // YUYV (4:2:2) pixels to an RGB picture; exposed for the tests.
    static QImage fromYuyv(const uchar* data, qsizetype size, int width, int height, int bytesPerLine);

private:
    struct Buffer {
        void* start = nullptr;
        std::size_t length = 0;
    };
    void run(FrameSink frames, std::function<void()> lost);
    void release();

    QString m_sysRoot;
    QString m_devRoot;
    int m_fd = -1;
    quint32 m_pixelFormat = 0;
    int m_width = 0;
    int m_height = 0;
    int m_bytesPerLine = 0;
    std::vector<Buffer> m_buffers;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

// The default input's samples through the sound server (PulseAudio or
// PipeWire's PulseAudio service): one float channel.
class PulseMicLevelSource final : public MicLevelSource {
public:
    PulseMicLevelSource();
    ~PulseMicLevelSource() override;
    bool start(std::function<void(const std::optional<QByteArray>& samples)> samples) override;
    void stop() override;

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
};

} // namespace quorvel
