/*
 * Gives each image format its type identifier and each video preset its share of the source bit
 * rate.
 */
#include "QuorvelKit/Capture/MediaCompression.h"

namespace quorvel {

QString typeIdentifier(ImageCompressionFormat format)
{
    switch (format) {
    case ImageCompressionFormat::heic: return QStringLiteral("public.heic");
    case ImageCompressionFormat::webp: return QStringLiteral("org.webmproject.webp");
    case ImageCompressionFormat::avif: return QStringLiteral("public.avif");
    case ImageCompressionFormat::jpeg: return QStringLiteral("public.jpeg");
    }
    return {};
}

double bitRateRatio(VideoCompressionPreset preset)
{
    switch (preset) {
    case VideoCompressionPreset::maximumQuality: return 0.75;
    case VideoCompressionPreset::balanced: return 0.5;
    case VideoCompressionPreset::smallest: return 0.3;
    }
    // Reached only by a value outside the enumerators, such as one from a cast.
    return 0.5;
}

} // namespace quorvel
