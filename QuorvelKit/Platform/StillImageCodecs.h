#pragma once

#include "QuorvelKit/Foundation/Error.h"

#include <QByteArray>
#include <QImage>
#include <QSet>
#include <QString>

#include <optional>

namespace quorvel {

// What a picture file says about itself before any pixel is decoded.
struct StillImageHeader {
    int imageCount = 0;  // frames or images in the file; 2 or more for animations
    qint64 width = 0;
    qint64 height = 0;
    bool hasAlpha = false;

    bool operator==(const StillImageHeader&) const = default;
};

// The entries handed from a source picture to its re-encoded copy: its EXIF
// orientation (1…8) and resolution. Nothing else (place, camera, dates) is.
struct StillImageProperties {
    std::optional<int> orientation;
    std::optional<double> dpiWidth;
    std::optional<double> dpiHeight;

    bool operator==(const StillImageProperties&) const = default;
};

// The encoder refused the picture; the description says why.
class StillImageEncodeError : public Error {
public:
    using Error::Error;
};

// The picture encoders and decoders of this computer. Type identifiers are
// lower-case ("public.heic", "org.webmproject.webp", "public.avif",
// "public.jpeg"). Encoding and decoding may run on any thread, two at once.
class StillImageCodecs {
public:
    virtual ~StillImageCodecs() = default;

    // The types encode() can write, fixed for the process.
    virtual QSet<QString> writableImageTypes() const = 0;
    // Whether a video encoder for HEVC is present.
    virtual bool supportsHEVCEncode() const = 0;

    // The header of the picture at `path`, read without decoding pixels; none
    // when no decoder knows the file.
    virtual std::optional<StillImageHeader> readHeader(const QString& path) const = 0;
    // The first image of the file, uncached and not turned by its orientation,
    // with the properties it carries; none when it cannot be decoded.
    virtual std::optional<QImage> decodeFirstImage(const QString& path, StillImageProperties* properties) const = 0;

    // The picture encoded as `typeIdentifier` at `quality` (0…1), carrying
    // `properties`. None when this computer has no writer for the type; empty
    // bytes when the encoder produced nothing. Throws StillImageEncodeError
    // when the encoder rejects the picture.
    virtual std::optional<QByteArray> encode(const QImage& image, const QString& typeIdentifier, double quality,
                                             const StillImageProperties& properties) const = 0;
};

} // namespace quorvel
