/*
 * Turns raw PipeWire buffers into QImages and works out which pixels of a picture a monitor area
 * covers. A buffer passes through format, corruption and bounds checks before any pixel is read,
 * and each failed check gives a null picture. Crops are applied by narrowing one region, so only
 * the wanted rows and columns are copied.
 */
#include "QuorvelKit/Platform/Linux/Media/PipeWireFrameIntake.h"

#include <spa/buffer/buffer.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/raw.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quorvel {

QImage pictureFromBuffer(const spa_buffer* buffer, const PipeWireVideoFormat& format, const std::optional<QRect>& crop)
{
    QImage::Format rowFormat;
    switch (format.spaFormat) {
    case SPA_VIDEO_FORMAT_BGRx:
    case SPA_VIDEO_FORMAT_BGRA:
        rowFormat = QImage::Format_RGB32; // B, G, R, x in memory: Qt's 0xffRRGGBB on little-endian
        break;
    case SPA_VIDEO_FORMAT_RGBx:
    case SPA_VIDEO_FORMAT_RGBA:
        rowFormat = QImage::Format_RGBX8888;
        break;
    default:
        return {};
    }
    if (!buffer || buffer->n_datas < 1 || !buffer->datas || format.size.isEmpty())
        return {};
    // The header metadata is optional; a buffer without it is accepted.
    if (const auto* header = static_cast<const spa_meta_header*>(
            spa_buffer_find_meta_data(buffer, SPA_META_Header, sizeof(spa_meta_header)));
        header && (header->flags & SPA_META_HEADER_FLAG_CORRUPTED))
        return {};
    const spa_data& data = buffer->datas[0];
    if (!data.data || !data.chunk || data.chunk->size == 0 || (data.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED))
        return {};

    // The producer may send a larger buffer with the screen in part of it.
    QRect region(QPoint(0, 0), format.size);
    if (const auto* videoCrop = static_cast<const spa_meta_region*>(
            spa_buffer_find_meta_data(buffer, SPA_META_VideoCrop, sizeof(spa_meta_region)));
        videoCrop && spa_meta_region_is_valid(videoCrop)) {
        // Sizes are unsigned in the metadata; capping them at 32768 keeps a huge value from
        // turning negative as an int.
        region &= QRect(videoCrop->region.position.x, videoCrop->region.position.y,
                        int(qMin<quint32>(videoCrop->region.size.width, 1u << 15)),
                        int(qMin<quint32>(videoCrop->region.size.height, 1u << 15)));
    }
    // The crop is relative to the producer's region: with that at (100, 50), a crop at (10, 20)
    // starts at (110, 70) in the buffer.
    if (crop)
        region &= crop->translated(region.topLeft());
    if (region.isEmpty())
        return {};

    const qint64 rowBytes = qint64(format.size.width()) * 4;
    // A stride of zero or less is taken to mean tightly packed rows.
    const qint64 stride = data.chunk->stride > 0 ? data.chunk->stride : rowBytes;
    if (stride < rowBytes)
        return {};
    // Every byte read lies inside the chunk and the mapped memory.
    const qint64 offset = data.chunk->offset;
    // The end of the last pixel read, not of the last full row: 1920 x 1080 at a stride of 8192
    // needs 1079 * 8192 + 7680 = 8,846,848 bytes.
    const qint64 needed = qint64(region.bottom()) * stride + qint64(region.right() + 1) * 4;
    if (needed > qint64(data.chunk->size) || offset + needed > qint64(data.maxsize))
        return {};

    QImage picture(region.size(), rowFormat);
    if (picture.isNull())
        return {};
    const auto* base = static_cast<const uchar*>(data.data) + offset;
    const size_t copyBytes = size_t(region.width()) * 4;
    for (int y = 0; y < region.height(); ++y)
        std::memcpy(picture.scanLine(y), base + qint64(region.y() + y) * stride + qint64(region.x()) * 4, copyBytes);
    if (rowFormat != QImage::Format_RGB32)
        picture.convertTo(QImage::Format_RGB32);
    return picture;
}

QRect cropInPicture(const QRectF& areaPoints, const QSize& logicalSize, const QSize& pictureSize)
{
    if (logicalSize.isEmpty() || pictureSize.isEmpty() || !areaPoints.isValid())
        return {};
    const double sx = double(pictureSize.width()) / logicalSize.width();
    const double sy = double(pictureSize.height()) / logicalSize.height();
    // Converting NaN or an out-of-range double to int is undefined, so those are caught before the
    // cast.
    const auto side = [](double v) { return std::isfinite(v) ? int(std::clamp(std::round(v), -32768.0, 32768.0)) : 0; };
    // Edges are rounded, not sizes, so adjoining areas neither overlap nor leave a gap. At scale
    // 1.5, x from 101 to 151 becomes 152 to 227, and the next area starts at 227. The -1 is there
    // because QRect's second corner is inclusive.
    const QRect scaled(QPoint(side(areaPoints.x() * sx), side(areaPoints.y() * sy)),
                       QPoint(side(areaPoints.right() * sx) - 1, side(areaPoints.bottom() * sy) - 1));
    return scaled & QRect(QPoint(0, 0), pictureSize);
}

} // namespace quorvel
