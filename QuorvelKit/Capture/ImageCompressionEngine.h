#pragma once

#include "QuorvelKit/Foundation/CancellationToken.h"
#include "QuorvelKit/Foundation/MediaCompression.h"

#include <QImage>
#include <QMutex>
#include <QThreadPool>

#include <optional>

namespace quorvel {

class StillImageCodecs;
struct StillImageProperties;

// Re-encodes still pictures into one of the compression formats and writes
// the result beside the original under a free name; the original is never
// changed, moved or deleted. At most two encodes run at once; the final
// writes run one at a time.
class ImageCompressionEngine final : public ImageRecompressor {
public:
    // Pictures above this many pixels are refused before any pixel is decoded.
    static constexpr qint64 maximumPixels = 200'000'000;

    explicit ImageCompressionEngine(const StillImageCodecs& codecs);
    ~ImageCompressionEngine() override;

    MediaCodecCapabilities capabilities() const;
    // The format a picture is written in: HEIC for a picture with alpha when
    // JPEG was asked for; then the first available format when this computer
    // cannot write it (JPEG skipped for alpha), else HEIC.
    ImageCompressionFormat effectiveFormat(ImageCompressionFormat requested, bool hasAlpha) const;

    // Re-encodes the file at `path` (quality clamped to 0.4…1) and writes the
    // new file only when it is smaller than the original by more than
    // `minimumSavingsFraction` (0…0.5). Multi-image files are skipped.
    // Throws MediaCompressionFailure (timedOut at the deadline itself, the late
    // data dropped) or CancellationError when `cancel` fires. Blocks.
    MediaCompressionResult compress(const QString& path, ImageCompressionFormat format, double quality,
                                    double minimumSavingsFraction, double timeoutSeconds,
                                    const CancellationToken& cancel) const;

    // Encodes an edited picture and writes it as `folder`/`baseName`.<ext> (or
    // the next free name); returns the path. No size guard, savings test or
    // time limit. Throws MediaCompressionFailure.
    QString write(const QImage& image, const QString& folder, const QString& baseName, ImageCompressionFormat format,
                  double quality) const;

    // ImageRecompressor
    QStringList writableImageTypes() const override;
    MediaCompressionResult compress(const QString& path, ImageCompressionFormat format, double quality,
                                    double minimumSavingsFraction, double timeoutSeconds) const override;

    // Whether `encodedBytes` is worth keeping against `originalBytes`.
    static bool savesEnough(qint64 encodedBytes, qint64 originalBytes, double minimumSavingsFraction);

private:
    struct EncodedImage {
        std::optional<QByteArray> data;
        ImageCompressionFormat format;
    };
    EncodedImage encodeImage(const QString& path, ImageCompressionFormat format, double quality) const;
    QByteArray encodeData(const QImage& image, ImageCompressionFormat format, const StillImageProperties& properties,
                          double quality) const;

    const StillImageCodecs& m_codecs;
    mutable QThreadPool m_encoders;
    mutable QMutex m_writeLock;
};

} // namespace quorvel
