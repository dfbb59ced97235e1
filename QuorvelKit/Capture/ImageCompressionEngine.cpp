/*
 * Re-encodes picture files and edited images into new files, leaving the source as it is.
 * compress() runs encodeImage() in a private thread pool under a time limit, weighs the encoded
 * size with savesEnough() and only then writes. write() shares effectiveFormat() and encodeData()
 * but works on the calling thread, without the limit or the size test. Both write under
 * m_writeLock. The codecs are held by reference and must outlive the engine.
 */
#include "QuorvelKit/Capture/ImageCompressionEngine.h"

#include "QuorvelKit/Capture/MediaTimeLimit.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Foundation/MediaCompressionPaths.h"
#include "QuorvelKit/Platform/StillImageCodecs.h"

#include <QFileInfo>

#include <cmath>

namespace quorvel {

namespace {

double clampedQuality(double quality)
{
    // NaN is caught first because comparisons with it are false, so std::clamp would hand it on to
    // the encoder unchanged.
    return std::isnan(quality) ? 0.4 : std::clamp(quality, 0.4, 1.0);
}

} // namespace

ImageCompressionEngine::ImageCompressionEngine(const StillImageCodecs& codecs) : m_codecs(codecs)
{
    m_encoders.setMaxThreadCount(2);
    m_encoders.setObjectName(QStringLiteral("quorvel.image-compression"));
}

ImageCompressionEngine::~ImageCompressionEngine()
{
    // Pool jobs capture `this`, and one whose caller has timed out may still be encoding, so wait
    // before the members go.
    m_encoders.waitForDone();
}

MediaCodecCapabilities ImageCompressionEngine::capabilities() const
{
    return {m_codecs.writableImageTypes(), m_codecs.supportsHEVCEncode()};
}

QStringList ImageCompressionEngine::writableImageTypes() const
{
    // A QSet has no fixed order, so callers must not read a preference into the order of this
    // list.
    const QSet<QString> types = m_codecs.writableImageTypes();
    return QStringList(types.cbegin(), types.cend());
}

ImageCompressionFormat ImageCompressionEngine::effectiveFormat(ImageCompressionFormat requested, bool hasAlpha) const
{
    // JPEG stores no alpha, so HEIC takes its place before availability is checked; if HEIC is
    // missing too, the loop below still passes over JPEG.
    const ImageCompressionFormat start =
        hasAlpha && requested == ImageCompressionFormat::jpeg ? ImageCompressionFormat::heic : requested;
    const MediaCodecCapabilities caps = capabilities();
    if (caps.canWrite(start))
        return start;
    for (const ImageCompressionFormat format : caps.availableImageFormats()) {
        if (hasAlpha && format == ImageCompressionFormat::jpeg)
            continue;
        return format;
    }
    return ImageCompressionFormat::heic;
}

bool ImageCompressionEngine::savesEnough(qint64 encodedBytes, qint64 originalBytes, double minimumSavingsFraction)
{
    // The cut-off is strict: with 1000 original bytes and a fraction of 0.25, k is 0.75, so 749
    // bytes pass and 750 do not. A negative fraction only asks for a smaller file.
    const double f = minimumSavingsFraction;
    double k = 0.5; // a fraction of one half or more, or not a number
    if (f < 0)
        k = 1;
    else if (f >= 0 && f < 0.5)
        k = 1 - f;
    return static_cast<double>(encodedBytes) < static_cast<double>(originalBytes) * k;
}

QByteArray ImageCompressionEngine::encodeData(const QImage& image, ImageCompressionFormat format,
                                              const StillImageProperties& properties, double quality) const
{
    const QString name = displayName(format);
    std::optional<QByteArray> bytes;
    try {
        // Three failures are told apart: a thrown error or empty data means the encode failed,
        // while no value at all means the format cannot be written here.
        bytes = m_codecs.encode(image, typeIdentifier(format), quality, properties);
    } catch (const StillImageEncodeError&) {
        throw MediaCompressionFailure::encodeFailed(name + QStringLiteral(" encoder rejected the image."));
    }
    if (!bytes)
        throw MediaCompressionFailure::unsupportedSource(QStringLiteral("This computer cannot write ") + name +
                                                         QStringLiteral(" files."));
    if (bytes->isEmpty())
        throw MediaCompressionFailure::encodeFailed(name + QStringLiteral(" encoder produced no data."));
    return *bytes;
}

ImageCompressionEngine::EncodedImage ImageCompressionEngine::encodeImage(const QString& path,
                                                                          ImageCompressionFormat format,
                                                                          double quality) const
{
    const QString fileName = QFileInfo(path).fileName();
    const std::optional<StillImageHeader> header = m_codecs.readHeader(path);
    if (!header || header->imageCount < 1)
        throw MediaCompressionFailure::unreadableSource(fileName);
    if (header->imageCount > 1)
        return {std::nullopt, format}; // animations and multi-image files stay as they are
    // The height must be at least 1 before it divides below. With height 10000 the widest picture
    // accepted is 200000000 / 10000 = 20000; 20001 is refused.
    if (header->width < 1 || header->height < 1)
        throw MediaCompressionFailure::unreadableSource(fileName);
    // Refused before decoding: the header alone says how large the pixels would be.
    if (header->width > maximumPixels / header->height) // width × height > maximumPixels, without overflow
        throw MediaCompressionFailure::unsupportedSource(QStringLiteral("%1×%2 is too large to re-encode safely.")
                                                             .arg(header->width)
                                                             .arg(header->height));
    const ImageCompressionFormat effective = effectiveFormat(format, header->hasAlpha);
    StillImageProperties properties;
    // Decoding also fills `properties`, so it has to come before the encode that takes them.
    const std::optional<QImage> image = m_codecs.decodeFirstImage(path, &properties);
    if (!image || image->isNull())
        throw MediaCompressionFailure::unreadableSource(fileName);
    return {encodeData(*image, effective, properties, quality), effective};
}

MediaCompressionResult ImageCompressionEngine::compress(const QString& path, ImageCompressionFormat format,
                                                        double quality, double minimumSavingsFraction,
                                                        double timeoutSeconds, const CancellationToken& cancel) const
{
    const QFileInfo source(path);
    const qint64 originalBytes = MediaCompressionPaths::fileSize(path);
    if (originalBytes < 1)
        throw MediaCompressionFailure::unreadableSource(source.fileName());
    const double q = clampedQuality(quality);

    EncodedImage encoded{std::nullopt, format};
    try {
        // The arguments are captured by value because the job can outlive this call after a
        // timeout. Failures other than the timeout pass through to the caller unchanged.
        encoded = withMediaTimeLimit<EncodedImage>(
            timeoutSeconds, QStringLiteral("Compressing ") + source.fileName(),
            [this, path, format, q] { return encodeImage(path, format, q); }, m_encoders, cancel);
    } catch (const MediaOperationTimedOutError&) {
        throw MediaCompressionFailure::timedOut();
    }

    // Starts out pointing at the original with equal sizes, so the returns below that write
    // nothing only have to settle the outcome.
    MediaCompressionResult result{path, path, originalBytes, originalBytes, displayName(encoded.format),
                                  MediaCompressionOutcome::skippedAlreadyEfficient};
    // No data means encodeImage() skipped a multi-image file; the outcome set above stands.
    if (!encoded.data)
        return result;
    const qint64 n = encoded.data->size();
    if (!savesEnough(n, originalBytes, minimumSavingsFraction)) {
        result.outcome = MediaCompressionOutcome::keptOriginalNotSmaller;
        return result;
    }
    // Taken after the encode, so pictures can still encode in parallel and only the write waits
    // its turn.
    const QMutexLocker lock(&m_writeLock);
    result.outputURL = MediaCompressionPaths::writeNewFile(*encoded.data, source.absolutePath(),
                                                           source.completeBaseName(), fileExtension(encoded.format));
    result.outputBytes = n;
    result.outcome = MediaCompressionOutcome::compressed;
    return result;
}

MediaCompressionResult ImageCompressionEngine::compress(const QString& path, ImageCompressionFormat format,
                                                        double quality, double minimumSavingsFraction,
                                                        double timeoutSeconds) const
{
    return compress(path, format, quality, minimumSavingsFraction, timeoutSeconds, CancellationToken());
}

QString ImageCompressionEngine::write(const QImage& image, const QString& folder, const QString& baseName,
                                      ImageCompressionFormat format, double quality) const
{
    // There is no file header here, so the image itself tells whether it has alpha.
    const ImageCompressionFormat effective = effectiveFormat(format, image.hasAlphaChannel());
    const QByteArray bytes = encodeData(image, effective, StillImageProperties{}, clampedQuality(quality));
    const QMutexLocker lock(&m_writeLock);
    return MediaCompressionPaths::writeNewFile(bytes, folder, baseName, fileExtension(effective));
}

} // namespace quorvel
