/*
 * Holds the rules around re-encoding screenshots and recordings: which format, codec and quality
 * to use, how the choices are stored as JSON, and how a result is reported. Preferences travel
 * through JSON as they were set; the resolved readers bring them into range or fall back to
 * another format or codec, using the capabilities the caller passes in. A finished re-encode comes
 * back as a result whose byte counts and outcome give the savings text. No encoding happens here.
 */
#include "QuorvelKit/Foundation/MediaCompression.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

QString typeIdentifier(ImageCompressionFormat format)
{
    // There is no default label, so a compiler that checks switches can point out a newly added
    // format. The return after the switch answers for a value outside the enumeration.
    switch (format) {
    case ImageCompressionFormat::heic: return QStringLiteral("public.heic");
    case ImageCompressionFormat::webp: return QStringLiteral("org.webmproject.webp");
    case ImageCompressionFormat::avif: return QStringLiteral("public.avif");
    case ImageCompressionFormat::jpeg: return QStringLiteral("public.jpeg");
    }
    return {};
}

QString fileExtension(ImageCompressionFormat format)
{
    // The raw name doubles as the extension except for JPEG, so changing a format's raw name also
    // changes the extension of its files.
    return format == ImageCompressionFormat::jpeg ? QStringLiteral("jpg") : rawValue(format);
}

bool supportsAlpha(ImageCompressionFormat format)
{
    return format != ImageCompressionFormat::jpeg;
}

QString compatibilityNote(ImageCompressionFormat format)
{
    switch (format) {
    case ImageCompressionFormat::heic:
        return QStringLiteral("Small files that most photo apps open. Encoded in software by x265, "
                              "so each capture takes a few seconds.");
    case ImageCompressionFormat::webp: return QStringLiteral("Widest support on the web and in chat apps.");
    case ImageCompressionFormat::avif:
        return QStringLiteral("Smallest files, but slowest to encode and least widely supported.");
    case ImageCompressionFormat::jpeg:
        return QStringLiteral("Universally readable, but no transparency and larger than the others.");
    }
    return {};
}

double bitRateRatio(VideoCompressionPreset preset)
{
    // A source of 8 Mbit/s aims at 6, 4 or 2.4 Mbit/s, in the order of the cases. The return after
    // the switch equals the balanced share.
    switch (preset) {
    case VideoCompressionPreset::maximumQuality: return 0.75;
    case VideoCompressionPreset::balanced: return 0.5;
    case VideoCompressionPreset::smallest: return 0.3;
    }
    return 0.5;
}

QString compatibilityNote(RecordingCodec codec)
{
    switch (codec) {
    case RecordingCodec::h264: return QStringLiteral("Plays everywhere, including older Windows and Android devices.");
    case RecordingCodec::hevc:
        return QStringLiteral("Roughly 40% smaller at the same quality. Needs a reasonably modern player.");
    }
    return {};
}

bool MediaCodecCapabilities::canWrite(ImageCompressionFormat format) const
{
    // The set lookup is exact, so the set must hold lower-case identifiers; an entry with capitals
    // would never match.
    return writableImageTypes.contains(typeIdentifier(format).toLower());
}

QList<ImageCompressionFormat> MediaCodecCapabilities::availableImageFormats() const
{
    QList<ImageCompressionFormat> formats;
    for (const ImageCompressionFormat format : allCases<ImageCompressionFormat>())
        if (canWrite(format))
            formats.append(format);
    // Callers can rely on at least one entry. In this case HEIC is listed although canWrite()
    // denies it, so a listed format is not by itself proof of an encoder.
    if (formats.isEmpty())
        formats.append(ImageCompressionFormat::heic);
    return formats;
}

ImageCompressionFormat MediaCompressionPreferences::resolvedImageFormat(const MediaCodecCapabilities& capabilities) const
{
    // The fallback is not checked against the capabilities, so the encoder can still refuse HEIC.
    return capabilities.canWrite(imageFormat) ? imageFormat : ImageCompressionFormat::heic;
}

double MediaCompressionPreferences::resolvedImageQuality() const
{
    // NaN is tested first because its comparisons are all false, and std::clamp would pass it
    // through. Otherwise 0.2 becomes 0.4, 1.7 becomes 1.0 and 0.82 stays.
    return std::isnan(imageQuality) ? 0.4 : std::clamp(imageQuality, 0.4, 1.0);
}

RecordingCodec MediaCompressionPreferences::resolvedRecordingCodec(const MediaCodecCapabilities& capabilities) const
{
    // H.264 is the answer in every other case, and no capability is asked about it.
    return recordingCodec == RecordingCodec::hevc && capabilities.supportsHEVCEncode ? RecordingCodec::hevc
                                                                                      : RecordingCodec::h264;
}

qint64 MediaCompressionPreferences::resolvedMinimumSavingsPercent() const
{
    // The limits apply on reading only: a stored 80 gives 50 and −5 gives 0, while the field keeps
    // its value.
    return std::clamp<qint64>(minimumSavingsPercent, 0, 50);
}

double MediaCompressionPreferences::minimumSavingsFraction() const
{
    // The cast comes before the division; in whole numbers 10 / 100 would be 0 instead of 0.1.
    return static_cast<double>(resolvedMinimumSavingsPercent()) / 100.0;
}

QJsonObject MediaCompressionPreferences::toJson() const
{
    // Stored values are written, not resolved ones, so a minimum of 80 percent goes out as 80. The
    // key texts must match those in fromJson(): a key spelled differently there reads as missing
    // and quietly gives the default.
    return json::ObjectWriter()
        .put("compressScreenshotsAutomatically", compressScreenshotsAutomatically)
        .put("imageFormat", imageFormat)
        .put("imageQuality", imageQuality)
        .put("compressRecordingsAutomatically", compressRecordingsAutomatically)
        .put("recordingCodec", recordingCodec)
        .put("videoPreset", videoPreset)
        .put("keepOriginals", keepOriginals)
        .put("minimumSavingsPercent", minimumSavingsPercent)
        .take();
}

namespace {

// A text member naming an enumeration case: an unknown text gives the
// default, a value that is no text fails.
template <typename E>
E lenientCase(const json::ObjectReader& reader, const char* key, E fallback)
{
    const auto text = reader.optional<QString>(key);
    if (!text)
        return fallback;
    // An unknown name costs only this field its stored choice; the rest of the object still loads.
    return fromRaw<E>(*text).value_or(fallback);
}

} // namespace

MediaCompressionPreferences MediaCompressionPreferences::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader reader(value, path);
    // Defaults come from a fresh object, so the initial values in the struct are the one place to
    // change them.
    const MediaCompressionPreferences defaults;
    MediaCompressionPreferences p;
    p.compressScreenshotsAutomatically =
        reader.value<bool>("compressScreenshotsAutomatically", defaults.compressScreenshotsAutomatically);
    p.imageFormat = lenientCase(reader, "imageFormat", defaults.imageFormat);
    p.imageQuality = reader.value<double>("imageQuality", defaults.imageQuality);
    p.compressRecordingsAutomatically =
        reader.value<bool>("compressRecordingsAutomatically", defaults.compressRecordingsAutomatically);
    p.recordingCodec = lenientCase(reader, "recordingCodec", defaults.recordingCodec);
    p.videoPreset = lenientCase(reader, "videoPreset", defaults.videoPreset);
    p.keepOriginals = reader.value<bool>("keepOriginals", defaults.keepOriginals);
    // No range check is made here; resolvedMinimumSavingsPercent() applies the limits later.
    p.minimumSavingsPercent = reader.value<qint64>("minimumSavingsPercent", defaults.minimumSavingsPercent);
    return p;
}

qint64 MediaCompressionResult::savedBytes() const
{
    // A file that grew from 100 to 130 bytes saves 0, not −30.
    return std::max<qint64>(saturatingSub(originalBytes, outputBytes), 0);
}

double MediaCompressionResult::savedPercent() const
{
    // This also keeps the division below from a zero divisor. With 2000 bytes in and 500 out, 1500
    // / 2000 gives 75 percent.
    if (originalBytes <= 0)
        return 0;
    return static_cast<double>(savedBytes()) / static_cast<double>(originalBytes) * 100.0;
}

QString MediaCompressionResult::savingsSummary() const
{
    // The two outcomes that keep the original return a fixed sentence; only a compressed file goes
    // on to show sizes.
    switch (outcome) {
    case MediaCompressionOutcome::keptOriginalNotSmaller: return QStringLiteral("Already well compressed — original kept");
    case MediaCompressionOutcome::skippedAlreadyEfficient: return QStringLiteral("Already efficient — left as is");
    case MediaCompressionOutcome::compressed: break;
    }
    // Negative counts are raised to 0 before the cast, since −1 as an unsigned number would show
    // as an enormous size.
    const auto bytes = [](qint64 count) { return Format::bytes(static_cast<quint64>(std::max<qint64>(count, 0))); };
    // The percentage is rounded to the nearest whole number, halves away from zero: 12.5 shows as
    // 13, and 99.6 as 100 although some bytes remain.
    return bytes(originalBytes) + QStringLiteral(" → ") + bytes(outputBytes) + QStringLiteral(" (−") +
           QString::number(std::lround(savedPercent())) + QStringLiteral("%)");
}

} // namespace quorvel
