#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QtGlobal>

#include <optional>

struct spa_buffer;

namespace quorvel {

// The picture format a PipeWire screen stream agreed on.
struct PipeWireVideoFormat {
    quint32 spaFormat = 0; // SPA_VIDEO_FORMAT_BGRx, _BGRA, _RGBx or _RGBA: the four we offer
    QSize size;            // pixels

    bool operator==(const PipeWireVideoFormat&) const = default;
};

// The picture in one buffer of a screen stream, as 32-bit BGRA
// (QImage::Format_RGB32), copied out of the buffer so the buffer can go back
// at once. The producer's crop region is applied first, then `crop` (pixels
// within that region). A null picture for a buffer marked corrupted, one
// without data or shorter than its rows, and a format we did not offer.
QImage pictureFromBuffer(const spa_buffer* buffer, const PipeWireVideoFormat& format,
                         const std::optional<QRect>& crop = std::nullopt);

// The pixels of an area given in points of a monitor whose desktop size is
// `logicalSize`, in a picture of `pictureSize` (which may be scaled), within
// the picture; empty when the area lies outside it.
QRect cropInPicture(const QRectF& areaPoints, const QSize& logicalSize, const QSize& pictureSize);

// Passes at most `fps` pictures a second from a stream that sends one on
// every screen change: a picture is taken when at least 90 % of a period has
// gone since the last one taken (so pictures a little early still count).
class FrameRateGate {
public:
    explicit FrameRateGate(int fps) : m_periodNs(1000000000LL / qMax(1, fps)) {}
    bool admit(qint64 nowNs)
    {
        if (m_last && nowNs - *m_last < m_periodNs * 9 / 10)
            return false;
        m_last = nowNs;
        return true;
    }

private:
    qint64 m_periodNs;
    std::optional<qint64> m_last;
};

} // namespace quorvel
