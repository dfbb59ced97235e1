#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"
#include "QuorvelKit/Foundation/Error.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quorvel {

// The formats a new screenshot can be re-encoded to, in the order offered.
enum class ImageCompressionFormat { heic, webp, avif, jpeg };

template <>
struct EnumTraits<ImageCompressionFormat> {
    static constexpr std::array<EnumCase<ImageCompressionFormat>, 4> cases{{
        {ImageCompressionFormat::heic, "heic", QT_TRANSLATE_NOOP("Quorvel", "HEIC")},
        {ImageCompressionFormat::webp, "webp", QT_TRANSLATE_NOOP("Quorvel", "WebP")},
        {ImageCompressionFormat::avif, "avif", QT_TRANSLATE_NOOP("Quorvel", "AVIF")},
        {ImageCompressionFormat::jpeg, "jpeg", QT_TRANSLATE_NOOP("Quorvel", "JPEG")},
    }};
};

// The type identifier of a format ("public.heic", "org.webmproject.webp",
// "public.avif", "public.jpeg"), as listed among the writable image types.
QString typeIdentifier(ImageCompressionFormat format);
// The extension of files written in the format, without the dot ("jpg" for JPEG).
QString fileExtension(ImageCompressionFormat format);
bool supportsAlpha(ImageCompressionFormat format);
// A plain sentence for the settings screen, not looked up.
QString compatibilityNote(ImageCompressionFormat format);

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

// The codec a new recording is written with.
enum class RecordingCodec { h264, hevc };

template <>
struct EnumTraits<RecordingCodec> {
    static constexpr std::array<EnumCase<RecordingCodec>, 2> cases{{
        {RecordingCodec::h264, "h264", QT_TRANSLATE_NOOP("Quorvel", "H.264")},
        {RecordingCodec::hevc, "hevc", QT_TRANSLATE_NOOP("Quorvel", "HEVC (H.265)")},
    }};
};

QString compatibilityNote(RecordingCodec codec);

// What this computer's encoders can write: the lower-case type identifiers of
// the writable image types, and whether an HEVC video encoder is present.
// The platform layer probes them once per process.
struct MediaCodecCapabilities {
    QSet<QString> writableImageTypes;
    bool supportsHEVCEncode = false;

    bool canWrite(ImageCompressionFormat format) const;
    // The writable formats in their declared order; `heic` alone when none is.
    QList<ImageCompressionFormat> availableImageFormats() const;
};

// The user's re-encoding choices. The stored values are kept as assigned;
// readers use the resolved ones.
struct MediaCompressionPreferences {
    bool compressScreenshotsAutomatically = false;
    ImageCompressionFormat imageFormat = ImageCompressionFormat::heic;
    double imageQuality = 0.82;
    bool compressRecordingsAutomatically = false;
    RecordingCodec recordingCodec = RecordingCodec::h264;
    VideoCompressionPreset videoPreset = VideoCompressionPreset::balanced;
    bool keepOriginals = true;
    qint64 minimumSavingsPercent = 10;

    bool operator==(const MediaCompressionPreferences&) const = default;

    // `imageFormat` when it can be written here, else HEIC.
    ImageCompressionFormat resolvedImageFormat(const MediaCodecCapabilities& capabilities) const;
    // 0.4 to 1.0; not a number gives 0.4.
    double resolvedImageQuality() const;
    // HEVC only when chosen and an HEVC encoder is present.
    RecordingCodec resolvedRecordingCodec(const MediaCodecCapabilities& capabilities) const;
    // 0 to 50.
    qint64 resolvedMinimumSavingsPercent() const;
    // 0.0 to 0.5.
    double minimumSavingsFraction() const;

    // All eight keys are written. Reading: a missing key takes its default, an
    // unknown format, codec or preset text takes that field's default, and a
    // value of the wrong kind (or a fraction for the percent) fails the read.
    QJsonObject toJson() const;
    static MediaCompressionPreferences fromJson(const QJsonValue& value, const QString& path = {});
};

enum class MediaCompressionOutcome { compressed, keptOriginalNotSmaller, skippedAlreadyEfficient };

template <>
struct EnumTraits<MediaCompressionOutcome> {
    static constexpr std::array<EnumCase<MediaCompressionOutcome>, 3> cases{{
        {MediaCompressionOutcome::compressed, "compressed"},
        {MediaCompressionOutcome::keptOriginalNotSmaller, "keptOriginalNotSmaller"},
        {MediaCompressionOutcome::skippedAlreadyEfficient, "skippedAlreadyEfficient"},
    }};
};

// What one re-encode did. On `compressed` the new file is at `outputURL`
// beside the untouched original; otherwise no new file remains and
// `outputURL` is the original.
struct MediaCompressionResult {
    QString originalURL;
    QString outputURL;
    qint64 originalBytes = 0;
    qint64 outputBytes = 0;
    QString formatName;
    MediaCompressionOutcome outcome = MediaCompressionOutcome::keptOriginalNotSmaller;

    bool operator==(const MediaCompressionResult&) const = default;

    // originalBytes − outputBytes, never below 0.
    qint64 savedBytes() const;
    // savedBytes as a percentage of originalBytes; 0 when there were none.
    double savedPercent() const;
    // "1.9 MB → 488 KB (−75%)", or the sentence for a kept or skipped original.
    QString savingsSummary() const;
};

// The image re-encoder as the screenshot service sees it. writableImageTypes()
// lists the type identifiers this machine can write, fixed for the process.
// compress() re-encodes the image file at `path` and keeps the new file only
// when it saves at least `minimumSavingsFraction`; the source is never
// touched. It blocks (call it off the main thread) and throws an Error when
// the source cannot be read or encoded or `timeoutSeconds` pass.
class ImageRecompressor {
public:
    virtual ~ImageRecompressor() = default;
    virtual QStringList writableImageTypes() const = 0;
    virtual MediaCompressionResult compress(const QString& path, ImageCompressionFormat format, double quality,
                                            double minimumSavingsFraction, double timeoutSeconds) const = 0;
};

} // namespace quorvel
