#pragma once

#include "QuorvelKit/Platform/StillImageCodecs.h"

namespace quorvel {

// Pictures on Linux: HEIC and AVIF through libheif (x265 and aom), WebP
// through libwebp, JPEG through libjpeg-turbo; orientation and resolution
// travel as a small EXIF block made with libexif. Decoding goes through
// QImageReader (its allocation limit raised to fit 200-megapixel pictures)
// and libheif for HEIC/AVIF sources. Whether HEVC video can be encoded is
// whether libavcodec carries libx265.
class LinuxStillImageCodecs final : public StillImageCodecs {
public:
    LinuxStillImageCodecs();

    QSet<QString> writableImageTypes() const override;
    bool supportsHEVCEncode() const override;
    std::optional<StillImageHeader> readHeader(const QString& path) const override;
    std::optional<QImage> decodeFirstImage(const QString& path, StillImageProperties* properties) const override;
    std::optional<QByteArray> encode(const QImage& image, const QString& typeIdentifier, double quality,
                                     const StillImageProperties& properties) const override;

    // The EXIF block ("Exif\0\0" and the TIFF structure) for `properties`;
    // empty when there is nothing to carry.
    static QByteArray exifBlock(const StillImageProperties& properties);
};

} // namespace quorvel
