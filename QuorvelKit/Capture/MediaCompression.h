#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"
#include "QuorvelKit/Foundation/Error.h"

#include <QString>
#include <QStringList>

namespace quorvel {

// The formats a new screenshot can be re-encoded to.
enum class ImageCompressionFormat { heic, webp, avif, jpeg };

// The lower-case type identifier of a format ("public.heic", "org.webmproject.webp",
// "public.avif", "public.jpeg"), as listed among the writable image types.
QString typeIdentifier(ImageCompressionFormat format);

// How far the recording re-encoder shrinks a recording.
enum class VideoCompressionPreset { maximumQuality, balanced, smallest };

template <>
struct EnumTraits<VideoCompressionPreset> {
    static constexpr std::array<EnumCase<VideoCompressionPreset>, 3> cases{{
        {VideoCompressionPreset::maximumQuality, "maximumQuality", QT_TRANSLATE_NOOP("Quorvel", "Maximum Quality")},
        {VideoCompressionPreset::balanced, "balanced", QT_TRANSLATE_NOOP("Quorvel", "Balanced")},
        {VideoCompressionPreset::smallest, "smallest", QT_TRANSLATE_NOOP("Quorvel", "Smallest File")},
    }};
};

// The share of the source's bit rate the re-encoded recording aims at.
double bitRateRatio(VideoCompressionPreset preset);

enum class MediaCompressionOutcome { compressed, keptOriginalNotSmaller, skippedAlreadyEfficient };

// What one re-encode did. On `compressed` the new file is at `outputURL`
// beside the untouched original; otherwise no new file remains.
struct MediaCompressionResult {
    QString originalURL;
    QString outputURL;
    qint64 originalBytes = 0;
    qint64 outputBytes = 0;
    QString formatName;
    MediaCompressionOutcome outcome = MediaCompressionOutcome::keptOriginalNotSmaller;

    bool operator==(const MediaCompressionResult&) const = default;
};

// The media-compression settings a screenshot capture reads.
struct MediaCompressionPreferences {
    bool compressScreenshotsAutomatically = false;
    ImageCompressionFormat imageFormat = ImageCompressionFormat::heic;
    double imageQuality = 0.8;
    bool keepOriginals = true;
    int minimumSavingsPercent = 10;

    bool operator==(const MediaCompressionPreferences&) const = default;
};

// The image re-encoder. writableImageTypes() lists the type identifiers this
// machine can write, fixed for the process. compress() re-encodes the image
// file at `path` and keeps the new file only when it saves at least
// `minimumSavingsFraction`; the source is never touched. It blocks (call it
// off the main thread) and throws an Error when the source cannot be read or
// encoded or `timeoutSeconds` pass.
class ImageRecompressor {
public:
    virtual ~ImageRecompressor() = default;
    virtual QStringList writableImageTypes() const = 0;
    virtual MediaCompressionResult compress(const QString& path, ImageCompressionFormat format, double quality,
                                            double minimumSavingsFraction, double timeoutSeconds) const = 0;
};

// The video codec a screen recording is written with.
enum class RecordingCodec { h264, hevc };

} // namespace quorvel
